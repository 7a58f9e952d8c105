#include "ui/main_form.h"

#include "files/html_report.h"
#include "model/app/a_appl.h"
#include "platform/gif_file.h"
#include "ui/canvas_panel.h"

#include <QFileInfo>

// The design report: a screenshot of the design view and the page around
// it, both in the program directory (or the user's data folder when that
// cannot be written), then shown by the desktop's browser.
void TMainForm::ShowTracklistMenuClick() {
    if (App.CurrentPanel != &App.DesignView) {
        ShowError("Please set current tab panel to 'Design' to use this function!");
        return;
    }
    const QString page = Folders.writePath("diy.html");
    const QString screenshot = QFileInfo(page).path() + "/screen.gif";

    TrackCanvas->Canvas.flush();
    const QImage* shown = TrackCanvas->Canvas.image();
    QString reason;
    const int error =
        shown ? SaveToFileSingle(*shown, screenshot, &reason) : int(GIF_ENCODING_FAILED);
    if (error != GIF_WRITTEN) {
        QString text =
            error == GIF_TOO_MANY_COLOURS
                ? QString("Screenshot has too many colors > 256, reduce colors to save as .GIF")
                : QString("GIF error %1").arg(error);
        if (!reason.isEmpty())
            text += ": " + reason;
        if (Dialogs.ShowMessage)
            Dialogs.ShowMessage(this, text);
        return;
    }
    const QString pageError = WriteHtmlReport(App.DesignView, page);
    if (!pageError.isEmpty()) {
        ShowError(pageError);
        return;
    }
    ShowPage(page);
}
