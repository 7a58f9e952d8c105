/*
 * Keeps a design's tracks in slots, with InUse marking the live ones: adding and deleting flip
 * that flag and move nothing, so a track pointer stays valid until its slot is handed out again.
 * Each track refers to the design's own placeholder part, which copying has to restore. Changes
 * are flagged per track, and one flagged track makes the design changed.
 */
#include "model/t_design.h"

#include "model/l_brand.h"
#include "model/trig_tables.h"

#include <utility>

T_DESIGN::T_DESIGN() {
    Placeholder.IsPlaceholder = true;
    for (T_TRACK& t : Tracks)
        t.Placeholder = &Placeholder;
    Clear();
}

T_DESIGN::T_DESIGN(const T_DESIGN& other) : T_DESIGN() {
    *this = other;
}

T_DESIGN& T_DESIGN::operator=(const T_DESIGN& other) {
    if (this == &other)
        return *this;
    FileName = other.FileName;
    Tracks = other.Tracks;
    ActiveBrand = other.ActiveBrand;
    // The copied tracks still point at the other design's placeholder and would dangle once that
    // design is gone, so both the tracks and their sections are redirected. Sections with other
    // parts go on sharing those parts.
    for (T_TRACK& t : Tracks) {
        t.Placeholder = &Placeholder;
        for (int i = 0; i < t.SectionCount; ++i)
            if (t.Sections[i].Part == &other.Placeholder)
                t.Sections[i].Part = &Placeholder;
    }
    return *this;
}

void T_DESIGN::Clear() {
    for (T_TRACK& t : Tracks)
        t.Changed = false;
    for (T_TRACK& t : Tracks)
        t.Reset();
}

// The first free slot is reset here, not on deletion, so a deleted track's contents stay until its
// slot is reused.
T_TRACK* T_DESIGN::NewTrack() {
    for (T_TRACK& t : Tracks) {
        if (!t.InUse) {
            t.Reset();
            t.InUse = true;
            t.Changed = true;
            return &t;
        }
    }
    return nullptr;
}

bool T_DESIGN::DeleteTrack(const T_TRACK* track) {
    for (T_TRACK& t : Tracks) {
        if (&t == track) {
            t.InUse = false;
            // IsChanged looks at unused slots too, so this flag is what makes a deletion count as
            // a change.
            t.Changed = true;
            return true;
        }
    }
    return false;
}

T_TRACK* T_DESIGN::FindTrackOf(const T_SECTION* section) {
    for (T_TRACK& t : Tracks)
        if (t.InUse && t.IndexOf(section) >= 0)
            return &t;
    return nullptr;
}

bool T_DESIGN::IsChanged() const {
    for (const T_TRACK& t : Tracks)
        if (t.Changed)
            return true;
    return false;
}

void T_DESIGN::SetChanged(bool changed) {
    for (T_TRACK& t : Tracks)
        t.Changed = changed;
}

int T_DESIGN::TrackCount() const {
    int n = 0;
    for (const T_TRACK& t : Tracks)
        n += t.InUse ? 1 : 0;
    return n;
}

int T_DESIGN::SectionCount() const {
    int n = 0;
    for (const T_TRACK& t : Tracks)
        n += t.InUse ? t.SectionCount : 0;
    return n;
}

void T_DESIGN::ComputeLaneLengths() {
    for (T_TRACK& t : Tracks) {
        if (!t.InUse)
            continue;
        bool swapped = false;
        t.Lane1Length = 0.0f;
        t.Lane2Length = 0.0f;
        for (int i = 0; i < t.SectionCount; ++i) {
            const T_SECTION& s = t.Sections[i];
            if (!s.Part)
                continue;
            float a = s.Part->TravelLane1;
            float b = s.Part->TravelLane2;
            // A crossing part toggles the swap before its own lengths are added, so it already
            // counts as swapped itself. A left section exchanges the lanes once more. With lanes
            // 10 and 12, lane 1 gains 10 normally, 12 on a left section, and 10 again on a left
            // section after one crossing.
            if (s.Part->CrossTrack)
                swapped = !swapped;
            if (swapped)
                std::swap(a, b);
            if (s.Status & SECTION_LEFT) {
                t.Lane1Length += b;
                t.Lane2Length += a;
            } else {
                t.Lane1Length += a;
                t.Lane2Length += b;
            }
        }
    }
}

// Adds to the counts without clearing them, so a fresh count needs them zeroed beforehand. The
// method is const for the design, yet it writes to the parts its sections point to.
void T_DESIGN::CountUsedParts() const {
    for (const T_TRACK& t : Tracks) {
        if (!t.InUse)
            continue;
        for (int i = 0; i < t.SectionCount; ++i)
            if (t.Sections[i].Part)
                ++t.Sections[i].Part->Used;
    }
}

T_TRACK* T_DESIGN::FirstGroupTrack() {
    for (T_TRACK& t : Tracks)
        if (t.InUse && t.Group)
            return &t;
    return nullptr;
}

// For a grouped track the whole group turns. The first grouped track in slot order keeps its place
// and each later one is set one default width from the one before, so the given track may move as
// well. At heading 0 they form a row along X.
void T_DESIGN::SetTrackAngle(T_TRACK* track, int heading) {
    if (!track)
        return;
    const int h = NormalizeHeading(heading);
    track->Changed = true;
    track->Angle = h;
    if (!track->Group)
        return;
    const float width = ActiveBrand ? ActiveBrand->DefaultWidth : 0.0f;
    const T_TRACK* previous = nullptr;
    for (T_TRACK& t : Tracks) {
        if (!t.InUse || !t.Group)
            continue;
        t.Angle = h;
        if (previous) {
            t.X = previous->X + width * TrigCos(h);
            t.Y = previous->Y + width * TrigSin(h);
        }
        previous = &t;
    }
}
