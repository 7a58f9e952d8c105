/*
 * Turns the command line into a design name and makes the design page current; the name is only
 * stored here, the design is not loaded.
 */
#include "model/app/start_up.h"

#include "model/app/a_appl.h"
#include "model/views/untitled_names.h"

QString CommandTail(const QStringList& arguments) {
    return arguments.join(' ');
}

bool PrepareStartUp(A_APPL& app, const QString& commandTail) {
    const bool untitled = commandTail.isEmpty();
    app.DesignView.Design.FileName = untitled ? QString(UntitledDesignName) : commandTail;
    app.CurrentTab = TAB_DESIGN;
    app.CurrentPanel = &app.DesignView;
    app.DesignView.Shapes = &app.DesignView.Sketch;
    return untitled;
}
