#pragma once

#include "model/f_freehand.h"
#include "model/library/part_editor.h"
#include "model/library/part_fields.h"

#include <QWidget>

class A_APPL;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class QToolButton;
class TDefineNewBrand;
class TMainForm;

// The part editor's controls on the Define page, beside the part view's
// canvas (the parts grid under it), and the Define menu. The handlers move texts between the
// controls and the library; the commands themselves are the model's PartEditor.
class TDefinePage : public QWidget {
    Q_OBJECT
public:
    explicit TDefinePage(TMainForm& form, QWidget* parent = nullptr);

    // Fills every control from the part view's current brand and part.
    void FillAll();
    void FillBrandBox();
    void ShowBrandFields();
    // Both add why a typed number was refused to `refusedNumbers`.
    QString StoreBrandFields(QStringList* refusedNumbers = nullptr);
    void FillPartsGrid();
    void ShowPartFields();
    void StorePartFields(QStringList* refusedNumbers = nullptr);
    // The part fields' texts as they stand in the controls.
    PartFields PartFieldTexts() const;

    void DBrandBoxChange();
    void DNewBrandButtonClick();
    void DDeleteBrandButtonClick();
    void DBrandDescriptionChange();
    void DPartsGridSelectCell(int column, int row);
    void DPartsGridSetEditText(int column, int row, const QString& text);
    void DNewPartButtonClick();
    void DDeletePartButtonClick();
    void DUpButtonClick();
    void DDownButtonClick();
    void DCurveClick();
    void DefineZoomBarChange();

    void DefineSaveDefinitionsClick();
    void DefineImportdefDefinitionsClick();
    void DefineSetAllBordersClick();
    void DefineSetAllLaneDistancesClick();
    void Calculatetraveldistance1Click();
    void DefineCopyPartClick();
    void DefinePastePartClick();
    void MirrorXsilkscreen1Click();
    void DefineCopyDefiniitionClick();
    void DefineMergeDefinitionClick();

    PartEditor Editor;

    QComboBox* DBrandBox = nullptr;
    QPushButton* DNewBrandButton = nullptr;
    QPushButton* DDeleteBrandButton = nullptr;
    QLineEdit* DBrandDescription = nullptr;
    QLineEdit* DDefaultWidth = nullptr;
    QLineEdit* DPartZoom = nullptr;
    QCheckBox* DMetric = nullptr;
    QRadioButton* DTwoLane = nullptr;
    QRadioButton* DFourLane = nullptr;
    QRadioButton* DSixLane = nullptr;
    QRadioButton* DEightLane = nullptr;
    QRadioButton* DTenLane = nullptr;
    // The parts grid with its buttons; the window places it under the part
    // view, where it has the room a grid of codes and descriptions needs.
    QWidget* PartsBox = nullptr;
    QTableWidget* DPartsGrid = nullptr;
    QPushButton* DNewPartButton = nullptr;
    QPushButton* DDeletePartButton = nullptr;
    QToolButton* DUpButton = nullptr;
    QToolButton* DDownButton = nullptr;
    QRadioButton* DCurve = nullptr;
    QRadioButton* DStraight = nullptr;
    QRadioButton* DInterface = nullptr;
    QRadioButton* DFreeform = nullptr;
    QLineEdit* DInnerBorderStep = nullptr;
    QLineEdit* DOuterBorderStep = nullptr;
    QLineEdit* DInnerBorderWidth = nullptr;
    QLineEdit* DOuterBorderWidth = nullptr;
    QLineEdit* DTravelLane1 = nullptr;
    QLineEdit* DTravelLane2 = nullptr;
    QLineEdit* DLaneDistance = nullptr;
    QCheckBox* DCrossTrack = nullptr;
    QGroupBox* DCurveGroup = nullptr;
    QLineEdit* DC_Angle = nullptr;
    QLineEdit* DC_Width = nullptr;
    QLineEdit* DC_OuterRadius = nullptr;
    QLineEdit* DC_InnerRadius = nullptr;
    QGroupBox* DStraightGroup = nullptr;
    QLineEdit* DS_Width = nullptr;
    QLineEdit* DS_Length = nullptr;
    QGroupBox* DInterfaceGroup = nullptr;
    QLineEdit* DI_Width1 = nullptr;
    QLineEdit* DI_Width2 = nullptr;
    QLineEdit* DI_Length = nullptr;
    QGroupBox* DFreeformGroup = nullptr;
    QLineEdit* DF_Width = nullptr;
    QLineEdit* DF_Length = nullptr;
    QLineEdit* DF_NextX = nullptr;
    QLineEdit* DF_NextY = nullptr;
    QLineEdit* DF_Angle = nullptr;
    QSlider* DefineZoomBar = nullptr;
    QMenu* DefineMenu = nullptr;
    TDefineNewBrand* DefineNewBrand = nullptr;

protected:
    // Return makes a new part and Escape moves the part down, anywhere on
    // the Define page (the page's default and cancel buttons).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBrandBox();
    QWidget* buildPartsBox();
    QWidget* buildPartBox();
    QWidget* buildTypeBoxes();
    void buildMenu();
    QLineEdit* edit(const char* name, int maxLength);
    // The brand code dialog; an empty result when it did not end with OK.
    bool askBrandCode(QString& code);
    void selectRow(int row);
    // The parts grid, its row and the part fields after the current part
    // or the brand's parts changed; then the part view is redrawn.
    void refreshParts();
    // The brand box and fields too.
    void refreshBrand();
    void redraw();
    void showError(const QString& text);

    TMainForm& Form;
    A_APPL& App;
    C_DEFINE& View;
    QButtonGroup* m_lanes = nullptr;
    QButtonGroup* m_types = nullptr;
    // While the grid is filled its change signals are not edits.
    bool m_filling = false;
};
