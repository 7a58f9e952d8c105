/*
 * Holds two fixed tables that tie window and control names to slots of the text table, and hands
 * them out as read-only views. No widget is touched here: the receiver of a table finds the named
 * object and gives it the slot's text. A helper walks the main window's table and collects the
 * status-bar part of its hints in both languages. Names and slot numbers are plain strings and
 * integers that the compiler cannot check against the windows or the texts, so renaming a control
 * or moving a text means changing its row here as well.
 */
#include "texts/text_bindings.h"

#include "texts/text_table.h"

namespace {

// clang-format off
const DialogTextBinding kDialogs[] = {
    // circuit dimensions
    {"TForm4", nullptr, 0}, {"TForm4", "GroupBox1", 0}, {"TForm4", "GroupBox3", 3},
    {"TForm4", "Label12", 7}, {"TForm4", "Label13", 8}, {"TForm4", "GroupBox2", 4},
    // track list
    {"TForm3", nullptr, 13}, {"TForm3", "Label1", 9}, {"TForm3", "Label2", 10},
    {"TForm3", "Label3", 11}, {"TForm3", "Label4", 12},
    // about box
    {"TAboutBox", nullptr, 53},
    // tracks stock: caption, tabs and buttons
    {"TForm1", nullptr, 54}, {"TForm1", "TabSheet1", 55}, {"TForm1", "TabSheet2", 56},
    {"TForm1", "TabSheet3", 57}, {"TForm1", "TabSheet4", 58}, {"TForm1", "TabSheet5", 129},
    {"TForm1", "Button2", 72},
    // tracks stock: piece labels
    {"TForm1", "Label1", 14}, {"TForm1", "Label4", 15}, {"TForm1", "Label5", 16},
    {"TForm1", "Label6", 21}, {"TForm1", "Label7", 18}, {"TForm1", "Label15", 17},
    {"TForm1", "Label16", 19}, {"TForm1", "Label17", 20}, {"TForm1", "Label10", 23},
    {"TForm1", "Label13", 22},
    // tracks stock: straight borders; the closing border row counts the
    // curve closing border, so it carries that name
    {"TForm1", "Label18", 25}, {"TForm1", "Label21", 26}, {"TForm1", "Label22", 27},
    {"TForm1", "Label23", 128}, {"TForm1", "Label24", 126},
    // tracks stock: chicanes
    {"TForm1", "Label25", 113}, {"TForm1", "Label26", 114}, {"TForm1", "Label27", 115},
    // tracks stock: curve borders
    {"TForm1", "Label28", 31}, {"TForm1", "Label31", 130}, {"TForm1", "Label32", 29},
    {"TForm1", "Label33", 28}, {"TForm1", "Label34", 33}, {"TForm1", "Label35", 32},
    {"TForm1", "Label36", 35}, {"TForm1", "Label37", 34},
    // tracks stock: single racing
    {"TForm1", "Label38", 193}, {"TForm1", "Label39", 194},
    // settings
    {"TForm2", nullptr, 59}, {"TForm2", "GroupBox1", 60}, {"TForm2", "Label1", 61},
    {"TForm2", "Label2", 62}, {"TForm2", "GroupBox4", 63}, {"TForm2", "GroupBox2", 64},
    {"TForm2", "Label3", 65}, {"TForm2", "GroupBox3", 66},
    {"TForm2", "RadioGroup1", 67, {68, 68, 68, 68}, true},
    {"TForm2", "RadioGroup2", 69, {70, 71, NoSlot, NoSlot}},
    {"TForm2", "Button2", 72}, {"TForm2", "CheckBox1", 106}, {"TForm2", "GroupBox5", 208},
    // close circuit
    {"TForm5", nullptr, 99}, {"TForm5", "GroupBox2", 100}, {"TForm5", "CheckBox1", 14},
    {"TForm5", "CheckBox2", 15}, {"TForm5", "CheckBox3", 16}, {"TForm5", "CheckBox4", 18},
    {"TForm5", "CheckBox5", 17}, {"TForm5", "CheckBox6", 19}, {"TForm5", "CheckBox7", 20},
    {"TForm5", "Button1", 72}, {"TForm5", "Button2", 123}, {"TForm5", "CheckBox8", 124},
    {"TForm5", "GroupBox1", 125}, {"TForm5", "CheckBox9", 205},
    // closing progress
    {"TForm6", nullptr, 102}, {"TForm6", "Label1", 101},
    // save question
    {"TForm9", "Label1", 116}, {"TForm9", "Button1", 117}, {"TForm9", "Button2", 118},
    {"TForm9", "Button3", 72},
    // notes
    {"TForm11", nullptr, 141}, {"TForm11", "Button1", 123},
    // print
    {"TForm10", "Button3", 151}, {"TForm10", nullptr, 146}, {"TForm10", "GroupBox1", 147},
    {"TForm10", "RadioGroup1", 146, {149, 150, NoSlot, NoSlot}},
    // convert
    {"TForm12", nullptr, 153}, {"TForm12", "Button1", 123}, {"TForm12", "Button2", 72},
    {"TForm12", "RadioGroup1", 154, {155, 156, 157, 158}},
    // lap times
    {"TForm14", nullptr, 204}, {"TForm14", "GroupBox1", 211}, {"TForm14", "Label15", 202},
    {"TForm14", "Label16", 203}, {"TForm14", "CheckBox1", 212},
};

// The columns are control, caption slot and hint slot, so WorkingArea1 takes its caption from slot
// 36 and its hint from slot 174. NoSlot in a column means the table has no text for that part:
// Tracks1 has only a caption, while StockControl1 and the tool buttons have only a hint. Close1 is
// the one row with a suffix, so its caption is slot 103 followed by three dots; the other rows use
// the empty default. The row order is also the order of the list built by statusHintTexts.
const MainTextBinding kMain[] = {
    // menu items: caption and status hint
    {"WorkingArea1", 36, 174}, {"Tracks1", 37, NoSlot}, {"Stock1", 38, 177},
    {"TracksList1", 39, 175}, {"CircuitDimensions1", 40, 176}, {"HelpAboutItem", 41, 173},
    {"Help1", 42, NoSlot}, {"File1", 43, NoSlot}, {"FileNewItem", 44, 183},
    {"FileOpenItem", 45, 184}, {"FileSaveItem", 46, 185}, {"FileSaveAsItem", 47, 186},
    {"FileExitItem", 48, 187}, {"Edit1", 49, NoSlot}, {"Undo1", 168, 171},
    {"Delete1", 169, 170}, {"Print1", 196, 197}, {"Convert1", 165, 182},
    {"Equilibrate1", 166, 180}, {"Notes1", 167, 181}, {"CopyItem", 51, 172},
    {"Close1", 103, 179, "..."}, {"OpenTemplate1", 191, 192}, {"CutTrack1", 233, 229},
    {"CopyTrack1", 234, 230}, {"PasteTrack1", 235, 231}, {"SelectAll1", 236, 232},
    {"Reglas1", 238, NoSlot}, {"StockControl1", NoSlot, 178},
    // tool buttons: hint pairs
    {"ToolButton60", NoSlot, 200}, {"ToolButton19", NoSlot, 74}, {"ToolButton20", NoSlot, 75},
    {"ToolButton22", NoSlot, 76}, {"ToolButton24", NoSlot, 77}, {"ToolButton25", NoSlot, 78},
    {"ToolButton26", NoSlot, 79}, {"ToolButton27", NoSlot, 81}, {"ToolButton29", NoSlot, 82},
    {"ToolButton30", NoSlot, 83}, {"ToolButton31", NoSlot, 84}, {"ToolButton32", NoSlot, 85},
    {"ToolButton10", NoSlot, 86}, {"ToolButton8", NoSlot, 87}, {"ToolButton18", NoSlot, 88},
    {"ToolButton12", NoSlot, 89}, {"ToolButton11", NoSlot, 90}, {"ToolButton17", NoSlot, 91},
    {"ToolButton16", NoSlot, 92}, {"ToolButton14", NoSlot, 93}, {"ToolButton15", NoSlot, 94},
    {"ToolButton34", NoSlot, 95}, {"ToolButton39", NoSlot, 96}, {"ToolButton38", NoSlot, 97},
    {"ToolButton36", NoSlot, 98}, {"ToolButton43", NoSlot, 108}, {"ToolButton44", NoSlot, 109},
    {"ToolButton28", NoSlot, 110}, {"ToolButton45", NoSlot, 111}, {"ToolButton46", NoSlot, 112},
    {"ToolButton6", NoSlot, 131}, {"ToolButton54", NoSlot, 132}, {"ToolButton9", NoSlot, 133},
    {"ToolButton1", NoSlot, 134}, {"ToolButton2", NoSlot, 135}, {"ToolButton53", NoSlot, 136},
    {"ToolButton49", NoSlot, 138}, {"ToolButton52", NoSlot, 139}, {"ToolButton55", NoSlot, 140},
    {"ToolButton47", NoSlot, 145}, {"ToolButton4", NoSlot, 144}, {"ToolButton51", NoSlot, 143},
    {"ToolButton50", NoSlot, 142}, {"ToolButton56", NoSlot, 137}, {"ToolButton40", NoSlot, 148},
    {"ToolButton5", NoSlot, 106}, {"ToolButton58", NoSlot, 164}, {"ToolButton42", NoSlot, 189},
    {"ToolButton59", NoSlot, 188}, {"ToolButton61", NoSlot, 201}, {"ToolButton62", NoSlot, 210},
    {"ToolButton63", NoSlot, 213}, {"ToolButton23", NoSlot, 214}, {"ToolButton57", NoSlot, 224},
    {"ToolButton65", NoSlot, 227}, {"ToolButton64", NoSlot, 228},
};
// clang-format on

} // namespace

// Window and control together identify a row, since names such as Button1 occur in several dialogs
// with different slots. A null control has to be recognised before the name is used as a string.
// Unused places in a radio group's items hold NoSlot. The view covers a static array, so it stays
// valid for the whole run and its length follows the rows.
std::span<const DialogTextBinding> dialogTextBindings() {
    return kDialogs;
}

std::span<const MainTextBinding> mainTextBindings() {
    return kMain;
}

// Adds two neighbouring entries for each row with a hint, Spanish then English. WorkingArea1 fills
// positions 0 and 1, Tracks1 adds nothing, and Stock1 fills 2 and 3. Repeated texts are kept, and
// a slot left unfilled in the table contributes empty strings.
QStringList statusHintTexts() {
    QStringList texts;
    for (const MainTextBinding& b : mainTextBindings()) {
        // NoSlot is -1, for which Text returns an empty string, so without this skip each row that
        // has no hint would add two empty entries.
        if (b.hintSlot == NoSlot)
            continue;
        // Both languages are read whatever the current one is. A text of the form "short|long"
        // contributes only "long"; one without a bar is added whole, because SplitHint then
        // returns it as both parts.
        for (int language : {LangSpanish, LangEnglish})
            texts << SplitHint(Text(language, b.hintSlot)).longHint;
    }
    return texts;
}
