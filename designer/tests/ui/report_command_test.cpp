/*
 * Runs the track list command, which saves the design canvas as screen.gif, writes diy.html beside
 * it and opens that page in the browser. The tests compare the two files and the recorded URLs,
 * once for a full run and then for a refusal or failure at each step. The screenshot comes before
 * the page and the page before the browser, so a failed step must leave the later ones undone.
 */
#include "main_form_fixture.h"

#include <QAction>
#include <QImage>

namespace {

class ReportCommandTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(create(file("design.tr3")));
        // Drops whatever the start reported, so that the tests see only the messages of the
        // command.
        errors.clear();
    }
};

} // namespace

TEST_F(ReportCommandTest, WritesTheScreenshotAndThePageAndOpensIt) {
    form->ShowTracklistMenuClick();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0], QUrl::fromLocalFile(file("diy.html")));
    const QImage shot(file("screen.gif"));
    // A missing or undecodable file would give a null image of size 0 x 0, so the size also shows
    // that the GIF can be read.
    EXPECT_EQ(shot.size(), form->TrackCanvas->size());
    QFile page(file("diy.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<TD>C90</TD><TD width=200>Curve 22.5</TD><TD>R</TD>"));
}

TEST_F(ReportCommandTest, RefusedAwayFromTheDesignPage) {
    form->MainTab->setCurrentIndex(2);
    form->ShowTracklistMenuClick();
    EXPECT_EQ(errors,
              QStringList{"Please set current tab panel to 'Design' to use this function!"});
    EXPECT_TRUE(urls.isEmpty());
    EXPECT_FALSE(QFile::exists(file("diy.html")));
}

TEST_F(ReportCommandTest, ScreenshotOfTooManyColoursWritesNoPage) {
    TCanvas& canvas = form->TrackCanvas->Canvas;
    // Gives 300 different colours: red counts from 0 to 255 and green goes up by one when red
    // wraps, so pixel 255 is (255, 0, 7) and pixel 256 is (0, 1, 7).
    for (int i = 0; i < 300; ++i)
        canvas.setPixel(i % canvas.width(), i / canvas.width(), rgbColour(i & 0xFF, i >> 8, 7));
    form->ShowTracklistMenuClick();
    EXPECT_EQ(messages,
              QStringList{"Screenshot has too many colors > 256, reduce colors to save as .GIF"});
    EXPECT_TRUE(urls.isEmpty());
    EXPECT_FALSE(QFile::exists(file("diy.html")));
    EXPECT_FALSE(QFile::exists(file("screen.gif")));
}

TEST_F(ReportCommandTest, PageThatCannotBeWrittenOpensNothing) {
    // A folder in the way of the page.
    ASSERT_TRUE(QDir(programDir.path()).mkdir("diy.html"));
    form->ShowTracklistMenuClick();
    EXPECT_EQ(errors, QStringList{"Cannot create file " + file("diy.html") +
                                  ": Filename refers to a directory !"});
    EXPECT_TRUE(urls.isEmpty());
}

TEST_F(ReportCommandTest, ScreenshotThatCannotBeWrittenSaysWhy) {
    // A folder in the way of the screenshot.
    ASSERT_TRUE(QDir(programDir.path()).mkdir("screen.gif"));
    form->ShowTracklistMenu->trigger();
    EXPECT_EQ(messages, QStringList{"GIF error 1: Filename refers to a directory"});
    EXPECT_TRUE(urls.isEmpty());
    EXPECT_FALSE(QFile::exists(file("diy.html")));
}
