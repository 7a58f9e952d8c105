#pragma once

#include <QString>

class C_DEFINE;
class L_BRAND;
class L_DEFINITIONS;
class L_PARTDEF;
class T_DESIGN;
struct PartFields;

// The part editor's commands on the library. The editor's state (current
// brand and part, the part clipboard and the definitions-changed flag) lives
// in the part view; the design is read for its active brand only.
//
// Brands and parts keep their identity through every command: a deleted or
// moved definition is still the one that the design's sections and the undo
// snapshots show. Commands that fail return the message to show and leave
// the library as it was.
class PartEditor {
public:
    PartEditor(L_DEFINITIONS& library, C_DEFINE& view, const T_DESIGN& design)
        : Library(library), View(view), Design(design) {}

    // Makes brand `index` current, with its first part.
    void SelectBrand(int index);
    // Makes part `index` of the current brand current.
    void SelectPart(int index);
    int CurrentBrandIndex() const;
    int CurrentPartIndex() const;

    [[nodiscard]] QString NewBrand(const QString& code);
    [[nodiscard]] QString DeleteBrand();
    // Pending field texts go to the part that was current; the new part then
    // becomes current.
    [[nodiscard]] QString NewPart(const PartFields& pending);
    [[nodiscard]] QString DeletePart(const L_PARTDEF* part);
    // The moved part stays current; false when it could not move.
    [[nodiscard]] bool MovePartUp(L_PARTDEF* part);
    [[nodiscard]] bool MovePartDown(L_PARTDEF* part);
    [[nodiscard]] QString SetPartCode(int index, const QString& code);
    [[nodiscard]] QString SetPartDescription(int index, const QString& description);

    // After the current brand's parts were replaced (an import): the first
    // part becomes current.
    void PartsReplaced();

    void SetAllBorders();
    void SetAllLaneDistances();
    void CalculateTravelDistance(const PartFields& pending);
    void MirrorSilkscreen(L_PARTDEF* part);
    void CopyPart(const L_PARTDEF* part);
    [[nodiscard]] QString PastePart(const PartFields& pending);
    [[nodiscard]] QString CopyBrand(const QString& code);

    struct MergeResult {
        QString Error; // "Unknown brand code"
        int Added = 0;
        int Dropped = 0; // parts left out at the brand's capacity
    };
    [[nodiscard]] MergeResult MergeBrand(const QString& code);

    L_DEFINITIONS& Library;
    C_DEFINE& View;
    const T_DESIGN& Design;

private:
    void makeFirstPartCurrent();
    void storePending(const PartFields& pending);
    // A new part at the end of the current brand, or none with the message.
    L_PARTDEF* addPart(QString& error);
    L_PARTDEF* partAt(int index) const;
    QString setPartText(int index, const QString& text, bool code);
};
