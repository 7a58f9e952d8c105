/*
 * Switches Qt's own texts between Spanish and English by installing or removing one translator
 * kept between calls.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "texts/text_table.h"

void ApplyQtTranslations(int language) {
    static QTranslator* translator = nullptr;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    // Removed first, so repeated Spanish calls do not stack it.
    QCoreApplication::removeTranslator(translator);
    if (ValidLanguage(language) != LangSpanish)
        return;
    if (translator->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
