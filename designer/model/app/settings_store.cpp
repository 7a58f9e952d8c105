#include "model/app/settings_store.h"

#include "common/settings_text.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace {
const char* const kGroup = "Plandor 2000";
}

SettingsStore::SettingsStore() : SettingsStore(defaultFileName()) {}

SettingsStore::SettingsStore(const QString& fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    m_settings->beginGroup(kGroup);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultFileName() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return base + "/plandor2000/Plandor 2000.ini";
}

QString SettingsStore::fileName() const {
    return m_settings->fileName();
}

bool SettingsStore::contains(const QString& key) const {
    return m_settings->contains(key);
}

bool SettingsStore::readInt(const QString& key, int& value) const {
    if (!contains(key))
        return false;
    bool ok = false;
    const qlonglong v = settingsText(m_settings->value(key)).trimmed().toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool SettingsStore::readBool(const QString& key, bool& value) const {
    int v = 0;
    if (!readInt(key, v))
        return false;
    value = v != 0;
    return true;
}

bool SettingsStore::readString(const QString& key, QString& value) const {
    if (!contains(key))
        return false;
    value = settingsText(m_settings->value(key));
    return true;
}

bool SettingsStore::readReal(const QString& key, double& value) const {
    if (!contains(key))
        return false;
    bool ok = false;
    const double v = settingsText(m_settings->value(key)).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

void SettingsStore::writeInt(const QString& key, int value) {
    m_settings->setValue(key, QString::number(value));
}

void SettingsStore::writeBool(const QString& key, bool value) {
    writeInt(key, value ? 1 : 0);
}

void SettingsStore::writeString(const QString& key, const QString& value) {
    m_settings->setValue(key, value);
}

void SettingsStore::writeReal(const QString& key, double value) {
    m_settings->setValue(key, QString::number(value, 'g', 17));
}

QByteArray SettingsStore::readToolbars(const QString& name) const {
    return QByteArray::fromBase64(m_settings->value("Toolbars/" + name).toString().toLatin1());
}

void SettingsStore::writeToolbars(const QString& name, const QByteArray& state) {
    m_settings->setValue("Toolbars/" + name, QString::fromLatin1(state.toBase64()));
}

bool SettingsStore::sync() {
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
