#pragma once

#include "model/edit/edit_host.h"

class TMainForm;
class QWidget;

// The main window's side of the edit modes: status panels, cursors, hints,
// the lane-length popup, error boxes and the Overwrite switch.
class MainEditHost : public EditHost {
public:
    explicit MainEditHost(TMainForm& form) : m_form(form) {}

    void SetModeTexts(const QString& word, const QString& help) override;
    void ApplyModeCursor(const ModeInfo& info) override;
    void ShowCursorPosition(int x, int y) override;
    void UpdateToolButtons() override;
    void SetCanvasHint(const QString& text) override;
    void SetSelectorHint(const QString& text) override;
    void ShowTrackPopup(const QString& travel1, const QString& travel2) override;
    void MoveTrackPopup() override;
    void HideTrackPopup() override;
    bool OverwriteChecked() const override;
    int DragThreshold() const override;
    void SelectorChanged() override;

private:
    QWidget* currentCanvas() const;
    TMainForm& m_form;
};
