#include "files/design/design_file.h"

#include "common/testing/fifo_file.h"
#include "common/testing/file_size_limit.h"
#include "files/library_file.h"
#include "model/l_brand.h"
#include "views/views_fixture.h"

#include <QFileInfo>

#include <climits>
#include <cstring>
#include <functional>
#include <vector>

namespace {

class DesignFileTest : public ViewsTest {
protected:
    C_PLANDOR& view() { return app->DesignView; }
    QString load(const QString& file) {
        design().FileName = file;
        return LoadDesign(view(), app->Library);
    }
    QByteArray contents(const QString& file) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The message of a design or room read with a message ends in this.
    static QString untitled(const char* what = "design") {
        return QStringLiteral(" The %1 opens as untitled.%2: Save asks for a name, so the file "
                              "stays as it is.")
            .arg(what, QString(what) == "design" ? "tr3" : "rm3");
    }
};

} // namespace

TEST_F(DesignFileTest, ReadsTheSampleDesign) {
    EXPECT_EQ(load(fixture("design.tr3")), "");
    EXPECT_EQ(design().ActiveBrand, brand);
    EXPECT_EQ(design().TrackCount(), 2);
    const T_TRACK& t = design().Tracks[0];
    ASSERT_EQ(t.SectionCount, 3);
    EXPECT_EQ(t.Sections[0].Part, part("S30"));
    EXPECT_EQ(t.Sections[1].Status, 1);
    EXPECT_EQ(t.Sections[2].Part, part("C90"));
    EXPECT_EQ(t.Sections[2].Status, 6);
    EXPECT_TRUE(design().Tracks[1].IsEmpty());
    EXPECT_EQ(design().Tracks[1].X, 100.0f);
    EXPECT_FALSE(design().IsChanged());
}

TEST_F(DesignFileTest, RoundTripKeepsTracksSectionsSketchAndOffset) {
    T_TRACK* a = design().NewTrack();
    a->Angle = 720;
    a->X = 12.5f;
    a->Y = -3.25f;
    append(a, "S30", -3, SECTION_INNERBORDER);
    append(a, "C90", 5, SECTION_LEFT | SECTION_OUTERBORDER);
    T_TRACK* empty = design().NewTrack();
    T_TRACK* b = design().NewTrack();
    b->Group = true;
    append(b, "C90", 0, SECTION_RIGHT);
    ASSERT_TRUE(design().DeleteTrack(empty)); // slots 0 and 2 in use
    view().OffsetX = 40.5f;
    view().OffsetY = -7.0f;
    F_SHAPE* text = view().Sketch.AddShape();
    text->Type = SHAPE_TEXT;
    text->Text = "Door";
    text->TextSize = 9;
    text->Colour = clRed;
    text->AddPoint(1.5f, 2.5f);
    design().FileName = path("round.tr3");
    ASSERT_EQ(SaveDesign(view()), "");
    EXPECT_FALSE(design().IsChanged());
    const QByteArray written = contents(path("round.tr3"));
    EXPECT_TRUE(written.startsWith("# PLANDOR 2000 Track\r\n#\r\n# Brand\r\nTST\r\n"));
    EXPECT_TRUE(written.contains("# TRACK 0\r\n"));
    EXPECT_TRUE(written.contains("# TRACK 2\r\n"));
    EXPECT_TRUE(written.contains("# Number of TRACKS\r\n2\r\n"));
    EXPECT_TRUE(written.contains("# Height\r\n-3\r\n"));
    EXPECT_TRUE(written.contains("# Xoffset\r\n40.500000\r\n"));

    view().Sketch.Clear();
    view().OffsetX = view().OffsetY = 0;
    design().ActiveBrand = &app->Library.Brands[1];
    EXPECT_EQ(load(path("round.tr3")), "");
    EXPECT_EQ(design().ActiveBrand, brand);
    EXPECT_EQ(view().OffsetX, 40.5f);
    EXPECT_EQ(view().OffsetY, -7.0f);
    ASSERT_EQ(design().TrackCount(), 2);
    const T_TRACK& r = design().Tracks[0];
    EXPECT_EQ(r.Angle, 720);
    EXPECT_EQ(r.X, 12.5f);
    EXPECT_EQ(r.Y, -3.25f);
    ASSERT_EQ(r.SectionCount, 2);
    EXPECT_EQ(r.Sections[0].Height, -3);
    EXPECT_EQ(r.Sections[0].Status, SECTION_INNERBORDER);
    EXPECT_EQ(r.Sections[1].Part, part("C90"));
    EXPECT_EQ(r.Sections[1].Height, 5);
    const T_TRACK& g = design().Tracks[1]; // slot 2 comes back in slot 1
    EXPECT_TRUE(g.Group);
    EXPECT_EQ(g.Sections[0].Status, SECTION_RIGHT);
    ASSERT_EQ(view().Sketch.ShapeCount, 1);
    EXPECT_EQ(view().Sketch.ShapeList[0].Text, "Door");
    EXPECT_EQ(view().Sketch.ShapeList[0].TextSize, 9);
}

TEST_F(DesignFileTest, EmptyTrackAndEmptySketchAreWrittenAsNothing) {
    design().NewTrack();
    design().FileName = path("empty.tr3");
    ASSERT_EQ(SaveDesign(view()), "");
    const QByteArray written = contents(path("empty.tr3"));
    EXPECT_TRUE(written.contains("# Number of parts\r\n0\r\n#\r\n# NO FREEHAND\r\n0\r\n"));
    EXPECT_EQ(load(path("empty.tr3")), "");
    ASSERT_EQ(design().TrackCount(), 1);
    EXPECT_TRUE(design().Tracks[0].IsEmpty());
}

TEST_F(DesignFileTest, UnknownPartsAreSkippedAndTheLastOneReported) {
    EXPECT_EQ(load(fixture("unknown_parts.tr3")),
              "Part number Q2 is unknown in current active brand! SKIPPED!" + untitled());
    const T_TRACK& t = design().Tracks[0];
    EXPECT_EQ(t.Angle, 0); // 1440 brought into range
    EXPECT_EQ(view().OffsetX, 12.5f);
    EXPECT_TRUE(t.Group);
    ASSERT_EQ(t.SectionCount, 2);
    EXPECT_EQ(t.Sections[0].Part, part("S30"));
    EXPECT_EQ(t.Sections[0].Height, -56); // 200 in eight bits
    EXPECT_EQ(t.Sections[1].Part, part("C90"));
    EXPECT_EQ(t.Sections[1].Height, -3);
    EXPECT_EQ(t.Sections[1].Status, 9);
}

// A design that cannot be read leaves an empty design, and nothing of the
// one shown before; only a file that does not exist keeps its name.
TEST_F(DesignFileTest, OpenBrandAndEmptyFileErrors) {
    write(path("empty.tr3"), "# PLANDOR 2000 Track\r\n#\r\n");
    QDir().mkdir(path("folder.tr3"));
    struct Case {
        QString file;
        QString message;
        QString name; // the design's name afterwards
    };
    const Case cases[] = {
        {path("none.tr3"), "Cannot open file " + path("none.tr3") + " ! No such file or directory",
         path("none.tr3")},
        {path("folder.tr3"), "Cannot open file " + path("folder.tr3") + " ! Is a directory",
         "untitled.tr3"},
        {fixture("unknown_brand.tr3"), "Brand ZZ is unknown!", "untitled.tr3"},
        {path("empty.tr3"), "Design file " + path("empty.tr3") + " is empty!", "untitled.tr3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ASSERT_EQ(load(fixture("design.tr3")), "");
        view().Sketch.AddShape()->AddPoint(1, 2);
        view().OffsetX = 5;
        EXPECT_EQ(load(c.file), c.message);
        EXPECT_EQ(design().TrackCount(), 0);
        EXPECT_EQ(view().Sketch.ShapeCount, 0);
        EXPECT_FALSE(view().IsChanged());
        EXPECT_EQ(view().OffsetX, 5.0f);
        EXPECT_EQ(design().FileName, c.name);
    }
}

// A pipe named as a design would block the open until something writes to
// it; it is refused like a file that cannot be opened. Each pipe here holds a
// readable file, so a reader that opened it would succeed.
TEST_F(DesignFileTest, PipesAreRefusedUnread) {
    const FifoFile tr3(path("pipe.tr3"), contents(fixture("design.tr3")));
    const FifoFile tr2(path("pipe.tr2"), "100\r\n50\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n");
    const FifoFile def(path("pipe.def"), "METRIC\n");
    ASSERT_TRUE(tr3.made() && tr2.made() && def.made());
    const QString refused = " ! Not a regular file";
    EXPECT_EQ(load(tr3.path()), "Cannot open file " + tr3.path() + refused);
    EXPECT_EQ(ImportTr2(view(), app->Library, tr2.path()),
              "Cannot open file " + tr2.path() + refused);
    L_BRAND imported;
    EXPECT_EQ(ImportDefFile(def.path(), imported), "Cannot open file " + def.path() + refused);
    EXPECT_EQ(design().TrackCount(), 0);
}

TEST_F(DesignFileTest, FailedSaveKeepsOldFileAndFlags) {
    T_TRACK* t = design().NewTrack();
    append(t, "S30");
    design().FileName = path("missing-folder/x.tr3");
    EXPECT_EQ(SaveDesign(view()), "Cannot create file " + path("missing-folder/x.tr3") +
                                      ": No such file or directory !");
    EXPECT_TRUE(design().IsChanged());
    // Not one byte can be written, whatever the rights the tests run with;
    // the design stays changed (seen in the saving process, where the save ran).
    const QString target = path("keep.tr3");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents\n");
    }
    design().FileName = target;
    EXPECT_EQ(underFileSizeLimit(0,
                                 [&] {
                                     const QString error = SaveDesign(view());
                                     return error + (design().IsChanged() ? "|changed" : "|clean");
                                 }),
              "Cannot create file " + target + ": File too large !|changed");
    EXPECT_EQ(contents(target), "old contents\n");
}

TEST_F(DesignFileTest, SaveOnAFullDiskKeepsTheOldFile) {
    T_TRACK* t = design().NewTrack();
    for (int i = 0; i < 20; ++i)
        append(t, "S30");
    const QString target = path("full.tr3");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents\n");
    }
    design().FileName = target;
    EXPECT_EQ(underFileSizeLimit(300, [&] { return SaveDesign(view()); }),
              "Cannot create file " + target + ": File too large !");
    EXPECT_EQ(contents(target), "old contents\n");
}

TEST_F(DesignFileTest, Tr2ImportBuildsRoomTrackAndSections) {
    EXPECT_EQ(ImportTr2(view(), app->Library, fixture("old.tr2")), "");
    ASSERT_EQ(view().Sketch.ShapeCount, 1);
    const F_SHAPE& room = view().Sketch.ShapeList[0];
    EXPECT_EQ(room.Type, SHAPE_RECTANGLE);
    EXPECT_EQ(room.Colour, 32768u);
    EXPECT_EQ(room.PenWidth, 2);
    EXPECT_FLOAT_EQ(room.Points[0].X, -127.0f);
    EXPECT_FLOAT_EQ(room.Points[0].Y, -63.5f);
    EXPECT_FLOAT_EQ(room.Points[1].X, 127.0f);
    EXPECT_FLOAT_EQ(room.Points[1].Y, 63.5f);
    ASSERT_EQ(design().TrackCount(), 1); // the blank count started no track
    const T_TRACK& t = design().Tracks[0];
    EXPECT_FLOAT_EQ(t.X, 2.54f);
    ASSERT_EQ(t.SectionCount, 2);
    EXPECT_EQ(t.Sections[0].Status, SECTION_RIGHT);
    EXPECT_EQ(t.Sections[1].Status, SECTION_LEFT);
    EXPECT_EQ(t.Sections[1].Height, 2);
    EXPECT_FALSE(design().IsChanged());
}

TEST_F(DesignFileTest, Tr2DrawingAndLetterX) {
    EXPECT_EQ(ImportTr2(view(), app->Library, fixture("drawing.tr2")), "");
    ASSERT_EQ(view().Sketch.ShapeCount, 3);
    const F_SHAPE& line = view().Sketch.ShapeList[1];
    EXPECT_EQ(line.Type, SHAPE_POLYLINE);
    ASSERT_EQ(line.PointCount, 3);
    EXPECT_FLOAT_EQ(line.Points[2].Y, 2.54f);
    const F_SHAPE& text = view().Sketch.ShapeList[2];
    EXPECT_EQ(text.Type, SHAPE_TEXT);
    EXPECT_EQ(text.Text, "Hello");
    EXPECT_EQ(text.TextSize, 10);
    EXPECT_FLOAT_EQ(text.Points[0].X, 5.08f);
    ASSERT_EQ(design().TrackCount(), 1);
    EXPECT_EQ(design().Tracks[0].Sections[0].Status, 0);
    EXPECT_EQ(design().Tracks[0].Sections[0].Height, 1);
}

TEST_F(DesignFileTest, Tr2TrackCutShortIsLeftOutAndSaysSo) {
    // A whole track, then one of two sections announced and one there: with
    // or without a comment after it, the cut track is left out whole.
    for (const char* tail : {"", "# end of file\r\n"}) {
        write(path("short.tr2"), QByteArray("100\r\n50\r\n0\r\n1\r\n0\r\n256\r\n0\r\n0\r\n"
                                            "C90 R 0\r\n2\r\n0\r\n0\r\n0\r\n0\r\nS30 L 0\r\n") +
                                     tail);
        EXPECT_EQ(ImportTr2(view(), app->Library, path("short.tr2")),
                  "Design file " + path("short.tr2") +
                      " ends early! Only what it holds whole is kept.")
            << tail;
        ASSERT_EQ(design().TrackCount(), 1) << tail;
        EXPECT_EQ(design().Tracks[0].X, 2.54f);
        ASSERT_EQ(design().Tracks[0].SectionCount, 1) << tail;
        EXPECT_EQ(design().Tracks[0].Sections[0].Part, part("C90")) << tail;
        EXPECT_EQ(view().Sketch.ShapeCount, 1); // the room
    }
}

TEST_F(DesignFileTest, Tr2Errors) {
    EXPECT_EQ(ImportTr2(view(), app->Library, path("gone.tr2")),
              "Cannot open file " + path("gone.tr2") + " ! No such file or directory");
    EXPECT_EQ(ImportTr2(view(), app->Library, fixture("unknown.tr2")),
              "Part number NOPE is unknown in current active brand! I think you are using a "
              "brand that does not match the .TR2 file!");
    EXPECT_EQ(design().TrackCount(), 0);
    EXPECT_EQ(view().Sketch.ShapeCount, 0);
    EXPECT_FALSE(design().IsChanged());
}

TEST_F(DesignFileTest, RoomRoundTripAndEmptyOutline) {
    C_ROOM& room = app->RoomView;
    EXPECT_EQ(LoadRoom(room, fixture("empty_room.rm3")), "");
    EXPECT_EQ(room.OffsetX, 12.0f);
    EXPECT_EQ(room.OffsetY, -4.0f);
    EXPECT_EQ(room.Outline.ShapeCount, 0);

    F_SHAPE* wall = room.Outline.AddShape();
    wall->Type = SHAPE_POLYGON;
    wall->AddPoint(0, 0);
    wall->AddPoint(300, 0);
    wall->AddPoint(300, 200);
    room.RoomFileName = path("room.rm3");
    ASSERT_EQ(SaveRoom(room), "");
    EXPECT_TRUE(contents(path("room.rm3"))
                    .startsWith("# PLANDOR 2000 Room File\r\n#\r\n# Xoffset\r\n12.000000\r\n"));
    room.Reset();
    EXPECT_EQ(LoadRoom(room, path("room.rm3")), "");
    ASSERT_EQ(room.Outline.ShapeCount, 1);
    EXPECT_EQ(room.Outline.ShapeList[0].PointCount, 3);
    EXPECT_EQ(room.RoomFileName, path("room.rm3"));

    // A room not saved yet: empty, under its name, silently.
    EXPECT_EQ(LoadRoom(room, path("absent.rm3")), "");
    EXPECT_EQ(room.Outline.ShapeCount, 0);
    EXPECT_EQ(room.RoomFileName, path("absent.rm3"));
    room.RoomFileName = path("no-such-folder/r.rm3");
    EXPECT_FALSE(SaveRoom(room).isEmpty());
}

TEST_F(DesignFileTest, ReadingImportingAndSavingLeaveDesignAndRoomUnchanged) {
    const std::function<QString()> steps[] = {
        [&] { return load(fixture("design.tr3")); },
        [&] { return ImportTr2(view(), app->Library, fixture("old.tr2")); },
        [&] {
            design().FileName = path("saved.tr3");
            return SaveDesign(view());
        },
    };
    for (const auto& step : steps) {
        view().SketchChanged = true;
        EXPECT_EQ(step(), "");
        EXPECT_FALSE(view().IsChanged());
    }
    C_ROOM& room = app->RoomView;
    room.Changed = true;
    room.RoomFileName = path("room.rm3");
    ASSERT_EQ(SaveRoom(room), "");
    EXPECT_FALSE(room.Changed);
    room.Changed = true;
    EXPECT_EQ(LoadRoom(room, path("room.rm3")), "");
    EXPECT_FALSE(room.Changed);
}

namespace {

// The file with the value line that follows the nth (from 1) occurrence of
// `before` replaced; line gets that line's number.
QByteArray withValue(const QByteArray& whole, const QByteArray& before, int nth,
                     const QByteArray& value, int& line) {
    qsizetype at = -1;
    for (int k = 0; k < nth; ++k)
        at = whole.indexOf(before, at + 1);
    if (at < 0)
        return {};
    const qsizetype start = at + before.size();
    const qsizetype end = whole.indexOf("\r\n", start);
    line = int(whole.left(start).count('\n')) + 1;
    QByteArray damaged = whole;
    damaged.replace(start, end - start, value);
    return damaged;
}

} // namespace

// A good design of two tracks of twelve sections and three sketch shapes,
// with one count made junk: the file is damaged at that line, what it holds
// whole before it is kept and nothing is made up.
TEST_F(DesignFileTest, JunkCountsDamageTheDesignKeepingWhatWasReadWhole) {
    const QByteArray whole = contents(fixture("two_tracks.tr3"));
    const QString file = path("two.tr3");
    write(file, whole);
    ASSERT_EQ(load(file), "");
    ASSERT_EQ(SaveDesign(view()), "");
    ASSERT_EQ(contents(file), whole) << "the fixture is as the program writes it";

    struct Case {
        QByteArray before; // the text before the count
        int nth;           // its occurrence
        QByteArray value;  // the count as damaged
        QString why;       // empty: not damaged
        int tracks, sections, shapes;
        const char* at = nullptr; // the value damaged, when not the count
    };
    const Case cases[] = {
        {"# Number of parts\r\n", 1, "abc", "\"abc\" is not a count from 0 to 2000.", 0, 0, 0},
        {"# Number of TRACKS\r\n", 1, "-1", "\"-1\" is not a count from 0 to 32.", 0, 0, 0},
        {"# Number of TRACKS\r\n", 1, "-5", "\"-5\" is not a count from 0 to 32.", 0, 0, 0},
        {"# Number of TRACKS\r\n", 1, "33", "\"33\" is not a count from 0 to 32.", 0, 0, 0},
        {"# Number of parts\r\n", 2, "-7", "\"-7\" is not a count from 0 to 2000.", 1, 12, 0},
        {"# Number of SHAPES\r\n", 1, "-3", "\"-3\" is not a count from 0 to 128.", 2, 24, 0},
        {"# Num of points\r\n", 1, "33", "\"33\" is not a count from 0 to 32.", 2, 24, 0},
        {"# Num of points\r\n", 2, "1.5", "\"1.5\" is not a count from 0 to 32.", 2, 24, 1},
        // One track announced, two held: the second one's angle reads as
        // the sketch flag, its start as the shape count.
        {"# Number of TRACKS\r\n", 1, "1", "\"150.000000\" is not a count from 0 to 128.", 1, 12, 0,
         "150.000000"},
        {"# Number of parts\r\n", 1, " 12 ", "", 2, 24, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.before + c.value).constData());
        int line = 0;
        const QByteArray damaged = withValue(whole, c.before, c.nth, c.value, line);
        ASSERT_FALSE(damaged.isEmpty());
        write(file, damaged);
        if (c.at)
            line = int(whole.left(whole.indexOf(c.at)).count('\n')) + 1;
        EXPECT_EQ(load(file), c.why.isEmpty() ? QString()
                                              : "Design file " + file + " is damaged at line " +
                                                    QString::number(line) + "! " + c.why +
                                                    " Only what it holds whole before that line "
                                                    "is kept." +
                                                    untitled());
        EXPECT_EQ(design().TrackCount(), c.tracks);
        EXPECT_EQ(design().SectionCount(), c.sections);
        EXPECT_EQ(view().Sketch.ShapeCount, c.shapes);
        EXPECT_EQ(design().FileName, c.why.isEmpty() ? file : "untitled.tr3");
        EXPECT_FALSE(view().IsChanged());
    }

    // Values left over after the last one: all is read, and reported.
    write(file, whole + "7\r\n");
    EXPECT_EQ(load(file), "Design file " + file + " is damaged at line " +
                              QString::number(whole.count('\n') + 1) +
                              "! \"7\" follows its last value. Only what it holds whole before "
                              "that line is kept." +
                              untitled());
    EXPECT_EQ(design().SectionCount(), 24);
    EXPECT_EQ(view().Sketch.ShapeCount, 3);
}

TEST_F(DesignFileTest, JunkCountsDamageTheRoom) {
    C_ROOM& room = app->RoomView;
    for (const QByteArray& tail :
         {QByteArray("-5\r\n"), QByteArray("1\r\n2\r\n0\r\n1\r\n0\r\n0\r\n")}) {
        SCOPED_TRACE(tail.constData());
        // Offsets, the outline flag and the shape count; the second holds a
        // shape of no points, then a value too many.
        write(path("junk.rm3"), "0\r\n0\r\n1\r\n" + tail);
        const int line = tail.startsWith("-5") ? 4 : 9;
        const QString why = tail.startsWith("-5") ? "\"-5\" is not a count from 0 to 128."
                                                  : "\"0\" follows its last value.";
        EXPECT_EQ(LoadRoom(room, path("junk.rm3")),
                  "Room file " + path("junk.rm3") + " is damaged at line " + QString::number(line) +
                      "! " + why + " Only what it holds whole before that line is kept." +
                      untitled("room"));
        EXPECT_EQ(room.RoomFileName, "untitled.rm3");
        EXPECT_EQ(room.Outline.ShapeCount, tail.startsWith("-5") ? 0 : 1);
    }
}

// A design cut short keeps the tracks it holds whole; a track, or a
// section, the end cuts short is left out, and no track is made up.
TEST_F(DesignFileTest, ACutDesignKeepsItsWholeTracksOnly) {
    // Three tracks; the last of two sections, the second turning left.
    QByteArray whole = "TST\r\n5.0\r\n0\r\n3\r\n";
    for (int t = 0; t < 2; ++t)
        whole += "# TRACK\r\n0\r\n" + QByteArray::number(t * 10) +
                 "\r\n0\r\n0\r\n1\r\nS30\r\n0\r\n0\r\n";
    whole += "# TRACK\r\n0\r\n20\r\n0\r\n0\r\n2\r\nS30\r\n0\r\n0\r\nC90\r\n3\r\n1\r\n";
    whole += "# NO FREEHAND\r\n0\r\n";
    struct Cut {
        QByteArray file; // the file's bytes
        int tracks;      // tracks read
        int sections;    // sections read in all
    };
    auto cutAfter = [&](const char* text) {
        return whole.left(whole.lastIndexOf(text) + qsizetype(strlen(text)));
    };
    const Cut cuts[] = {
        {cutAfter("# TRACK\r\n0\r\n10\r\n0\r\n0\r\n1\r\n"), 1, 1}, // in the second's sections
        {cutAfter("C90\r\n3\r\n"), 2, 2},                          // before the last status
        {cutAfter("C90\r\n3\r\n1\r\n"), 3, 4},                     // before the sketch flag
        {cutAfter("# NO FREEHAND\r\n"), 3, 4},                     // on a comment before it
        {"TST\r\n0\r\n0\r\n2\r\n0\r\n0\r\n0\r\n0\r\n2000\r\nS30\r\n", 0, 0},
    };
    const QString file = path("cut.tr3");
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.file.right(30).constData());
        write(file, cut.file);
        EXPECT_EQ(load(file), "Design file " + file +
                                  " ends early! Only what it holds whole is kept." + untitled());
        EXPECT_EQ(design().TrackCount(), cut.tracks);
        EXPECT_EQ(design().SectionCount(), cut.sections);
        if (cut.tracks > 1) {
            EXPECT_EQ(design().Tracks[1].X, 10.0f);
        }
        EXPECT_FALSE(design().IsChanged());
    }
    write(file, whole);
    EXPECT_EQ(load(file), "");
    EXPECT_EQ(design().SectionCount(), 4);
    EXPECT_EQ(design().Tracks[2].Sections[1].Status, SECTION_LEFT);
    EXPECT_EQ(view().OffsetX, 5.0f);
}

TEST_F(DesignFileTest, Tr2CodesAreReadAsTheLibraryReadsThem) {
    // A code with a byte of the single-byte code page beyond Latin-1 (0x80
    // is the euro sign there) and one written in UTF-8 both find their part.
    L_PARTDEF* euro = brand->AddPart();
    euro->Code = QString::fromUtf8("S\u20ac");
    L_PARTDEF* umlaut = brand->AddPart();
    umlaut->Code = QString::fromUtf8("C\u00fc");
    QFile f(path("codes.tr2"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("10\r\n10\r\n0\r\n2\r\n0\r\n0\r\n0\r\n0\r\nS\x80 L 1\r\nC\xc3\xbc R 0\r\n");
    f.close();
    EXPECT_EQ(ImportTr2(view(), app->Library, path("codes.tr2")), "");
    ASSERT_EQ(design().TrackCount(), 1);
    ASSERT_EQ(design().Tracks[0].SectionCount, 2);
    EXPECT_EQ(design().Tracks[0].Sections[0].Part, euro);
    EXPECT_EQ(design().Tracks[0].Sections[1].Part, umlaut);
}

// An older design gets the range checks of the design reader: what no view
// can draw is refused, a junk count damages the file, and what it imports
// is read back by the design reader as it was saved.
TEST_F(DesignFileTest, Tr2ValuesOutOfRangeAreRefused) {
    const QByteArray room = "100\r\n50\r\n0\r\n";
    const QByteArray track = "1\r\n0\r\n256\r\n0\r\n0\r\nS30 L 0\r\n";
    QByteArray tracks33;
    for (int t = 0; t < 33; ++t)
        tracks33 += track;
    struct Case {
        QByteArray contents;
        QString message; // after "... in file <name>" or "Design file <name>"
        int tracks, shapes;
    };
    const QString damaged = " is damaged at line 4! ";
    const QString kept = " Only what it holds whole before that line is kept.";
    const Case cases[] = {
        {"-99999999999\r\n99999999999\r\n0\r\n" + track,
         "Point out of range in file %1 (\"-99999999999\"): 1 shape(s) left out!", 1, 0},
        {"100\r\n50\r\n1\r\n1\r\n0\r\n2000000000\r\n0\r\n0\r\n" + track,
         "Point out of range in file %1 (\"2000000000\"): 1 shape(s) left out!", 1, 1},
        {room + "1\r\n0\r\n0\r\n2000000000\r\n-7\r\nS30 L 0\r\n",
         "Track start out of range in file %1 (\"2000000000\"): 1 track(s) moved to 0, 0!", 1, 1},
        {room + "-3\r\n0\r\n0\r\n0\r\n0\r\nS30 L 0\r\n",
         "Design file %1" + damaged + "\"-3\" is not a count from 0 to 2000." + kept, 0, 1},
        {room + "abc\r\n" + track,
         "Design file %1" + damaged + "\"abc\" is not a count from 0 to 2000." + kept, 0, 1},
        {"100\r\n50\r\n1\r\n-1\r\n0\r\n" + track,
         "Design file %1" + damaged + "\"-1\" is not a count from 0 to 128." + kept, 0, 1},
        {room + tracks33, "The design holds more than 32 tracks: 1 left out!", 32, 1},
    };
    const QString file = path("range.tr2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        write(file, c.contents);
        EXPECT_EQ(ImportTr2(view(), app->Library, file), c.message.arg(file));
        EXPECT_EQ(design().TrackCount(), c.tracks);
        EXPECT_EQ(view().Sketch.ShapeCount, c.shapes);
        // Saved, the design reads back as it stands.
        design().FileName = path("saved.tr3");
        ASSERT_EQ(SaveDesign(view()), "");
        EXPECT_EQ(load(path("saved.tr3")), "");
        EXPECT_EQ(design().TrackCount(), c.tracks);
    }
}

TEST_F(DesignFileTest, FailedRoomSaveIsReportedAndKeepsTheOldFile) {
    C_ROOM& room = app->RoomView;
    room.OffsetX = 3;
    room.RoomFileName = path("missing-folder/room.rm3");
    EXPECT_EQ(SaveRoom(room), "Cannot create file " + path("missing-folder/room.rm3") +
                                  ": No such file or directory !");
    // Not one byte can be written, whatever the rights the tests run with.
    const QString target = path("keep.rm3");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old room\n");
    }
    room.RoomFileName = target;
    EXPECT_EQ(underFileSizeLimit(0, [&] { return SaveRoom(room); }),
              "Cannot create file " + target + ": File too large !");
    EXPECT_EQ(contents(target), "old room\n");
}

// Pen widths beyond what the pen-width dialog can give (four characters)
// would reach the canvas as they stand: each file that holds a drawing
// brings them within its limits and names itself in the message.
TEST_F(DesignFileTest, PenWidthsBeyondTheDialogsLimitsAreBroughtWithin) {
    const std::vector<int> widths = {INT_MAX, INT_MIN, 9999, -999, 10000, 3};
    const std::vector<int> kept = {9999, -999, 9999, -999, 9999, 3};
    auto fill = [&](F_FREEHAND& drawing) {
        drawing.ShapeCount = 0;
        for (const int w : widths) {
            F_SHAPE* s = drawing.AddShape();
            s->Type = SHAPE_POLYLINE;
            s->PenWidth = w;
            s->AddPoint(0, 0);
            s->AddPoint(10, 10);
        }
    };
    struct Holder {
        const char* name;
        std::function<F_FREEHAND&()> drawing;
        std::function<QString()> save;
        std::function<QString()> load;
        QString untitled; // the note of a design or room read with a message
    };
    C_ROOM& room = app->RoomView;
    part("S30")->Silkscreen = std::make_unique<F_FREEHAND>();
    const Holder holders[] = {
        {"sketch.tr3", [&]() -> F_FREEHAND& { return view().Sketch; },
         [&] {
             design().FileName = path("sketch.tr3");
             return SaveDesign(view());
         },
         [&] { return load(path("sketch.tr3")); }, untitled()},
        {"room.rm3", [&]() -> F_FREEHAND& { return room.Outline; },
         [&] {
             room.RoomFileName = path("room.rm3");
             return SaveRoom(room);
         },
         [&] { return LoadRoom(room, path("room.rm3")); }, untitled("room")},
        {"Plandor.df3", [&]() -> F_FREEHAND& { return *part("S30")->Silkscreen; },
         [&] { return SaveDefinitions(app->Library, dir.path()); },
         [&] { return LoadDefinitions(app->Library, dir.path()); }, ""},
    };
    for (const Holder& h : holders) {
        fill(h.drawing());
        ASSERT_EQ(h.save(), "") << h.name;
        EXPECT_EQ(h.load(), "Pen width out of range (-999 to 9999) in file " + path(h.name) +
                                ": 3 shape(s) set to the nearest width!" + h.untitled)
            << h.name;
        const F_FREEHAND& back = h.drawing();
        ASSERT_EQ(back.ShapeCount, int(kept.size())) << h.name;
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(back.ShapeList[i].PenWidth, kept[i]) << h.name << " " << i;
    }
}

namespace {

// A file's bytes up to the end of the given text, with one text replaced.
QByteArray cutAfter(const QByteArray& whole, const QByteArray& end) {
    const qsizetype at = whole.indexOf(end);
    return at < 0 ? QByteArray() : whole.left(at + end.size());
}

} // namespace

// A room file or a design's sketch cut inside a shape, or holding a point
// no view can draw: the file is named in a message, what was read whole is
// kept and nothing is made up.
TEST_F(DesignFileTest, DamagedDrawingsAreReportedKeepingWhatWasReadWhole) {
    auto fill = [](F_FREEHAND& drawing) {
        drawing.Clear();
        const float points[3][2][2] = {{{1, 2}, {3, 4}}, {{111, 222}, {5, 6}}, {{7, 8}, {9, 10}}};
        for (const auto& shapePoints : points) {
            F_SHAPE* s = drawing.AddShape();
            s->Type = SHAPE_POLYLINE;
            for (const auto& p : shapePoints)
                s->AddPoint(p[0], p[1]);
        }
    };
    struct Holder {
        const char* name;
        const char* kind;
        QString untitled; // the note that ends the message
        std::function<F_FREEHAND&()> drawing;
        std::function<QString()> save;
        std::function<QString()> load;
    };
    C_ROOM& room = app->RoomView;
    const Holder holders[] = {
        {"room.rm3", "Room file", untitled("room"), [&]() -> F_FREEHAND& { return room.Outline; },
         [&] { return SaveRoom(room); }, [&] { return LoadRoom(room, path("room.rm3")); }},
        {"sketch.tr3", "Design file", untitled(), [&]() -> F_FREEHAND& { return view().Sketch; },
         [&] { return SaveDesign(view()); }, [&] { return load(path("sketch.tr3")); }},
    };
    struct Damage {
        QByteArray cutAfter; // the file ends after this text
        QByteArray from, to; // and this text is replaced
        int shapes;          // shapes read
        int lastPoints;      // points of the last one
        bool endsEarly;
    };
    const Damage damages[] = {
        {"222.000000\r\n", {}, {}, 1, 2, true}, // after a shape's first point: left out whole
        {"111.000000\r\n", {}, {}, 1, 2, true}, // inside that point
        {"4.000000\r\n# Shape\r\n2\r\n", {}, {}, 1, 2, true}, // in the second shape's head
        {{}, "111.000000", "1e999", 2, 2, false},             // the second shape is left out
        {{}, "222.000000", "-1290556", 2, 2, false},          // beyond every zoom's reach
        {{}, "222.000000", "1290555.07", 2, 2, false},        // so as the float it becomes
    };
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.name);
        room.RoomFileName = path(h.name);
        design().FileName = path(h.name);
        fill(h.drawing());
        ASSERT_EQ(h.save(), "");
        const QByteArray whole = contents(path(h.name));
        for (const Damage& d : damages) {
            SCOPED_TRACE(d.cutAfter.isEmpty() ? d.to.constData() : d.cutAfter.constData());
            QByteArray damaged = d.cutAfter.isEmpty() ? whole : cutAfter(whole, d.cutAfter);
            ASSERT_FALSE(damaged.isEmpty());
            damaged.replace(d.from, d.to);
            QFile f(path(h.name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged);
            f.close();
            h.drawing().Clear();
            const QString expected =
                (d.endsEarly ? QString::fromLatin1(h.kind) + " " + path(h.name) +
                                   " ends early! Only what it holds whole is kept."
                             : "Point out of range in file " + path(h.name) + " (\"" + d.to +
                                   "\"): 1 shape(s) left out!") +
                h.untitled;
            EXPECT_EQ(h.load(), expected);
            const F_FREEHAND& back = h.drawing();
            ASSERT_EQ(back.ShapeCount, d.shapes);
            EXPECT_EQ(back.ShapeList[0].Points[1].Y, 4.0f);
            const F_SHAPE& last = back.ShapeList[d.shapes - 1];
            ASSERT_EQ(last.PointCount, d.lastPoints);
            EXPECT_NE(last.Points[last.PointCount - 1].X, 0.0f) << "no point made up";
        }
    }
}

// A pan offset no view can show is refused, and so is one the file no
// longer holds: the view stays where it was and the rest is read.
TEST_F(DesignFileTest, PanOffsetsOutOfRangeOrMissingAreRefused) {
    struct Case {
        QByteArray offsets; // the offset lines, and what follows them
        float x, y;         // the offset afterwards (5, 7 before)
        QString message;    // after the file's name
    };
    const QString refused = "\"): the view stays where it was!";
    const Case cases[] = {
        {"16777216\r\n-16777216\r\n", 16777216.0f, -16777216.0f, ""},
        {"1e999\r\n0\r\n", 5, 7, " (\"1e999" + refused},
        {"0\r\n-16777217\r\n", 5, 7, " (\"-16777217" + refused},
        {"1e999\r\n# not a value\r\n", 5, 7, " ends early!"},
    };
    C_ROOM& room = app->RoomView;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsets.constData());
        const bool whole = !c.message.contains("ends early");
        // A room of one polyline; a design of no track with the same sketch.
        const QByteArray outline = "1\r\n1\r\n2\r\n0\r\n1\r\n2\r\n1\r\n2\r\n3\r\n4\r\n";
        QFile rm3(path("pan.rm3"));
        ASSERT_TRUE(rm3.open(QIODevice::WriteOnly | QIODevice::Truncate));
        rm3.write(c.offsets + (whole ? outline : QByteArray()));
        rm3.close();
        QFile tr3(path("pan.tr3"));
        ASSERT_TRUE(tr3.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tr3.write("TST\r\n" + c.offsets + (whole ? "0\r\n" + outline : QByteArray()));
        tr3.close();

        room.OffsetX = view().OffsetX = 5;
        room.OffsetY = view().OffsetY = 7;
        const QString roomMessage = LoadRoom(room, path("pan.rm3"));
        const QString designMessage = load(path("pan.tr3"));
        if (c.message.isEmpty()) {
            EXPECT_EQ(roomMessage, "");
            EXPECT_EQ(designMessage, "");
        } else if (whole) {
            EXPECT_EQ(roomMessage, "Pan offset out of range in file " + path("pan.rm3") +
                                       c.message + untitled("room"));
            EXPECT_EQ(designMessage, "Pan offset out of range in file " + path("pan.tr3") +
                                         c.message + untitled());
        } else {
            EXPECT_TRUE(roomMessage.startsWith("Room file " + path("pan.rm3") + c.message));
            EXPECT_TRUE(designMessage.startsWith("Design file " + path("pan.tr3") + c.message));
        }
        for (const P_PANEL* v :
             {static_cast<const P_PANEL*>(&room), static_cast<const P_PANEL*>(&view())}) {
            EXPECT_EQ(v->OffsetX, c.x);
            EXPECT_EQ(v->OffsetY, c.y);
        }
        EXPECT_EQ(room.Outline.ShapeCount, whole ? 1 : 0);
        EXPECT_EQ(view().Sketch.ShapeCount, whole ? 1 : 0);
        EXPECT_EQ(design().TrackCount(), 0);
    }
}

// A track start no view can draw is refused: the track starts at 0, 0 with
// its sections, the rest of the design is read, and saved again it is sane.
TEST_F(DesignFileTest, TrackStartsOutOfRangeAreRefused) {
    struct Case {
        QByteArray x, y; // the second track's start as the file holds it
        float keptX, keptY;
        QString quoted; // the value quoted in the message; none when kept
    };
    const Case cases[] = {
        {"1e999", "20", 0, 0, "1e999"},
        {"10", "-1e30", 0, 0, "-1e30"},
        {"1290556", "1e999", 0, 0, "1290556"},
        {"9e99\x01" + QByteArray(30, '9'), "0", 0, 0, "9e99?999999999999999..."},
        {"1290555", "-1290555", 1290555, -1290555, ""},
        {"0", "1290555.07", 0, 0, "1290555.07"}, // within, but not as the float it becomes
        {"nan", "20", 0, 20, ""},                // no number: 0, as the format reads it
    };
    const QString file = path("far.tr3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x.constData());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("TST\r\n0\r\n0\r\n2\r\n"
                "90\r\n5\r\n6\r\n0\r\n1\r\nS30\r\n0\r\n0\r\n"
                "90\r\n" +
                c.x + "\r\n" + c.y +
                "\r\n1\r\n2\r\nS30\r\n0\r\n0\r\nC90\r\n0\r\n0\r\n"
                "0\r\n");
        f.close();
        EXPECT_EQ(load(file), c.quoted.isEmpty()
                                  ? QString()
                                  : "Track start out of range in file " + file + " (\"" + c.quoted +
                                        "\"): 1 track(s) moved to 0, 0!" + untitled());
        const T_TRACK& first = design().Tracks[0];
        EXPECT_EQ(first.X, 5.0f);
        EXPECT_EQ(first.Y, 6.0f);
        const T_TRACK& far = design().Tracks[1];
        EXPECT_EQ(far.X, c.keptX);
        EXPECT_EQ(far.Y, c.keptY);
        EXPECT_EQ(far.Angle, 90);
        EXPECT_TRUE(far.Group);
        EXPECT_EQ(far.SectionCount, 2);
        EXPECT_FALSE(design().IsChanged());
        design().FileName = path("saved.tr3"); // a save the user named
        ASSERT_EQ(SaveDesign(view()), "");
        EXPECT_EQ(load(path("saved.tr3")), "");
        EXPECT_EQ(design().Tracks[1].X, c.keptX);
    }
}

// A damaged file may hold anything where a code stands: a message quotes a
// short part of it that can be shown.
TEST_F(DesignFileTest, MessagesQuoteAShortPrintablePartOfWhatWasRead) {
    QByteArray junk(50, '\x01');
    junk.replace(0, 3, "Z\x7fZ");
    const QString shown = "Z?Z" + QString(17, '?') + "...";
    struct Case {
        const char* file;
        QByteArray contents;
        std::function<QString(const QString&)> read;
        QString message;
    };
    const Case cases[] = {
        {"junk.tr3", junk + "\r\n", [&](const QString& p) { return load(p); },
         "Brand " + shown + " is unknown!"},
        {"junk_part.tr3",
         "TST\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n" + junk + "\r\n0\r\n0\r\n0\r\n",
         [&](const QString& p) { return load(p); },
         "Part number " + shown + " is unknown in current active brand! SKIPPED!" + untitled()},
        {"junk.tr2", "10\r\n10\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n" + junk + " L 0\r\n",
         [&](const QString& p) { return ImportTr2(view(), app->Library, p); },
         "Part number " + shown +
             " is unknown in current active brand! I think you are using a brand that does not "
             "match the .TR2 file!"},
        {"short.tr3", "Z\xc3\xa9Z\r\n", [&](const QString& p) { return load(p); },
         QString::fromUtf8("Brand Z\u00e9Z is unknown!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QFile f(path(c.file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contents);
        f.close();
        EXPECT_EQ(c.read(path(c.file)), c.message);
    }
}

// A file far larger than any of its kind (a 3 GB hole, or a good file with
// one after it) is refused from its size, unread, with its name and size;
// what it would have replaced stays as it was.
TEST_F(DesignFileTest, HugeFilesAreRefusedUnreadByEveryReader) {
    constexpr qint64 huge = 3LL * 1024 * 1024 * 1024;
    QDir(dir.path()).mkdir("library");
    QDir(dir.path()).mkdir("stock");
    C_ROOM& room = app->RoomView;
    L_BRAND& imported = app->Library.Brands[1];
    struct Reader {
        QString file;
        QByteArray good; // what the file holds before its hole
        std::function<QString()> read;
        std::function<bool()> unchanged;
    };
    const Reader readers[] = {
        {path("huge.tr3"), contents(fixture("design.tr3")), [&] { return load(path("huge.tr3")); },
         [&] { return design().TrackCount() == 0 && design().FileName == "untitled.tr3"; }},
        {path("huge.rm3"), contents(fixture("empty_room.rm3")),
         [&] { return LoadRoom(room, path("huge.rm3")); },
         [&] { return room.RoomFileName == path("kept.rm3") && room.Outline.ShapeCount == 1; }},
        {path("huge.tr2"), contents(fixture("old.tr2")),
         [&] { return ImportTr2(view(), app->Library, path("huge.tr2")); },
         [&] { return design().TrackCount() == 0; }},
        {path("library/Plandor.df3"), contents(path("Plandor.df3")),
         [&] { return LoadDefinitions(app->Library, path("library")); },
         [&] { return app->Library.BrandCount == 0; }},
        {path("stock/Stock.df3"), contents(path("Stock.df3")),
         [&] { return LoadStock(app->Library, path("stock")); },
         [&] { return part("S30")->Stock == 77; }},
        {path("huge.def"), "METRIC\r\nS1\r\nStraight\r\n1\r\n85\r\n350\r\n0\r\n0\r\n100\r\n100\r\n",
         [&] { return ImportDefFile(path("huge.def"), imported); },
         [&] { return imported.PartCount == 1 && imported.Parts[0].Code == "S30"; }},
    };
    for (const Reader& r : readers) {
        for (const bool afterGood : {false, true}) {
            SCOPED_TRACE(r.file.toStdString() + (afterGood ? " after a good file" : ""));
            ASSERT_EQ(LoadDefinitions(app->Library, dir.path()), "");
            part("S30")->Stock = 77;
            room.Reset();
            room.RoomFileName = path("kept.rm3");
            room.Outline.AddShape();
            design().FileName = path("before.tr3");
            {
                QFile f(r.file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                if (afterGood)
                    f.write(r.good);
                if (!f.resize(huge))
                    GTEST_SKIP() << "no sparse files here";
            }
            const QString message = r.read();
            EXPECT_TRUE(message.startsWith("Cannot open file " + r.file +
                                           " ! The file is too large (3221225472 bytes)"))
                << message.toStdString();
            EXPECT_TRUE(r.unchanged());
        }
    }
}
