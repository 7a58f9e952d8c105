#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

#include "model/closing_random.h"
#include "model/drawing_mouse.h"
#include "model/edit_commands.h"
#include "model/planner_document.h"
#include "paint/circuit_paint.h"
#include "ui/program_dir.h"

class ImageView;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;
class QToolButton;
class QFrame;
class QDialog;
class QPrinter;
class TAboutBox;
class TForm2;
class TForm4;
class TForm10;
class TForm14;
class TForm1;
class TForm3;
class TForm8;
class TForm5;
class TForm6;
class TForm12;
class TForm15;
enum class OwnText;
class TForm7;
class TForm9;
class TForm11;

// The answers of the modal windows the file commands ask. The form fills
// them with its real dialogs; tests put in scripted answers.
struct FormDialogs {
    // The save question: TForm9::Yes, No or Cancel.
    std::function<int()> askSave;
    // The save dialog, proposing a file name; empty when cancelled.
    std::function<QString(const QString& proposed)> chooseSaveFile;
    // The open dialog; empty when cancelled.
    std::function<QString()> chooseOpenFile;
    // The About box.
    std::function<void()> showAbout;
    // Runs a modal dialog (settings, dimensions, lap times, print) and
    // returns its result.
    std::function<int(QDialog&)> execDialog;
    // The open dialog for a template picture; empty when cancelled.
    std::function<QString()> chooseTemplateFile;
    // Whether to write the stock over a stock file that could not be read.
    std::function<bool()> askOverwriteStock;
    // After a random closing: TForm15::Yes for another solution, or No.
    std::function<int()> askAnotherSolution;
};

// The planner's main window: toolbars, menus, the scroll box with the
// drawing and the status bar. It owns the document; every command works on
// it and ends in FormActualize.
class TVeramoForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TVeramoForm(QWidget* parent = nullptr);
    ~TVeramoForm() override;

    // Handlers, named after the control and the event they serve.
    void FormCreate();
    void FormResize();
    void FormActualize();
    // The close query; true when the window may close.
    bool FormCloseQuery();
    void FileNew1Execute();
    void FileOpen1Execute();
    // Save and Save As alike. True when the circuit was written.
    bool FileSave1Execute();
    void FileExit1Execute();
    void HelpAbout1Execute();
    void ToolButton55Click();
    void WorkingArea1Click();
    void CircuitDimensions1Click();
    void ToolButton61Click();
    void Print1Click();
    void ToolButton53Click();

    // Closing and the lane tools.
    void Close1Click();
    void ToolButton54Click(); // equilibrate lanes
    void ToolButton58Click(); // convert
    void ToolButton59Click(); // single racing on or off
    void ToolButton52Click(); // automatic borders
    // The stock and the track list.
    void TracksList1Click();
    void Stock1Click();
    void StockControl1Click();
    void ToolButton51Click();
    // The closing searches' generator: the same seed at every start, its
    // state carried from one search to the next.
    ClosingRandom ClosingGenerator;

    // Piece editing.
    void InsertButtonClick(const std::vector<InsertCall>& calls);
    void CurveButtonMouseDown(const QString& name);
    // A curve button released with `button`; `over` tells whether the
    // pointer is still over it.
    void CurveButtonMouseUp(const QString& name, Qt::MouseButton button, bool over);
    void ToolButton19Click(); // delete
    void ToolButton44Click(); // undo
    void ToolButton36Click(); // orientation
    void ToolButton20Click(); // fix
    void ToolButton39Click(); // outer border
    void ToolButton38Click(); // inner border
    void ToolButton65Click(); // clear inner borders
    void ToolButton64Click(); // clear outer borders
    void ToolButton62Click(); // crash barriers
    void ToolButton63Click(); // clear crash barriers
    void ToolButton33Click(); // terrain of the button's picture
    void TerrainItemClick(int terrain);
    void CopyTrack1Click();
    void CutTrack1Click();
    void PasteTrack1Click();
    void SelectAll1Click();
    void ToolButton42Click(); // show template
    void ToolButton43Click(); // centre

    // The view.
    void ToolButton11Click(); // zoom in
    void ToolButton12Click(); // zoom out
    void ToolButton10Click(); // rotate right
    void ToolButton8Click();  // rotate left
    void ToolButton15Click(); // move up
    void ToolButton14Click(); // move down
    void ToolButton16Click(); // move left
    void ToolButton17Click(); // move right
    void ToolButton57Click(); // fit to window
    void ToolButton18Click(); // grid
    void ToolButton5Click();  // colour code
    void OpenTemplate1Click();
    void ToolButton56Click(); // copy the drawing
    void Reglas1Click();
    void reDrawRuler();
    void ToolButton23Click(); // insert icon
    void IconItemClick(int kind);
    void FormKeyDown(QKeyEvent* event);

    // The pointer, in the drawing's (or the handle's) pixels.
    void Image1MouseDown(Qt::MouseButton button, bool shift, QPoint pixel);
    void Image1MouseMove(QPoint pixel, bool buttonDown);
    void Image1EndDrag();
    void ScrollBox1MouseMove();
    void Image4MouseDown(QPoint pixel);
    void Image4MouseMove(QPoint pixel);
    void Image4MouseUp(QPoint pixel);

    DrawingMouse Mouse;
    int Terrain = 0; // the terrain button's current picture

    // Menu captions and tool hints in the current language.
    void ApplyWindowTexts();
    // Rulers follow the circuit's ShowRulers (the ruler commands fill these).
    void ShowRuler();
    void HideRuler();

    // A menu item or tool button by its name, or null.
    QAction* control(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QLabel* panel(int index) const { return m_panels[index]; }

    FormDialogs dialogs;
    PlannerDocument Document;
    // The program folder the stock file is read from and written to.
    ProgramFolders Folders = veramoFolders();

    // Writes the stock file (asking first when it could not be read at
    // start); a failure is reported. True when it was written.
    bool WriteStockFile();

    // Shows a message of the model in the information window.
    void ShowMessage(const InfoMessage& message);
    // Shows one of the program's own messages in the current language.
    void ShowOwnText(OwnText text);

    TForm7* Form7;
    TForm9* Form9;
    TForm11* Form11;
    TAboutBox* AboutBox;
    TForm2* Form2;
    TForm4* Form4;
    TForm10* Form10;
    TForm14* Form14;
    TForm1* Form1 = nullptr;
    TForm3* Form3 = nullptr;
    TForm8* Form8 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm12* Form12 = nullptr;
    TForm15* Form15 = nullptr;
    std::unique_ptr<QPrinter> Printer;

    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QScrollArea* ScrollBox1;
    ImageView* Image1;
    ImageView* Image2;
    ImageView* Image3;
    QWidget* Image4;
    QFrame* Shape1;

    // No menu of the tool bars: a right click on a curve button inserts the
    // other hand, and no click may hide a tool bar.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildActionList();
    void bindToAction(QAction* control, const QString& actionName);
    void buildMenus();
    void buildToolBars();
    void buildWorkArea();
    void buildStatusBar();
    void buildSettingsCommands();
    void buildLaneCommands();
    void buildStockCommands();
    void refreshStockControl();
    void runClosingSearches(ExcludedCodes excluded, double tolerance, bool useStock, bool random);
    void buildEditMenus(QMenu* file, QMenu* edit);
    void buildToolsMenu(QMenu* tools);
    void buildDropDowns();
    void watchCurveButtons();
    QAction* addTool(QToolBar* bar, const QString& name);
    void finishCommand(const EditResult& result);
    void placeDrawing();
    void showOverlay(const QImage& image);
    void markRulers(QPoint pixel);
    void startIconDrag();
    void setButtonDown(const QString& name, bool down);
    QToolButton* toolButton(const QString& name) const;
    void releaseCurveButtons(const QString& except = QString());
    bool loadTemplatePicture(const QString& path);
    void installDefaultDialogs();
    QAction* addControl(const QString& name, QObject* owner);
    void connectEditCopy();
    void updateEditCopy();

    void drawCircuit();
    void paintMarks(QImage& image) const;
    void placeHandle();
    void recentreEmptyCircuit();
    void applyToolStates();
    bool saveCircuitTo(const QString& path);
    void reportError(const QString& text);

    CircuitPictures m_pictures; // emblem and icons; the template comes from the document
    std::map<QString, QAction*> m_controls;
    std::map<QString, QMenu*> m_menus;
    std::map<QString, QAction*> m_actions; // the action list
    QLabel* m_panels[4] = {};
    QImage m_drawing;       // the drawing as last refreshed, marks included
    QImage m_dragBase;      // the drawing without the icon being dragged
    QImage m_rulers[2];     // horizontal and vertical, without markers
    double m_rulerZoom = 0; // the zoom and drawing size the rulers were drawn for
    QSize m_rulerDrawing;
    std::map<QString, bool> m_down; // buttons shown pressed by a command
    QWidget* m_canvas = nullptr;
    QString m_saveDialogFile;
    QString m_lastFolder;
    bool m_created = false;
    QMetaObject::Connection m_focusWatch;
};
