#pragma once

#include "model/t_section.h"

#include <array>

// The pose of a section's start: world centimetres and quarter degrees.
struct T_POSE {
    float X = 0.0f;
    float Y = 0.0f;
    int Heading = 0;
};

// A chain of up to 2000 sections from a start pose. An empty track holds one
// section showing the placeholder part its design gives it.
class T_TRACK {
public:
    static constexpr int MaxSections = 2000;

    T_TRACK() { Reset(); }
    void Reset();

    bool IsEmpty() const;
    int IndexOf(const T_SECTION* section) const;
    T_SECTION* InsertAfter(const T_SECTION* section);
    T_SECTION* InsertBefore(const T_SECTION* section);
    // False for a range that does not lie within the track (first > last included).
    [[nodiscard]] bool DeleteRange(int first, int last);
    [[nodiscard]] bool AddHeight(int first, int last, int step);
    T_SECTION* InsertAfterAnchored(const T_SECTION* section, const T_SECTION& templ);
    T_SECTION* InsertBeforeAnchored(const T_SECTION* section, const T_SECTION& templ);
    [[nodiscard]] bool DeleteRangeAnchored(int first, int last);

    // Start pose of section k (0..SectionCount) at scale 1 from the track's start.
    T_POSE StartPose(int k) const;

    bool InUse;
    bool Changed;
    int Angle; // quarter degrees
    float X;
    float Y;
    bool Group;
    float Lane1Length;
    float Lane2Length;
    int SectionCount;
    std::array<T_SECTION, MaxSections> Sections;
    // The part of an empty track's section (the design's own; none for a
    // track outside a design).
    L_PARTDEF* Placeholder = nullptr;

private:
    int insertionIndex(const T_SECTION* section, bool after);
    T_SECTION* openSlot(int index);
    bool rangeFits(int first, int last) const;
    void walkBack(int from);
    void setStart(const T_POSE& pose);
};
