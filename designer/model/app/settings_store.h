#pragma once

#include "common/settings_file.h"

#include <QByteArray>
#include <QString>

// The designer's settings: the section "Plandor 2000" of an INI file in the
// user's config folder. Values keep their kinds: integers and booleans
// as numbers, strings as text, reals as doubles written with every digit.
// Readers leave their argument alone when the value is missing or holds no
// number, so defaults stay in place.
class SettingsStore {
public:
    explicit SettingsStore(const QString& fileName);

    QString fileName() const;

    bool contains(const QString& key) const;
    bool readInt(const QString& key, int& value) const;
    bool readBool(const QString& key, bool& value) const;
    bool readString(const QString& key, QString& value) const;
    bool readReal(const QString& key, double& value) const;

    void writeInt(const QString& key, int value);
    void writeBool(const QString& key, bool value);
    void writeString(const QString& key, const QString& value);
    void writeReal(const QString& key, double value);

    // Opaque blobs of the window (toolbar positions) under "Toolbars".
    QByteArray readToolbars(const QString& name) const;
    void writeToolbars(const QString& name, const QByteArray& state);

    // Why the file was left unread (too large, not a regular file); empty
    // when it was read or is missing.
    QString refusal() const { return m_file.refusal(); }

    // Writes to disk; the reason when the file could not be written, empty
    // on success.
    [[nodiscard]] QString sync();

private:
    SettingsFile m_file;
};
