#pragma once

#include "common/canvas.h"
#include "model/edit/edit_controller.h"
#include "views/views_fixture.h"

#include <QStringList>

// What the controller asked of the window.
struct RecordingHost : EditHost {
    void SetModeTexts(const QString& word, const QString& help) override {
        Word = word;
        Help = help;
    }
    void ApplyModeCursor(const ModeInfo& info) override { Cursors << info.Cursor; }
    void UpdateToolButtons() override { ++ToolButtonUpdates; }
    void SetCanvasHint(const QString& text) override { CanvasHint = text; }
    void SetSelectorHint(const QString& text) override { SelectorHint = text; }
    void ShowTrackPopup(const QString& travel1, const QString& travel2) override {
        PopupShown = true;
        Travel1 = travel1;
        Travel2 = travel2;
    }
    void HideTrackPopup() override { PopupShown = false; }
    bool OverwriteChecked() const override { return Overwrite; }
    int DragThreshold() const override { return 4; }

    QString Word;
    QString Help;
    QList<ModeCursor> Cursors;
    int ToolButtonUpdates = 0;
    QString CanvasHint;
    QString SelectorHint;
    bool PopupShown = false;
    QString Travel1;
    QString Travel2;
    bool Overwrite = false;
};

// A design view of 600 x 400 pixels at zoom 1 drawn on an image, the test
// library's brand active, and the edit modes fed directly.
class EditTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        C_PLANDOR& v = view();
        v.Init();
        v.Canvas = &canvas;
        v.SetClientSize(600, 400);
        v.Zoom = 1;
        v.Ruler = false;
        v.Render.Colour = clBlack;
        v.Render.HighlightColour = clBlue;
        app->CurrentTab = TAB_DESIGN;
        app->CurrentPanel = &v;
        design().ActiveBrand = brand;
        edit = std::make_unique<EditController>(*app, host);
        edit->SetEditMode(EditMode::emSelect);
    }

    C_PLANDOR& view() { return app->DesignView; }

    // A new track at (x, y) cm with heading `angle`, holding the parts.
    T_TRACK* track(float x, float y, std::initializer_list<const char*> parts, int angle = 0) {
        T_TRACK* t = design().NewTrack();
        t->X = x;
        t->Y = y;
        t->Angle = angle;
        for (const char* code : parts)
            append(t, code);
        return t;
    }
    // Draws the view so that the display list holds the design.
    void redraw() { app->RedrawActivePanel(); }

    MouseEvent at(int x, int y, MouseButton b = mbLeft, ShiftState s = 0) {
        MouseEvent e;
        e.Button = b;
        e.Shift = s;
        e.X = x;
        e.Y = y;
        return e;
    }
    // Keeps the message of what an event did, as the window shows it.
    void note(const EditResult& result) {
        if (!result.Message.isEmpty())
            messages << result.Message;
    }
    void press(int x, int y, MouseButton b = mbLeft) {
        note(edit->TrackCanvasMouseDown(at(x, y, b, b == mbLeft ? ssLeft : ssRight)));
    }
    void moveTo(int x, int y, ShiftState held = ssLeft) {
        note(edit->TrackCanvasMouseMove(at(x, y, mbLeft, held)));
    }
    void release(int x, int y, MouseButton b = mbLeft) {
        note(edit->TrackCanvasMouseUp(at(x, y, b)));
    }
    void click(int x, int y, MouseButton b = mbLeft) {
        press(x, y, b);
        release(x, y, b);
    }
    // A press, a drag past the threshold to (x2, y2) and the release there.
    void drag(int x1, int y1, int x2, int y2) {
        press(x1, y1);
        moveTo(x1 + (x2 > x1 ? 10 : -10), y1);
        moveTo(x2, y2);
        release(x2, y2);
    }

    TCanvas canvas{600, 400};
    RecordingHost host;
    std::unique_ptr<EditController> edit;
    // The messages the events returned.
    QStringList messages;
};
