#include "ui/main_form.h"

#include "files/design/design_file.h"
#include "files/library_file.h"
#include "model/app/a_appl.h"
#include "model/app/registry_settings.h"
#include "model/app/settings_store.h"
#include "model/app/window_texts.h"
#include "model/edit/edit_controller.h"
#include "model/edit/edit_mode.h"
#include "model/edit/freehand_tools.h"
#include "model/views/untitled_names.h"
#include "ui/about_box.h"
#include "ui/canvas_panel.h"
#include "ui/cursors.h"
#include "ui/define_page.h"
#include "ui/info_page.h"
#include "ui/main_edit_host.h"
#include "ui/new_design_wizard.h"
#include "ui/program_dir.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The part view keeps the size it was made with.
constexpr int kDefineCanvasWidth = 420;
constexpr int kDefineCanvasHeight = 420;
} // namespace

TMainForm::TMainForm(A_APPL& app, MainDialogs dialogs, QWidget* parent)
    : QMainWindow(parent), App(app), Dialogs(std::move(dialogs)),
      Printer(QPrinter::HighResolution) {
    setObjectName("MainForm");
    setWindowTitle("Plandor 2000");
    resize(1024, 720);
    buildMenus();
    buildToolbars();
    buildPages();
    buildStatusBar();
    buildEditTools();
    NewDesignWizard = new TNewDesignWizard(this);
    AboutBox = new TAboutBox(this);
    RegisterScreenCursors();
}

TMainForm::~TMainForm() {
    FormDestroy();
    // The application object outlives the window: leave it nothing that
    // points into the window.
    App.DesignView.OnUndoStateChanged = nullptr;
    for (P_PANEL* view :
         {static_cast<P_PANEL*>(&App.DesignView), static_cast<P_PANEL*>(&App.RoomView),
          static_cast<P_PANEL*>(&App.DefineView)}) {
        view->Control = nullptr;
        view->Canvas = nullptr;
        view->Render.Canvas = nullptr;
    }
}

void TMainForm::buildStatusBar() {
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel;
        StatusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanels[i]->setMinimumWidth(i == 3 ? 300 : 140);
        statusBar()->addWidget(StatusPanels[i], i == 3 ? 1 : 0);
    }
}

void TMainForm::setUpCanvas(TCanvasPanel* canvas, int panelIndex) {
    canvas->OnPaint = [this, panelIndex](TCanvasPanel* sender) {
        P_PANEL* views[3] = {&App.DesignView, &App.RoomView, &App.DefineView};
        P_PANEL* view = views[panelIndex];
        // The design and room views follow their control's size.
        if (panelIndex != 2)
            view->SetClientSize(sender->width(), sender->height());
        if (!m_created || App.CurrentPanel != view)
            return;
        if (panelIndex == 0)
            Edit->TrackCanvasPaint();
        else
            App.RedrawActivePanel();
    };
    canvas->OnMouseMove = [this](QMouseEvent* e) {
        if (!m_created)
            return;
        const QPoint p = e->position().toPoint();
        ShowCursorPosition(p.x(), p.y());
    };
}

void TMainForm::buildPages() {
    MainTab = new QTabWidget;
    MainTab->setObjectName("MainTab");
    MainTab->setTabPosition(QTabWidget::West);

    DesignTab = new QWidget;
    auto* designLayout = new QHBoxLayout(DesignTab);
    designLayout->setContentsMargins(0, 0, 0, 0);
    designLayout->setSpacing(2);
    TrackPanel = new QWidget;
    auto* trackLayout = new QVBoxLayout(TrackPanel);
    trackLayout->setContentsMargins(0, 0, 0, 0);
    TrackCanvas = new TCanvasPanel;
    TrackCanvas->setObjectName("TrackCanvas");
    trackLayout->addWidget(TrackCanvas);
    KiesPanel = new QWidget;
    KiesPanel->setObjectName("KiesPanel");
    KiesPanel->setFixedWidth(150);
    auto* kiesLayout = new QHBoxLayout(KiesPanel);
    kiesLayout->setContentsMargins(0, 0, 0, 0);
    kiesLayout->setSpacing(0);
    PartSelector = new TCanvasPanel;
    PartSelector->setObjectName("PartSelector");
    PartSelectorScrollBar = new QScrollBar(Qt::Vertical);
    kiesLayout->addWidget(PartSelector);
    kiesLayout->addWidget(PartSelectorScrollBar);
    designLayout->addWidget(TrackPanel, 1);
    designLayout->addWidget(KiesPanel);

    InfoPage = new TInfoPage(App, Folders);
    InfoTab = InfoPage;
    RoomTab = new QWidget;
    auto* roomLayout = new QVBoxLayout(RoomTab);
    roomLayout->setContentsMargins(0, 0, 0, 0);
    RoomCanvas = new TCanvasPanel;
    RoomCanvas->setObjectName("RoomCanvas");
    roomLayout->addWidget(RoomCanvas);
    // The part view (its freehand tools go beside it) above the parts grid,
    // the part editor's fields to the right: all in sight at the window's
    // default size.
    DefTab = new QWidget;
    auto* defLayout = new QHBoxLayout(DefTab);
    auto* partColumn = new QVBoxLayout;
    auto* partView = new QWidget;
    auto* partViewRow = new QHBoxLayout(partView);
    partViewRow->setContentsMargins(0, 0, 0, 0);
    DefineCanvas = new TCanvasPanel;
    DefineCanvas->setObjectName("DefineCanvas");
    DefineCanvas->setFixedSize(kDefineCanvasWidth, kDefineCanvasHeight);
    partViewRow->addWidget(DefineCanvas, 0, Qt::AlignLeft | Qt::AlignTop);
    partColumn->addWidget(partView);
    DefinePage = new TDefinePage(*this);
    partColumn->addWidget(DefinePage->PartsBox, 1);
    defLayout->addLayout(partColumn);
    defLayout->addWidget(DefinePage, 1);

    MainTab->addTab(DesignTab, "Design");
    MainTab->addTab(InfoTab, "Info ");
    MainTab->addTab(RoomTab, "Room");
    MainTab->addTab(DefTab, "Define");
    setCentralWidget(MainTab);

    setUpCanvas(TrackCanvas, 0);
    setUpCanvas(RoomCanvas, 1);
    setUpCanvas(DefineCanvas, 2);
    connect(MainTab, &QTabWidget::currentChanged, this, [this] { MainTabChange(); });
    buildRoomPage();
    buildFreehandTools();
}

// Creation of the main window. The library comes first: the settings name a
// brand in it, and the design and the room opened last need both.
bool TMainForm::FormCreate() {
    m_startedUntitled = App.DesignView.Design.FileName == UntitledDesignName;
    setDefaults();
    const QString libraryError = loadLibrary();
    if (App.Library.BrandCount == 0) {
        // The reader's own message says why, when it has one.
        ShowError("Cannot load track definition file '" + Folders.readPath("Plandor.df3") + "' ! " +
                  (libraryError.isEmpty() ? QString() : "\n\n" + libraryError) +
                  "\n\nEXIT PLANDOR!");
        return false;
    }

    m_settings = std::make_unique<SettingsStore>(plandorSettingsFile());
    if (!m_settings->refusal().isEmpty())
        ShowError(m_settings->refusal() +
                  "\nThe default settings are used, and the file is left as it is.");
    RememberedSettings remembered;
    if (ReadRegistrySettings(App, *m_settings, remembered)) {
        if (remembered.WindowState == 1)
            setWindowState(Qt::WindowMinimized);
        else if (remembered.WindowState == 2)
            setWindowState(Qt::WindowMaximized);
        restoreState(m_settings->readToolbars("MainWindow"));
    }
    ShowDesignTools();
    setCheckMarks();
    UpdateRecentFilesMenu();
    UpdateUnitLabels();

    C_DEFINE& define = App.DefineView;
    define.CurrentBrand = &App.Library.Brands[0];
    define.CurrentPart =
        define.CurrentBrand->PartCount > 0 ? &define.CurrentBrand->Parts[0] : nullptr;
    DefinePage->FillAll();

    C_PLANDOR& view = App.DesignView;
    view.SelectedTrack = view.Design.NewTrack();
    view.SelectFirst = view.SelectLast = 0;
    InfoPage->ShowGridSpacings();

    ActivateBrand(&App.Library.Brands[0]);
    if (!remembered.Brand.isEmpty())
        if (L_BRAND* brand = App.Library.FindBrand(remembered.Brand))
            ActivateBrand(brand);

    define.DefinitionsChanged = false;
    view.ClearChanged();
    m_created = true;
    if (view.Design.FileName != UntitledDesignName)
        OpenDesign(view.Design.FileName);
    else
        UpdateCaption(UntitledDesignName);
    view.ClearChanged();
    SetEditMode(EditMode::emSelect);
    view.ResetUndo();
    // The first track is selected: its tools are ready.
    UpdateToolButtons();

    if (!remembered.Room.isEmpty() && remembered.Room != UntitledRoomName) {
        const QString roomError = LoadRoom(App.RoomView, remembered.Room);
        if (!roomError.isEmpty())
            ShowError(roomError);
    }
    FormResize();
    App.RedrawActivePanel();
    return true;
}

bool TMainForm::StartsWithWizard() const {
    return m_created && m_startedUntitled && App.WizardStartup;
}

void TMainForm::setDefaults() {
    C_PLANDOR& view = App.DesignView;
    view.Init();
    view.Control = TrackCanvas;
    view.Canvas = &TrackCanvas->Canvas;
    view.Colour = clBlack;
    view.Ruler = view.Grid = view.ShowPoints = true;
    view.ShowPartCodes = false;
    view.OutOfStock = true;
    view.Zoom = 2.075f;
    view.Render.Filled = true;
    view.Render.Colour = clBlack;
    view.Render.HighlightColour = clBlue;
    App.LastFiles = RecentFiles{};
    view.OnUndoStateChanged = [this](bool, bool) { UpdateUndoButtons(); };
    UpdateUndoButtons();

    C_ROOM& room = App.RoomView;
    room.Control = RoomCanvas;
    room.Canvas = &RoomCanvas->Canvas;
    room.Zoom = 2.075f;
    room.Colour = clBlack;
    room.Ruler = room.Grid = true;
    room.Render.HighlightColour = clBlue;

    C_DEFINE& define = App.DefineView;
    define.Control = DefineCanvas;
    define.Canvas = &DefineCanvas->Canvas;
    define.SetClientSize(kDefineCanvasWidth, kDefineCanvasHeight);
    define.Colour = clBlack;
    define.Zoom = 7.5f;
    define.Ruler = define.Grid = true;
    define.GridX = define.GridY = 1.0f;
    define.Render.HighlightColour = clBlue;
}

// The library and the stock table come from the user's data folder when
// there is a copy there, else from the program directory. A library without
// brands gives its reader's message back, unshown.
QString TMainForm::loadLibrary() {
    const QString libraryDir = QFileInfo(Folders.readPath("Plandor.df3")).path();
    const QString stockDir = QFileInfo(Folders.readPath("Stock.df3")).path();
    const QString libraryError = LoadDefinitions(App.Library, libraryDir);
    const QString stockError = LoadStock(App.Library, stockDir);
    if (App.Library.BrandCount == 0)
        return libraryError;
    if (!libraryError.isEmpty())
        ShowError(libraryError);
    if (!stockError.isEmpty())
        ShowError(stockError);
    return QString();
}

void TMainForm::setCheckMarks() {
    const C_PLANDOR& view = App.DesignView;
    FilledMenu->setChecked(view.Filled);
    RulerMenu->setChecked(view.Ruler);
    ShowPointsMenu->setChecked(view.ShowPoints);
    ShowPartCodesMenu->setChecked(view.ShowPartCodes);
    OutOfStockMenu->setChecked(view.OutOfStock);
    DesignGridMenu->setChecked(view.Grid);
    RoomGridMenu->setChecked(App.RoomView.Grid);
    DefineGridMenu->setChecked(App.DefineView.Grid);
    PrintMonochromeMenu->setChecked(App.PrintMono);
    MetricMenu->setChecked(App.Metric);
}

int TMainForm::windowStateValue() const {
    if (windowState() & Qt::WindowMinimized)
        return 1;
    if (windowState() & Qt::WindowMaximized)
        return 2;
    return 0;
}

void TMainForm::FormDestroy() {
    if (!m_created || m_destroyed || !m_settings)
        return;
    m_destroyed = true;
    // A file that was left unread stays as it is: the user was told so.
    if (!m_settings->refusal().isEmpty())
        return;
    m_settings->writeToolbars("MainWindow", saveState());
    WriteRegistrySettings(App, *m_settings, windowStateValue());
    if (const QString reason = m_settings->sync(); !reason.isEmpty())
        ShowError("Cannot write settings file " + m_settings->fileName() + ": " + reason + " !");
}

void TMainForm::UpdateCaption(const QString& fileName) {
    App.DesignView.Design.FileName = fileName;
    const L_BRAND* brand = App.DesignView.Design.ActiveBrand;
    setWindowTitle(DesignCaption(fileName, brand ? brand->Code : QString()));
}

void TMainForm::UpdateRecentFilesMenu() {
    bool any = false;
    for (int k = 1; k <= 4; ++k) {
        LastFileMenus[k - 1]->setText(RecentFileCaption(App.LastFiles, k));
        const bool visible = !App.LastFiles[k - 1].isEmpty();
        LastFileMenus[k - 1]->setVisible(visible);
        any = any || visible;
    }
    LastFileLineMenu->setVisible(any);
}

void TMainForm::SnapToGrid(float& x, float& y) const {
    const P_PANEL* view = App.CurrentPanel;
    if (!view)
        return;
    SnapPointToGrid(x, y, view->Grid, view->GridX, view->GridY, App.Metric);
}

void TMainForm::ShowCursorPosition(int x, int y) {
    const P_PANEL* view = App.CurrentPanel;
    if (!view || view->Zoom == 0)
        return;
    m_pointer = QPoint(x, y);
    m_pointerView = view;
    double dx = 0;
    double dy = 0;
    const EditState& edit = Edit->State;
    if (edit.MeasureActive) {
        dx = (x - edit.MeasureStart.x()) / double(view->Zoom);
        dy = (y - edit.MeasureStart.y()) / double(view->Zoom);
    } else {
        dx = view->WorldX(x);
        dy = view->WorldY(y);
    }
    StatusPanels[1]->setText(CursorPositionText(dx, dy, App.Metric));
    StatusPanels[2]->setText(edit.MeasureActive ? MeasuredDistanceText(dx, dy, App.Metric)
                                                : QString());
}

void TMainForm::RefreshCursorPosition() {
    if (m_pointerView && m_pointerView == App.CurrentPanel)
        ShowCursorPosition(m_pointer.x(), m_pointer.y());
    else
        ClearCursorPosition();
}

void TMainForm::ShowStatusText(const QString& text) {
    StatusPanels[3]->setText(text.isEmpty() ? ModeInfoOf(App.EditMode).Help : text);
}

void TMainForm::ClearCursorPosition() {
    m_pointerView = nullptr;
    StatusPanels[1]->clear();
    StatusPanels[2]->clear();
}

void TMainForm::UpdateToolButtons() {
    // Delete with any selected shape, change text only with a text shape.
    const F_SHAPE* shape = App.CurrentPanel ? App.CurrentPanel->SelectedShape : nullptr;
    for (QAction* a : FreeDeleteShapeActions)
        a->setEnabled(shape != nullptr);
    for (QAction* a : FreeEditTextActions)
        a->setEnabled(shape && shape->Type == SHAPE_TEXT);
    UpdateTrackButtons();
}

void TMainForm::ShowError(const QString& text) {
    if (Dialogs.ShowError)
        Dialogs.ShowError(this, text);
}

void TMainForm::ShowResult(const EditResult& result) {
    if (!result.Message.isEmpty())
        ShowError(result.Message);
}

void TMainForm::FormResize() {
    App.DesignView.SetClientSize(TrackCanvas->width(), TrackCanvas->height());
    App.RoomView.SetClientSize(RoomCanvas->width(), RoomCanvas->height());
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainForm::MainTabChanging() {
    SetEditMode(EditMode::emSelect);
    Edit->State.PreviewShown = false;
    if (App.CurrentPanel) {
        App.CurrentPanel->SelectedShape = nullptr;
        App.CurrentPanel->SelectedPoint = 0;
    }
    UpdateToolButtons();
}

void TMainForm::MainTabChange() {
    MainTabChanging();
    switch (MainTab->currentIndex()) {
    case 0:
        App.CurrentTab = TAB_DESIGN;
        App.CurrentPanel = &App.DesignView;
        App.DesignView.Shapes = &App.DesignView.Sketch;
        break;
    case 1:
        App.CurrentTab = TAB_INFO;
        App.CurrentPanel = nullptr;
        FillStockGrid();
        FillTrackLengthGrid();
        FillSectionListGrid();
        break;
    case 2:
        App.CurrentTab = TAB_ROOM;
        App.CurrentPanel = &App.RoomView;
        App.RoomView.Shapes = &App.RoomView.Outline;
        break;
    default:
        App.CurrentTab = TAB_DEFINE;
        App.CurrentPanel = &App.DefineView;
        break;
    }
    ShowDesignTools();
    ClearCursorPosition();
    FormResize();
    App.RedrawActivePanel();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (m_closeAgreed || FormCloseQuery()) {
        event->accept();
        FormDestroy();
    } else {
        event->ignore();
    }
}
