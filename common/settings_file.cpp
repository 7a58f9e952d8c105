/*
 * Keeps what was read and what was set apart until saving. The constructor judges the file, reads
 * it by name and keeps the result in m_read only when both saw the same file; setText() fills
 * m_set, which wins over m_read in lookups and in the saved file. save() merges the two into a
 * scratch INI file and passes its bytes to saveFileSafely(), so QSettings never writes to the real
 * path.
 */
#include "common/settings_file.h"

#include "common/regular_file.h"
#include "common/safe_save.h"
#include "common/settings_text.h"
#include "common/user_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Why the file is not read: empty for a readable settings file or none.
QString refusalOf(const QString& path, const UserFile& read) {
    switch (read.failure()) {
    case UserFile::Failure::None:
        return {};
    case UserFile::Failure::System:
        // A missing file is no refusal: the settings just start empty.
        return read.missing() ? QString()
                              : QStringLiteral("%1 cannot be read: %2.").arg(path, read.reason());
    case UserFile::Failure::TooLarge:
        return QStringLiteral("%1 is too large (%2 bytes) to be a settings file.")
            .arg(path)
            .arg(read.size());
    case UserFile::Failure::Directory:
    case UserFile::Failure::NotRegular:
        break;
    }
    return QStringLiteral("%1 cannot be a settings file: %2.").arg(path, read.reason());
}

// Whether the name leads to the opened file.
bool sameFile(UserFile& opened, const QString& path) {
    // Device and inode together identify a file, so another file renamed onto the path shows as a
    // different pair.
    struct stat held {};
    struct stat named {};
    return ::fstat(opened.file().handle(), &held) == 0 &&
           ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

SettingsFile::SettingsFile(const QString& path) : m_path(path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    UserFile judged = UserFile::open(path, MaxBytes);
    m_refusal = refusalOf(path, judged);
    if (!judged.isOpen())
        return;
    // QSettings reads by name: what it read counts only when the name still
    // leads to the file that was judged, held open meanwhile.
    auto read = std::make_unique<QSettings>(path, QSettings::IniFormat);
    read->allKeys();
    if (!sameFile(judged, path)) {
        m_refusal =
            QStringLiteral("%1 cannot be read: it was replaced while it was read.").arg(path);
        return;
    }
    m_read = std::move(read);
}

SettingsFile::~SettingsFile() = default;

bool SettingsFile::contains(const QString& key) const {
    return m_set.contains(key) || (m_read && m_read->contains(key));
}

std::optional<QString> SettingsFile::text(const QString& key) const {
    // A value set here hides the one read, even when it is an empty text.
    if (const auto set = m_set.constFind(key); set != m_set.constEnd())
        return *set;
    const QVariant value = m_read ? m_read->value(key) : QVariant();
    if (!value.isValid())
        return std::nullopt;
    return settingsText(value);
}

void SettingsFile::setText(const QString& key, const QString& value) {
    m_set.insert(key, value);
}

QString SettingsFile::save() {
    // Asked at every save, since what the path names can change after the constructor ran.
    if (const QString why = notRegularFileReason(m_path); !why.isEmpty())
        return why;
    const QTemporaryDir scratchDir;
    const QString scratch = scratchDir.filePath("settings.ini");
    {
        QSettings copy(scratch, QSettings::IniFormat);
        // Values are copied as QSettings gave them, not through text(), so a list stays a list.
        if (m_read)
            for (const QString& key : m_read->allKeys())
                copy.setValue(key, m_read->value(key));
        // Must follow the entries read: for a key in both, the later setValue() wins.
        for (auto it = m_set.constBegin(); it != m_set.constEnd(); ++it)
            copy.setValue(it.key(), it.value());
        // Puts the entries on disk and brings status() up to date before the scratch file is read
        // back.
        copy.sync();
        if (!scratchDir.isValid() || copy.status() != QSettings::NoError)
            return QStringLiteral("no temporary copy could be written in %1").arg(QDir::tempPath());
    }
    QFile file(scratch);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return saveFileSafely(m_path, file.readAll());
}

// An absolute path comes back unchanged, as QDir::filePath() puts no folder before it.
QString userConfigFile(const QString& relativePath) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return QDir(base).filePath(relativePath);
}
