/*
 * Translates between the document, which keeps sizes in millimetres, and the settings dialog,
 * which holds centimetres as text and choices as item indexes. ReadWorkSettings fills the values,
 * WorkFieldOnExit tidies a size field as it is left, and WorkSettingsValid has to accept the
 * result before StoreWorkSettings writes it back, because storing does not report a bad field. The
 * work area is kept both in the document and in the circuit, and reading and storing set the two
 * alike.
 */
#include "model/work_settings.h"

#include "model/planner_document.h"
#include "model/rounding.h"
#include "texts/text_table.h"

#include <algorithm>
#include <array>

namespace {

// The position in this array is the dialog's item index, so a new order would change which colour
// each item stands for.
constexpr std::array<unsigned, 4> BoardColours = {BoardWhite, BoardGrey, BoardGreen, BoardBrown};
constexpr int UntitledSlot = 73;
constexpr int MaxWorkCm = MaxWorkSize / 10;

// A field of digits only (the dialog filters the keys); empty or anything
// else gives -1.
int digitsValue(const QString& text, int maxDigits) {
    // The length limit also bounds the value: four digits give at most 9999, so the sum below
    // cannot overflow.
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (QChar c : text) {
        // isDigit also accepts digits of other scripts, whose codes lie above '9'. They must be
        // refused, since the subtraction below is right only for '0' to '9'.
        if (!c.isDigit() || c.unicode() > '9')
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

int BoardItemOf(unsigned colour) {
    const auto it = std::find(BoardColours.begin(), BoardColours.end(), colour);
    return it == BoardColours.end() ? -1 : static_cast<int>(it - BoardColours.begin());
}

unsigned BoardColourOf(int item) {
    // An item of -1 would become a huge index and make at() throw, so callers must sort out "none"
    // first.
    return BoardColours.at(static_cast<std::size_t>(item));
}

WorkSettings ReadWorkSettings(PlannerDocument& document) {
    TCircuit& c = document.Circuit;
    c.AreaWidth = document.WorkWidth;
    c.AreaHeight = document.WorkHeight;
    WorkSettings s;
    s.BoardItem = BoardItemOf(c.BoardColour);
    s.LaneChoiceEnabled = c.Count() == 0;
    // LaneFactor 1 to 4 becomes item 0 to 3. A value outside that range is pulled to the nearer
    // end, so the dialog gets a valid item.
    s.LaneItem = std::clamp<int>(c.LaneFactor, 1, 4) - 1;
    // This overrides the item just computed: a single-racing circuit shows the first lane item
    // whatever its LaneFactor is.
    if (c.SingleRacing) {
        s.LaneItem = 0;
        s.BrandChoiceEnabled = false;
    }
    s.LanguageItem = ValidLanguage(document.Language) - 1;
    s.ColourCode = c.ShowColourCode != 0;
    s.BrandItem = c.DefaultBrand == BrandNinco ? 0 : 1;
    s.DetailLevel = std::clamp(c.DetailLevel, 1, 5);
    s.LengthCm = QString::number(rnd(document.WorkWidth / 10.0));
    s.WidthCm = QString::number(rnd(document.WorkHeight / 10.0));
    s.GridCm = QString::number(rnd(c.GridSize / 10.0));
    return s;
}

QString WorkFieldOnExit(const QString& text, int currentMm) {
    const int value = digitsValue(text, 4);
    if (value < 0)
        return text;
    if (value > MaxWorkCm)
        return QString::number(MaxWorkCm);
    // A typed "0" with a current size of 2500 mm brings back "250".
    if (value == 0)
        return QString::number(rnd(currentMm / 10.0));
    return QString::number(value);
}

bool WorkSettingsValid(const WorkSettings& s) {
    // Zero passes in all three fields because StoreWorkSettings deals with it: a zero size is
    // raised to MinWorkSize, and a zero grid keeps the old spacing.
    const int length = digitsValue(s.LengthCm, 4);
    const int width = digitsValue(s.WidthCm, 4);
    const int grid = digitsValue(s.GridCm, 2);
    return length >= 0 && length <= MaxWorkCm && width >= 0 && width <= MaxWorkCm && grid >= 0 &&
           s.LaneItem >= 0 && s.LaneItem <= 3 && s.BrandItem >= 0 && s.BrandItem <= 1 &&
           s.DetailLevel >= 1 && s.DetailLevel <= 5 && s.LanguageItem >= 0 && s.LanguageItem <= 1 &&
           s.BoardItem >= -1 && s.BoardItem <= 3;
}

bool StoreWorkSettings(PlannerDocument& document, const WorkSettings& s) {
    TCircuit& c = document.Circuit;
    // "300" is stored as 3000 mm.
    document.WorkWidth = std::max(digitsValue(s.LengthCm, 4) * 10, MinWorkSize);
    c.AreaWidth = document.WorkWidth;
    document.WorkHeight = std::max(digitsValue(s.WidthCm, 4) * 10, MinWorkSize);
    c.AreaHeight = document.WorkHeight;
    if (const int grid = digitsValue(s.GridCm, 2); grid > 0)
        c.GridSize = grid * 10;
    c.LaneFactor = static_cast<std::uint8_t>(s.LaneItem + 1);
    c.DefaultBrand = s.BrandItem == 0 ? BrandNinco : BrandScx;
    c.DetailLevel = s.DetailLevel;
    c.ShowColourCode = s.ColourCode ? 1 : 0;
    // Item -1 means that the circuit's colour is not one of the four offered, and that colour is
    // kept.
    if (s.BoardItem >= 0)
        c.BoardColour = BoardColourOf(s.BoardItem);
    const int language = s.LanguageItem + 1;
    if (language == document.Language)
        return false;
    // Both languages are compared because the start-up name may have been given in either one. Any
    // other name stays as it is.
    if (c.CircuitName == Text(LangSpanish, UntitledSlot) ||
        c.CircuitName == Text(LangEnglish, UntitledSlot))
        c.CircuitName = Text(language, UntitledSlot);
    document.Language = language;
    return true;
}
