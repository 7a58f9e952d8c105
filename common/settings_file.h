#pragma once

#include <QSettings>
#include <QString>

#include <optional>

// A program's settings: one INI file read and written through QSettings,
// every value kept as text. Its folder is created when it is opened.
class SettingsFile {
public:
    explicit SettingsFile(const QString& path);

    QString path() const;
    bool contains(const QString& key) const;
    // The text stored under a key ("Section/Name"), nullopt when missing. An
    // unquoted value with commas (a hand edit) reads as one text.
    std::optional<QString> text(const QString& key) const;
    void setText(const QString& key, const QString& value);

    // Writes what was set; false only when the file could not be written. A
    // file that held junk when it was read is replaced, which is no failure.
    [[nodiscard]] bool save();

private:
    QSettings m_ini;
};

// A settings file in the user's config folder, named relative to it.
QString userConfigFile(const QString& relativePath);
