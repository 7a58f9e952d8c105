/*
 * Carries out edits on the part library, working on the brand and part that the view holds as
 * current. Edits to the library set DefinitionsChanged, and adding, deleting or switching also
 * moves the current pointers so that they do not stay on something removed or in another brand.
 * Values still pending in the part fields belong to the part that was current when they were
 * typed, so they are stored before another part becomes current. Methods that return text give a
 * message on refusal and an empty string otherwise.
 */
#include "model/library/part_editor.h"

#include "model/capacity_messages.h"
#include "model/l_definitions.h"
#include "model/library/field_input.h"
#include "model/library/part_fields.h"
#include "model/numeric.h"
#include "model/t_design.h"
#include "model/views/c_define.h"

#include <algorithm>

void PartEditor::SelectBrand(int index) {
    if (index < 0 || index >= Library.BrandCount)
        return;
    // The current part belongs to the old brand, so it has to change together with the brand.
    View.CurrentBrand = &Library.Brands[index];
    makeFirstPartCurrent();
}

void PartEditor::SelectPart(int index) {
    if (L_PARTDEF* part = partAt(index))
        View.CurrentPart = part;
}

int PartEditor::CurrentBrandIndex() const {
    return Library.BrandIndex(View.CurrentBrand);
}

int PartEditor::CurrentPartIndex() const {
    // Gives -1 without a current brand, the same answer as for a part that the brand does not
    // hold.
    return View.CurrentBrand ? View.CurrentBrand->PartIndex(View.CurrentPart) : -1;
}

void PartEditor::makeFirstPartCurrent() {
    L_BRAND* b = View.CurrentBrand;
    View.CurrentPart = b && b->PartCount > 0 ? &b->Parts[0] : nullptr;
}

void PartEditor::storePending(const PartFields& pending) {
    if (View.CurrentPart)
        StorePartFields(*View.CurrentPart, pending);
}

// Returns nullptr without a current brand or for an index outside the parts in use, so callers can
// pass a row number and test the result.
L_PARTDEF* PartEditor::partAt(int index) const {
    L_BRAND* b = View.CurrentBrand;
    return b && index >= 0 && index < b->PartCount ? &b->Parts[index] : nullptr;
}

QString PartEditor::NewBrand(const QString& code) {
    // The code is checked before a slot is taken, so a refusal leaves no half-made brand behind.
    const QString refusal = BrandCodeRefusal(code);
    if (!refusal.isEmpty())
        return refusal;
    L_BRAND* brand = Library.AddBrand();
    if (!brand)
        return BrandsFullMessage();
    View.DefinitionsChanged = true;
    View.CurrentBrand = brand;
    brand->Code = code;
    // A new brand starts with one part, in keeping with DeletePart, which refuses to remove the
    // last one.
    View.CurrentPart = brand->AddPart();
    return QString();
}

QString PartEditor::DeleteBrand() {
    if (Library.BrandCount <= 1)
        return QStringLiteral("You must have a minimum of 1 track definition!");
    if (View.CurrentBrand == Design.ActiveBrand)
        return QStringLiteral("Cannot delete current ACTIVE track brand!");
    View.DefinitionsChanged = true;
    (void)Library.DeleteBrand(View.CurrentBrand); // the current brand is the library's
    // More than one brand existed before the deletion, so slot 0 still holds a brand.
    View.CurrentBrand = &Library.Brands[0];
    makeFirstPartCurrent();
    return QString();
}

L_PARTDEF* PartEditor::addPart(QString& error) {
    // Without a current brand this returns nullptr and leaves the error empty, so NewPart and
    // PastePart then do nothing and report nothing. The message is set only when the brand is
    // full.
    L_PARTDEF* part = View.CurrentBrand ? View.CurrentBrand->AddPart() : nullptr;
    if (View.CurrentBrand && !part)
        error = PartsFullMessage();
    if (part)
        View.DefinitionsChanged = true;
    return part;
}

QString PartEditor::NewPart(const PartFields& pending) {
    QString error;
    if (L_PARTDEF* part = addPart(error)) {
        // This must come before the switch below: storePending writes to the current part, and
        // afterwards the old part's typed values would land in the new one. When no part could be
        // added, the pending values are not stored here.
        storePending(pending);
        View.CurrentPart = part;
    }
    return error;
}

QString PartEditor::DeletePart(const L_PARTDEF* part) {
    L_BRAND* b = View.CurrentBrand;
    if (!b || b->PartCount <= 1)
        return QStringLiteral("You must have a minimum of 1 part!");
    // The index is taken before the removal because it picks the next current part. Of 5 parts,
    // deleting index 1 selects index 1 again, and deleting index 4 selects index 3.
    const int index = b->PartIndex(part);
    if (index < 0)
        return QString();
    View.DefinitionsChanged = true;
    (void)b->DeletePart(part); // found in the brand above
    // The part that followed takes its place; after the last, the new last.
    View.CurrentPart = &b->Parts[std::min(index, b->PartCount - 1)];
    return QString();
}

bool PartEditor::MovePartUp(L_PARTDEF* part) {
    if (!View.CurrentBrand || !part)
        return false;
    const bool moved = View.CurrentBrand->MovePartUp(part);
    View.DefinitionsChanged = true;
    // The moved part becomes the current one, even if another was current before.
    View.CurrentPart = part;
    return moved;
}

bool PartEditor::MovePartDown(L_PARTDEF* part) {
    if (!View.CurrentBrand || !part)
        return false;
    const bool moved = View.CurrentBrand->MovePartDown(part);
    View.DefinitionsChanged = true;
    View.CurrentPart = part;
    return moved;
}

// Shared by the two setters below; the flag chooses between code and description. An index that
// names no part gives an empty string, just as success does.
QString PartEditor::setPartText(int index, const QString& text, bool code) {
    L_PARTDEF* part = partAt(index);
    if (!part)
        return QString();
    const QString refusal = LineTextRefusal(text);
    if (!refusal.isEmpty())
        return refusal;
    View.DefinitionsChanged = true;
    (code ? part->Code : part->Description) = text;
    return QString();
}

QString PartEditor::SetPartCode(int index, const QString& code) {
    return setPartText(index, code, true);
}

QString PartEditor::SetPartDescription(int index, const QString& description) {
    return setPartText(index, description, false);
}

void PartEditor::PartsReplaced() {
    // The old current part may be gone once the parts have been replaced, so the first part is
    // chosen afresh.
    View.DefinitionsChanged = true;
    makeFirstPartCurrent();
}

void PartEditor::SetAllBorders() {
    const L_PARTDEF* from = View.CurrentPart;
    if (!View.CurrentBrand || !from)
        return;
    View.DefinitionsChanged = true;
    // The loop also passes over the source part itself, where copying the values onto themselves
    // changes nothing.
    for (int i = 0; i < View.CurrentBrand->PartCount; ++i) {
        L_PARTDEF& p = View.CurrentBrand->Parts[i];
        p.InnerBorderStep = from->InnerBorderStep;
        p.InnerBorderWidth = from->InnerBorderWidth;
        p.OuterBorderStep = from->OuterBorderStep;
        p.OuterBorderWidth = from->OuterBorderWidth;
    }
}

void PartEditor::SetAllLaneDistances() {
    const L_PARTDEF* from = View.CurrentPart;
    if (!View.CurrentBrand || !from)
        return;
    View.DefinitionsChanged = true;
    for (int i = 0; i < View.CurrentBrand->PartCount; ++i)
        View.CurrentBrand->Parts[i].LaneDistance = from->LaneDistance;
}

void PartEditor::CalculateTravelDistance(const PartFields& pending) {
    L_PARTDEF* p = View.CurrentPart;
    if (!p)
        return;
    // Storing the typed values first makes the type and dimensions read below match what the
    // fields show.
    storePending(pending);
    View.DefinitionsChanged = true;
    switch (p->Type) {
    case PART_STRAIGHT:
        p->TravelLane1 = p->TravelLane2 = p->StraightLength;
        break;
    case PART_CURVE: {
        // n such curves make a full circle; an angle without a whole step in
        // the circle (none, or beyond a full turn) keeps the values.
        const int n = p->CurveAngle > 0 ? 1440 / p->CurveAngle : 0;
        if (n <= 0)
            break;
        // The lanes lie half the lane distance to either side of the curve's middle. With an outer
        // radius of 45, a width of 20 and a lane distance of 10, the middle is 35 and the lanes
        // run at 30 and 40. A 30 degree curve is held as 120, so n is 12 and the lengths are about
        // 15.71 and 20.94.
        const double middle = double(p->CurveOuterRadius) - double(p->CurveWidth) * 0.5;
        const double half = double(p->LaneDistance) * 0.5;
        p->TravelLane1 = toFloat((middle - half) * 6.283185307179586 / n);
        p->TravelLane2 = toFloat((middle + half) * 6.283185307179586 / n);
        break;
    }
    case PART_INTERFACE:
        p->TravelLane1 = p->TravelLane2 = p->InterfaceLength;
        break;
    case PART_FREEFORM:
        p->TravelLane1 = p->TravelLane2 = p->FreeformLength;
        break;
    // Other types, such as markers, keep the travel lengths they have.
    default:
        break;
    }
}

void PartEditor::MirrorSilkscreen(L_PARTDEF* part) {
    if (!part || !part->Silkscreen || !View.CurrentBrand)
        return;
    // A mirrored silkscreen is a library edit that quitting asks about.
    View.DefinitionsChanged = true;
    // Points are reflected about the middle of the brand's default width: with a width of 20, an x
    // of 3 becomes 10 + 7 = 17. Only x changes.
    const float half = View.CurrentBrand->DefaultWidth / 2.0f;
    F_FREEHAND& s = *part->Silkscreen;
    for (int i = 0; i < s.ShapeCount; ++i) {
        F_SHAPE& shape = s.ShapeList[std::size_t(i)];
        for (int k = 0; k < shape.PointCount; ++k) {
            float& x = shape.Points[std::size_t(k)].X;
            x = half + (half - x);
        }
    }
}

void PartEditor::CopyPart(const L_PARTDEF* part) {
    // Assign gives the clipboard its own silkscreen, so later edits to the part, or its deletion,
    // do not alter what is pasted.
    if (part)
        View.PartClipboard.Assign(*part);
}

QString PartEditor::PastePart(const PartFields& pending) {
    QString error;
    if (L_PARTDEF* part = addPart(error)) {
        part->Assign(View.PartClipboard);
        // As in NewPart, the pending values go to the part that is still current, not to the
        // pasted one.
        storePending(pending);
        View.CurrentPart = part;
    }
    return error;
}

QString PartEditor::CopyBrand(const QString& code) {
    const QString refusal = BrandCodeRefusal(code);
    if (!refusal.isEmpty())
        return refusal;
    L_BRAND* source = View.CurrentBrand;
    if (!source)
        return QString();
    L_BRAND* brand = Library.AddBrand();
    if (!brand)
        return BrandsFullMessage();
    // The new part needs no null check: the new brand starts empty and has room for as many parts
    // as the source can hold.
    for (int i = 0; i < source->PartCount; ++i)
        brand->AddPart()->Assign(source->Parts[i]);
    View.DefinitionsChanged = true;
    View.CurrentBrand = brand;
    brand->Code = code;
    makeFirstPartCurrent();
    return QString();
}

PartEditor::MergeResult PartEditor::MergeBrand(const QString& code) {
    MergeResult result;
    L_BRAND* source = nullptr;
    // Searches from the end, so the last brand with this code is taken, whereas FindBrand returns
    // the first.
    for (int i = Library.BrandCount - 1; i >= 0 && !source; --i)
        if (Library.Brands[i].Code == code)
            source = &Library.Brands[i];
    if (!source) {
        result.Error = QStringLiteral("Unknown brand code");
        return result;
    }
    L_BRAND* target = View.CurrentBrand;
    // Without a current brand nothing is merged, and the result carries no error text.
    if (!target)
        return result;
    // The parts the source holds now: merging a brand into itself doubles it.
    const int count = source->PartCount;
    for (int i = 0; i < count; ++i) {
        L_PARTDEF* part = target->AddPart();
        if (!part) {
            // The part at i did not fit, nor will those after it. With 250 of 256 places taken and
            // 10 parts to merge, 6 are added and the loop stops at i = 6 with 4 dropped.
            result.Dropped = count - i;
            break;
        }
        part->Assign(source->Parts[i]);
        ++result.Added;
    }
    View.DefinitionsChanged = true;
    return result;
}
