/*
 * Keeps typed settings as text entries of m_file, all under one section prefix that key() puts
 * before each name. The readers parse into a local and assign the caller's variable only once the
 * value has passed its checks, so a false return leaves the default standing. The writers change
 * the text held by m_file; sync() is the step that calls save() and passes its message on.
 */
#include "model/app/settings_store.h"

#include <cmath>

namespace {

// Every value lives in the section of the program's registry key.
QString key(const QString& name) {
    return QStringLiteral("Plandor 2000/") + name;
}

} // namespace

SettingsStore::SettingsStore(const QString& fileName) : m_file(fileName) {}

QString SettingsStore::fileName() const {
    return m_file.path();
}

bool SettingsStore::contains(const QString& name) const {
    return m_file.contains(key(name));
}

bool SettingsStore::readInt(const QString& name, int& value) const {
    const auto text = m_file.text(key(name));
    if (!text)
        return false;
    bool ok = false;
    // Parsed as 64 bits so that 2147483648 is read whole and then refused by the range check
    // instead of being squeezed into an int.
    const qlonglong v = text->trimmed().toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool SettingsStore::readBool(const QString& name, bool& value) const {
    int v = 0;
    if (!readInt(name, v))
        return false;
    // Any non-zero number counts as true, so "2" reads as true, while the word "true" already
    // fails in readInt.
    value = v != 0;
    return true;
}

bool SettingsStore::readString(const QString& name, QString& value) const {
    const auto text = m_file.text(key(name));
    if (!text)
        return false;
    value = *text;
    return true;
}

bool SettingsStore::readReal(const QString& name, double& value) const {
    const auto text = m_file.text(key(name));
    if (!text)
        return false;
    bool ok = false;
    const double v = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

void SettingsStore::writeInt(const QString& name, int value) {
    m_file.setText(key(name), QString::number(value));
}

void SettingsStore::writeBool(const QString& name, bool value) {
    writeInt(name, value ? 1 : 0);
}

void SettingsStore::writeString(const QString& name, const QString& value) {
    m_file.setText(key(name), value);
}

void SettingsStore::writeReal(const QString& name, double value) {
    // 17 significant digits bring back the same double: 0.1 is written as 0.10000000000000001.
    m_file.setText(key(name), QString::number(value, 'g', 17));
}

QByteArray SettingsStore::readToolbars(const QString& name) const {
    return QByteArray::fromBase64(
        m_file.text(key("Toolbars/" + name)).value_or(QString()).toLatin1());
}

void SettingsStore::writeToolbars(const QString& name, const QByteArray& state) {
    m_file.setText(key("Toolbars/" + name), QString::fromLatin1(state.toBase64()));
}

QString SettingsStore::sync() {
    return m_file.save();
}
