#include "common/settings_file.h"

#include "common/settings_text.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString createdFolder(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

} // namespace

SettingsFile::SettingsFile(const QString& path)
    : m_ini(createdFolder(path), QSettings::IniFormat) {}

QString SettingsFile::path() const {
    return m_ini.fileName();
}

bool SettingsFile::contains(const QString& key) const {
    return m_ini.contains(key);
}

std::optional<QString> SettingsFile::text(const QString& key) const {
    const QVariant value = m_ini.value(key);
    if (!value.isValid())
        return std::nullopt;
    return settingsText(value);
}

void SettingsFile::setText(const QString& key, const QString& value) {
    m_ini.setValue(key, value);
}

bool SettingsFile::save() {
    m_ini.sync();
    // QSettings keeps the first error it met: a file that could not be
    // parsed when read hides whether the write worked. What was written
    // then reads back without a format error; the junk, if still there, not.
    switch (m_ini.status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        return false;
    case QSettings::FormatError:
        if (QSettings(path(), QSettings::IniFormat).status() != QSettings::NoError)
            return false;
        break;
    }
    return QFileInfo(path()).isFile();
}

QString userConfigFile(const QString& relativePath) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return QDir(base).filePath(relativePath);
}
