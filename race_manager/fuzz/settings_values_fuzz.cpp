// Feeds arbitrary stored values to the settings reader and the checked apply
// step. The input is split into "Section/Name=value" lines; a "[Section]" line
// names the section of the "Name=value" lines after it, and names may spell
// characters as %XX, as in the settings file, so that settings files seed it.
// Every value that names no setting is still offered to the number readers.
// Seeds: tests/fixtures/settings
#include "race/settings/settings_apply.h"

#include "common/rounding.h"
#include "race/settings/settings_store.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    std::map<QString, QString> values;
    QString section;
    for (QString line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        const QString name = QString::fromUtf8(
            QByteArray::fromPercentEncoding((eq < 0 ? line : line.left(eq)).toUtf8()));
        const QString key = section.isEmpty() || name.contains('/') ? name : section + "/" + name;
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        values[key] = value;
        (void)xlqsettings::parseInteger(value);
        (void)xlqsettings::parseDecimal(value);
        if (const auto d = xlqsettings::parseDecimal(value))
            (void)roundInt(*d * 1000.0);
    }
    const XlqSettings s = xlqsettings::readSettings(
        [&](const QString& section, const QString& name) -> std::optional<QString> {
            const auto it = values.find(section + "/" + name);
            if (it == values.end())
                return std::nullopt;
            return it->second;
        });
    const auto applied = xlqsettings::computeApplied(s);
    if (applied.ok()) {
        // A usable set of settings never gives the timing values it cannot hold.
        if (applied.values.laneCount < 1 || applied.values.laneCount > 8 ||
            applied.values.resetDelayMs < 0 || applied.values.falseStartDelayMs < 0 ||
            applied.values.portAddress == 0)
            __builtin_trap();
    }
    // What was read is written back unchanged.
    std::map<QString, QString> written;
    xlqsettings::writeSettings(s, [&](const QString& sec, const QString& name, const QString& v) {
        written[sec + "/" + name] = v;
    });
    const XlqSettings again = xlqsettings::readSettings(
        [&](const QString& section, const QString& name) -> std::optional<QString> {
            return written.at(section + "/" + name);
        });
    if (!(again == s))
        __builtin_trap();
    return 0;
}
