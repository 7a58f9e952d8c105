/*
 * Edits a chain of sections in a fixed array, where only the start pose is stored and each
 * section's place follows from the sections before it. Insertions take an index from
 * insertionIndex and a slot from openSlot, which the caller still has to fill. A plain edit keeps
 * the start, so the sections behind it move. The anchored edits may instead read the pose at the
 * edit and use setStart and walkBack to move the start, so that the sections behind the edit stay
 * put.
 */
#include "model/t_track.h"

#include "model/t_displayitem.h"
#include "model/trig_tables.h"

T_SECTION* FlipSection(T_SECTION* section) {
    // Flips only when exactly one hand bit is set; with none or both the status stays as it is.
    // For example, 5 (left, inner border) becomes 6 (right, inner border).
    const std::uint8_t hand = section->Status & (SECTION_LEFT | SECTION_RIGHT);
    if (hand == SECTION_LEFT || hand == SECTION_RIGHT)
        section->Status ^= (SECTION_LEFT | SECTION_RIGHT);
    return section;
}

void T_TRACK::Reset() {
    InUse = false;
    Changed = false;
    Angle = 0;
    X = 0.0f;
    Y = 0.0f;
    Group = false;
    Lane1Length = 0.0f;
    Lane2Length = 0.0f;
    SectionCount = 1;
    Sections[0] = T_SECTION{0, 0, Placeholder};
}

bool T_TRACK::IsEmpty() const {
    return SectionCount == 1 && Sections[0].Part == Placeholder;
}

int T_TRACK::IndexOf(const T_SECTION* section) const {
    if (!section || section < Sections.data() || section >= Sections.data() + SectionCount)
        return -1;
    return int(section - Sections.data());
}

// Where an insertion next to the section may go: its index, or -1 when the
// track is full or the section is not this track's. An empty track's
// placeholder is dropped here, so that the new section replaces it.
int T_TRACK::insertionIndex(const T_SECTION* section, bool after) {
    if (SectionCount >= MaxSections)
        return -1;
    const int a = section ? IndexOf(section) : -1;
    if (section && a < 0)
        return -1;
    // The failing cases have returned by now, so a refused insertion keeps the placeholder, and
    // openSlot raises the count from 0 to 1 again.
    if (IsEmpty())
        SectionCount = 0;
    if (!section || SectionCount == 0)
        return after ? SectionCount : 0;
    return after ? a + 1 : a;
}

T_SECTION* T_TRACK::openSlot(int index) {
    if (index < 0)
        return nullptr;
    // Runs from the end down so that no section is overwritten before it has moved. Pointers to
    // sections at or behind the index now show their former neighbour.
    for (int i = SectionCount - 1; i >= index; --i)
        Sections[i + 1] = Sections[i];
    ++SectionCount;
    Changed = true;
    return &Sections[index];
}

T_SECTION* T_TRACK::InsertAfter(const T_SECTION* section) {
    return openSlot(insertionIndex(section, true));
}

T_SECTION* T_TRACK::InsertBefore(const T_SECTION* section) {
    return openSlot(insertionIndex(section, false));
}

bool T_TRACK::rangeFits(int first, int last) const {
    return first >= 0 && first <= last && last < SectionCount;
}

bool T_TRACK::DeleteRange(int first, int last) {
    if (!rangeFits(first, last))
        return false;
    const int removed = last - first + 1;
    for (int i = last + 1; i < SectionCount; ++i)
        Sections[i - removed] = Sections[i];
    SectionCount -= removed;
    if (SectionCount == 0) {
        Sections[0] = T_SECTION{0, 0, Placeholder};
        SectionCount = 1;
    }
    Changed = true;
    return true;
}

bool T_TRACK::AddHeight(int first, int last, int step) {
    if (!rangeFits(first, last))
        return false;
    // The height wraps within eight bits instead of stopping at the limit: 127 plus 1 gives -128.
    for (int i = first; i <= last; ++i)
        Sections[i].Height = std::int8_t(std::uint8_t(int(Sections[i].Height) + step));
    Changed = true;
    return true;
}

T_POSE T_TRACK::StartPose(int k) const {
    T_POSE pose{X, Y, NormalizeHeading(Angle)};
    T_DISPLAYITEM item;
    // With k equal to SectionCount this walks the whole chain and gives the pose of the track's
    // end.
    for (int i = 0; i < k && i < SectionCount; ++i) {
        item.Section = &Sections[i];
        item.Advance(pose.X, pose.Y, pose.Heading, 1.0f);
    }
    return pose;
}

void T_TRACK::setStart(const T_POSE& pose) {
    X = pose.X;
    Y = pose.Y;
    Angle = pose.Heading;
}

// Re-places sections from..0 so that they end where the track now starts.
void T_TRACK::walkBack(int from) {
    T_DISPLAYITEM item;
    for (int k = from; k >= 0; --k) {
        item.Section = &Sections[k];
        // The start heading is the end heading less the section's own turn: an end at 100 after a
        // turn of 180 gives -80, hence 1360. Advancing from 0, 0 with it yields the offset to
        // subtract, and the result is the end pose for section k - 1.
        int h = NormalizeHeading(Angle) - item.HeadingChange();
        if (h < 0)
            h += FullTurn;
        float dx = 0.0f;
        float dy = 0.0f;
        int heading = h;
        item.Advance(dx, dy, heading, 1.0f);
        X -= dx;
        Y -= dy;
        Angle = h;
    }
}

T_SECTION* T_TRACK::InsertAfterAnchored(const T_SECTION* section, const T_SECTION& templ) {
    // The template may itself lie in Sections, where the insertion would shift it, so it is copied
    // first.
    const T_SECTION copy = templ;
    const int n = section ? IndexOf(section) : SectionCount;
    // Moves the start only when the section lies in the first half: with 10 sections, for indices
    // 0 to 4. A null section appends and leaves the start alone.
    const bool shift = n >= 0 && n < SectionCount / 2 && SectionCount > 2;
    const T_POSE pose = shift ? StartPose(n + 1) : T_POSE{};
    T_SECTION* fresh = InsertAfter(section);
    if (!fresh)
        return nullptr;
    *fresh = copy;
    if (shift) {
        setStart(pose);
        walkBack(n + 1);
    }
    return fresh;
}

T_SECTION* T_TRACK::InsertBeforeAnchored(const T_SECTION* section, const T_SECTION& templ) {
    const T_SECTION copy = templ;
    const int a = section ? IndexOf(section) : 0;
    const bool shift = a >= 0 && a <= SectionCount / 2;
    // The pose must be read before the insertion; the new section is then made to end where
    // section a began.
    const T_POSE pose = shift ? StartPose(a) : T_POSE{};
    T_SECTION* fresh = InsertBefore(section);
    if (!fresh)
        return nullptr;
    *fresh = copy;
    if (shift) {
        setStart(pose);
        walkBack(IndexOf(fresh));
    }
    return fresh;
}

bool T_TRACK::DeleteRangeAnchored(int first, int last) {
    if (!rangeFits(first, last))
        return false;
    // The shorter side moves: deleting 2 to 3 of 10 leaves two sections before and six behind, so
    // the start moves. Walking back before the deletion is fine, as sections 0 to first - 1 keep
    // their indices.
    if (!Group && SectionCount > 1 && first < SectionCount - last - 1) {
        setStart(StartPose(last + 1));
        walkBack(first - 1);
    }
    return DeleteRange(first, last);
}
