/*
 * Builds the about dialog and opens the maker's addresses. MakerEmail and MakerWeb return strings
 * fixed at compile time, which serve both as the label texts and as the targets. A click on a
 * label runs the action stored in it, and that calls Label4Click or Label5Click, which hand a URL
 * to the desktop.
 */
#include "ui/about_box.h"

#include "ui/product_labels.h"
#include "ui/screen_centre.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The maker's addresses are set by the build (-DPLANDOR_MAKER_EMAIL=...).
#ifndef PLANDOR_MAKER_EMAIL
#define PLANDOR_MAKER_EMAIL "plandor@example.org"
#endif
#ifndef PLANDOR_MAKER_WEB
#define PLANDOR_MAKER_WEB "https://www.example.org/plandor"
#endif

namespace {

// A label that acts as a link: blue, underlined, hand cursor, a click runs
// the given action.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, std::function<void()> onClick)
        : QLabel(text), m_onClick(std::move(onClick)) {
        setStyleSheet("color: blue; text-decoration: underline;");
        setCursor(Qt::PointingHandCursor);
        setAlignment(Qt::AlignCenter);
    }

protected:
    // Acts on the release of the left button; other buttons and an empty action do nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

QString TAboutBox::MakerEmail() {
    return PLANDOR_MAKER_EMAIL;
}
QString TAboutBox::MakerWeb() {
    return PLANDOR_MAKER_WEB;
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About Plandor 2000");
    // Naming the flags one by one leaves out the minimise, maximise and context help buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    AddProductLabels(layout);
    // Created without a parent; addWidget hands the label to the dialog, which deletes it, so the
    // captured this outlives the label's use of it.
    Label4 = new LinkLabel(MakerEmail(), [this] { Label4Click(); });
    Label5 = new LinkLabel(MakerWeb(), [this] { Label5Click(); });
    layout->addWidget(Label4);
    layout->addWidget(Label5);
    Button1 = new QPushButton("OK");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(Button1, 0, Qt::AlignCenter);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Comes after the base class call and on each show, not in the constructor, where the layout
    // has not yet settled the size.
    CentreOnScreen(this);
}

void TAboutBox::Label4Click() {
    QDesktopServices::openUrl(QUrl("mailto:" + MakerEmail()));
}

void TAboutBox::Label5Click() {
    QDesktopServices::openUrl(QUrl(MakerWeb()));
}
