/*
 * Keeps the recent list in order by shifting names in place.
 */
#include "model/app/recent_files.h"

void PushRecentFile(RecentFiles& files, const QString& name) {
    files[3] = files[2];
    files[2] = files[1];
    files[1] = files[0];
    files[0] = name;
}

QString PromoteRecentFile(RecentFiles& files, int k) {
    if (k < 1 || k > 4)
        return QString();
    const QString chosen = files[k - 1];
    // With A, B, C, D and k = 3, the list becomes C, A, B, D.
    for (int i = k - 1; i > 0; --i)
        files[i] = files[i - 1];
    files[0] = chosen;
    return chosen;
}

QString RecentFileCaption(const RecentFiles& files, int k) {
    return QString("&%1 ").arg(k) + files[k - 1];
}
