/*
 * Joins without spaces: the parts a and b give a,b.
 */
#include "settings_text.h"

#include <QStringList>

QString settingsText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}
