#pragma once

#include "ui/main_dialogs.h"
#include "ui/program_dir.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QPrinter>

#include <memory>

class A_APPL;
class EditController;
enum class EditMode : int;
struct EditResult;
class EditHost;
class L_BRAND;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QScrollBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class SettingsStore;
class TAboutBox;
class TCanvasPanel;
class TDefinePage;
class TInfoPage;
class TNewDesignWizard;
class TNewRoomWizard;
class TAskPenWidthForm;
class TAskTextForm;
class FreehandHost;
class FreehandTools;
class QSlider;
class TTrackPopupForm;

// The program's main window: the four pages (Design, Info, Room, Define),
// menus, toolbars and status bar, and the commands of the Design, Edit
// (undo), Options and Help menus.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(A_APPL& app, MainDialogs dialogs = MainDialogs::Interactive(),
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // Main window creation: library, stock, settings, first track, brand,
    // the command-line design and the last room. False when the program
    // must end (no library).
    bool FormCreate();
    // Writes the settings and toolbar positions (also done on destruction).
    void FormDestroy();
    // Whether the start-up runs the new design wizard: only when it is wanted
    // and no design was named on the command line (also when that design
    // could not be read and was renamed untitled).
    bool StartsWithWizard() const;

    // The window's own housekeeping, used by the commands and the pages.
    void UpdateCaption(const QString& fileName);
    void UpdateRecentFilesMenu();
    void UpdateUnitLabels();
    void SnapToGrid(float& x, float& y) const;
    void ShowCursorPosition(int x, int y);
    // Shows panels 1 and 2 anew for the last pointer position, as soon as a
    // measurement starts or ends; empty when the pointer was last over
    // another page's canvas.
    void RefreshCursorPosition();
    // Status panel 3: the text, or the mode's help again when it is empty.
    void ShowStatusText(const QString& text);
    void ClearCursorPosition();
    void UpdateToolButtons();
    void ShowError(const QString& text);
    // The message of an edit, when it has one.
    void ShowResult(const EditResult& result);
    void FormResize();
    void MainTabChanging();
    void MainTabChange();

    // Shared by the commands.
    void ActivateBrand(L_BRAND* brand);
    void OpenDesign(const QString& name);
    // True when the design is unchanged or the user answered Yes.
    bool AskDesignChanged(const QString& text);
    // The same for the room outline.
    bool AskRoomChanged(const QString& text);

    // Menu commands.
    void NewMenuClick();
    void OpenButtonClick();
    void LastFileMenuClick(int k);
    void ImportTr2MenuClick();
    void SaveButtonClick();
    void SaveAsMenuClick();
    void PageSetupMenuClick();
    void PrintMenuClick();
    void PrintMonochromeMenuClick();
    void UndoButtonClick();
    void RedoButtonClick();
    void MetricMenuClick();
    void FilledMenuClick();
    void RulerMenuClick();
    void OutOfStockMenuClick();
    void ShowPointsMenuClick();
    void ShowPartCodesMenuClick();
    void DesignGridMenuClick();
    void RoomGridMenuClick();
    void DefineGridMenuClick();
    // Shows a page of ours in the desktop's browser, or says where it is.
    void ShowPage(const QString& path);
    void HelpTopicsMenuClick();
    void TutorialMenuClick();
    void AboutMenuClick();
    void ShowTracklistMenuClick();
    void ExitMenuClick();
    void InnerBorderClick();
    void OuterBorderClick();
    bool FormCloseQuery();

    // Calls into the edit modes, the part selector and the Info tab, whose
    // own pages fill them in.
    void SetEditMode(EditMode mode);
    void PaintPartSelector(L_BRAND* brand);
    void FillStockGrid();
    void FillTrackLengthGrid();
    void FillSectionListGrid();
    void RefreshAfterNewDesign(bool withRecentFiles);

    A_APPL& App;
    MainDialogs Dialogs;
    // Where the library, stock table and report are read and written.
    const ProgramFolders Folders = plandorFolders();
    QPrinter Printer;

    QTabWidget* MainTab = nullptr;
    QWidget* DesignTab = nullptr;
    QWidget* InfoTab = nullptr;
    TInfoPage* InfoPage = nullptr;
    QWidget* RoomTab = nullptr;
    QWidget* DefTab = nullptr;
    TDefinePage* DefinePage = nullptr;
    QWidget* TrackPanel = nullptr;
    TCanvasPanel* TrackCanvas = nullptr;
    QWidget* KiesPanel = nullptr;
    TCanvasPanel* PartSelector = nullptr;
    QScrollBar* PartSelectorScrollBar = nullptr;
    TCanvasPanel* RoomCanvas = nullptr;
    TCanvasPanel* DefineCanvas = nullptr;
    QLabel* StatusPanels[4] = {};

    QToolBar* DesignToolbar = nullptr;
    QToolBar* BorderDock = nullptr;
    QCheckBox* BorderSet = nullptr;
    QToolButton* InnerBorder = nullptr;
    QToolButton* OuterBorder = nullptr;

    QAction* NewMenu = nullptr;
    QAction* OpenMenu = nullptr;
    QAction* ImportTr2Menu = nullptr;
    QAction* SaveMenu = nullptr;
    QAction* SaveAsMenu = nullptr;
    QAction* PageSetupMenu = nullptr;
    QAction* PrintMonochromeMenu = nullptr;
    QAction* PrintMenu = nullptr;
    QAction* ShowTracklistMenu = nullptr;
    QAction* LastFileMenus[4] = {};
    QAction* LastFileLineMenu = nullptr;
    QAction* ExitMenu = nullptr;
    QAction* UndoMenu = nullptr;
    QAction* RedoMenu = nullptr;
    QAction* MetricMenu = nullptr;
    QAction* FilledMenu = nullptr;
    QAction* RulerMenu = nullptr;
    QAction* OutOfStockMenu = nullptr;
    QAction* ShowPointsMenu = nullptr;
    QAction* ShowPartCodesMenu = nullptr;
    QAction* DesignGridMenu = nullptr;
    QAction* RoomGridMenu = nullptr;
    QAction* DefineGridMenu = nullptr;
    QMenu* DesignMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* OptionsMenu = nullptr;
    QMenu* HelpMenu = nullptr;

    TNewDesignWizard* NewDesignWizard = nullptr;
    TNewRoomWizard* NewRoomWizard = nullptr;

    // The Room page (room_page.cpp).
    void NewRoomMenuClick();
    void OpenRoomMenuClick();
    void SaveRoomMenuClick();
    void SaveAsRoomMenuClick();
    void RoomZoomBarChange();
    void RoomSelecteerButtonClick();
    void RoomMoverButttonClick();
    void RoomCanvasMouseDown(Qt::MouseButton button, int x, int y);
    void RoomCanvasMouseMove(int x, int y);
    void RoomCanvasMouseUp();
    QToolBar* RoomToolbar = nullptr;
    QSlider* RoomZoomBar = nullptr;
    QMenu* RoomMenu = nullptr;
    // The freehand tools of the three canvases (freehand_page.cpp).
    void FreehandMouseDown(Qt::MouseButton button, int x, int y);
    void FreehandMouseMove(int x, int y);
    void FreehandMouseUp();
    void FreeInsertPolylineClick();
    void FreeInsertPolygonButtonClick();
    void FreeInsertRectangleButtonClick();
    void FreeInsertRectangleFilledButtonClick();
    void FreeInsertTextButtonClick();
    void FreeEditTextButtonClick();
    void FreeColorPickerButtonClick();
    void FreePenWidthButtonClick();
    void FreeMovePointButtonClick();
    void FreeDeleteShapeButtonClick();
    void FreeMeasureDistanceButtonClick();
    TAskTextForm* AskTextForm = nullptr;
    TAskPenWidthForm* AskPenWidthForm = nullptr;
    std::unique_ptr<FreehandHost> FreehandWindow;
    std::unique_ptr<FreehandTools> Freehand;
    QToolButton* FreehandButton = nullptr;
    QMenu* FreehandPopup = nullptr;
    QToolBar* DefineFreehandToolbar = nullptr;
    // The edit-text and delete-shape controls of the three pages.
    QList<QAction*> FreeEditTextActions;
    QList<QAction*> FreeDeleteShapeActions;

    TAboutBox* AboutBox = nullptr;

    // The edit modes of the design canvas and the window's side of them
    // (design_tools.cpp builds their toolbars and menu items).
    std::unique_ptr<EditHost> EditWindow;
    std::unique_ptr<EditController> Edit;
    TTrackPopupForm* TrackPopupForm = nullptr;
    QToolBar* TrackDock = nullptr;
    QCheckBox* OverwriteToggle = nullptr;
    QSlider* ZoomBar = nullptr;
    QAction* SelecteerButton = nullptr;
    QAction* MoverButtton = nullptr;
    QAction* InsertTrackButton = nullptr;
    QAction* RotateTrackButton = nullptr;
    QAction* CopyTrackButton = nullptr;
    QAction* SplitTrackButton = nullptr;
    QAction* JoinTrackButton = nullptr;
    QAction* MirrorButton = nullptr;
    QAction* RaiseTrackButton = nullptr;
    QAction* LowerTrackButton = nullptr;
    QAction* DeleteSectionButton = nullptr;
    QAction* DeleteTrackButton = nullptr;
    QAction* InsertTrackMenu = nullptr;
    QAction* DeleteSectionMenu = nullptr;
    QAction* DeleteTrackMenu = nullptr;
    QAction* ToggleOverwriteMenu = nullptr;
    void ZoomBarChange();
    // The design view's zoom at a zoom bar position.
    static float DesignZoomOf(int position);
    void ToggleOverwriteMenuClick();
    // The track buttons follow the design view's track selection.
    void UpdateTrackButtons();
    // The design page's tools (track and border tool bars, the freehand
    // button) are shown, and the track keys and Undo act, only while the
    // Design page is.
    void ShowDesignTools();
    void UpdateUndoButtons();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildToolbars();
    void buildPages();
    void buildStatusBar();
    void buildRoomPage();
    void buildFreehandTools();
    void addFreehandButtons(QToolBar* bar, const char* prefix);
    bool askRoomName();
    void saveRoom();
    void buildEditTools();
    void wireTrackCanvas();
    // Has the design view drawn at its present place once the events
    // queued now are handled; requests before that add nothing.
    void requestDesignRedraw();
    void runDesignRedraw();
    void wirePartSelector();
    void setUpCanvas(TCanvasPanel* canvas, int panelIndex);
    void setDefaults();
    QString loadLibrary();
    void setCheckMarks();
    void toggleDesignSwitch(QAction* item, bool& field);
    void borderClick(unsigned char bit);
    bool askSaveName();
    void endFreehandDrawing();
    void saveDesign();
    int windowStateValue() const;
    bool designShown() const;
    // A handler that acts only while the Design page is shown.
    template <typename Handler> auto designOnly(Handler handler) {
        return [this, handler] {
            if (designShown())
                handler();
        };
    }

    std::unique_ptr<SettingsStore> m_settings;
    bool m_created = false;
    bool m_designRedrawPending = false;
    int m_zoomWheel = 0; // wheel angle towards the next zoom step
    bool m_startedUntitled = false;
    bool m_destroyed = false;
    bool m_closeAgreed = false;
    // Where the pointer was last seen, and over which view.
    QPoint m_pointer;
    const void* m_pointerView = nullptr;
};
