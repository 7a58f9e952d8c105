// The shown main window driven as the windowing system drives it: presses
// and releases at points of the window, which Qt routes to the widget under
// them (with the context-menu event a right press brings), keys to the
// focused window, and menu items triggered as a click triggers them.

#include "form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <span>

#include "ui/image_view.h"

class WindowInputTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->FormActualize();
    }

    // A point of a widget in the main window's coordinates.
    QPoint at(const QWidget* w, QPoint local) const { return w->mapTo(form.get(), local); }
    QPoint centreOf(const QWidget* w) const { return at(w, w->rect().center()); }

    // A press and a release at a point of the window. A menu that pops up
    // takes the release, as it does on the screen; then it is noted and
    // closed (also when it runs a loop of its own).
    void click(QPoint point, Qt::MouseButton which = Qt::LeftButton,
               Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTimer::singleShot(0, [this] { closePopup(); });
        QTest::mousePress(form->windowHandle(), which, keys, point);
        QTest::mouseRelease(form->windowHandle(), which, keys, point);
        closePopup();
    }
    void closePopup() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++popups;
            popup->close();
        }
    }

    void clickDrawing(QPoint pixel, Qt::MouseButton which = Qt::LeftButton) {
        click(at(form->Image1, pixel), which);
    }

    // A straight laid by its button and selected by a click, as a user starts.
    void startWithAStraight() {
        click(centreOf(toolButton("ToolButton24")));
        ASSERT_EQ(doc().Circuit.Count(), 1);
        clickDrawing(pixelOf(doc().Circuit, 1));
        ASSERT_EQ(doc().Circuit.SelFirst, 1);
    }

    int popups = 0;
};

TEST_F(WindowInputTest, CurveButtonsTurnByTheMouseButtonReleasedOverThem) {
    startWithAStraight();
    for (const char* name :
         {"ToolButton29", "ToolButton30", "ToolButton31", "ToolButton32", "ToolButton46"}) {
        SCOPED_TRACE(name);
        QToolButton* curve = toolButton(name);
        ASSERT_TRUE(curve && curve->isVisible());
        if (!curve->isEnabled())
            continue; // the curved chicane needs a pair of SCX chicanes
        const int before = doc().Circuit.Count();
        click(centreOf(curve), Qt::RightButton);
        ASSERT_EQ(doc().Circuit.Count(), before + 1);
        EXPECT_EQ(doc().Circuit.LastPiece().Mirror, 0);
        click(centreOf(curve), Qt::LeftButton);
        ASSERT_EQ(doc().Circuit.Count(), before + 2);
        EXPECT_EQ(doc().Circuit.LastPiece().Mirror, 1);
        EXPECT_FALSE(curve->isDown());
    }
    EXPECT_EQ(popups, 0);
}

// A right click anywhere on the tool bars opens no menu, so neither bar can
// be hidden by accident.
TEST_F(WindowInputTest, NoRightClickOnTheToolBarsOpensAMenu) {
    for (QToolBar* bar : {form->ToolBar1, form->ToolBar2}) {
        for (QAction* a : bar->actions()) {
            QWidget* w = bar->widgetForAction(a);
            if (w && w->isVisible())
                click(centreOf(w), Qt::RightButton);
        }
        // The bar's own space past its last button.
        click(at(bar, QPoint(bar->width() - 3, bar->height() / 2)), Qt::RightButton);
        EXPECT_TRUE(bar->isVisible());
    }
    click(at(form->menuBar(), QPoint(form->menuBar()->width() - 3, 3)), Qt::RightButton);
    EXPECT_EQ(popups, 0);
}

// An item of a pop-up menu: its caption in each language and the value
// that caption promises.
struct MenuItem {
    const char* spanish;
    const char* english;
    int value;
};

// Runs `use` on each item of a pop-up menu in each language, after checking
// that the menu lists the items in this order with these captions.
template <class Use>
void forEachItem(TVeramoForm& form, const char* menu, std::span<const MenuItem> items, Use use) {
    for (int language : {LangSpanish, LangEnglish}) {
        form.Document.Language = language;
        form.ApplyWindowTexts();
        const QList<QAction*> actions = form.menu(QLatin1String(menu))->actions();
        ASSERT_EQ(actions.size(), qsizetype(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            const char* caption = language == LangSpanish ? items[i].spanish : items[i].english;
            SCOPED_TRACE(caption);
            EXPECT_EQ(actions[qsizetype(i)]->text(), QString::fromUtf8(caption));
            actions[qsizetype(i)]->trigger();
            use(items[i].value);
        }
    }
}

// Every item of the terrain menu gives the terrain its caption names.
TEST_F(WindowInputTest, TerrainItemsGiveTheTerrainTheyName) {
    const MenuItem items[] = {{"Asfalto", "Asphalt", 0},
                              {"Nieve", "Snow", 2},
                              {"Tierra", "Sand", 1},
                              {"Agua", "Water", 3}};
    startWithAStraight();
    forEachItem(*form, "PopupMenu2", items,
                [&](int terrain) { EXPECT_EQ(doc().Circuit.Piece(1).Terrain, terrain); });

    // With nothing selected an item sets the button's terrain, which the
    // button then gives.
    clickDrawing(QPoint(2, 2));
    ASSERT_EQ(doc().Circuit.SelFirst, 0);
    form->control(QStringLiteral("N21"))->trigger(); // Snow
    clickDrawing(pixelOf(doc().Circuit, 1));
    // The button shows after the chord; its face, not its arrow, is clicked.
    QTest::keyClick(form->windowHandle(), Qt::Key_2, Qt::ControlModifier);
    QToolButton* terrain = toolButton("ToolButton33");
    ASSERT_TRUE(terrain && terrain->isVisible());
    click(at(terrain, QPoint(4, terrain->height() / 2)));
    EXPECT_EQ(doc().Circuit.Piece(1).Terrain, 2);
}

// Every item of the icon menu places the icon its caption names at the next
// click on the drawing.
TEST_F(WindowInputTest, IconItemsPlaceTheIconTheyName) {
    const MenuItem items[] = {{"Mando", "Controller", 3},
                              {"Cuenta Vueltas", "Lap Counter", 1},
                              {"Salida", "Start", 2},
                              {"Ayudante", "Assistant", 4},
                              {"Alimentador", "Power Source", 5}};
    int placed = 0;
    forEachItem(*form, "PopupMenu1", items, [&](int kind) {
        clickDrawing(QPoint(40 + 50 * (placed % 5), 60 + 60 * (placed / 5)));
        EXPECT_EQ(doc().Circuit.Icons[size_t(placed++)].Kind, kind);
        // The next click selects rather than places again.
        clickDrawing(QPoint(590, 390));
        EXPECT_EQ(doc().Circuit.Icons[size_t(placed)].Kind, 0);
    });
    EXPECT_EQ(placed, 10);
}
