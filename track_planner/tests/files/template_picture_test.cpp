#include "files/template_picture.h"

#include "file_test_support.h"
#include "texts/own_texts.h"
#include "texts/text_table.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString picturePath(const QString& name) {
    return QStringLiteral(FIXTURES_DIR "/pictures/") + name;
}

} // namespace

// Each kind of bitmap header reads at its own size. A picture whose image
// would pass the reader's limit, in the format it decodes to, is refused as
// too large; a bitmap cut short, a pipe and a folder are refused as
// unreadable before anything waits on them. A refusal leaves the picture as
// it was.
TEST(TemplatePicture, ReadsEachHeaderAndRefusesWhatCannotBeShown) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe.BMP"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(128);

    enum Outcome { Read, TooLarge, Unreadable };
    struct Case {
        QString path;
        Outcome outcome;
        QSize size; // read, or refused as too large
    };
    const Case cases[] = {
        {picturePath("small.BMP"), Read, {3, 2}},
        {picturePath("top_down.BMP"), Read, {2, 2}},
        {picturePath("oldest_header.BMP"), Read, {2, 2}},
        {picturePath("too_large.BMP"), TooLarge, {40000, 30000}},
        // 16 bits a channel: eight bytes a pixel, 200 MB.
        {picturePath("deep_colour.png"), TooLarge, {5000, 5000}},
        {picturePath("truncated.BMP"), Unreadable, {}},
        {pipe, Unreadable, {}},
        {folder.path(), Unreadable, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QImage picture(1, 1, QImage::Format_RGB32);
        const QString error = ReadTemplatePicture(c.path, LangEnglish, picture);
        const QString shown = QDir::toNativeSeparators(c.path);
        switch (c.outcome) {
        case Read:
            EXPECT_EQ(error, QString());
            EXPECT_EQ(picture.size(), c.size);
            continue;
        case TooLarge:
            EXPECT_EQ(error, OwnTextIn(LangEnglish, OwnText::TemplateTooLarge)
                                 .arg(shown)
                                 .arg(c.size.width())
                                 .arg(c.size.height()));
            break;
        case Unreadable:
            EXPECT_EQ(error, OwnTextIn(LangEnglish, OwnText::TemplateUnreadable).arg(shown));
            break;
        }
        EXPECT_EQ(picture.size(), QSize(1, 1));
    }
    QImageReader::setAllocationLimit(limit);
}
