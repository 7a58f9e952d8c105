/*
 * Builds the sentences shown to the user when a file is damaged, ends early or holds points out of
 * range. StoppedText picks the sentence from the reader's state, and an empty text stands for no
 * trouble. JoinedMessages drops empty texts, so callers can pass their partial results on without
 * testing them.
 */
#include "files/read_messages.h"

#include "common/cp1252.h"
#include "files/value_lines.h"

namespace {

// Room for the codes and numbers of an undamaged file.
constexpr qsizetype kLongestExcerpt = 20;

// "<kind> <name> is damaged at line N! <why> <consequence>", for a file
// whose reader found a value no file of its kind holds.
QString DamagedText(const char* kind, const ValueLineReader& file, const char* consequence) {
    // Each arg() call fills the lowest markers still left, so the calls must keep this order.
    return QStringLiteral("%1 %2 is damaged at line %3! %4 %5")
        .arg(QString::fromLatin1(kind), file.fileName())
        .arg(file.damagedLine())
        .arg(file.damage(), QString::fromLatin1(consequence));
}

} // namespace

QString PrintableExcerpt(const QString& text) {
    QString shown;
    qsizetype count = 0;
    for (const char32_t c : text.toUcs4()) {
        // The test comes before the character is added: 20 characters are shown whole, while 21
        // give the first 20 and "...". Code points are counted, so a surrogate pair is never cut
        // in half.
        if (count++ == kLongestExcerpt) {
            shown += QStringLiteral("...");
            break;
        }
        if (QChar::isPrint(c))
            shown += QString::fromUcs4(&c, 1);
        else
            shown += QLatin1Char('?');
    }
    return shown;
}

QString EndsEarlyText(const char* kind, const QString& name, const char* consequence) {
    return QString::fromLatin1(kind) + QLatin1Char(' ') + name + QStringLiteral(" ends early! ") +
           QString::fromLatin1(consequence);
}

QString StoppedText(const char* kind, const ValueLineReader& file, const char* damagedConsequence,
                    const char* endedConsequence) {
    // Lines are counted from 1, so 0 means that no damage was found.
    if (file.damagedLine() > 0)
        return DamagedText(kind, file, damagedConsequence);
    if (file.ranOut())
        return EndsEarlyText(kind, file.fileName(), endedConsequence);
    return QString();
}

QString StoppedText(const char* kind, const ValueLineReader& file) {
    return StoppedText(kind, file, "Only what it holds whole before that line is kept.",
                       "Only what it holds whole is kept.");
}

QString PointOutOfRangeText(const QString& fileName, const QByteArray& value, int shapes) {
    return QStringLiteral("Point out of range in file %1 (\"%2\"): %3 shape(s) left out!")
        .arg(fileName, PrintableExcerpt(fromUtf8OrCp1252(value)))
        .arg(shapes);
}

QString UntitledNote(const char* what, const char* untitledName) {
    return QStringLiteral("The %1 opens as %2: Save asks for a name, so the file stays as it is.")
        .arg(QString::fromLatin1(what), QString::fromLatin1(untitledName));
}

QString JoinedMessages(QStringList messages) {
    // Empty texts go first, or join() would leave double spaces.
    messages.removeAll(QString());
    return messages.join(QLatin1Char(' '));
}
