#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The manual that Help Topics and Tutorial open ships beside the program,
// and the pages' links lead to each other.
TEST(ManualTest, PagesShipBesideTheProgramAndTheirLinksResolve) {
    const QString programDir = QFileInfo(EXE_PATH).path() + "/";
    for (const char* page : {"Manual/index.html", "Manual/tutorial/index.html"}) {
        SCOPED_TRACE(page);
        const QString path = programDir + page;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains("<title>"));
        const QRegularExpression link("href=\"([^\"#]+)\"");
        int links = 0;
        for (const auto& m : link.globalMatch(html)) {
            const QString target = QFileInfo(path).dir().filePath(m.captured(1));
            EXPECT_TRUE(QFileInfo::exists(target)) << target.toStdString();
            ++links;
        }
        EXPECT_GT(links, 0);
    }
}

// Rotating sets the heading from the pointer's height over the track's
// start (level is 180 degrees), so the first move may turn the track at
// once: the manual says so where it explains Rotate.
TEST(ManualTest, RotateTellsThatThePointersHeightSetsTheHeading) {
    QFile file(QFileInfo(EXE_PATH).path() + "/Manual/index.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll()).simplified();
    const qsizetype rotate = html.indexOf("<b>Rotate</b>");
    ASSERT_GE(rotate, 0);
    const QString section = html.mid(rotate, html.indexOf("</p>", rotate) - rotate);
    for (const char* says :
         {"height of the pointer above the start of the track",
          "level with the start the heading is 180 degrees", "at the first move"})
        EXPECT_TRUE(section.contains(says)) << says;
}
