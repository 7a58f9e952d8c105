#include "ui/veramo_form.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>

#include "files/circuit_file.h"
#include "files/stock/stock_file.h"
#include "files/stock/stock_location.h"
#include "model/refresh_logic.h"
#include "texts/own_texts.h"
#include "texts/text_table.h"
#include "ui/info_form.h"
#include "ui/notes_form.h"
#include "ui/save_question.h"

void TVeramoForm::reportError(const QString& text) {
    Form7->ShowText(text);
}

bool TVeramoForm::saveCircuitTo(const QString& path) {
    CircuitFileSide side;
    side.Language = Document.Language;
    side.Notes = Form11->notesText();
    side.WorkWidth = Document.WorkWidth;
    side.WorkHeight = Document.WorkHeight;
    const QString error = SaveToFile(Document.Circuit, path, side);
    m_saveDialogFile = path;
    m_lastFolder = QFileInfo(path).absolutePath();
    if (!error.isEmpty()) {
        reportError(error);
        return false;
    }
    if (WritesReplacedCharacters(Document.Circuit, Document.Circuit.CircuitName, side))
        reportError(
            OwnTextIn(side.Language, OwnText::CharactersReplaced).arg(QFileInfo(path).fileName()));
    return true;
}

void TVeramoForm::FileNew1Execute() {
    // The number is used up even when the command is abandoned.
    ++Document.UntitledCount;
    const QString name = UntitledName(Document.Language, Document.UntitledCount);
    if (Document.Circuit.Modified) {
        const int answer = dialogs.askSave();
        if (answer == TForm9::Yes) {
            const QString path = dialogs.chooseSaveFile(m_saveDialogFile);
            if (path.isEmpty() || !saveCircuitTo(path))
                return;
        } else if (answer != TForm9::No) {
            return;
        }
    }
    Document.TemplateBitmap = QImage();
    FormCreate();
    Document.Circuit.CircuitName = name;
    if (Document.Circuit.ShowRulers)
        ShowRuler();
    else
        HideRuler();
    FormActualize();
    Form11->setNotesText(QString());
}

bool TVeramoForm::FileSave1Execute() {
    m_saveDialogFile = QDir(m_lastFolder).filePath(Document.Circuit.CircuitName);
    const QString path = dialogs.chooseSaveFile(m_saveDialogFile);
    const bool saved = !path.isEmpty() && saveCircuitTo(path);
    FormActualize();
    return saved;
}

void TVeramoForm::FileOpen1Execute() {
    if (Document.Circuit.Modified) {
        const int answer = dialogs.askSave();
        // A save that does not happen keeps the changes: the Open stops.
        if (answer == TForm9::Yes) {
            if (!FileSave1Execute())
                return;
        } else if (answer != TForm9::No) {
            return;
        }
    }
    const QString path = dialogs.chooseOpenFile();
    if (path.isEmpty())
        return;
    m_lastFolder = QFileInfo(path).absolutePath();

    CircuitFileSide side;
    side.Language = Document.Language;
    side.WorkWidth = Document.WorkWidth;
    side.WorkHeight = Document.WorkHeight;
    // The circuit is replaced only when the whole file was read.
    const QString error = LoadFromFile(path, Document.Circuit, side);
    if (!error.isEmpty()) {
        reportError(error);
        FormActualize();
        return;
    }
    if (side.Warning)
        ShowMessage(*side.Warning);
    Document.WorkWidth = side.WorkWidth;
    Document.WorkHeight = side.WorkHeight;
    Form11->setNotesText(side.Notes);
    Document.TemplateBitmap = QImage();
    // A picture that cannot be shown leaves the circuit without a template,
    // as a missing one does: Show Template is not left pressed over nothing.
    if (!side.TemplateToLoad.isEmpty() && !loadTemplatePicture(side.TemplateToLoad)) {
        Document.Circuit.TemplateFile.clear();
        Document.Circuit.ShowTemplate = 0;
    }
    Document.UndoCircuit = Document.Circuit;
    ScrollBox1->verticalScrollBar()->setValue(0);
    ScrollBox1->horizontalScrollBar()->setValue(0);
    if (Document.Circuit.ShowRulers)
        ShowRuler();
    else
        HideRuler();
    FormActualize();
}

bool TVeramoForm::FormCloseQuery() {
    // The program closes whether or not the stock could be written; the
    // user has been told.
    auto writeStock = [this] { WriteStockFile(); };
    if (!Document.Circuit.Modified) {
        writeStock();
        return true;
    }
    const int answer = dialogs.askSave();
    if (answer == TForm9::Yes) {
        // A cancelled save dialog keeps the program open with the circuit.
        const QString path = dialogs.chooseSaveFile(m_saveDialogFile);
        if (path.isEmpty())
            return false;
        writeStock();
        return saveCircuitTo(path);
    }
    if (answer == TForm9::No) {
        writeStock();
        return true;
    }
    return false;
}
