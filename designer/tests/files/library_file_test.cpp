/*
 * Checks how a part library and its stock table are turned into lines of text and read back.
 * Libraries are built in memory or typed as bare value lines, then passed through the writer, the
 * reader or both, and the outcome is compared field by field or as written bytes. Comparing
 * written bytes also covers the stored fields that no check names. Definitions and stock are
 * separate texts: the stock table holds codes and numbers alone, so it has to be read into a
 * library that already has its parts. The readers return a message, empty when there is nothing to
 * report, and can leave a partly filled library beside a message that is not empty.
 */
#include "files/library_file.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"
#include "model/model_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Works in memory without a file, so two libraries can be compared by comparing the bytes they
// produce.
QByteArray written(const L_DEFINITIONS& lib) {
    ValueLineWriter w;
    WriteDefinitions(lib, w);
    return w.data();
}

// A failed open marks the test as failed but does not stop it; the caller then goes on with an
// empty array.
QByteArray readFixture(const char* name) {
    QFile f(QStringLiteral(FIXTURES_DIR "/model/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A library with every part type, borders, a silkscreen and odd angles.
void fillLibrary(SampleLibrary& t) {
    // The sample starts with three parts: s30, c45 and lc at indexes 0 to 2. The parts added below
    // therefore land at 3 (IF) and 4 (FF), and the tests rely on these indexes, above all on
    // Parts[4] for the silkscreen.
    t.s30->InnerBorderStep = 3;
    t.s30->InnerBorderWidth = 2.5f;
    t.c45->CurveAngle = 45; // 11.25 degrees
    L_PARTDEF* iface = t.brand->AddPart();
    iface->Code = "IF";
    iface->Type = PART_INTERFACE;
    iface->InterfaceWidth1 = 10;
    iface->InterfaceWidth2 = 8;
    iface->InterfaceLength = 5;
    L_PARTDEF* free = t.brand->AddPart();
    free->Code = "FF";
    free->Description = "Pit entry, long description that is well beyond the old line "
                        "buffer of eighty characters";
    free->Type = PART_FREEFORM;
    free->FreeformWidth = 20;
    free->FreeformLength = 40;
    free->FreeformNextX = 5;
    free->FreeformNextY = 40;
    // Angles are held in quarter degrees, so this is -45.25 degrees. An odd, negative count shows
    // that neither the fraction nor the sign is lost in the text.
    free->FreeformAngle = -181;
    free->Silkscreen = std::make_unique<F_FREEHAND>();
    F_SHAPE* s = free->Silkscreen->AddShape();
    s->Type = SHAPE_TEXT;
    s->Text = "PIT";
    s->TextSize = 8;
    s->AddPoint(1, 2);
    // An empty silkscreen is stored as none.
    t.s30->Silkscreen = std::make_unique<F_FREEHAND>();
    // This brand has no parts and is not metric, so an empty part list and a false flag go through
    // the round trip too.
    L_BRAND* second = t.lib->AddBrand();
    second->Code = "TWO";
    second->Metric = false;
    second->Lanes = 4;
    second->PartSelectorZoom = 0.5f;
}

} // namespace

TEST(LibraryFile, ReadsTheFixtureValues) {
    // Values are recognised by position alone. The brand takes seven (code, description, lanes,
    // metric, zoom, default width, part count). The part takes eight for its type, steps, borders
    // and lane values after code and description, starting with type 2 for a straight and ending
    // with the cross track flag, then width 10, length 30 and a silkscreen flag of 0.
    ValueLineReader r(
        lines({"1", "TST", "Test", "2", "1",   "1.0", "10.0", "1", "S30", "Straight", "2",
               "3", "2.0", "0",    "0", "5.0", "30",  "30",   "0", "10",  "30",       "0"}));
    auto lib = std::make_unique<L_DEFINITIONS>();
    EXPECT_EQ(ReadDefinitions(*lib, r), "");
    ASSERT_EQ(lib->BrandCount, 1);
    const L_BRAND& b = lib->Brands[0];
    EXPECT_EQ(b.Code, "TST");
    EXPECT_EQ(b.Lanes, 2);
    EXPECT_EQ(b.DefaultWidth, 10.0f);
    ASSERT_EQ(b.PartCount, 1);
    const L_PARTDEF& p = b.Parts[0];
    EXPECT_EQ(p.Code, "S30");
    EXPECT_EQ(p.Type, PART_STRAIGHT);
    EXPECT_EQ(p.InnerBorderStep, 3);
    EXPECT_EQ(p.InnerBorderWidth, 2.0f);
    EXPECT_EQ(p.LaneDistance, 5.0f);
    EXPECT_EQ(p.StraightWidth, 10.0f);
    EXPECT_EQ(p.StraightLength, 30.0f);
    EXPECT_EQ(p.Silkscreen, nullptr);
}

// Pins the exact text, comment lines and number format included, so a change in the writer's
// wording or order fails here even when the reader would still accept it.
TEST(LibraryFile, WrittenLineByLine) {
    auto lib = std::make_unique<L_DEFINITIONS>();
    // Lanes, metric flag and zoom are not set here, so the 2, 1 and 1.000000 expected below are
    // the defaults of a new brand.
    L_BRAND* b = lib->AddBrand();
    b->Code = "TST";
    b->Description = "Test";
    b->DefaultWidth = 10;
    L_PARTDEF* c = b->AddPart();
    c->Code = "C";
    c->Description = "Curve";
    c->Type = PART_CURVE;
    c->InnerBorderStep = 2;
    c->OuterBorderWidth = 1.5f;
    c->TravelLane2 = -2.54f;
    c->CrossTrack = true;
    // The file holds degrees while the field holds quarter degrees: 45 / 4 is written as
    // 11.250000, and the -2 of the freeform part below as -0.500000.
    c->CurveAngle = 45;
    c->CurveWidth = 10;
    c->CurveInnerRadius = 20;
    c->CurveOuterRadius = 30;
    L_PARTDEF* f = b->AddPart();
    f->Code = "F";
    // An empty text still takes a line of its own. Without it the type would be read as the
    // description and the values after it would move up by one.
    f->Description = "";
    f->Type = PART_FREEFORM;
    f->FreeformNextY = 12.5f;
    f->FreeformAngle = -2;
    f->Silkscreen = std::make_unique<F_FREEHAND>();
    F_SHAPE* shape = f->Silkscreen->AddShape();
    shape->Type = SHAPE_RECTANGLE;
    shape->Colour = 255;
    shape->AddPoint(0, 1);
    shape->AddPoint(2, 3);
    QByteArray expected;
    // Each entry becomes one line ending in CR LF. The values between the part description and the
    // angle or width are the same set for both parts; what follows them depends on the part type.
    for (const char* line :
         {"# PLANDOR 2000 Definition File", "#", "# Number of BRANDS", "1", "#", "# BRAND DEF",
          "TST", "Test", "# Number of lanes", "2", "# METRIC?", "1", "# PartSelector zoom factor",
          "1.000000", "# Default Width", "10.000000", "# Number of parts", "2", "#",
          // the curve
          "#", "# PART DEF", "C", "Curve", "# Type", "1", "# InnerBorderStep", "2",
          "# InnerBorderWidth", "0.000000", "# OuterBorderStep", "0", "# OuterBorderWidth",
          "1.500000", "# LaneDistance", "0.000000", "# TravelLane1", "0.000000", "# TravelLane2",
          "-2.540000", "# CrossTrack", "1", "# Curve Angle", "11.250000", "# Curve Width",
          "10.000000", "# Curve InnerRadius", "20.000000", "# Curve OuterRadius", "30.000000",
          "# NO SILKSCREEN", "0",
          // the freeform part with its silkscreen
          "#", "# PART DEF", "F", "", "# Type", "4", "# InnerBorderStep", "0", "# InnerBorderWidth",
          "0.000000", "# OuterBorderStep", "0", "# OuterBorderWidth", "0.000000", "# LaneDistance",
          "0.000000", "# TravelLane1", "0.000000", "# TravelLane2", "0.000000", "# CrossTrack", "0",
          "# Freeform Width", "0.000000", "# Freeform Length", "0.000000", "# Freeform NextX",
          "0.000000", "# Freeform NextY", "12.500000", "# Freeform Angle", "-0.500000",
          "# SILKSCREEN", "1", "# FREEHAND", "#", "# Number of SHAPES", "1", "# Shape", "6",
          "# Color", "255", "# Penwidth", "1", "# Num of points", "2", "# x", "0.000000", "# y",
          "1.000000", "# x", "2.000000", "# y", "3.000000"})
        expected += QByteArray(line) + "\r\n";
    EXPECT_EQ(written(*lib), expected);
}

TEST(LibraryFile, RoundTripKeepsEverything) {
    SampleLibrary t;
    fillLibrary(t);
    const QByteArray data = written(*t.lib);
    ValueLineReader r(data);
    auto back = std::make_unique<L_DEFINITIONS>();
    EXPECT_EQ(ReadDefinitions(*back, r), "");
    ASSERT_EQ(back->BrandCount, 2);
    const L_BRAND& b = back->Brands[0];
    ASSERT_EQ(b.PartCount, 5);
    EXPECT_EQ(b.Parts[1].CurveAngle, 45);
    EXPECT_EQ(b.Parts[0].InnerBorderStep, 3);
    // The sample gave this part a silkscreen without shapes; it comes back as a null pointer, so
    // code that uses a silkscreen after loading has to test for null.
    EXPECT_EQ(b.Parts[0].Silkscreen, nullptr);
    EXPECT_EQ(b.Parts[3].InterfaceWidth2, 8.0f);
    EXPECT_EQ(b.Parts[4].FreeformAngle, -181);
    EXPECT_EQ(b.Parts[4].Description, t.brand->Parts[4].Description);
    ASSERT_NE(b.Parts[4].Silkscreen, nullptr);
    EXPECT_EQ(b.Parts[4].Silkscreen->ShapeList[0].Text, "PIT");
    EXPECT_EQ(back->Brands[1].Code, "TWO");
    EXPECT_FALSE(back->Brands[1].Metric);
    // Writing the copy again must give the same bytes, which covers the fields not checked one by
    // one above.
    EXPECT_EQ(written(*back), data);
}

TEST(LibraryFile, CommentLinesAnywhereChangeNothing) {
    SampleLibrary t;
    fillLibrary(t);
    const QByteArray data = written(*t.lib);
    // One variant loses its comment lines, the other gains some around each line, between a code
    // and its description as well. Both must read as the same library.
    QByteArray bare;
    QByteArray noisy = "# extra\r\n";
    for (const QByteArray& line : data.split('\n')) {
        // The split leaves the CR on each line, so an empty text arrives here as a lone CR and is
        // kept. Just the piece after the final line feed is empty and skipped; dropping a real
        // empty value would shift the values after it.
        if (line.isEmpty())
            continue;
        if (!line.startsWith('#'))
            bare += line + "\n";
        noisy += line + "\n#\n## twice\n";
    }
    for (const QByteArray& variant : {bare, noisy}) {
        ValueLineReader r(variant);
        auto back = std::make_unique<L_DEFINITIONS>();
        EXPECT_EQ(ReadDefinitions(*back, r), "");
        EXPECT_EQ(written(*back), data);
    }
}

// Steps are whole numbers, but the text may hold a fraction. It is cut towards zero: 12.9 gives 12
// and -1.5 gives -1, where rounding down would give -2.
TEST(LibraryFile, StepsTruncateAndCountsBelowOneReadNothing) {
    auto lib = std::make_unique<L_DEFINITIONS>();
    ValueLineReader r(lines({"1",    "B", "",     "2", "1", "1", "1", "1", "P", "",  "2",
                             "12.9", "0", "-1.5", "0", "0", "0", "0", "0", "1", "1", "0"}));
    (void)ReadDefinitions(*lib, r);
    ASSERT_EQ(lib->Brands[0].PartCount, 1);
    EXPECT_EQ(lib->Brands[0].Parts[0].InnerBorderStep, 12);
    EXPECT_EQ(lib->Brands[0].Parts[0].OuterBorderStep, -1);

    // The same library is used again and still holds brand B from the read above, so a count of 0
    // also shows that reading discards the earlier content. A count that is not a number is taken
    // like zero.
    for (const char* count : {"0", "-3", "none"}) {
        ValueLineReader none(QByteArray(count) + "\nB\n");
        (void)ReadDefinitions(*lib, none);
        EXPECT_EQ(lib->BrandCount, 0) << count;
    }
}

// A library cut short keeps the brands and parts it holds whole (a
// silkscreen keeps its shapes read whole) and makes up nothing: written
// back, it is the whole library less what the file lost.
TEST(LibraryFile, CutShortKeepsWhatWasReadWholeAndSaysSo) {
    // Builds a new library on each call, because the expected one is trimmed to fit each cut. The
    // second shape gives the silkscreen a point where one shape is whole and the next is not.
    auto sample = [] {
        auto t = std::make_unique<SampleLibrary>();
        fillLibrary(*t);
        F_SHAPE* line = t->brand->Parts[4].Silkscreen->AddShape();
        line->Type = SHAPE_POLYLINE;
        line->AddPoint(3, 4);
        line->AddPoint(5, 6);
        return t;
    };
    const QByteArray whole = written(*sample()->lib);
    struct Cut {
        const char* after; // the file ends after the first occurrence of this text
        int brands;        // brands kept
        int parts;         // parts of the first brand kept
        int shapes;        // shapes kept of the silkscreen of its fifth part
    };
    // A part counts as whole once its silkscreen flag has been read. The fourth cut ends just
    // before the flag of C45, so that part is dropped and S30 alone stays; the fifth ends inside
    // the silkscreen of FF, so the part stays with one of its two shapes.
    const Cut cuts[] = {
        {"# BRAND DEF\r\nTST\r\n", 0, 0, 0},               // in the first brand's values
        {"# Number of parts\r\n5\r\n", 1, 0, 0},           // before its first part
        {"# PART DEF\r\nC45\r\n", 1, 1, 0},                // in a part's values
        {"# Curve OuterRadius\r\n30.000000\r\n", 1, 1, 0}, // before its silkscreen flag
        {"# y\r\n2.000000\r\n", 1, 5, 1},                  // in a silkscreen, after a shape
        {"# BRAND DEF\r\nTWO\r\n", 1, 5, 2},               // in the second brand's values
    };
    QTemporaryDir dir;
    const QString file = dir.filePath("Plandor.df3");
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.after);
        const qsizetype at = whole.indexOf(cut.after);
        // A text that is not found gives -1, and the cut would then silently fall near the start
        // of the file, so the test stops here instead.
        ASSERT_GE(at, 0);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The marker itself is kept, so the file ends after a complete line and not in the middle
        // of a value.
        f.write(whole.left(at + qsizetype(strlen(cut.after))));
        f.close();
        auto back = std::make_unique<L_DEFINITIONS>();
        // The folder is given without a closing slash here and with one in the test of the program
        // folder; the loader accepts both.
        EXPECT_EQ(LoadDefinitions(*back, dir.path()),
                  "Library file " + file +
                      " ends early! The definitions after its end are left out, and saving the "
                      "definitions or the stock leaves them out of the files too.");

        auto expected = sample();
        // Brands, and the parts below, are removed from the end, so the ones that stay keep their
        // indexes. The assertion leaves the test when a delete fails; otherwise the loop would not
        // end.
        while (expected->lib->BrandCount > cut.brands)
            ASSERT_TRUE(
                expected->lib->DeleteBrand(&expected->lib->Brands[expected->lib->BrandCount - 1]));
        if (cut.brands > 0) {
            L_BRAND& b = expected->lib->Brands[0];
            // The silkscreen is trimmed before the parts are deleted, since Parts[4] is no longer
            // part of the brand once the count drops below five.
            std::unique_ptr<F_FREEHAND>& silkscreen = b.Parts[4].Silkscreen;
            silkscreen->ShapeCount = cut.shapes;
            if (cut.shapes == 0)
                silkscreen.reset();
            while (b.PartCount > cut.parts)
                ASSERT_TRUE(b.DeletePart(&b.Parts[b.PartCount - 1]));
        }
        EXPECT_EQ(written(*back), written(*expected->lib));
    }
}

// A line that begins with # is skipped by the reader, so a text written that way would vanish and
// move the later values up. Such texts come back with a space in front, and the checks on length,
// radius and cross track show that the values behind them kept their places.
TEST(LibraryFile, TextsThatLookLikeCommentsKeepTheLaterValuesInPlace) {
    SampleLibrary t;
    t.s30->Description = "#1 on the shelf";
    t.c45->Code = "#C";
    ValueLineReader r(written(*t.lib));
    auto back = std::make_unique<L_DEFINITIONS>();
    EXPECT_EQ(ReadDefinitions(*back, r), "");
    ASSERT_EQ(back->BrandCount, 1);
    ASSERT_EQ(back->Brands[0].PartCount, 3);
    EXPECT_EQ(back->Brands[0].Parts[0].Description, " #1 on the shelf");
    EXPECT_EQ(back->Brands[0].Parts[0].StraightLength, 30.0f);
    EXPECT_EQ(back->Brands[0].Parts[1].Code, " #C");
    EXPECT_EQ(back->Brands[0].Parts[1].CurveOuterRadius, 30.0f);
    EXPECT_TRUE(back->Brands[0].Parts[2].CrossTrack);
}

// Whole turns are taken off and the sign is kept. 400 degrees are 1600 quarters, less 1440 for a
// full turn gives 160; -370 degrees are -1480 quarters and become -40, not 1400.
TEST(LibraryFile, AnglesAreBroughtIntoRange) {
    auto lib = std::make_unique<L_DEFINITIONS>();
    ValueLineReader r(lines(
        {"1", "B", "", "2", "1", "1", "1", "2",
         // a curve of 400 degrees
         "C", "", "1", "0", "0", "0", "0", "0", "0", "0", "0", "400", "10", "20", "30", "0",
         // a freeform part turning -370 degrees
         "F", "", "4", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1", "0", "1", "-370", "0"}));
    (void)ReadDefinitions(*lib, r);
    ASSERT_EQ(lib->Brands[0].PartCount, 2);
    EXPECT_EQ(lib->Brands[0].Parts[0].CurveAngle, 160);
    EXPECT_EQ(lib->Brands[0].Parts[1].FreeformAngle, -40);
}

TEST(LibraryFile, SurplusBrandsAndPartsAreDroppedWithAMessage) {
    // 34 brands; the first has 258 parts. Every record must be consumed so
    // that the brands after the surplus parts are read correctly.
    auto lib = std::make_unique<L_DEFINITIONS>();
    // Each part has its own number as its length, so a length of 255 at index 255 proves that the
    // first 256 were kept in order. If the records of P256 and P257 were left unread, their lines
    // would be taken for brand B1.
    QByteArray data = "34\n";
    for (int b = 0; b < 34; ++b) {
        const int parts = b == 0 ? 258 : 1;
        data += "B" + QByteArray::number(b) + "\n\n2\n1\n1\n1\n" + QByteArray::number(parts) + "\n";
        for (int p = 0; p < parts; ++p)
            data += "P" + QByteArray::number(p) + "\n\n2\n0\n0\n0\n0\n0\n0\n0\n0\n10\n" +
                    QByteArray::number(p) + "\n0\n";
    }
    ValueLineReader r(data);
    // The surplus is reported but does not stop the read: the library is filled up to its limits,
    // and one string carries both messages.
    const QString error = ReadDefinitions(*lib, r);
    EXPECT_EQ(lib->BrandCount, 32);
    EXPECT_EQ(lib->Brands[0].PartCount, 256);
    EXPECT_EQ(lib->Brands[0].Parts[255].StraightLength, 255.0f);
    EXPECT_EQ(lib->Brands[1].Code, "B1");
    EXPECT_EQ(lib->Brands[31].Code, "B31");
    EXPECT_EQ(lib->Brands[31].Parts[0].Code, "P0");
    EXPECT_TRUE(error.contains("(max 32): 2 dropped")) << error.toStdString();
    EXPECT_TRUE(error.contains("(max 256): 2 dropped")) << error.toStdString();
}

// The definitions carry no stock, so the numbers checked in the second library can come from the
// stock file alone. It has to be loaded after the definitions, as its entries are matched to
// existing parts by code.
TEST(LibraryFile, FilesInTheProgramFolder) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    SampleLibrary t;
    fillLibrary(t);
    t.s30->Stock = 12;
    t.c45->Stock = 3;
    EXPECT_EQ(SaveDefinitions(*t.lib, folder), "");
    EXPECT_EQ(SaveStock(*t.lib, folder), "");
    QFile df(folder + "Plandor.df3");
    ASSERT_TRUE(df.open(QIODevice::ReadOnly));
    EXPECT_TRUE(df.readAll().startsWith("# PLANDOR 2000 Definition File\r\n#\r\n"));

    auto back = std::make_unique<L_DEFINITIONS>();
    EXPECT_EQ(LoadDefinitions(*back, folder), "");
    EXPECT_EQ(LoadStock(*back, folder), "");
    EXPECT_EQ(back->Brands[0].Parts[0].Stock, 12);
    EXPECT_EQ(back->Brands[0].Parts[1].Stock, 3);
    EXPECT_EQ(back->Brands[0].Parts[2].Stock, 0);

    // Missing files leave the library or the stock as they are.
    QTemporaryDir empty;
    // Comes before the load of the missing definitions, because the parts whose stock is checked
    // here are gone after that.
    EXPECT_EQ(LoadStock(*back, empty.path()), "");
    EXPECT_EQ(back->Brands[0].Parts[0].Stock, 12);
    // A missing definitions file gives no message either, but the library holds no brands
    // afterwards.
    EXPECT_EQ(LoadDefinitions(*back, empty.path()), "");
    EXPECT_EQ(back->BrandCount, 0);

    // A folder that cannot be written reports it.
    EXPECT_FALSE(SaveDefinitions(*t.lib, folder + "no/such/").isEmpty());
    EXPECT_FALSE(SaveStock(*t.lib, folder + "no/such/").isEmpty());
}

TEST(StockFile, UnknownEntriesAreSkipped) {
    SampleLibrary t;
    ValueLineReader r(readFixture("stock_unknown.df3"));
    // Skipped entries are not an error: no message comes back, and the entries that do match still
    // set their stock.
    EXPECT_EQ(ReadStock(*t.lib, r), "");
    EXPECT_EQ(t.s30->Stock, 12);
    EXPECT_EQ(t.c45->Stock, 4);
    EXPECT_EQ(t.lc->Stock, 0);
}

// Two brands share the code TST, and both have a part S30. The 5 goes to the S30 of the first
// brand and the second one stays at 0. ONLY exists in the second brand alone and still gets its 6,
// so the search does not end at the first brand with a matching code.
TEST(StockFile, FirstDefinitionOfACodeTakesTheStock) {
    SampleLibrary t;
    L_BRAND* again = t.lib->AddBrand();
    again->Code = "TST";
    L_PARTDEF* other = again->AddPart();
    other->Code = "S30";
    L_PARTDEF* only = again->AddPart();
    only->Code = "ONLY";
    // The table is a brand count, then for each brand its code, a part count and that many pairs
    // of part code and stock.
    ValueLineReader r(lines({"1", "TST", "2", "S30", "5", "ONLY", "6"}));
    (void)ReadStock(*t.lib, r);
    EXPECT_EQ(t.s30->Stock, 5);
    EXPECT_EQ(other->Stock, 0);
    EXPECT_EQ(only->Stock, 6);
}

TEST(StockFile, WrittenFormAndRoundTripWithComments) {
    SampleLibrary t;
    t.s30->Stock = 12;
    // A negative stock is kept as it is, not raised to 0.
    t.lc->Stock = -2;
    ValueLineWriter w;
    WriteStock(*t.lib, w);
    EXPECT_TRUE(w.data().startsWith("# PLANDOR 2000 Stock Table\r\n#\r\n# Number of BRANDS\r\n1\r\n"
                                    "#\r\n# BRAND DEF\r\nTST\r\n# Number of parts\r\n3\r\n#\r\n"
                                    "# Stock\r\nS30\r\n12\r\n"));
    QByteArray noisy;
    for (const QByteArray& line : w.data().split('\n'))
        noisy += "# note\n" + line + "\n";
    // A second sample has the same codes but none of the stock set above, so the values checked
    // below come from the text.
    SampleLibrary back;
    ValueLineReader r(noisy);
    (void)ReadStock(*back.lib, r);
    EXPECT_EQ(back.s30->Stock, 12);
    EXPECT_EQ(back.c45->Stock, 0);
    EXPECT_EQ(back.lc->Stock, -2);
}

// A stock table cut short sets the stock of the pairs it holds whole; a
// count or a code it still holds sets none.
TEST(StockFile, CutShortSetsOnlyWholePairsAndSaysSo) {
    SampleLibrary t;
    t.s30->Stock = 12;
    t.c45->Stock = 4;
    ValueLineWriter w;
    // Written once, before the loop changes the stock, so each cut is taken from the same table
    // with 12 and 4 in it.
    WriteStock(*t.lib, w);
    struct Cut {
        const char* after; // the file ends after this text
        int s30, c45;      // the stock afterwards (7 and 8 before)
    };
    // In the last cut the pair of S30 is whole and sets 12, while C45 has its code but no number
    // and keeps its 8.
    const Cut cuts[] = {
        {"# Number of BRANDS\r\n", 7, 8},
        {"# BRAND DEF\r\nTST\r\n", 7, 8},
        {"S30\r\n12\r\n# Stock\r\nC45\r\n", 12, 8},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath("Stock.df3");
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.after);
        const qsizetype at = w.data().indexOf(cut.after);
        ASSERT_GE(at, 0);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(w.data().left(at + qsizetype(strlen(cut.after))));
        f.close();
        // 7 and 8 differ from the 12 and 4 in the table, so a value left alone can be told from
        // one that was read. They are set again for each cut because the last load may have
        // changed them.
        t.s30->Stock = 7;
        t.c45->Stock = 8;
        EXPECT_EQ(LoadStock(*t.lib, dir.path()),
                  "Stock file " + file +
                      " ends early! The stock of the parts after its end is taken as 0, and the "
                      "next change of stock saves it so.");
        EXPECT_EQ(t.s30->Stock, cut.s30);
        EXPECT_EQ(t.c45->Stock, cut.c45);
    }
}
