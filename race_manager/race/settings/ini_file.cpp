/*
 * Reads INI text into ordered sections and entries and writes them back. Parsing passes each name
 * and value through unescaping, and writing quotes just the values that would otherwise change
 * when read again. Both directions must stay in step: a new escape in quote needs its counterpart
 * in unquote. Comments and blank lines are not stored, so they do not appear in the written text.
 */
#include "race/settings/ini_file.h"

#include <QList>

namespace xlqsettings {

namespace {

// A name that decodes to something a line could not hold stays as written.
QString unescapeName(const QString& name) {
    if (!name.contains(QLatin1Char('%')))
        return name;
    const QString plain =
        QString::fromUtf8(QByteArray::fromPercentEncoding(name.toUtf8())).trimmed();
    // "a%3Db" would become "a=b" and, once written, read back as key "a", so it stays escaped. A
    // decoded percent sign is refused because the next load would decode it again.
    const bool unusable = plain.isEmpty() || plain.startsWith(u';') || plain.startsWith(u'#') ||
                          plain.startsWith(u'[') || plain.contains(u'=') || plain.contains(u'%') ||
                          plain.contains(u'\n') || plain.contains(u'\r') || plain.contains(u']');
    return unusable ? name : plain;
}

// The closing bracket matters because key "[a" with value "b]" would give the line "[a=b]", which
// parse takes for a section header.
bool needsQuotes(const QString& value) {
    return !value.isEmpty() &&
           (value.front().isSpace() || value.back().isSpace() || value.front() == u'"' ||
            value.back() == u']' || value.contains(u'\n') || value.contains(u'\r'));
}

QString quote(const QString& value) {
    QString out = QStringLiteral("\"");
    for (QChar c : value) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out + u'"';
}

QString unquote(const QString& text) {
    QString out;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        QChar c = text[i];
        // A backslash right before the closing quote has nothing to escape and is kept. Otherwise
        // the next character is taken, with n and r becoming line breaks and others standing for
        // themselves.
        if (c == u'\\' && i + 2 < text.size()) {
            c = text[++i];
            if (c == u'n')
                c = u'\n';
            else if (c == u'r')
                c = u'\r';
        }
        out += c;
    }
    return out;
}

QString readValue(const QString& raw) {
    const QString text = raw.trimmed();
    // The size check keeps a lone quote character from counting as both opening and closing quote.
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        return unquote(text);
    return text;
}

} // namespace

IniFile IniFile::parse(const QByteArray& text) {
    IniFile ini;
    QString section;
    for (const QByteArray& rawLine : text.split('\n')) {
        // Trimming also removes the CR of a CR LF line end.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = unescapeName(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without an equals sign and lines with nothing before it.
        if (equals <= 0)
            continue;
        // Only the first equals sign separates, so "Path=a=b" gives the value "a=b". A repeated
        // key keeps its first place but takes the last value, and a repeated section is merged
        // into the first.
        ini.setValue(section, unescapeName(line.left(equals).trimmed()),
                     readValue(line.mid(equals + 1)));
    }
    return ini;
}

QByteArray IniFile::text() const {
    QString out;
    for (const Section& s : m_sections) {
        if (!out.isEmpty())
            out += u'\n';
        out += u'[' + s.name + QStringLiteral("]\n");
        for (const auto& [key, value] : s.entries)
            out += key + u'=' + (needsQuotes(value) ? quote(value) : value) + u'\n';
    }
    return out.toUtf8();
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    if (const Section* s = find(section))
        for (const auto& entry : s->entries)
            if (entry.first == key)
                return entry.second;
    return std::nullopt;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    Section* s = find(section);
    if (!s) {
        m_sections.push_back({section, {}});
        // This pointer is valid only until another section is added, as the vector may then move
        // its elements.
        s = &m_sections.back();
    }
    for (auto& entry : s->entries)
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    s->entries.emplace_back(key, value);
}

IniFile::Section* IniFile::find(const QString& name) {
    for (Section& s : m_sections)
        if (s.name == name)
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::find(const QString& name) const {
    // The cast is sound because the other overload changes nothing, and the result is const again.
    return const_cast<IniFile*>(this)->find(name);
}

} // namespace xlqsettings
