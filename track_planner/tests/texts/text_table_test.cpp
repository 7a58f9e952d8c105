/*
 * Pins the table of interface texts in both languages. Some tests walk every slot for rules that
 * hold across the table: which slots are empty and which hold a hint pair with a bar. Others
 * compare chosen texts letter by letter, spaces included, mostly through Text, which also copes
 * with a language or slot out of range. SplitHint then cuts a hint pair into its two halves.
 * Moving a text to another slot means changing the numbers here as well.
 */
#include "texts/text_table.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <set>

namespace {

class TextTableTest : public ::testing::Test {};

// The 59 slots whose text is a pair written "short|long"; the set is built once, on the first
// call. A new hint pair has to be added here, or the bar count below fails for its slot.
const std::set<int>& hintSlots() {
    static const std::set<int> pairs = [] {
        std::set<int> s;
        for (int i = 74; i <= 98; ++i)
            s.insert(i);
        for (int i = 107; i <= 112; ++i)
            s.insert(i);
        for (int i = 131; i <= 140; ++i)
            s.insert(i);
        for (int i : {142, 143, 144, 145, 148, 164, 188, 189, 200, 201, 210, 213, 214})
            s.insert(i);
        for (int i = 227; i <= 231; ++i)
            s.insert(i);
        return s;
    }();
    return pairs;
}

} // namespace

TEST_F(TextTableTest, EverySlotButTwoIsFilledInBothLanguages) {
    for (int slot = 0; slot < TextSlots; ++slot) {
        const bool empty = slot == 199 || slot == 239;
        for (int lang : {LangSpanish, LangEnglish})
            EXPECT_EQ(Texts()[lang][slot].isEmpty(), empty) << "slot " << slot << " lang " << lang;
    }
    // One step outside either end of the table, at -1 and at TextSlots, gives an empty text
    // instead of a read out of bounds.
    EXPECT_TRUE(Text(LangSpanish, -1).isEmpty());
    EXPECT_TRUE(Text(LangEnglish, TextSlots).isEmpty());
}

TEST_F(TextTableTest, HintPairsHoldExactlyOneBar) {
    for (int slot = 0; slot < TextSlots; ++slot) {
        const int expected = hintSlots().count(slot) ? 1 : 0;
        for (int lang : {LangSpanish, LangEnglish})
            EXPECT_EQ(Texts()[lang][slot].count(u'|'), expected) << "slot " << slot;
    }
}

TEST_F(TextTableTest, SpacesArePartOfTheTexts) {
    for (int lang : {LangSpanish, LangEnglish}) {
        EXPECT_TRUE(Texts()[lang][68].startsWith(u' '));
        for (int slot : {119, 120, 121, 122, 195, 225})
            EXPECT_TRUE(Texts()[lang][slot].endsWith(u' ')) << slot;
    }
    EXPECT_EQ(Texts()[LangEnglish][152], QStringLiteral("Track Type             "));
    // "Track Type" is 10 characters long, so 13 spaces follow it to make 23.
    EXPECT_EQ(Texts()[LangEnglish][152].size(), 23);
    EXPECT_EQ(Texts()[LangSpanish][152],
              QStringLiteral("Tipo de Tramo                       Necesarios En Stock Faltan"));
    // The file name is appended directly, so without the trailing space the message would run
    // together as "findplan.bmp".
    EXPECT_EQ(Text(LangEnglish, 195) + "plan.bmp", QString::fromUtf8("Can\u00b4t find plan.bmp"));
}

TEST_F(TextTableTest, ExactTextsInBothLanguages) {
    struct Case {
        int slot;
        const char* spanish;
        const char* english;
    };
    const Case cases[] = {
        {0, "Dimensiones del circuito", "Circuit Dimensions"},
        {1, "Longitud", "Lenght"},
        {8, "\u00c1ngulo:", "Angle:"},
        {53, "Acerca de Veramo", "About Veramo"},
        {55, "Rectas", "Straigths"},
        {59, "Opciones", "Options"},
        {60, "\u00c1rea de Trabajo", "Work Area"},
        {73, "Sin T\u00edtulo", "Untitled"},
        {89, "Rotar a la Derecha|Rota el circuito 22,5\u00b0 a la derecha",
         "Rotate Right|Rotates the circuit 22.5\u00b0 right"},
        {116, "\u00bfDesea guardar los cambios?", "Do you wish to save changes?"},
        {117, "S\u00ed", "Yes"},
        {154, "Tipo de Conversi\u00f3n", "Convertion Type"},
        {159, "Conversi\u00f3n imposible: dos anchos distintos.",
         "Can`t convert: two different widths."},
        {155, "A\u00f1adir 2 Carriles Exteriores", "Add 2 Outer Lanes"},
        {238, "Mostrar Reglas", "Show Rulers"},
    };
    for (const Case& c : cases) {
        // The narrow literals are taken as UTF-8; a Latin-1 conversion would turn each accented
        // letter into two characters.
        EXPECT_EQ(Text(LangSpanish, c.slot), QString::fromUtf8(c.spanish)) << c.slot;
        EXPECT_EQ(Text(LangEnglish, c.slot), QString::fromUtf8(c.english)) << c.slot;
    }
}

TEST_F(TextTableTest, LookupFollowsTheLanguage) {
    EXPECT_EQ(Text(LangSpanish, 53), QStringLiteral("Acerca de Veramo"));
    EXPECT_EQ(Text(LangEnglish, 53), QStringLiteral("About Veramo"));
    // An invalid language never indexes outside the table.
    EXPECT_EQ(Text(3, 53), QStringLiteral("Acerca de Veramo"));
    EXPECT_EQ(ValidLanguage(0), LangSpanish);
    EXPECT_EQ(ValidLanguage(2), LangEnglish);
}

TEST_F(TextTableTest, HintPairsSplitIntoToolTipAndStatusText) {
    const HintPair zoom = SplitHint(Text(LangEnglish, 86));
    EXPECT_EQ(zoom.shortHint, QStringLiteral("Zoom In"));
    EXPECT_EQ(zoom.longHint, QStringLiteral("Ampliates the image"));

    // The short half can hold several lines, parted by a carriage return and not by a line feed,
    // so the test splits on that.
    const HintPair orientation = SplitHint(Text(LangSpanish, 98));
    EXPECT_EQ(orientation.shortHint.split(u'\r'),
              QStringList({QString::fromUtf8("Orientaci\u00f3n."),
                           QString::fromUtf8("Para mantener esta opci\u00f3n fija, deseleccione"),
                           QString::fromUtf8("cualquier pista y pulse este bot\u00f3n.")}));
    EXPECT_EQ(orientation.longHint, QString::fromUtf8("Cambia la orientaci\u00f3n de las curvas"));

    // Without a bar the whole text serves as both halves.
    const HintPair plain = SplitHint(Text(LangEnglish, 106));
    EXPECT_EQ(plain.shortHint, QStringLiteral("Show Color Code"));
    EXPECT_EQ(plain.longHint, QStringLiteral("Show Color Code"));
}
