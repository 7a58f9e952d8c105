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
              "Part number Q2 is unknown in current active brand! SKIPPED!");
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

TEST_F(DesignFileTest, OpenAndBrandErrors) {
    view().OffsetX = 5;
    EXPECT_EQ(load(path("none.tr3")), "Cannot open file " + path("none.tr3") + " !");
    EXPECT_EQ(design().TrackCount(), 0);
    EXPECT_EQ(design().FileName, path("none.tr3"));
    EXPECT_EQ(load(fixture("unknown_brand.tr3")), "Brand ZZ is unknown!");
    EXPECT_EQ(design().TrackCount(), 0);
    EXPECT_EQ(view().OffsetX, 5.0f);
    // The emptied design must not be saved over the good file by a plain Save.
    EXPECT_EQ(design().FileName, "untitled.tr3");
}

// A pipe named as a design would block the open until something writes to
// it; it is refused like a file that cannot be opened. Each pipe here holds a
// readable file, so a reader that opened it would succeed.
TEST_F(DesignFileTest, PipesAreRefusedUnread) {
    const FifoFile tr3(path("pipe.tr3"), contents(fixture("design.tr3")));
    const FifoFile tr2(path("pipe.tr2"), "100\r\n50\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n");
    const FifoFile def(path("pipe.def"), "METRIC\n");
    ASSERT_TRUE(tr3.made() && tr2.made() && def.made());
    EXPECT_EQ(load(tr3.path()), "Cannot open file " + tr3.path() + " !");
    EXPECT_EQ(ImportTr2(view(), app->Library, tr2.path()), "Cannot open file " + tr2.path() + " !");
    L_BRAND imported;
    EXPECT_EQ(ImportDefFile(def.path(), imported), "Cannot open file " + def.path() + " !");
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

TEST_F(DesignFileTest, Tr2TrackCutShortEndsTheImport) {
    // Two sections announced, one there: with or without a comment after
    // it, the one section is imported and nothing else.
    for (const char* tail : {"", "# end of file\r\n"}) {
        QFile f(path("short.tr2"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("100\r\n50\r\n0\r\n2\r\n0\r\n0\r\n0\r\n0\r\nS30 L 0\r\n") + tail);
        f.close();
        EXPECT_EQ(ImportTr2(view(), app->Library, path("short.tr2")), "") << tail;
        ASSERT_EQ(design().TrackCount(), 1) << tail;
        EXPECT_EQ(design().Tracks[0].SectionCount, 1) << tail;
        EXPECT_EQ(design().Tracks[0].Sections[0].Status, SECTION_LEFT) << tail;
    }
}

TEST_F(DesignFileTest, Tr2Errors) {
    EXPECT_EQ(ImportTr2(view(), app->Library, path("gone.tr2")),
              "Cannot open file " + path("gone.tr2") + " !");
    EXPECT_EQ(ImportTr2(view(), app->Library, fixture("unknown.tr2")),
              "Part number NOPE is unknown in current active brand! I think you are using a "
              "brand that does not match the .TR2 file!");
    EXPECT_EQ(design().TrackCount(), 0);
    EXPECT_EQ(view().Sketch.ShapeCount, 0);
    EXPECT_FALSE(design().IsChanged());
}

TEST_F(DesignFileTest, RoomRoundTripAndEmptyOutline) {
    C_ROOM& room = app->RoomView;
    room.RoomFileName = fixture("empty_room.rm3");
    EXPECT_EQ(LoadRoom(room), "");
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
    room.RoomFileName = path("room.rm3");
    EXPECT_EQ(LoadRoom(room), "");
    ASSERT_EQ(room.Outline.ShapeCount, 1);
    EXPECT_EQ(room.Outline.ShapeList[0].PointCount, 3);
    EXPECT_EQ(room.RoomFileName, path("room.rm3"));

    room.RoomFileName = path("absent.rm3");
    (void)LoadRoom(room);
    EXPECT_EQ(room.Outline.ShapeCount, 0);
    EXPECT_EQ(room.RoomFileName, path("absent.rm3"));
    room.RoomFileName = path("no-such-folder/r.rm3");
    EXPECT_FALSE(SaveRoom(room).isEmpty());
}

TEST_F(DesignFileTest, SurplusTracksAndSectionsAreDroppedAndTheSketchStillRead) {
    QByteArray text = "TST\n0\n0\n33\n";
    for (int t = 0; t < 33; ++t)
        text += "0\n" + QByteArray::number(t * 20) + "\n0\n0\n1\nS30\n0\n0\n";
    text += "1\n1\n2\n0\n1\n2\n10.0\n20.0\n30.0\n40.0\n";
    QFile f(path("big.tr3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    EXPECT_FALSE(load(path("big.tr3")).isEmpty());
    EXPECT_EQ(design().TrackCount(), 32);
    EXPECT_EQ(design().Tracks[31].X, 620.0f);
    ASSERT_EQ(view().Sketch.ShapeCount, 1);
    EXPECT_EQ(view().Sketch.ShapeList[0].PointCount, 2);
}

TEST_F(DesignFileTest, HugeCountsInATruncatedFileEndTheRead) {
    QFile f(path("short.tr3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TST\n0\n0\n2000000000\n0\n0\n0\n0\n2000000000\nS30\n");
    f.close();
    EXPECT_EQ(load(path("short.tr3")), "Design file " + path("short.tr3") +
                                           " ends early! The tracks after its end are empty.");
    // The tracks the file no longer holds fill the free slots, empty.
    EXPECT_EQ(design().TrackCount(), T_DESIGN::MaxTracks);
    EXPECT_EQ(design().Tracks[0].SectionCount, 1);
    EXPECT_TRUE(design().Tracks[T_DESIGN::MaxTracks - 1].IsEmpty());
    // Read as an old design the same lines name an unknown part; it ends all the same.
    EXPECT_TRUE(ImportTr2(view(), app->Library, path("short.tr3")).startsWith("Part number"));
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
    EXPECT_EQ(LoadRoom(room), "");
    EXPECT_FALSE(room.Changed);
}

TEST_F(DesignFileTest, TruncatedDesignBringsItsLaterTracksBackEmpty) {
    // A design of three tracks of one section each, cut at several places.
    QByteArray whole = "TST\r\n5.0\r\n0\r\n3\r\n";
    for (int t = 0; t < 3; ++t)
        whole += "# TRACK\r\n0\r\n" + QByteArray::number(t * 10) +
                 "\r\n0\r\n0\r\n1\r\nS30\r\n0\r\n0\r\n";
    whole += "# NO FREEHAND\r\n0\r\n";
    struct Cut {
        const char* after; // the file ends after the last occurrence of this text
        int sections;      // sections read in all
    };
    const Cut cuts[] = {
        {"# TRACK\r\n0\r\n10\r\n0\r\n0\r\n1\r\n", 1},      // inside the second track's sections
        {"\r\n20\r\n0\r\n0\r\n1\r\nS30\r\n0\r\n0\r\n", 3}, // before the sketch flag
        {"# NO FREEHAND\r\n", 3},                          // on a comment before it
    };
    const QString file = path("cut.tr3");
    auto sections = [this] {
        int n = 0;
        for (const T_TRACK& t : design().Tracks)
            n += t.InUse && !t.IsEmpty() ? t.SectionCount : 0;
        return n;
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.after);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(whole.left(whole.lastIndexOf(cut.after) + qsizetype(strlen(cut.after))));
        f.close();
        EXPECT_EQ(load(file),
                  "Design file " + file + " ends early! The tracks after its end are empty.");
        EXPECT_EQ(design().TrackCount(), 3);
        EXPECT_EQ(sections(), cut.sections);
        EXPECT_EQ(design().Tracks[1].X, 10.0f);
        EXPECT_EQ(view().OffsetX, 5.0f);
        EXPECT_FALSE(design().IsChanged());
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(whole);
    f.close();
    EXPECT_EQ(load(file), "");
    EXPECT_EQ(sections(), 3);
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

TEST_F(DesignFileTest, Tr2RoomOfExtremeSizeIsStillARectangle) {
    QFile f(path("huge.tr2"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("-99999999999\n99999999999\n0\n");
    f.close();
    EXPECT_EQ(ImportTr2(view(), app->Library, path("huge.tr2")), "");
    ASSERT_EQ(view().Sketch.ShapeCount, 1);
    EXPECT_GT(view().Sketch.ShapeList[0].Points[0].X, 0.0f);
    EXPECT_LT(view().Sketch.ShapeList[0].Points[0].Y, 0.0f);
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
    };
    C_ROOM& room = app->RoomView;
    room.RoomFileName = path("room.rm3");
    design().FileName = path("sketch.tr3");
    part("S30")->Silkscreen = std::make_unique<F_FREEHAND>();
    const Holder holders[] = {
        {"sketch.tr3", [&]() -> F_FREEHAND& { return view().Sketch; },
         [&] { return SaveDesign(view()); }, [&] { return load(path("sketch.tr3")); }},
        {"room.rm3", [&]() -> F_FREEHAND& { return room.Outline; }, [&] { return SaveRoom(room); },
         [&] { return LoadRoom(room); }},
        {"Plandor.df3", [&]() -> F_FREEHAND& { return *part("S30")->Silkscreen; },
         [&] { return SaveDefinitions(app->Library, dir.path()); },
         [&] { return LoadDefinitions(app->Library, dir.path()); }},
    };
    for (const Holder& h : holders) {
        fill(h.drawing());
        ASSERT_EQ(h.save(), "") << h.name;
        EXPECT_EQ(h.load(), "Pen width out of range (-999 to 9999) in file " + path(h.name) +
                                ": 3 shape(s) set to the nearest width!")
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
        const char* endsEarly; // the message of a file cut inside its drawing
        std::function<F_FREEHAND&()> drawing;
        std::function<QString()> save;
        std::function<QString()> load;
    };
    C_ROOM& room = app->RoomView;
    const Holder holders[] = {
        {"room.rm3", "Room file %1 ends early! The rest of the room outline is left out.",
         [&]() -> F_FREEHAND& { return room.Outline; }, [&] { return SaveRoom(room); },
         [&] { return LoadRoom(room); }},
        {"sketch.tr3", "Design file %1 ends early! The rest of the sketch is left out.",
         [&]() -> F_FREEHAND& { return view().Sketch; }, [&] { return SaveDesign(view()); },
         [&] { return load(design().FileName); }},
    };
    struct Damage {
        QByteArray cutAfter; // the file ends after this text
        QByteArray from, to; // and this text is replaced
        int shapes;          // shapes read
        int lastPoints;      // points of the last one
        bool endsEarly;
    };
    const Damage damages[] = {
        {"222.000000\r\n", {}, {}, 2, 1, true}, // after a shape's first point
        {"111.000000\r\n", {}, {}, 1, 2, true}, // inside that point: the shape is left out
        {"4.000000\r\n# Shape\r\n2\r\n", {}, {}, 1, 2, true}, // in the second shape's head
        {{}, "111.000000", "1e999", 2, 2, false},             // the second shape is left out
        {{}, "222.000000", "-1290556", 2, 2, false},          // beyond every zoom's reach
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
            const QString expected = d.endsEarly
                                         ? QString::fromLatin1(h.endsEarly).arg(path(h.name))
                                         : "Point out of range in file " + path(h.name) + " (\"" +
                                               d.to + "\"): 1 shape(s) left out!";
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
        room.RoomFileName = path("pan.rm3");
        const QString roomMessage = LoadRoom(room);
        const QString designMessage = load(path("pan.tr3"));
        if (c.message.isEmpty()) {
            EXPECT_EQ(roomMessage, "");
            EXPECT_EQ(designMessage, "");
        } else if (whole) {
            EXPECT_EQ(roomMessage,
                      "Pan offset out of range in file " + path("pan.rm3") + c.message);
            EXPECT_EQ(designMessage,
                      "Pan offset out of range in file " + path("pan.tr3") + c.message);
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
        {"nan", "20", 0, 20, ""}, // no number: 0, as the format reads it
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
                                        "\"): 1 track(s) moved to 0, 0!");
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
        ASSERT_EQ(SaveDesign(view()), "");
        EXPECT_EQ(load(file), "");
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
         "Part number " + shown + " is unknown in current active brand! SKIPPED!"},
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
