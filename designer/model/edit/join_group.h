#pragma once

#include "model/edit/mode_group.h"

struct T_DISPLAYITEM;
class T_TRACK;

// Join Track Start (11) and Join Track (12): a track grabbed at an end
// section is dropped on the first or last section of another track and
// becomes part of it, reversed (left and right exchanged) where its ends
// demand.
class JoinGroup : public ModeGroup {
public:
    using ModeGroup::ModeGroup;
    bool Handles(EditMode mode) const override {
        return mode == EditMode::emJoinTrackStart || mode == EditMode::emJoinTrack;
    }
    EditResult Press(const MouseEvent& e) override;
    EditResult Move(const MouseEvent& e) override;
    EditResult Release(const MouseEvent& e) override;
    void Cancel() override;

private:
    // An item on an end section of a track: its track and the index.
    T_TRACK* endOf(const T_DISPLAYITEM* item, int& index) const;
    EditResult startDrag();
    void highlight(const MouseEvent& e);
    EditResult join(const MouseEvent& e);
};

// Joins S into T at T's section k (0 or the last), S grabbed at its start or
// its end. False, with nothing changed, when the result would pass the
// track's capacity. S is left as it was; the caller deletes it.
[[nodiscard]] bool JoinTracks(T_TRACK& source, T_TRACK& target, int k, bool grabbedAtStart);
