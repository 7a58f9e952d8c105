// The shown main window driven as the windowing system drives it: presses
// and releases at points of the window, which Qt routes to the widget under
// them (with the context-menu event a right press brings), keys to the
// focused window, and menu items triggered as a click triggers them.

#include "form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <deque>
#include <functional>
#include <span>

#include "model/closing_codes.h"
#include "model/lanes.h"
#include "ui/close_forms.h"
#include "ui/image_view.h"
#include "ui/print_form.h"
#include "ui/stock_forms.h"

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

    // A click on a widget of any shown window, at that point of its window:
    // in its middle, or for a check box on its box.
    static void clickOn(QWidget* w) {
        QWidget* window = w->window();
        const QPoint local =
            qobject_cast<QCheckBox*>(w) ? QPoint(6, w->height() / 2) : w->rect().center();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, w->mapTo(window, local));
    }

    // Answers the windows that wait for an answer, in turn, as each shows:
    // the next answer runs once the window's own loop has started.
    class Answers : public QObject {
    public:
        Answers() { qApp->installEventFilter(this); }
        void add(std::function<void(QWidget*)> answer) { m_answers.push_back(std::move(answer)); }
        bool allGiven() const { return m_answers.empty(); }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* w = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show && w && w->isWindow() && w->isModal() &&
                !m_answers.empty()) {
                auto answer = std::move(m_answers.front());
                m_answers.pop_front();
                QTimer::singleShot(0, w, [w, answer] {
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
                    answer(w);
                });
            }
            return false;
        }

    private:
        std::deque<std::function<void(QWidget*)>> m_answers;
    };

    // Nine NINCO pieces of an oval that one Standard Curve closes.
    void openOval() {
        TCircuit& c = doc().Circuit;
        for (int type : {0, 3, 3, 3, 3, 0, 3, 3, 3})
            c.AppendPiece(std::uint8_t(type), 0, BrandNinco);
        c.Piece(1).Fixed = 1;
        c.Relayout(0);
        form->FormActualize();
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

// Escape in the Close Circuit dialog puts the piece boxes back as Cancel
// does, and closes nothing.
TEST_F(WindowInputTest, EscapeInTheCloseDialogPutsThePieceBoxesBack) {
    openOval();
    TForm5* dialog = form->Form5;
    Answers answers;
    answers.add([dialog](QWidget* w) {
        clickOn(dialog->CheckBox1);
        clickOn(dialog->CheckBox5);
        EXPECT_FALSE(dialog->CheckBox1->isChecked());
        EXPECT_FALSE(dialog->CheckBox5->isChecked());
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    });
    form->control(QStringLiteral("Close1"))->trigger();
    EXPECT_TRUE(answers.allGiven());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->CheckBox1->isChecked());
    EXPECT_TRUE(dialog->CheckBox5->isChecked());
    EXPECT_EQ(doc().Circuit.Count(), 9);
}

// Stock Control stays on top of everything, so it steps aside for every
// window that waits for an answer and comes back after.
TEST_F(WindowInputTest, StockControlNeverCoversAQuestion) {
    openOval();
    click(centreOf(toolButton("ToolButton51")));
    TForm8* stock = form->Form8;
    ASSERT_TRUE(stock->isVisible());
    std::vector<bool> shownDuring;
    TForm5* close = form->Form5;
    Answers answers;
    answers.add([&](QWidget*) { // Close Circuit: a random search, widest tolerance
        shownDuring.push_back(stock->isVisible());
        clickOn(close->CheckBox9);
        close->TrackBar1->setFocus();
        QTest::keyClick(close->windowHandle(), Qt::Key_End);
        clickOn(close->Button2);
    });
    answers.add([&](QWidget*) { // another solution? No
        shownDuring.push_back(stock->isVisible());
        clickOn(form->Form15->Button1);
    });
    form->control(QStringLiteral("Close1"))->trigger();
    EXPECT_TRUE(answers.allGiven());
    EXPECT_GT(doc().Circuit.Count(), 9);
    EXPECT_EQ(shownDuring, (std::vector<bool>{false, false}));
    EXPECT_TRUE(stock->isVisible());
    clickOn(close->CheckBox9); // the dialog keeps it: leave it as it was
    ASSERT_FALSE(close->CheckBox9->isChecked());
}

// Enter on the question about a stock file that could not be read answers
// No: the file stays as it is.
TEST_F(WindowInputTest, EnterNeverOverwritesTheUnreadStockFile) {
    const QByteArray broken = writeUnreadStock();
    click(centreOf(toolButton("ToolButton51")));
    bool stockShown = true;
    Answers answers;
    answers.add([&](QWidget* w) {
        stockShown = form->Form8->isVisible();
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    });
    EXPECT_FALSE(form->WriteStockFile());
    EXPECT_TRUE(answers.allGiven());
    EXPECT_FALSE(stockShown);
    QFile f(inFolder("Veramo Stock.VMs"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), broken);
    EXPECT_TRUE(doc().StockUnread);
}

// The save question is one window, shown again and again: after an answer
// by a click on No, Enter still answers Yes, so New, Open and Exit never
// drop a circuit that the user meant to keep.
TEST_F(WindowInputTest, EnterAnswersYesToTheSaveQuestionAfterAnEarlierNo) {
    TForm9* question = form->Form9;
    form->dialogs.askSave = [question] { return question->exec(); };
    const char* commands[] = {"FileNewItem", "FileOpenItem", "FileExitItem"};
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        click(centreOf(toolButton("ToolButton24")));
        Answers answers;
        answers.add([question](QWidget*) { clickOn(question->Button2); }); // No
        form->control(QStringLiteral("FileNewItem"))->trigger();
        ASSERT_TRUE(answers.allGiven());
        ASSERT_EQ(doc().Circuit.Count(), 0);

        click(centreOf(toolButton("ToolButton24")));
        const qsizetype asked = proposals.size();
        answers.add([question](QWidget* w) {
            EXPECT_TRUE(question->Button1->isDefault());
            EXPECT_EQ(question->focusWidget(), question->Button1);
            QTest::keyClick(w->windowHandle(), Qt::Key_Return);
        });
        form->control(QLatin1String(command))->trigger();
        ASSERT_TRUE(answers.allGiven());
        // Yes: the save dialog was asked, and was cancelled; the circuit stays.
        EXPECT_EQ(proposals.size(), asked + 1);
        EXPECT_EQ(doc().Circuit.Count(), 1);
        EXPECT_TRUE(form->isVisible());
    }
}

// The Close Circuit dialog too: after Cancel by a click, Enter is OK.
TEST_F(WindowInputTest, EnterIsOkInTheCloseDialogAfterAnEarlierCancel) {
    openOval();
    TForm5* dialog = form->Form5;
    Answers answers;
    answers.add([dialog](QWidget*) { clickOn(dialog->Button1); });
    form->control(QStringLiteral("Close1"))->trigger();
    ASSERT_EQ(doc().Circuit.Count(), 9);
    answers.add([](QWidget* w) { QTest::keyClick(w->windowHandle(), Qt::Key_Return); });
    form->control(QStringLiteral("Close1"))->trigger();
    EXPECT_TRUE(answers.allGiven());
    EXPECT_EQ(doc().Circuit.Count(), 10);
}

// With no printer, the printer only writes files and has no file yet: Print
// asks for one instead of failing, and a printout set up after that is
// written.
TEST_F(WindowInputTest, APrintoutSetUpAfterOneWithoutAFileIsWritten) {
    form->Printer->setOutputFormat(QPrinter::PdfFormat);
    startWithAStraight();
    TForm10* print = form->Form10;
    const QString pdf = inFolder("drawing.pdf");
    Answers answers;
    answers.add([print](QWidget*) { clickOn(print->Button2); }); // OK
    answers.add([](QWidget* w) {                                 // asked for a file: Escape
        EXPECT_TRUE(qobject_cast<QPrintDialog*>(w));
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    });
    click(centreOf(toolButton("ToolButton53")));
    EXPECT_TRUE(answers.allGiven());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    answers.add([print](QWidget*) {
        clickOn(print->Button3); // Setup..., answered below
        clickOn(print->Button2); // then OK
    });
    answers.add([pdf](QWidget* w) { // the file typed in, then Enter
        auto* file = w->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!file || !file->isVisible()) {
            ADD_FAILURE() << "the setup shows no file field";
            static_cast<QDialog*>(w)->reject();
            return;
        }
        file->setCompleter(nullptr); // its pop-up comes and goes with the disk
        clickOn(file);
        QTest::keyClick(w->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(file, pdf);
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    });
    click(centreOf(toolButton("ToolButton53")));
    EXPECT_TRUE(answers.allGiven());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
}

// A corner-handle drag to a far larger work area raises the zoom; the
// rulers are drawn anew at that zoom, as showing them afresh draws them.
TEST_F(WindowInputTest, RulersFollowAZoomRaisedByALargerWorkArea) {
    form->control(QStringLiteral("Reglas1"))->trigger();
    ASSERT_TRUE(form->Image2->isVisible());
    ASSERT_EQ(doc().Circuit.Zoom, 5);
    const QPoint handle = centreOf(form->Image4);
    const QPoint far = handle + QPoint(2000, 2000);
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, handle);
    QTest::mouseMove(form->windowHandle(), far);
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, far);
    ASSERT_EQ(doc().WorkWidth, 12000);
    ASSERT_EQ(doc().Circuit.Zoom, 7);
    const QImage horizontal = form->Image2->image();
    const QImage vertical = form->Image3->image();
    form->control(QStringLiteral("Reglas1"))->trigger();
    form->control(QStringLiteral("Reglas1"))->trigger();
    EXPECT_TRUE(form->Image2->image() == horizontal);
    EXPECT_TRUE(form->Image3->image() == vertical);
}

// With the rulers shown, the scroll area fits the drawing after every
// command that shrinks it: no grey bands beside it and no scroll bars where
// it fits.
TEST_F(WindowInputTest, TheScrollAreaFitsADrawingThatShrinks) {
    QScrollArea* box = form->ScrollBox1;
    // The tool bar's buttons, through their actions: a narrow window may
    // fold them into the tool bar's extension menu.
    auto press = [&](const char* name) { form->control(QLatin1String(name))->trigger(); };
    auto expectFits = [&](const char* after) {
        SCOPED_TRACE(after);
        QCoreApplication::processEvents(); // the scroll bars follow on the next pass
        QRect all = form->Image1->geometry();
        for (const QWidget* ruler : {form->Image2, form->Image3})
            all = all.united(ruler->geometry());
        EXPECT_EQ(box->widget()->size(), QSize(all.right() + 1, all.bottom() + 1));
        const QRect drawing = form->Image1->geometry();
        const QSize view = box->maximumViewportSize();
        if (drawing.right() < view.width()) {
            EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
        }
        if (drawing.bottom() < view.height()) {
            EXPECT_FALSE(box->verticalScrollBar()->isVisible());
        }
    };
    auto zoomInFully = [&] {
        for (int k = 0; k < 20 && doc().Circuit.Zoom > doc().MinZoom; ++k)
            press("ToolButton10"); // Zoom In
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->horizontalScrollBar()->isVisible());
    };
    form->resize(700, 560);
    QTRY_COMPARE(form->size(), QSize(700, 560));
    form->control(QStringLiteral("Reglas1"))->trigger();
    ASSERT_TRUE(form->Image2->isVisible());

    zoomInFully();
    for (int k = 0; k < 4; ++k) {
        press("ToolButton8"); // Zoom Out
        expectFits("Zoom Out");
    }

    zoomInFully();
    press("ToolButton57"); // Fit to Window
    expectFits("Fit to Window");

    for (int k = 0; k < 6; ++k)
        press("ToolButton8"); // Zoom Out
    form->resize(560, 420);
    QTRY_COMPARE(form->size(), QSize(560, 420));
    expectFits("a smaller window");

    // The work area widened at the smallest zoom, then made deeper: the
    // zoom rises and the drawing narrows.
    zoomInFully();
    auto dragHandle = [&](QPoint by) {
        box->ensureWidgetVisible(form->Image4);
        const QPoint handle = centreOf(form->Image4);
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, handle);
        QTest::mouseMove(form->windowHandle(), handle + by);
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, handle + by);
    };
    dragHandle(QPoint(4000, 0));
    ASSERT_EQ(doc().WorkWidth, 12000);
    ASSERT_EQ(doc().Circuit.Zoom, 3);
    dragHandle(QPoint(0, 4000));
    ASSERT_EQ(doc().WorkHeight, 12000);
    ASSERT_GT(doc().Circuit.Zoom, 3);
    expectFits("a corner drag that raised the zoom");
}

// Use Stock limits the closing pieces by the stock of their own brand: an
// SCX circuit whose new circuits start NINCO takes no SCX Standard Curve
// beyond the SCX stock, however many NINCO ones there are.
TEST_F(WindowInputTest, UseStockNeverAppendsMorePiecesOfABrandThanItsStock) {
    TCircuit& c = doc().Circuit;
    for (int type : {0, 3, 3, 3, 3, 0, 3, 3, 3})
        c.AppendPiece(std::uint8_t(type), 0, BrandScx);
    c.Piece(1).Fixed = 1;
    c.Relayout(0);
    c.DefaultBrand = BrandNinco;
    TTrackList& stock = doc().StockList;
    for (int type = 0; type < PieceTypeCount; ++type) {
        stock.Counts[BrandNINCO][type] = 50;
        stock.Counts[BrandSCX][type] = 50;
    }
    stock.Counts[BrandSCX][StandardCurve] = 7; // every one is in the circuit
    form->FormActualize();

    TForm5* dialog = form->Form5;
    Answers answers;
    answers.add([dialog](QWidget*) {
        clickOn(dialog->CheckBox8); // Use Stock
        clickOn(dialog->Button2);
    });
    form->control(QStringLiteral("Close1"))->trigger();
    EXPECT_TRUE(answers.allGiven());
    for (int k = 0; k < StockKindCount; ++k) {
        const std::uint8_t type = StockKindType(k);
        SCOPED_TRACE(int(type));
        EXPECT_LE(CountPieces(c, type, BrandScx), stock.Counts[BrandSCX][type]);
    }
}
