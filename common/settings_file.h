#pragma once

#include <QMap>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// A program's settings: one INI file read and written through QSettings,
// every value kept as text. Its folder is created when it is opened.
//
// A file far larger than any settings file, or one that is no regular file
// (a pipe would block the read), is not read at all: the settings start
// empty and refusal() says why. Saving writes the file's entries and what
// was set as QSettings writes them, then puts those bytes in place through a
// temporary file, so that a failure names the system's reason.
class SettingsFile {
public:
    // A settings file holds a few kilobytes; a larger one is something else.
    static constexpr qint64 MaxBytes = 1024 * 1024;

    explicit SettingsFile(const QString& path);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    QString path() const { return m_path; }
    // Why the file was left unread, empty when it was read or is missing.
    // Saving replaces a file that is too large or unreadable; one that is no
    // regular file is never written.
    QString refusal() const { return m_refusal; }

    bool contains(const QString& key) const;
    // The text stored under a key ("Section/Name"), nullopt when missing. An
    // unquoted value with commas (a hand edit) reads as one text.
    std::optional<QString> text(const QString& key) const;
    void setText(const QString& key, const QString& value);

    // Writes what was set; returns the reason when the file could not be
    // written, empty on success. A file that held junk when it was read is
    // replaced, which is no failure.
    [[nodiscard]] QString save();

private:
    QString m_path;
    QString m_refusal;
    // The file as read; never written, so it never saves on its own.
    std::unique_ptr<QSettings> m_read;
    QMap<QString, QString> m_set;
};

// A settings file in the user's config folder, named relative to it.
QString userConfigFile(const QString& relativePath);
