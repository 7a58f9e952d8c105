#include "files/read_messages.h"

namespace {

// Room for the codes and numbers of an undamaged file.
constexpr qsizetype kLongestExcerpt = 20;

} // namespace

QString PrintableExcerpt(const QString& text) {
    QString shown;
    qsizetype count = 0;
    for (const char32_t c : text.toUcs4()) {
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

QString JoinedMessages(QStringList messages) {
    messages.removeAll(QString());
    return messages.join(QLatin1Char(' '));
}
