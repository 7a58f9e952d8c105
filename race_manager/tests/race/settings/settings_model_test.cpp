/*
 * Follows the settings from stored text to the values the timing works with. The first store tests
 * run readSettings and writeSettings against an in-memory map, so defaults and parsing are checked
 * without a disk; the later ones go through real INI files in temporary folders. The last tests
 * take the number parsers alone, then computeApplied, which turns the settings into numbers or
 * refuses them with an error text. Each test builds its own XlqSettings, so their order does not
 * matter.
 */
#include "race/settings/settings_apply.h"
#include "race/settings/settings_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace xlqsettings;

namespace {

using Store = std::map<std::pair<QString, QString>, QString>;

// A key absent from the map comes back as nullopt, which is distinct from a key stored with some
// text. An empty map therefore acts like a first start.
XlqSettings readFrom(const Store& store) {
    return readSettings([&](const QString& sec, const QString& name) -> std::optional<QString> {
        auto it = store.find({sec, name});
        return it == store.end() ? std::nullopt : std::optional<QString>(it->second);
    });
}

// The map keeps one entry per section and name, so its size counts distinct keys, however often
// one is written.
Store writeTo(const XlqSettings& s) {
    Store store;
    writeSettings(s, [&](const QString& sec, const QString& name, const QString& value) {
        store[{sec, name}] = value;
    });
    return store;
}

} // namespace

TEST(SettingsStore, FirstStartGivesDefaultsAndOkWritesEveryValueAsText) {
    const XlqSettings s = readFrom({});
    EXPECT_EQ(s.raceLength, 5);
    EXPECT_TRUE(s.lapMode);
    EXPECT_TRUE(s.showSettings);
    // Lengths and delays stay as the text typed, which is why they compare with strings; they
    // become numbers in computeApplied.
    EXPECT_EQ(s.trackLength, "10.0");
    EXPECT_EQ(s.trackScale, 1);
    EXPECT_EQ(s.resetDelay, "5");
    EXPECT_EQ(s.falseStartDelay, "5");
    EXPECT_EQ(s.port, 0);
    EXPECT_EQ(s.portAddress, "$378");
    EXPECT_FALSE(s.invertInput);
    EXPECT_FALSE(s.multipleSignals);
    EXPECT_EQ(s.qtyLanes, 1);
    EXPECT_EQ(s.font, "Arial");
    EXPECT_EQ(s.colour, 0x800000u);
    EXPECT_EQ(s.laneColours[2], 0x0000FFu);
    EXPECT_EQ(s.laneColours[7], 0xC0C0C0u);
    EXPECT_EQ(s.sounds[0], "start.wav");
    EXPECT_EQ(s.sounds[7], "fastest.wav");
    EXPECT_EQ(s.points[0], "5");
    EXPECT_EQ(s.points[3], "1");
    EXPECT_EQ(s.points[7], "0");
    EXPECT_TRUE(s.laneRotation);

    const Store w = writeTo(s);
    // Adding or dropping a key changes this sum of 41, which is counted per section: the 9 for
    // Points, for instance, are eight positions and the lane rotation.
    EXPECT_EQ(w.size(), 7u + 5u + 12u + 8u + 9u);
    EXPECT_EQ(w.at({"Track", "Race Length"}), "5");
    EXPECT_EQ(w.at({"Track", "LapMode"}), "1");
    EXPECT_EQ(w.at({"Interface", "Port Address"}), "$378");
    // Colours are stored in decimal: 0x800000 is 8388608.
    EXPECT_EQ(w.at({"Display", "Colour"}), "8388608");
    // Key names count lanes from 1 and the array from 0, so ColourL2 is laneColours[1]. Its 65535
    // is 0x00FFFF, not the 0x0000FF of laneColours[2] above.
    EXPECT_EQ(w.at({"Display", "ColourL2"}), "65535");
    EXPECT_EQ(w.at({"Display", "Size Full Screen"}), "0");
    EXPECT_EQ(w.at({"Points", "3rd Position"}), "2");
    EXPECT_EQ(w.at({"Points", "Lane rotation"}), "1");
    EXPECT_EQ(readFrom(w), s);
}

TEST(SettingsStore, StoredTextsParseOrFallBackToDefaults) {
    // Mixes number forms: "$C" is hexadecimal 12, and "0x0" is zero and so false. The two ways a
    // bad value ends differ: text that is no number gives the default, while a number outside a
    // list gives -1.
    const XlqSettings s = readFrom({{{"Track", "Race Length"}, "$C"},
                                    {{"Track", "LapMode"}, "0x0"},
                                    {{"Track", "Show Settings"}, "yes"},
                                    {{"Track", "Scale"}, "7"},
                                    {{"Interface", "Port"}, "-1"},
                                    {{"Display", "Qty Lanes"}, "9"},
                                    {{"Display", "Colour"}, "255"},
                                    {{"Display", "Size Full Screen"}, "2"},
                                    {{"Points", "Lane rotation"}, ""}});
    EXPECT_EQ(s.raceLength, 12);
    EXPECT_FALSE(s.lapMode);
    EXPECT_TRUE(s.showSettings); // does not parse: default
    EXPECT_EQ(s.trackScale, -1); // outside the list: no selection
    // The -1 that means no selection survives a read, so a saved empty choice does not turn into
    // the default port.
    EXPECT_EQ(s.port, -1);
    EXPECT_EQ(s.qtyLanes, -1);
    EXPECT_EQ(s.colour, 0xFFu);
    // Any number but zero should count as true; 2 shows that the flag is not compared with 1.
    EXPECT_TRUE(s.fullScreen);
    EXPECT_TRUE(s.laneRotation);
}

TEST(SettingsStore, FileRoundTripKeepsTextsAndSections) {
    QTemporaryDir dir;
    // The cfg folder does not exist in the fresh temporary folder, so saving has to create it.
    const QString path = dir.filePath("cfg/XLQ.ini");
    XlqSettings s;
    // Commas, leading blanks and quotes have a meaning of their own in INI syntax. These values
    // come back whole only if writing quotes or escapes them and reading undoes it.
    s.trackLength = "12,5, wide";
    s.sounds[3] = "/tmp/a b/lap.wav";
    s.backend = "ppdev:/dev/parport0";
    s.font = "  Courier \"New\"";
    ASSERT_EQ(saveSettingsFile(s, path), QString());
    EXPECT_EQ(loadSettingsFile(path), s);

    QFile f(path);
    // Opened without the Text flag, so the line ends are compared as the bytes on disk.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    for (const char* section : {"[Track]", "[Interface]", "[Display]", "[Sounds]", "[Points]"})
        EXPECT_TRUE(text.contains(section)) << section;
    // The key names, as an INI file spells their spaces.
    for (const char* line :
         {"\nRace%20Length=5\n", "\nColourL8=12632256\n", "\nSize%20Full%20Screen=0\n",
          "\n1st%20Position=5\n", "\nLane%20rotation=1\n", "\nPort%20Address=$378\n"})
        EXPECT_TRUE(text.contains(line)) << line << "\n" << text.toStdString();
}

TEST(SettingsStore, AnEarlierRunsFileReadsAndSavesBackUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("XLQ.ini");
    const QString fixture = QStringLiteral(FIXTURES_DIR "/settings/earlier_run.ini");
    // Works on a copy, because the save below writes to the same path and must not touch the
    // fixture.
    ASSERT_TRUE(QFile::copy(fixture, path));
    const XlqSettings s = loadSettingsFile(path);
    EXPECT_EQ(s.raceLength, 20);
    EXPECT_FALSE(s.lapMode);
    EXPECT_EQ(s.trackLength, "14,6");
    EXPECT_EQ(s.trackScale, 2);
    EXPECT_EQ(s.falseStartDelay, "2.5");
    EXPECT_EQ(s.port, 1);
    EXPECT_EQ(s.portAddress, "$201");
    EXPECT_EQ(s.backend, "evdev:/dev/input/event5");
    EXPECT_EQ(s.qtyLanes, 3);
    EXPECT_EQ(s.font, "Courier New");
    EXPECT_EQ(s.laneColours[1], 0x00A5FFu);
    EXPECT_EQ(s.sounds[0], "/home/ann/sounds/go go.wav");
    EXPECT_EQ(s.sounds[7], "");
    EXPECT_EQ(s.points[7], "1");
    EXPECT_FALSE(s.laneRotation);
    const ApplyResult applied = computeApplied(s);
    ASSERT_TRUE(applied.ok()) << applied.error.toStdString();
    // qtyLanes is a position in a list that starts at one lane, so 3 means four lanes.
    EXPECT_EQ(applied.values.laneCount, 4);
    // Delays are in seconds and applied in milliseconds: 2.5 becomes 2500.
    EXPECT_EQ(applied.values.falseStartDelayMs, 2500);

    ASSERT_EQ(saveSettingsFile(s, path), QString());
    QFile saved(path);
    QFile original(fixture);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    // Comparing bytes also fixes the order of the keys, the escaping and the line ends. A change
    // to any of them in the writer fails here even if the values still load.
    EXPECT_EQ(saved.readAll(), original.readAll());
}

TEST(SettingsStore, ReadsHandEditedFilesAndKeepsForeignEntries) {
    QTemporaryDir dir;
    const QString path = dir.filePath("XLQ.ini");
    {
        // The block ends the life of f, which flushes and closes the file before loadSettingsFile
        // opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Differs from what the program writes: CRLF line ends, plain spaces in key names, blanks
        // around a name and its value, and a comma without quotes.
        f.write("; hand-edited\r\n[Track]\r\nRace Length=12\r\n Reset Delay = 2.5 \r\n"
                "Length=12,5\r\n[Display]\r\nFont=\"  Courier \\\"New\\\"\"\r\n"
                "[Mine]\r\nNote=keep me\r\n");
    }
    XlqSettings s = loadSettingsFile(path);
    EXPECT_EQ(s.raceLength, 12);
    EXPECT_EQ(s.resetDelay, "2.5");
    EXPECT_EQ(s.trackLength, "12,5") << "a text with a comma stays one text";
    EXPECT_EQ(s.font, "  Courier \"New\"");
    EXPECT_EQ(s.falseStartDelay, "5") << "missing values are the defaults";

    ASSERT_EQ(saveSettingsFile(s, path), QString());
    EXPECT_EQ(loadSettingsFile(path), s) << "blanks and quotes read back the same";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The foreign section survives the save, but its line ends are now plain newlines, like the
    // rest of the file.
    EXPECT_TRUE(f.readAll().contains("[Mine]\nNote=keep me\n"));
}

TEST(SettingsStore, AFileThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("plain");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Its folder is a file: nothing can be written there.
    const QString path = blocker + "/XLQ.ini";
    // The system's reason is part of the expected text: a path that runs through a plain file
    // fails with "Not a directory".
    EXPECT_EQ(saveSettingsFile(XlqSettings{}, path),
              QString("The settings could not be saved in %1: Not a directory.").arg(path));
}

TEST(SettingsStore, AFileOfJunkIsWrittenOverWithoutAnError) {
    QTemporaryDir dir;
    const QString path = dir.filePath("XLQ.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x01\x7f no key here\n[unclosed\n");
    }
    XlqSettings s;
    // A value other than the default is needed here: if the save had left the junk in place,
    // loading could give plain defaults and the comparison would not notice.
    s.raceLength = 12;
    EXPECT_EQ(saveSettingsFile(s, path), QString());
    EXPECT_EQ(loadSettingsFile(path), s);
}

TEST(SettingsValues, IntegerAndDecimalTexts) {
    EXPECT_EQ(parseInteger("888"), 888);
    // Blanks around the number are dropped, and a dollar sign marks hexadecimal just as 0x does;
    // 0x378 is 888.
    EXPECT_EQ(parseInteger(" $378 "), 0x378);
    EXPECT_EQ(parseInteger("0x3bc"), 0x3BC);
    EXPECT_EQ(parseInteger("-7"), -7);
    // 4294967295 does not fit a signed 32-bit int, so the result type has to be wider. The
    // 99999999999 in the list below is past the accepted range.
    EXPECT_EQ(parseInteger("$FFFFFFFF"), 0xFFFFFFFFll);
    for (const char* bad : {"", "$", "0x", "12a", "1 2", "$G1", "99999999999", "--1", "3.5"})
        EXPECT_FALSE(parseInteger(bad).has_value()) << bad;

    EXPECT_DOUBLE_EQ(*parseDecimal("2.5"), 2.5);
    // A comma works as the decimal sign too, whatever the locale of the machine.
    EXPECT_DOUBLE_EQ(*parseDecimal(" 2,5 "), 2.5);
    EXPECT_DOUBLE_EQ(*parseDecimal("5"), 5.0);
    // Exponents, inf and nan are refused although the C library's strtod would take them.
    for (const char* bad : {"", "abc", "1.2.3", "1e3", "inf", "nan", ".", "-"})
        EXPECT_FALSE(parseDecimal(bad).has_value()) << bad;
}

TEST(SettingsApply, SessionLengthDelaysAndPorts) {
    XlqSettings s;
    s.raceLength = 5;
    s.lapMode = true;
    s.resetDelay = "2.5";
    s.falseStartDelay = "0.0005";
    auto r = computeApplied(s);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // With lapMode on, the length is in minutes and applied in milliseconds: 5 * 60 * 1000 =
    // 300000.
    EXPECT_EQ(r.values.raceLength, 300000);
    EXPECT_EQ(r.values.progressMax, 120);
    EXPECT_EQ(r.values.resetDelayMs, 2500);
    EXPECT_EQ(r.values.falseStartDelayMs, 0); // 0.5 ms rounds to even
    EXPECT_TRUE(r.values.timeLimited);
    EXPECT_EQ(r.values.laneCount, 2);

    s.lapMode = false;
    s.raceLength = 12;
    r = computeApplied(s);
    // With lapMode off the length is a number of laps and passes through unscaled.
    EXPECT_EQ(r.values.raceLength, 12);
    EXPECT_EQ(r.values.progressMax, 12);
    EXPECT_FALSE(r.values.timeLimited);

    struct Case {
        int port;
        const char* text;
        int address;
        int output;
    };
    // On port 0 the output goes to the input's own address. On port 1 the input is read at $201
    // while the output stays at 0x378.
    for (const Case& c : {Case{0, "$3BC", 0x3BC, 0x3BC}, Case{1, "$201", 0x201, 0x378},
                          Case{0, "888", 0x378, 0x378}, Case{0, "0x278", 0x278, 0x278}}) {
        s.port = c.port;
        s.portAddress = c.text;
        r = computeApplied(s);
        ASSERT_TRUE(r.ok()) << c.text;
        EXPECT_EQ(r.values.portAddress, c.address) << c.text;
        EXPECT_EQ(r.values.outputPort, c.output) << c.text;
        EXPECT_EQ(r.values.portIsParallel, c.port == 0);
    }
}

TEST(SettingsApply, RefusesUnusableValuesWithAMessage) {
    struct Case {
        const char* what;
        std::function<void(XlqSettings&)> change;
    };
    // Some entries sit just past a limit: qtyLanes 8 would mean nine lanes, and $10378 does not
    // fit in 16 bits. The huge delay would be 99999999000 ms, more than a 32-bit int holds.
    const std::vector<Case> cases{
        {"reset delay not a number", [](XlqSettings& s) { s.resetDelay = "abc"; }},
        {"negative reset delay", [](XlqSettings& s) { s.resetDelay = "-1"; }},
        {"negative false start", [](XlqSettings& s) { s.falseStartDelay = "-0.5"; }},
        {"zero delay when timed", [](XlqSettings& s) { s.resetDelay = "0"; }},
        {"huge delay", [](XlqSettings& s) { s.falseStartDelay = "99999999"; }},
        {"no lane count", [](XlqSettings& s) { s.qtyLanes = -1; }},
        {"nine lanes", [](XlqSettings& s) { s.qtyLanes = 8; }},
        {"race length 0", [](XlqSettings& s) { s.raceLength = 0; }},
        {"address text", [](XlqSettings& s) { s.portAddress = "LPT1"; }},
        {"address zero", [](XlqSettings& s) { s.portAddress = "0"; }},
        {"address too high", [](XlqSettings& s) { s.portAddress = "$10378"; }},
        {"ppdev on joystick",
         [](XlqSettings& s) {
             // Both fields have to change: the backend is refused for its mismatch with the port
             // kind, and the default port 0 is the parallel one.
             s.backend = "ppdev:/dev/parport0";
             s.port = 1;
         }},
        {"evdev on parallel", [](XlqSettings& s) { s.backend = "evdev:/dev/input/event3"; }},
        {"unknown backend", [](XlqSettings& s) { s.backend = "lpt"; }},
        {"points not a number", [](XlqSettings& s) { s.points[4] = "x"; }},
        {"track length", [](XlqSettings& s) { s.trackLength = "long"; }},
    };
    for (const Case& c : cases) {
        // Fresh defaults for each case, so that the one change is what causes the refusal.
        XlqSettings s;
        c.change(s);
        const auto r = computeApplied(s);
        EXPECT_FALSE(r.ok()) << c.what;
        // A refusal leaves the values at their defaults, with no half-filled set that a caller
        // might apply.
        EXPECT_EQ(r.values, AppliedSettings{}) << c.what;
    }
    XlqSettings s;
    s.lapMode = false;
    s.resetDelay = "0";
    EXPECT_TRUE(computeApplied(s).ok()) << "a zero delay is fine when counting laps";
}
