#include "views/views_fixture.h"

#include "files/html_report.h"
#include "model/placeholder_part.h"

namespace {

// A design over the test brand: tracks in slots 0, 3 and 5 (the middle one
// empty), a part description and the file name with markup characters, a
// part the design does not use with letters beyond ASCII.
class HtmlReportTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        part("S30")->Description = "Straight \"30\" <b>";
        part("S30")->Stock = 1;
        part("C90")->Stock = 3;
        L_PARTDEF* bridge = brand->AddPart();
        bridge->Code = "B&W";
        bridge->Description = QString::fromUtf8("Brücke – 1½");
        bridge->Stock = 4;
        bridge->Used = 7; // left over from an earlier count
        SetPlaceholderForBrand(design().Placeholder, *brand);

        design().FileName = "/home/ann/rock & roll <1>.tr3";
        T_TRACK* first = &design().Tracks[0];
        first->InUse = true;
        append(first, "S30");
        append(first, "S30", 3, SECTION_LEFT | SECTION_RIGHT);
        append(first, "C90", -2, SECTION_RIGHT | SECTION_INNERBORDER);
        design().Tracks[3].InUse = true; // the placeholder alone
        T_TRACK* last = &design().Tracks[5];
        last->InUse = true;
        append(last, "C90", 0, SECTION_OUTERBORDER);
    }

    static QByteArray expectedPage() {
        QFile file(fixture("report.html"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

} // namespace

TEST_F(HtmlReportTest, PageMatchesTheHandWrittenOne) {
    app->Metric = true;
    const QString page = path("diy.html");
    ASSERT_EQ(WriteHtmlReport(app->DesignView, page), QString());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), expectedPage().toStdString());
    // The counts stay as the page computed them.
    EXPECT_EQ(part("S30")->Used, 2);
    EXPECT_FLOAT_EQ(design().Tracks[0].Lane1Length, 72.7627f);
}

TEST_F(HtmlReportTest, LengthsInFeetWithoutMetric) {
    app->Metric = false;
    const QByteArray page = HtmlReportPage(app->DesignView);
    EXPECT_TRUE(page.contains("<TD>1</TD><TD align=right>2.39 ft</TD><TD align=right>2.45 ft</TD>"
                              "</TR>\r\n"));
    EXPECT_TRUE(
        page.contains("<TD>2</TD><TD align=right>0.00 ft</TD><TD align=right>0.00 ft</TD>"));
}

TEST_F(HtmlReportTest, PageThatCannotBeWrittenIsReported) {
    // A folder that is a file cannot take the page, whatever the user's rights.
    const QString page = path("Plandor.df3") + "/diy.html";
    EXPECT_EQ(WriteHtmlReport(app->DesignView, page),
              "Cannot create file " + page + ": Not a directory !");
}
