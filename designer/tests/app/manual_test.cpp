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
