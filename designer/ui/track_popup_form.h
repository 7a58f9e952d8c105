#pragma once

#include <QWidget>

class QLineEdit;

// "Info": the two lane lengths of the track under the pointer, shown beside
// the pointer while the right button is held on the design canvas.
class TTrackPopupForm : public QWidget {
    Q_OBJECT
public:
    explicit TTrackPopupForm(QWidget* parent = nullptr);

    QLineEdit* Travel1 = nullptr;
    QLineEdit* Travel2 = nullptr;

    // Left and top one pixel beyond the screen pointer.
    void FollowPointer();
};
