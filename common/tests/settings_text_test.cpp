/*
 * Checks that settingsText turns a QSettings value into one text, both for lines typed by hand and
 * for values QSettings wrote itself.
 */
#include "common/settings_text.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Values as a person would type them into the file by hand.
TEST(SettingsText, HandWrittenValuesReadAsOneText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hand.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // QSettings splits an unquoted value at its commas into a list and drops the space after each,
    // so "my, track" comes back as "my,track". Quotes keep "a, b" whole.
    f.write("[G]\nplain=track.tr3\ncommas=a,b,c\nspaced=my, track\nquoted=\"a, b\"\nempty=\n");
    f.close();
    const QSettings ini(path, QSettings::IniFormat);
    const struct {
        const char* key;
        const char* text;
    } cases[] = {{"G/plain", "track.tr3"}, {"G/commas", "a,b,c"}, {"G/spaced", "my,track"},
                 {"G/quoted", "a, b"},     {"G/empty", ""},       {"G/missing", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(settingsText(ini.value(c.key)), QString(c.text)) << c.key;
}

TEST(SettingsText, WhatQSettingsWritesComesBackUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("round.ini");
    const QString texts[] = {"a, b", "x,y", "C:\\Tracks\\oval.tr3", " lead"};
    {
        // The inner scope matters: the destructor writes the pending values to disk before the
        // second QSettings reads them.
        QSettings ini(path, QSettings::IniFormat);
        for (int i = 0; i < 4; ++i)
            ini.setValue(QString("k%1").arg(i), texts[i]);
    }
    const QSettings ini(path, QSettings::IniFormat);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(settingsText(ini.value(QString("k%1").arg(i))), texts[i]);
}

} // namespace
