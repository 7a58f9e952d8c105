/*
 * Pins down the order of the tools on both bars, which of them are hidden, and the menu through
 * which hidden commands stay reachable. The expected orders are kept as strings of object names
 * and compared with names collected from the live window. Tests change the circuit directly and
 * then call FormActualize, so that the actions catch up before they are checked or triggered.
 */
#include "form_fixture.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>

#include "ui/close_forms.h"
#include "ui/convert_form.h"
#include "ui/lap_times_form.h"
#include "ui/stock_forms.h"

namespace {

// The named tools of a bar, left to right (the named separator included).
QStringList namesOn(const QToolBar* bar) {
    QStringList names;
    for (const QAction* a : bar->actions())
        if (!a->objectName().isEmpty())
            names << a->objectName();
    return names;
}

// Names are parted by exactly one space, so each piece of the strings below must end in a space
// where another follows, or two names fuse into one.
QStringList split(const char* names) {
    return QString::fromLatin1(names).split(u' ');
}

const char* const kToolBar1 =
    "ToolButton9 ToolButton1 ToolButton2 ToolButton53 ToolButton56 ToolButton55 ToolButton49 "
    "ToolButton47 ToolButton4 ToolButton50 ToolButton51 ToolButton6 ToolButton54 ToolButton58 "
    "ToolButton61 ToolButton23 ToolButton8 ToolButton10 ToolButton57 ToolButton18 ToolButton11 "
    "ToolButton12 ToolButton14 ToolButton15 ToolButton16 ToolButton17 ToolButton43 ToolButton5 "
    "ToolButton42";
const char* const kToolBar2 =
    "ToolButton44 ToolButton20 ToolButton19 ToolButton22 ToolButton21 ToolButton24 ToolButton25 "
    "ToolButton26 ToolButton27 ToolButton28 ToolButton45 ToolButton29 ToolButton30 ToolButton31 "
    "ToolButton32 ToolButton46 ToolButton34 ToolButton59 ToolButton33 ToolButton36 ToolButton38 "
    "ToolButton39 ToolButton62 ToolButton65 ToolButton64 ToolButton63 ToolButton52 ToolButton40 "
    "ToolButton60";
// Listed in the order hiddenOn collects them: first bar, then second, left to right. The first
// four names are on the first bar.
const char* const kHidden = "ToolButton50 ToolButton6 ToolButton58 ToolButton61 ToolButton33 "
                            "ToolButton52 ToolButton40 ToolButton60";

// Unlike namesOn, this keeps actions without a name: a hidden one would add an empty string and
// fail the comparison.
QStringList hiddenOn(const TVeramoForm& form) {
    QStringList hidden;
    for (const QToolBar* bar : {form.ToolBar1, form.ToolBar2})
        for (const QAction* a : bar->actions())
            if (!a->isVisible())
                hidden << a->objectName();
    return hidden;
}

} // namespace

TEST_F(FormTest, ToolBarsHoldEveryToolInOrderAndHideTheUnreachedOnes) {
    EXPECT_EQ(namesOn(form->ToolBar1), split(kToolBar1));
    EXPECT_EQ(namesOn(form->ToolBar2), split(kToolBar2));
    EXPECT_EQ(hiddenOn(*form), split(kHidden));
    EXPECT_FALSE(form->control(QStringLiteral("ToolButton6"))->isEnabled());
    EXPECT_FALSE(form->control(QStringLiteral("ToolButton61"))->isEnabled());

    // A refresh with pieces enables Close, but its button stays hidden; the
    // chord shows the terrain button and nothing else.
    doc().Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    doc().Circuit.Relayout(0);
    form->FormActualize();
    EXPECT_TRUE(form->control(QStringLiteral("Close1"))->isEnabled());
    EXPECT_EQ(hiddenOn(*form), split(kHidden));
    // The key event is handed straight to the handler, so the test needs neither a shown window
    // nor keyboard focus.
    QKeyEvent chord(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier);
    form->FormKeyDown(&chord);
    QStringList revealed = split(kHidden);
    revealed.removeOne(QStringLiteral("ToolButton33"));
    EXPECT_EQ(hiddenOn(*form), revealed);
    // It has no hint, so it shows no tip; its neighbour shows its own.
    EXPECT_EQ(toolButton("ToolButton33")->toolTip(), QString());
    EXPECT_EQ(toolButton("ToolButton36")->toolTip(), QStringLiteral("Orientation"));
}

TEST_F(FormTest, ToolsMenuReachesTheCommandsOfTheHiddenButtons) {
    QStringList names;
    for (const QAction* a : form->menu(QStringLiteral("Tracks1"))->actions())
        names << a->objectName();
    EXPECT_EQ(names, split("WorkingArea1 TracksList1 CircuitDimensions1 Stock1 StockControl1 "
                           "Close1 Equilibrate1 Convert1 Notes1 TiemposEstimados1 Reglas1"));

    TCircuit& c = doc().Circuit;
    for (int i = 0; i < 3; ++i)
        c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    // Brings the actions up to date with the three curves. Close1 in particular is enabled by a
    // refresh with pieces, and triggering a disabled action does nothing.
    form->FormActualize();
    // Each item opens its dialog, which is answered with Cancel.
    QDialog* shown = nullptr;
    form->dialogs.execDialog = [&](QDialog& d) {
        shown = &d;
        return 2;
    };
    const std::pair<const char*, QDialog*> items[] = {
        {"Stock1", form->Form1},
        {"Close1", form->Form5},
        {"Convert1", form->Form12},
        {"TiemposEstimados1", form->Form14},
    };
    for (auto [name, dialog] : items) {
        SCOPED_TRACE(name);
        // Cleared each time, so that a command which opens nothing cannot pass on the dialog of
        // the one before.
        shown = nullptr;
        form->control(QLatin1String(name))->trigger();
        EXPECT_EQ(shown, dialog);
    }
    // Equilibrate Lanes runs at once and can be undone.
    EXPECT_EQ(doc().UndoCircuit.Count(), 3); // the convert command took its copy
    // The copy left by the convert command also holds 3 pieces. Emptying it first means that the 3
    // found afterwards can only come from Equilibrate1.
    doc().UndoCircuit = TCircuit(0, 0);
    form->control(QStringLiteral("Equilibrate1"))->trigger();
    EXPECT_EQ(doc().UndoCircuit.Count(), 3);
}
