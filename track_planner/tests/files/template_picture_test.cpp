#include "files/template_picture.h"

#include "file_test_support.h"
#include "texts/own_texts.h"
#include "texts/text_table.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QString picturePath(const char* name) {
    return QStringLiteral(FIXTURES_DIR "/pictures/") + QLatin1String(name);
}

} // namespace

// Each kind of bitmap header reads at its own size; a header that promises
// more than can be shown is refused as too large and leaves the picture as
// it was.
TEST(TemplatePicture, ReadsEachHeaderAndRefusesTooLarge) {
    struct Case {
        const char* file;
        QSize read;
    };
    const Case cases[] = {{"small.BMP", {3, 2}},
                          {"top_down.BMP", {2, 2}},
                          {"oldest_header.BMP", {2, 2}},
                          {"too_large.BMP", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QImage picture(1, 1, QImage::Format_RGB32);
        const QString error = ReadTemplatePicture(picturePath(c.file), LangEnglish, picture);
        if (c.read.isValid()) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(picture.size(), c.read);
        } else {
            EXPECT_EQ(error, OwnTextIn(LangEnglish, OwnText::TemplateTooLarge)
                                 .arg(QDir::toNativeSeparators(picturePath(c.file)))
                                 .arg(40000)
                                 .arg(30000));
            EXPECT_EQ(picture.size(), QSize(1, 1));
        }
    }
}
