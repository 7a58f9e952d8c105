/*
 * Measures bar captions and shortens them with an ellipsis so that together they fit a given
 * width.
 */
#include "ui/main/caption_fit.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>

// Goes from narrowest to widest, granting full widths until an equal share is too small: 10, 50,
// 60 in 100 leaves 90 for two, so 45.
int captionCap(std::vector<int> widths, int available) {
    std::sort(widths.begin(), widths.end());
    int left = std::max(available, 0);
    const int count = int(widths.size());
    for (int i = 0; i < count; ++i) {
        const int sharing = count - i;
        if (qint64(widths[i]) * sharing > left)
            return left / sharing;
        left -= widths[i];
    }
    return INT_MAX;
}

int captionWidth(const QString& text, const QFontMetrics& metrics) {
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

QString elideCaption(const QString& text, const QFontMetrics& metrics, int maxWidth) {
    if (captionWidth(text, metrics) <= maxWidth)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, std::max(maxWidth, 0), Qt::TextShowMnemonic);
}
