/*
 * Writes small part lists to a temporary file, imports them into a brand and checks the parts, the
 * brand's settings and the returned message. A list is a unit line followed by records of nine
 * lines: code, description, type, width, length, angle, outer radius and two travel lengths. An
 * empty message means success, but damaged or oversized lists still deliver the parts that could
 * be kept. An import replaces the brand's parts, so several can run on one brand in turn.
 */
#include "files/library_file.h"
#include "model/l_definitions.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct DefImport : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<L_DEFINITIONS> lib = std::make_unique<L_DEFINITIONS>();
    // Must stay declared after lib, since members are initialised in that order and this one calls
    // into it.
    L_BRAND* brand = lib->AddBrand();

    // Overwrites the same file on each call. The QFile closes when the function returns, so the
    // data is on disk before the import opens the path.
    QString write(const QByteArray& data) {
        const QString path = dir.filePath("parts.def");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
};

} // namespace

TEST_F(DefImport, MetricStraight) {
    // The old part, the width of 9 and the non-metric setting are there to be replaced, so the
    // checks cannot pass on values left alone.
    brand->AddPart();
    brand->DefaultWidth = 9;
    brand->Metric = false;
    EXPECT_EQ(ImportDefFile(write("METRIC\nS1\nStraight\n1\n85\n350\n0\n0\n350\n350\n"), *brand),
              "");
    ASSERT_EQ(brand->PartCount, 1);
    const L_PARTDEF& p = brand->Parts[0];
    EXPECT_EQ(p.Code, "S1");
    EXPECT_EQ(p.Description, "Straight");
    EXPECT_EQ(p.Type, PART_STRAIGHT);
    // Metric lengths are divided by ten: 85 becomes 8.5 and 350 becomes 35.
    EXPECT_FLOAT_EQ(p.StraightWidth, 8.5f);
    EXPECT_FLOAT_EQ(p.StraightLength, 35.0f);
    EXPECT_FLOAT_EQ(p.TravelLane1, 35.0f);
    EXPECT_EQ(brand->DefaultWidth, 1.0f);
    EXPECT_TRUE(brand->Metric);
}

// Non-metric lengths are multiplied by 2.54: 3 becomes 7.62 and 10 becomes 25.4. The comment line
// before the unit is skipped, and CRLF line ends are accepted.
TEST_F(DefImport, NonMetricWidth) {
    EXPECT_EQ(
        ImportDefFile(
            write("# old list\r\nNONMETRIC\r\nS\r\nS\r\n1\r\n3\r\n10\r\n0\r\n0\r\n1\r\n1\r\n"),
            *brand),
        "");
    ASSERT_EQ(brand->PartCount, 1);
    EXPECT_FLOAT_EQ(brand->Parts[0].StraightWidth, 7.62f);
    EXPECT_FLOAT_EQ(brand->Parts[0].StraightLength, 25.4f);
}

// Types 6 and 2 both give curves, while type 3 gives a straight with CrossTrack set.
TEST_F(DefImport, CurvesAndLaneChangers) {
    EXPECT_EQ(ImportDefFile(write("METRIC\n"
                                  "C6\nCurve\n6\n100\n0\n45\n300\n200\n250\n"
                                  "C2\nCurve\n2\n100\n0\n400\n300\n0\n0\n"
                                  "LC\nChanger\n3\n100\n350\n0\n0\n350\n360\n"),
                            *brand),
              "");
    ASSERT_EQ(brand->PartCount, 3);
    const L_PARTDEF& c = brand->Parts[0];
    EXPECT_EQ(c.Type, PART_CURVE);
    EXPECT_FLOAT_EQ(c.CurveWidth, 10.0f);
    // Angles are stored in quarter degrees, so 45 becomes 180.
    EXPECT_EQ(c.CurveAngle, 180);
    EXPECT_FLOAT_EQ(c.CurveOuterRadius, 30.0f);
    // Equals the outer radius of 30 less the width of 10.
    EXPECT_FLOAT_EQ(c.CurveInnerRadius, 20.0f);
    EXPECT_FALSE(c.CrossTrack);
    // 400 degrees is 1600 quarter degrees; less a full turn of 1440 that leaves 160.
    EXPECT_EQ(brand->Parts[1].CurveAngle, 160); // 400 degrees within a turn
    EXPECT_EQ(brand->Parts[2].Type, PART_STRAIGHT);
    EXPECT_TRUE(brand->Parts[2].CrossTrack);
}

TEST_F(DefImport, PartsStartFromTheFirstSlotButNeverInheritALaneSwap) {
    L_PARTDEF* first = brand->AddPart();
    first->CrossTrack = true;
    first->InnerBorderStep = 4;
    first->Silkscreen = std::make_unique<F_FREEHAND>();
    first->Silkscreen->AddShape();
    // A section keeps showing the part it showed before the import.
    const L_PARTDEF* old = first;
    // The blank line after each code is an empty description and counts as a value; skipping it
    // would shift the rest of the record.
    EXPECT_EQ(
        ImportDefFile(write("METRIC\nA\n\n1\n10\n10\n0\n0\n1\n1\nB\n\n1\n10\n10\n0\n0\n1\n1\n"),
                      *brand),
        "");
    ASSERT_EQ(brand->PartCount, 2);
    for (int i = 0; i < 2; ++i) {
        const L_PARTDEF& p = brand->Parts[i];
        EXPECT_NE(&p, old);
        EXPECT_FALSE(p.CrossTrack);
        EXPECT_EQ(p.InnerBorderStep, 4);
        ASSERT_NE(p.Silkscreen, nullptr);
        // The drawing is copied, not shared, so the new parts and the old one each own theirs.
        EXPECT_NE(p.Silkscreen.get(), old->Silkscreen.get());
    }
    // Reading old here relies on the replaced part staying alive after the import.
    EXPECT_TRUE(old->CrossTrack);
}

TEST_F(DefImport, EndsAndRefusals) {
    // A trailing line feed adds no part.
    EXPECT_EQ(ImportDefFile(write("METRIC\nS\nS\n1\n1\n1\n0\n0\n1\n1\n"), *brand), "");
    EXPECT_EQ(brand->PartCount, 1);
    // Neither unit: no parts and a default width of 1.
    brand->AddPart();
    EXPECT_EQ(ImportDefFile(write("MM\nS\nS\n1\n1\n1\n0\n0\n1\n1\n"), *brand), "");
    EXPECT_EQ(brand->PartCount, 0);
    EXPECT_EQ(brand->DefaultWidth, 1.0f);
    // A file that cannot be opened leaves the brand as it was.
    brand->AddPart();
    EXPECT_FALSE(ImportDefFile(dir.filePath("absent.def"), *brand).isEmpty());
    EXPECT_EQ(brand->PartCount, 1);
}

// 258 records meet 256 slots: P0 to P255 are kept, and the last two are counted in the message.
TEST_F(DefImport, SurplusRecordsAreDropped) {
    QByteArray data = "METRIC\n";
    for (int i = 0; i < 258; ++i)
        data += "P" + QByteArray::number(i) + "\n\n1\n10\n10\n0\n0\n1\n1\n";
    const QString error = ImportDefFile(write(data), *brand);
    EXPECT_EQ(brand->PartCount, 256);
    EXPECT_EQ(brand->Parts[255].Code, "P255");
    EXPECT_TRUE(error.contains("(max 256): 2 dropped")) << error.toStdString();
}

// A part list cut short inside a record imports the records before it, and
// no part made up of what the file no longer holds.
TEST_F(DefImport, CutShortLeavesTheCutPartOut) {
    // The first record's last value is 351, not 350, so the check on TravelLane2 can tell it from
    // the travel length before it.
    const QByteArray whole = "METRIC\nS1\nStraight\n1\n85\n350\n0\n0\n350\n351\n"
                             "C6\nCurve\n6\n100\n0\n45\n300\n200\n250\n";
    struct Cut {
        const char* after; // the file ends after the last occurrence of this text
        int parts;
    };
    const Cut cuts[] = {
        {"S1\n", 0},           // after the first code
        {"350\n0\n0\n", 0},    // before the travel lengths
        {"C6\nCurve\n6\n", 1}, // after the second record's type
        {"300\n200\n", 1},     // before its last value
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.after);
        // Keeps everything up to and including the text: for "S1\n" that is the first 10 bytes,
        // the unit line and the code.
        const QString path =
            write(whole.left(whole.lastIndexOf(cut.after) + qsizetype(strlen(cut.after))));
        EXPECT_EQ(ImportDefFile(path, *brand),
                  "Definition file " + path + " ends early! The part cut short is left out.");
        // Stops the test on a wrong count, before Parts[0] is read.
        ASSERT_EQ(brand->PartCount, cut.parts);
        if (cut.parts > 0) {
            EXPECT_FLOAT_EQ(brand->Parts[0].TravelLane2, 35.1f);
        }
    }
    EXPECT_EQ(ImportDefFile(write(whole), *brand), "");
    EXPECT_EQ(brand->PartCount, 2);
}
