#pragma once

#include <QtGlobal>

// The largest file of each kind the readers take, far above any real one:
// anything larger is refused from its size, unread. A design of 32 tracks
// of 2000 sections each is about 2.5 MB; a room of 128 shapes of 32 points
// about 0.2 MB; a library of 32 brands of 256 parts, each with a silkscreen
// of a few shapes, some 20 MB.
namespace FileLimits {
inline constexpr qint64 Design = 64LL << 20;    // ".tr3"
inline constexpr qint64 OldDesign = 64LL << 20; // ".tr2"
inline constexpr qint64 Room = 16LL << 20;      // ".rm3"
inline constexpr qint64 Library = 256LL << 20;  // "Plandor.df3"
inline constexpr qint64 Stock = 16LL << 20;     // "Stock.df3"
inline constexpr qint64 PartList = 16LL << 20;  // ".def"
} // namespace FileLimits
