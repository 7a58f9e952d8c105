#include "race/settings/settings_store.h"

#include "common/regular_file.h"
#include "common/settings_file.h"

#include <QStringList>

#include <algorithm>

namespace xlqsettings {

namespace {

QString boolText(bool b) {
    return b ? "1" : "0";
}

struct Reader {
    const ValueSource& source;

    std::optional<std::int64_t> integer(const char* section, const QString& name) const {
        const auto text = source(section, name);
        return text ? parseInteger(*text) : std::nullopt;
    }
    int number(const char* section, const QString& name, int def) const {
        const auto v = integer(section, name);
        return v ? static_cast<int>(*v) : def;
    }
    // A list index: a stored value outside the items leaves no selection.
    int index(const char* section, const QString& name, int def, int count) const {
        const auto v = integer(section, name);
        if (!v)
            return def;
        return *v >= 0 && *v < count ? static_cast<int>(*v) : -1;
    }
    bool flag(const char* section, const QString& name, bool def) const {
        const auto v = integer(section, name);
        return v ? *v != 0 : def;
    }
    std::uint32_t colour(const char* section, const QString& name, std::uint32_t def) const {
        const auto v = integer(section, name);
        return v ? static_cast<std::uint32_t>(*v) & 0xFFFFFFu : def;
    }
    QString text(const char* section, const QString& name, const QString& def) const {
        const auto v = source(section, name);
        return v ? *v : def;
    }
};

QString nth(const char* prefix, int i) {
    return QString("%1%2").arg(prefix).arg(i + 1);
}

const std::array<const char*, 8> kPositionNames{"1st Position", "2nd Position", "3rd Position",
                                                "4th Position", "5th Position", "6th Position",
                                                "7th Position", "8th Position"};

} // namespace

XlqSettings readSettings(const ValueSource& source) {
    const Reader r{source};
    XlqSettings s;
    s.raceLength = std::clamp(r.number("Track", "Race Length", s.raceLength), 1, 9999);
    s.lapMode = r.flag("Track", "LapMode", s.lapMode);
    s.showSettings = r.flag("Track", "Show Settings", s.showSettings);
    s.trackLength = r.text("Track", "Length", s.trackLength);
    s.trackScale = r.index("Track", "Scale", s.trackScale, 4);
    s.resetDelay = r.text("Track", "Reset Delay", s.resetDelay);
    s.falseStartDelay = r.text("Track", "False Start Delay", s.falseStartDelay);

    s.port = r.index("Interface", "Port", s.port, 2);
    s.portAddress = r.text("Interface", "Port Address", s.portAddress);
    s.invertInput = r.flag("Interface", "Invert Input", s.invertInput);
    s.multipleSignals = r.flag("Interface", "Multiple Signals", s.multipleSignals);
    s.backend = r.text("Interface", "Backend", s.backend);

    s.qtyLanes = r.index("Display", "Qty Lanes", s.qtyLanes, 8);
    s.font = r.text("Display", "Font", s.font);
    s.colour = r.colour("Display", "Colour", s.colour);
    for (int i = 0; i < 8; ++i)
        s.laneColours[i] = r.colour("Display", nth("ColourL", i), s.laneColours[i]);
    s.fullScreen = r.flag("Display", "Size Full Screen", s.fullScreen);

    for (int i = 0; i < 8; ++i)
        s.sounds[i] = r.text("Sounds", nth("Sound", i), s.sounds[i]);

    for (int i = 0; i < 8; ++i)
        s.points[i] = r.text("Points", kPositionNames[i], s.points[i]);
    s.laneRotation = r.flag("Points", "Lane rotation", s.laneRotation);
    return s;
}

void writeSettings(const XlqSettings& s, const ValueSink& sink) {
    sink("Track", "Race Length", QString::number(s.raceLength));
    sink("Track", "LapMode", boolText(s.lapMode));
    sink("Track", "Show Settings", boolText(s.showSettings));
    sink("Track", "Length", s.trackLength);
    sink("Track", "Scale", QString::number(s.trackScale));
    sink("Track", "Reset Delay", s.resetDelay);
    sink("Track", "False Start Delay", s.falseStartDelay);

    sink("Interface", "Port", QString::number(s.port));
    sink("Interface", "Port Address", s.portAddress);
    sink("Interface", "Invert Input", boolText(s.invertInput));
    sink("Interface", "Multiple Signals", boolText(s.multipleSignals));
    sink("Interface", "Backend", s.backend);

    sink("Display", "Qty Lanes", QString::number(s.qtyLanes));
    sink("Display", "Font", s.font);
    sink("Display", "Colour", QString::number(s.colour));
    for (int i = 0; i < 8; ++i)
        sink("Display", nth("ColourL", i), QString::number(s.laneColours[i]));
    sink("Display", "Size Full Screen", boolText(s.fullScreen));

    for (int i = 0; i < 8; ++i)
        sink("Sounds", nth("Sound", i), s.sounds[i]);

    for (int i = 0; i < 8; ++i)
        sink("Points", kPositionNames[i], s.points[i]);
    sink("Points", "Lane rotation", boolText(s.laneRotation));
}

namespace {
QString key(const QString& section, const QString& name) {
    return section + QLatin1Char('/') + name;
}
} // namespace

XlqSettings loadSettingsFile(const QString& path, QString* refusal) {
    const SettingsFile ini(path);
    if (refusal)
        *refusal = ini.refusal();
    return readSettings(
        [&](const QString& section, const QString& name) { return ini.text(key(section, name)); });
}

QString unreadSettingsNotice(const QString& path, const QString& refusal) {
    // Saving refuses what is no regular file, as SettingsFile::save does.
    if (notRegularFileReason(path).isEmpty())
        return refusal + "\nThe default settings are used; the file is replaced when the "
                         "settings are saved with OK.";
    return refusal + "\nThe default settings are used. Settings changed with OK cannot be "
                     "saved in its place and hold only until the program ends.";
}

QString saveSettingsFile(const XlqSettings& settings, const QString& path) {
    SettingsFile ini(path);
    writeSettings(settings, [&](const QString& section, const QString& name, const QString& value) {
        ini.setText(key(section, name), value);
    });
    if (const QString reason = ini.save(); !reason.isEmpty())
        return QString("The settings could not be saved in %1: %2.").arg(path, reason);
    return {};
}

} // namespace xlqsettings
