#pragma once

#include <QImage>
#include <QWidget>

// A picture control that takes the size of its picture, like a self-sizing
// image: the drawing and the rulers of the main window.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
