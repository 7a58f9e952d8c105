#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace xlqsettings {

// A small INI file kept readable by hand: "[Section]" headers and
// "Key Name=value" lines, names with their spaces as they are. Sections and
// keys keep their order, and entries this program does not know survive a
// save. Values are written as they are, or quoted with backslash escapes when
// they would not read back the same (blanks at either end, a leading quote,
// a closing bracket at the end, a line break).
class IniFile {
public:
    // Parses the text of a file: lines end in LF or CR LF; blank lines and
    // lines starting with ';' or '#' are skipped. Percent-escaped names
    // ("Race%20Length", as Qt writes them) read as their plain names.
    static IniFile parse(const QByteArray& text);
    QByteArray text() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> entries;
    };
    Section* find(const QString& name);
    const Section* find(const QString& name) const;

    std::vector<Section> m_sections;
};

} // namespace xlqsettings
