/*
 * Checks how circuits are read from and written to their line-based text format. Most tests change
 * one line of a fixture, or build a circuit in memory, pass it through readCircuit or
 * writeCircuit, and compare the result. Those about paths, templates and failed saves use
 * LoadFromFile and SaveToFile on a temporary folder. Both report trouble as a returned message,
 * with an empty string for success, and a failed call must leave the circuit or the old file as it
 * was. Line numbers count from 1.
 */
#include "file_test_support.h"

#include "common/testing/fifo_file.h"
#include "common/testing/file_size_limit.h"
#include "files/circuit_file.h"
#include "files/real_format.h"
#include "model/circuit.h"
#include "texts/own_texts.h"
#include "texts/text_table.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// Bundles the three results of a read: the message, the circuit, and the side data that travels
// with the file but is not part of the circuit, such as notes and language.
struct Loaded {
    QString error;
    TCircuit circuit;
    CircuitFileSide side;
};

// Reads from memory, without touching the disk. The name given here only shows up in messages. The
// side data starts with its default language, so tests that need another one call readCircuit
// themselves.
Loaded readBytes(const QByteArray& bytes) {
    Loaded l;
    l.error = readCircuit(bytes, QStringLiteral("test.VMC"), l.circuit, l.side);
    return l;
}

// The file is closed when `f` goes out of scope, so the contents are on disk by the time the
// caller uses the returned path.
QString writeTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray readAllOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(CircuitFile, OvalFixtureLoads) {
    TCircuit c;
    CircuitFileSide side;
    ASSERT_EQ(LoadFromFile(fixturePath("oval.VMC"), c, side), QString());
    ASSERT_EQ(c.Count(), 1);
    const TTrack& p = c.Piece(1);
    EXPECT_EQ(p.TrackType, StandardStraight);
    EXPECT_EQ(p.Width, 180);
    EXPECT_EQ(p.X, 1600);
    EXPECT_EQ(p.Y, 1000);
    EXPECT_EQ(p.Angle, 0);
    EXPECT_EQ(p.Terrain, 2);
    EXPECT_EQ(p.Fixed, 1);
    EXPECT_EQ(p.Selected, 0);
    EXPECT_EQ(p.EndPoint(), QPointF(2000, 1000));
    EXPECT_EQ(c.BoardColour, BoardGreen);
    // Left, top, right and bottom: the piece starts at 1600, 1000, runs 400 to the right and is
    // 180 wide, which gives 2000 and 1180.
    EXPECT_EQ(c.Bounds, (CircuitBounds{1600, 1000, 2000, 1180}));
    EXPECT_EQ(c.SelFirst, 0);
    EXPECT_EQ(c.SelLast, 0);
    EXPECT_EQ(c.CircuitName, "oval");
    EXPECT_EQ(c.Modified, 0);
    EXPECT_EQ(c.Closed, 0);
    EXPECT_EQ(side.WorkWidth, 3000);
    EXPECT_EQ(side.WorkHeight, 2000);
    EXPECT_EQ(side.Notes, QString());
}

TEST(CircuitFile, VersionFiveSavesBackByteForByte) {
    for (const char* name : {"oval.VMC", "curves.VMC"}) {
        const QByteArray original = fixtureBytes(name);
        ASSERT_FALSE(original.isEmpty()) << name;
        Loaded l = readBytes(original);
        ASSERT_EQ(l.error, QString()) << name;
        EXPECT_EQ(writeCircuit(l.circuit, l.circuit.CircuitName, l.side, '.'), original) << name;

        QTemporaryDir dir;
        // Saved under its own name so that line 1 stays the same.
        const QString path = dir.filePath(l.circuit.CircuitName + ".VMC");
        ASSERT_EQ(SaveToFile(l.circuit, path, l.side, '.'), QString());
        EXPECT_EQ(readAllOf(path), original) << name;
        // The separator it is given is what SaveToFile writes.
        ASSERT_EQ(SaveToFile(l.circuit, path, l.side, ','), QString());
        // Replacing every point works as the expected result because these fixtures have points in
        // their numbers only, not in the name or the notes.
        EXPECT_EQ(readAllOf(path), QByteArray(original).replace('.', ',')) << name;
    }
}

TEST(CircuitFile, RichFixtureKeepsEverything) {
    Loaded l = readBytes(fixtureBytes("curves.VMC"));
    ASSERT_EQ(l.error, QString());
    const TCircuit& c = l.circuit;
    EXPECT_EQ(c.CircuitName, QString::fromUtf8("Curvas de Montjuïc €"));
    EXPECT_EQ(c.SelFirst, c.Count());
    EXPECT_EQ(c.SelLast, c.Count());
    EXPECT_EQ(c.Icons[0].Kind, 1);
    EXPECT_EQ(c.Icons[0].X, 1234.5);
    // The icon list is counted from 0, so 0 and 39 are the first and last of the forty icon slots
    // in the file.
    EXPECT_EQ(c.Icons[39].Kind, 5);
    EXPECT_EQ(c.Icons[39].Selected, 1);
    EXPECT_EQ(c.ShowRulers, 1);
    EXPECT_EQ(c.BoardColour, BoardBrown);
    // The empty line in the middle must survive, and the accents show that the text is decoded
    // properly.
    EXPECT_EQ(l.side.Notes, QString::fromUtf8("Primera línea\n\nTercera línea"));
    for (int i = 1; i <= c.Count(); ++i) {
        EXPECT_EQ(c.Piece(i).Fixed, i == 1 ? 1 : 0);
        EXPECT_EQ(c.Piece(i).Selected, 0);
    }
}

TEST(CircuitFile, EmptyCircuitWritesHeaderAndOneEmptyLine) {
    TCircuit c(1500, 1000);
    CircuitFileSide side;
    const QByteArray bytes = writeCircuit(c, "empty", side, '.');
    EXPECT_EQ(bytes.count('\r'), 187);
    EXPECT_TRUE(bytes.endsWith("0\r\n\r\n"));
    Loaded l = readBytes(bytes);
    ASSERT_EQ(l.error, QString());
    EXPECT_EQ(l.circuit.Count(), 0);
    EXPECT_EQ(l.circuit.StartX, 1600);
    EXPECT_EQ(l.side.Notes, QString());
}

// What one fixture of an older format version should load as. iconKind1 and iconKind40 are the
// first and the last icon slot, Icons[0] and Icons[39].
struct OldVersion {
    const char* file;
    Colour board;
    int iconKind1;
    int iconKind40;
    int terrain;
    const char* notes;
};

class OlderVersions : public ::testing::TestWithParam<OldVersion> {};

TEST_P(OlderVersions, LoadWithDefaults) {
    const OldVersion v = GetParam();
    Loaded l = readBytes(fixtureBytes(v.file));
    ASSERT_EQ(l.error, QString()) << v.file;
    const TCircuit& c = l.circuit;
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.BoardColour, v.board);
    EXPECT_EQ(c.Icons[0].Kind, v.iconKind1);
    EXPECT_EQ(c.Icons[39].Kind, v.iconKind40);
    // Expected to be off for all four older versions, so it is not part of the parameters.
    EXPECT_EQ(c.ShowRulers, 0);
    EXPECT_EQ(c.Piece(1).Terrain, v.terrain);
    EXPECT_EQ(c.Piece(1).EndPoint(), QPointF(2000, 1000));
    EXPECT_EQ(l.side.Notes, QString::fromLatin1(v.notes));
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderVersions,
                         ::testing::Values(OldVersion{"oval_v1.VMC", BoardWhite, 0, 0, 0, ""},
                                           OldVersion{"oval_v2.VMC", BoardGreen, 0, 0, 0, ""},
                                           OldVersion{"oval_v3.VMC", BoardBrown, 2, 0, 3, ""},
                                           OldVersion{"oval_v4.VMC", BoardGrey, 0, 5, 1,
                                                      "Old notes\n"}));

TEST(CircuitFile, CommaSeparatorWritesAndReads) {
    TCircuit c(1000, 1000);
    c.InsertPiece(StandardCurve, 0);
    c.Piece(1).Angle = Pi / 8;
    c.Relayout(0);
    c.Icons[3] = CircuitIcon{3, 100.25, 200.5, 0};
    CircuitFileSide side;
    const QByteArray bytes = writeCircuit(c, "comma", side, ',');
    // The angle is written with 15 digits, which drops the tail of the double. That is why the
    // checks below use EXPECT_DOUBLE_EQ, which allows a difference of a few units in the last
    // place, rather than EXPECT_EQ.
    EXPECT_TRUE(bytes.contains("\r0,392699081698724\r"));
    EXPECT_TRUE(bytes.contains("\r\n100,25\r\n200,5\r\n"));
    // The name has no point in it, so this covers every number in the file at once.
    EXPECT_FALSE(bytes.contains('.'));
    Loaded l = readBytes(bytes);
    ASSERT_EQ(l.error, QString());
    EXPECT_DOUBLE_EQ(l.circuit.Piece(1).Angle, Pi / 8);
    EXPECT_EQ(l.circuit.Icons[3].Y, 200.5);
    // A file written with one separator opens with the other.
    Loaded dotted = readBytes(writeCircuit(c, "comma", side, '.'));
    ASSERT_EQ(dotted.error, QString());
    EXPECT_DOUBLE_EQ(dotted.circuit.Piece(1).Angle, Pi / 8);
}

TEST(CircuitFile, NotesWithEmptyLinesComeBackWhole) {
    TCircuit c;
    // Line-based reading most easily loses empty lines at the end, so the cases cover one in the
    // middle, one at the end, notes made of nothing else, and characters outside ASCII.
    for (const QString& notes : {QStringLiteral("a\n\nb"), QStringLiteral("a\n"),
                                 QStringLiteral("\n\n"), QString::fromUtf8("señal “x”")}) {
        CircuitFileSide side;
        side.Notes = notes;
        Loaded l = readBytes(writeCircuit(c, "n", side, '.'));
        ASSERT_EQ(l.error, QString());
        EXPECT_EQ(l.side.Notes, notes);
    }
}

TEST(CircuitFile, SaveRenamesAfterTheFile) {
    QTemporaryDir dir;
    const QByteArray original = withLine(fixtureBytes("oval.VMC"), 1, "Stored name");
    const QString path = writeTemp(dir, "track.VMC", original);
    TCircuit c;
    CircuitFileSide side;
    ASSERT_EQ(LoadFromFile(path, c, side), QString());
    EXPECT_EQ(c.CircuitName, "Stored name");
    c.Modified = 1;
    ASSERT_EQ(SaveToFile(c, dir.filePath("Renamed.VMC"), side), QString());
    EXPECT_EQ(c.CircuitName, "Renamed");
    EXPECT_EQ(c.Modified, 0);
    EXPECT_TRUE(readAllOf(dir.filePath("Renamed.VMC")).startsWith("Renamed\r5\r"));
    // Backslash paths work on any platform. A name as short as "ab", without an extension, gives
    // an empty circuit name.
    EXPECT_EQ(circuitNameFromPath("C:\\Circuits\\Monza.VMC"), "Monza");
    EXPECT_EQ(circuitNameFromPath("/x/ab"), "");
}

TEST(CircuitFile, TerrainAndHeadingSurviveCycles) {
    TCircuit c(1000, 1000);
    c.InsertPiece(StandardStraight, 0);
    c.Piece(1).Terrain = 3;
    c.Rotate(22.5);
    c.Rotate(22.5);
    const double heading = c.Piece(1).Angle;
    CircuitFileSide side;
    // Each cycle continues with the circuit the last one loaded, so small rounding errors in the
    // text would add up and show.
    for (int cycle = 0; cycle < 3; ++cycle) {
        Loaded l = readBytes(writeCircuit(c, "t", side, '.'));
        ASSERT_EQ(l.error, QString());
        c = l.circuit;
    }
    EXPECT_EQ(c.Piece(1).Terrain, 3);
    EXPECT_DOUBLE_EQ(c.Piece(1).Angle, heading);
}

// The circuit starts with SCX track and changes to NINCO at the adaptation piece. After reloading,
// piece 3 must have NINCO's width and radius even though the starting brand is SCX, so the brand
// has to be carried along from piece to piece.
TEST(CircuitFile, MixedBrandsFollowTheirPredecessor) {
    TCircuit c(1000, 1000);
    c.DefaultBrand = BrandScx;
    c.InsertPiece(StandardStraight, 0);
    c.Piece(1).Selected = 1;
    c.InsertPiece(AdaptationChicane, 0); // SCX to NINCO
    c.InsertPiece(StandardCurve, 0);
    CircuitFileSide side;
    Loaded l = readBytes(writeCircuit(c, "mix", side, '.'));
    ASSERT_EQ(l.error, QString());
    ASSERT_EQ(l.circuit.Count(), 3);
    EXPECT_EQ(l.circuit.Piece(1).Width, ScxWidth);
    EXPECT_EQ(l.circuit.Piece(3).Width, NincoWidth);
    EXPECT_EQ(l.circuit.Piece(3).InnerRadius, 241.5);
}

TEST(CircuitFile, MissingTemplateIsReportedAndDropped) {
    QTemporaryDir dir;
    QByteArray bytes = withLine(fixtureBytes("oval.VMC"), 22, "C:\\Pictures\\nowhere.bmp");
    bytes = withLine(bytes, 23, "1");
    const QString path = writeTemp(dir, "t.VMC", bytes);
    TCircuit c;
    CircuitFileSide side;
    // A missing picture does not fail the load: the returned message is empty and the trouble is
    // put in side.Warning. The path and the show flag are cleared together, so the circuit does
    // not ask for a picture it lacks.
    ASSERT_EQ(LoadFromFile(path, c, side), QString());
    ASSERT_TRUE(side.Warning);
    EXPECT_EQ(side.Warning->MessageText, InfoTexts::CannotFindTemplate);
    EXPECT_EQ(side.Warning->CaptionText, 0);
    EXPECT_EQ(side.Warning->Suffix, "nowhere.bmp");
    EXPECT_EQ(c.TemplateFile, QString());
    EXPECT_EQ(c.ShowTemplate, 0);
    EXPECT_EQ(side.TemplateToLoad, QString());
}

TEST(CircuitFile, TemplateFoundByPathOrInCurrentFolder) {
    QTemporaryDir dir;
    // Two bytes will do, since loading the circuit only finds the picture and names it in
    // TemplateToLoad.
    const QString picture = writeTemp(dir, "plan.bmp", "BM");
    QByteArray bytes = withLine(fixtureBytes("oval.VMC"), 22, picture.toUtf8());
    TCircuit c;
    CircuitFileSide side;
    ASSERT_EQ(LoadFromFile(writeTemp(dir, "a.VMC", bytes), c, side), QString());
    EXPECT_EQ(side.TemplateToLoad, picture);

    // This folder does not exist, so the picture is looked for by its bare file name in the
    // current folder.
    bytes = withLine(bytes, 22, "D:\\elsewhere\\plan.bmp");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString error = LoadFromFile(writeTemp(dir, "b.VMC", bytes), c, side);
    // The current folder belongs to the whole process. It is put back before the ASSERT, which
    // could leave the test early and spoil the ones after it.
    QDir::setCurrent(previous);
    ASSERT_EQ(error, QString());
    EXPECT_FALSE(side.Warning);
    EXPECT_EQ(QFileInfo(side.TemplateToLoad).fileName(), "plan.bmp");
    // The circuit keeps the path as stored; only TemplateToLoad says where the picture was really
    // found.
    EXPECT_EQ(c.TemplateFile, "D:\\elsewhere\\plan.bmp");
}

// One fault: the given line of oval.VMC is replaced by the text, and the message must contain the
// expected part.
struct BrokenCase {
    int line;
    const char* text;
    const char* expected; // part of the message
};

class BrokenFiles : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFiles, GiveAMessageAndKeepTheCircuit) {
    const BrokenCase b = GetParam();
    QTemporaryDir dir;
    const QString path =
        writeTemp(dir, "broken.VMC", withLine(fixtureBytes("oval.VMC"), b.line, b.text));
    TCircuit c(0, 0);
    // A curve, a name and notes that differ from the fixture's, so that even a load that stopped
    // halfway would be noticed.
    c.InsertPiece(InnerCurve, 1);
    c.CircuitName = "kept";
    CircuitFileSide side;
    side.Notes = "my notes";
    const QString error = LoadFromFile(path, c, side);
    EXPECT_TRUE(error.contains(QStringLiteral("\"broken.VMC\", line %1:").arg(b.line)))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromLatin1(b.expected))) << error.toStdString();
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Piece(1).TrackType, InnerCurve);
    EXPECT_EQ(c.CircuitName, "kept");
    EXPECT_EQ(side.Notes, "my notes");
}

INSTANTIATE_TEST_SUITE_P(
    Validation, BrokenFiles,
    ::testing::Values(BrokenCase{2, "6", "version 6"}, BrokenCase{2, "0", "version 0"},
                      BrokenCase{3, "301", "pieces 301 is outside 0 to 300"},
                      BrokenCase{3, "-1", "outside 0 to 300"}, BrokenCase{4, "12x", "not a number"},
                      BrokenCase{8, "0", "lane factor 0"}, BrokenCase{8, "5", "lane factor 5"},
                      BrokenCase{10, "0", "grid size 0"}, BrokenCase{10, "-200", "grid size -200"},
                      BrokenCase{18, "0", "zoom"}, BrokenCase{18, "-5", "zoom"},
                      BrokenCase{20, "999", "length 999"}, BrokenCase{21, "12001", "width 12001"},
                      BrokenCase{24, "1", "single racing needs at least 17"},
                      BrokenCase{26, "6", "icon kind 6"}, BrokenCase{182, "-1", "icon kind -1"},
                      BrokenCase{187, "15", "piece type 15"},
                      BrokenCase{187, "-1", "piece type -1"},
                      BrokenCase{17, "three", "not a whole number"},
                      // Numbers the drawing cannot hold: nothing could bring it back into view.
                      BrokenCase{4, "1e308", "coordinate 1e+308 is outside -1000000 to 1000000"},
                      BrokenCase{5, "-2000000", "coordinate -2e+06 is outside"},
                      BrokenCase{18, "1e9", "zoom 1e+09 is outside 0 to 1000"},
                      BrokenCase{25, "9", "colour code 9 is outside 0 to 4"},
                      BrokenCase{27, "1e300", "icon's coordinate 1e+300"},
                      BrokenCase{189, "1e300", "heading 1e+300 is outside"},
                      BrokenCase{196, "9", "terrain 9 is outside 0 to 3"}));

TEST(CircuitFile, TruncatedFilesAreRefused) {
    const QByteArray whole = fixtureBytes("oval.VMC");
    // Cut at every line boundary of the header and the piece block.
    int line = 0;
    for (qsizetype i = 0; i < whole.size() && line < 195; ++i) {
        if (whole[i] != '\r')
            continue;
        ++line;
        Loaded l = readBytes(whole.left(i + 1));
        EXPECT_TRUE(l.error.contains("ends too early")) << "cut after line " << line;
    }
    // Guards against a fixture that is too short, with which the loop would end early and prove
    // less than it seems to.
    EXPECT_EQ(line, 195);
    // A count that promises more blocks than there are.
    Loaded l = readBytes(withLine(whole, 3, "2"));
    // A piece block has ten lines, so the second one would begin at 187 + 10 = 197.
    EXPECT_TRUE(l.error.contains("line 197:")) << l.error.toStdString();
}

TEST(CircuitFile, OddValuesTakeTheirDefaults) {
    QByteArray bytes = withLine(fixtureBytes("oval.VMC"), 17, "9"); // detail level
    bytes = withLine(bytes, 6, "yes");                              // flag other than "1"
    Loaded l = readBytes(bytes);
    ASSERT_EQ(l.error, QString());
    EXPECT_EQ(l.circuit.DetailLevel, 3);
    EXPECT_EQ(l.circuit.DefaultOuterBorder, 0);
}

TEST(CircuitFile, UnreadableFileReportsAndKeeps) {
    TCircuit c;
    c.InsertPiece(StandardStraight, 0);
    CircuitFileSide side;
    const QString error = LoadFromFile("/nonexistent/folder/x.VMC", c, side);
    EXPECT_TRUE(error.startsWith("Cannot open")) << error.toStdString();
    EXPECT_EQ(c.Count(), 1);
    EXPECT_FALSE(SaveToFile(c, "/nonexistent/folder/x.VMC", side).isEmpty());
}

// A pipe named as a circuit would block the open until something writes to
// it; it holds a good circuit here, so only a refusal keeps the old one.
TEST(CircuitFile, APipeIsRefusedUnread) {
    QTemporaryDir dir;
    const FifoFile pipe(dir.filePath("pipe.VMC"), readAllOf(fixturePath("oval.VMC")));
    ASSERT_TRUE(pipe.made());
    TCircuit c;
    c.InsertPiece(StandardStraight, 0);
    CircuitFileSide side;
    side.Language = 2;
    EXPECT_EQ(LoadFromFile(pipe.path(), c, side),
              "Cannot open \"" + pipe.path() + "\": Not a regular file");
    EXPECT_EQ(c.Count(), 1);
}

// A folder and a huge file are refused in the language of the messages,
// the huge one from its size alone (reading three gigabytes would take
// seconds and run out of memory); the circuit stays.
TEST(CircuitFile, AFolderOrAHugeFileIsRefusedInTheMessagesLanguage) {
    QTemporaryDir dir;
    const QString huge = dir.filePath("huge.VMC");
    if (!makeHugeFile(huge))
        GTEST_SKIP() << "no sparse files here";
    const QString folder = dir.filePath("folder.VMC");
    ASSERT_TRUE(QDir().mkdir(folder));
    struct Case {
        QString path;
        int language;
        QString error;
    };
    const Case cases[] = {
        {huge, LangEnglish,
         "\"" + huge + "\" is too large (3221225472 bytes) to be a circuit; it was not read."},
        {huge, LangSpanish,
         "\"" + huge +
             QString::fromUtf8("\" es demasiado grande (3221225472 bytes) para ser un circuito; "
                               "no se ha leído.")},
        {folder, LangSpanish, "No se puede abrir \"" + folder + "\": Es una carpeta"},
        {folder, LangEnglish, "Cannot open \"" + folder + "\": Is a directory"},
    };
    for (const Case& k : cases) {
        TCircuit c;
        c.InsertPiece(StandardStraight, 0);
        CircuitFileSide side;
        // The language has to be set before the call, as the message is put together while
        // loading.
        side.Language = k.language;
        EXPECT_EQ(LoadFromFile(k.path, c, side), k.error);
        EXPECT_EQ(c.Count(), 1);
    }
}

TEST(CircuitFile, FailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = writeTemp(dir, "keep.VMC", "old contents");
    TCircuit c;
    c.CircuitName = QStringLiteral("before");
    c.Modified = 1;
    CircuitFileSide side;
    // Not one byte can be written, whatever the rights the tests run with;
    // the circuit keeps its name and stays modified (seen in the saving
    // process, where the save ran).
    const QString outcome = underFileSizeLimit(0, [&] {
        const QString error = SaveToFile(c, path, side);
        // The save ran in another process, so its changes to `c` are not seen here; the outcome,
        // the name and the flag come back packed in one string.
        return QStringLiteral("%1|%2|%3")
            .arg(error.isEmpty() ? "saved" : "failed", c.CircuitName)
            .arg(int(c.Modified));
    });
    EXPECT_EQ(outcome, "failed|before|1");
    EXPECT_EQ(readAllOf(path), QByteArray("old contents"));
}

TEST(CircuitFile, SaveOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = writeTemp(dir, "keep.VMC", "old contents");
    TCircuit c(1500, 1000);
    // A hundred pieces of ten lines each make the file outgrow the 4000 bytes allowed below.
    // Unlike in the test above, some bytes may be written before the save fails.
    for (int i = 0; i < 100; ++i)
        c.AppendPiece(i % 2 ? StandardCurve : QuarterStraight, 0, BrandNinco);
    c.Relayout(0);
    CircuitFileSide side;
    const QString error = underFileSizeLimit(4000, [&] { return SaveToFile(c, path, side); });
    EXPECT_EQ(error,
              OwnTextIn(side.Language, OwnText::CannotWriteFile).arg(path, "File too large"));
    EXPECT_EQ(readAllOf(path), QByteArray("old contents"));
}

TEST(CircuitFile, SmallZoomStillReadsBack) {
    TCircuit c;
    c.Zoom = 0.4;
    CircuitFileSide side;
    const QByteArray bytes = writeCircuit(c, "z", side, '.');
    EXPECT_EQ(bytes.split('\r')[17], QByteArray("1"));
    Loaded l = readBytes(bytes);
    ASSERT_EQ(l.error, QString());
    EXPECT_EQ(l.circuit.Zoom, 1);
}

TEST(CircuitFile, FullCircuitLoads) {
    TCircuit c(1500, 1000);
    for (int i = 0; i < MaxPieces; ++i)
        c.AppendPiece(i % 2 ? StandardCurve : QuarterStraight, 0, BrandNinco);
    c.Relayout(0);
    CircuitFileSide side;
    Loaded l = readBytes(writeCircuit(c, "full", side, '.'));
    ASSERT_EQ(l.error, QString());
    EXPECT_EQ(l.circuit.Count(), MaxPieces);
    // A small tolerance is needed, as the last end point depends on all the pieces before it and
    // rounding in the text can add up along the way.
    EXPECT_NEAR(l.circuit.LastPiece().EndPoint().x(), c.LastPiece().EndPoint().x(), 1e-6);
    EXPECT_EQ(l.circuit.SelFirst, MaxPieces);
}

TEST(CircuitFile, SaveThatCannotStartLeavesTheOldFile) {
    // A name at the file system's limit leaves no room for the temporary
    // file the save writes first.
    QTemporaryDir dir;
    // The name has 254 characters with its extension. It fits the usual limit of 255, so the old
    // file can be made, but a longer temporary name beside it cannot.
    const QString path = writeTemp(dir, QString(250, 'k') + ".VMC", "old contents");
    // Makes sure the old file really exists; otherwise the save could fail for another reason and
    // the test would mean nothing.
    ASSERT_EQ(readAllOf(path), QByteArray("old contents"));
    TCircuit c;
    c.Modified = 1;
    CircuitFileSide side;
    const QString error = SaveToFile(c, path, side);
    if (error.isEmpty())
        GTEST_SKIP() << "file system takes longer names";
    EXPECT_TRUE(error.startsWith("Cannot write")) << error.toStdString();
    EXPECT_EQ(readAllOf(path), QByteArray("old contents"));
    EXPECT_EQ(c.Modified, 1);
}

TEST(CircuitFile, StartingBrandChangedAfterPiecesKeepsTheirBrandOnReload) {
    TCircuit c(1000, 1000);
    c.InsertPiece(StandardStraight, 0); // NINCO, the default
    c.Piece(1).Selected = 1;
    c.InsertPiece(StandardCurve, 0);
    // The pieces already laid are NINCO, so on reload they must win over this setting: piece 1
    // keeps the NINCO width. Only a circuit without pieces, as at the end of this test, has
    // nothing but the setting to go by.
    c.DefaultBrand = BrandScx; // the settings' start brand, changed afterwards
    CircuitFileSide side;
    Loaded l = readBytes(writeCircuit(c, "kept", side, '.'));
    ASSERT_EQ(l.error, QString());
    ASSERT_EQ(l.circuit.Count(), 2);
    EXPECT_EQ(l.circuit.Piece(1).Width, NincoWidth);
    EXPECT_EQ(l.circuit.Piece(2).InnerRadius, 241.5);
    // An empty circuit keeps the chosen start brand.
    TCircuit empty(1000, 1000);
    empty.DefaultBrand = BrandScx;
    EXPECT_EQ(readBytes(writeCircuit(empty, "e", side, '.')).circuit.DefaultBrand, BrandScx);
}

// A file of something else quotes only the start of the line it stumbled
// on, with what cannot be shown replaced.
TEST(CircuitFile, GarbageIsQuotedShortAndPrintable) {
    QByteArray garbage = "\x01\x02PK";
    // The length 13 is given because the text contains a zero byte, at which a plain C string
    // would end after "binary".
    for (int i = 0; i < 100; ++i)
        garbage += QByteArray("binary\x00\x7f\tjunk", 13);
    const Loaded l = readBytes("name\r\n" + garbage + "\r\n");
    // The quote stops after 40 characters: 4 from the start, two full rounds of 13 and 10 of the
    // third. The zero byte, the delete character and the tab each become a question mark.
    EXPECT_EQ(l.error, "\"test.VMC\", line 2: \"??PKbinary???junkbinary???junkbinary???j...\" "
                       "is not a whole number.");
}

TEST(CircuitFile, MessagesFollowTheLanguage) {
    const QByteArray bytes = withLine(fixtureBytes("oval.VMC"), 8, "7");
    Loaded english = readBytes(bytes);
    EXPECT_EQ(english.error, "\"test.VMC\", line 8: The lane factor 7 is outside 1 to 4.");
    // Built by hand instead of with readBytes, because the language must be in the side data
    // before reading starts.
    Loaded spanish;
    spanish.side.Language = LangSpanish;
    spanish.error = readCircuit(bytes, QStringLiteral("test.VMC"), spanish.circuit, spanish.side);
    EXPECT_EQ(spanish.error,
              QString::fromUtf8("\"test.VMC\", línea 8: El número de pares de pistas 7 está "
                                "fuera de 1 a 4."));
    Loaded early;
    early.side.Language = LangSpanish;
    // Twenty bytes end within the header, so this checks the Spanish text for a file that is cut
    // short.
    early.error = readCircuit(fixtureBytes("oval.VMC").left(20), QStringLiteral("test.VMC"),
                              early.circuit, early.side);
    EXPECT_TRUE(early.error.endsWith(QString::fromUtf8("el archivo termina antes de tiempo.")))
        << early.error.toStdString();
}
