#pragma once

#include "common/colour.h"

class C_PLANDOR;
class QImage;
class TCanvas;
class T_DISPLAYLIST;
class T_TRACK;

// What a kept picture of the design view depends on in the view itself
// (not its pan): canvas, sizes, zoom, switches, colours and selection.
struct ViewPictureKey {
    const TCanvas* Canvas = nullptr;
    int Width = 0;
    int Height = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    float Zoom = 0.0f;
    bool Ruler = false;
    bool Grid = false;
    bool Metric = false;
    float GridX = 0.0f;
    float GridY = 0.0f;
    bool Filled = false;
    bool ShowPartCodes = false;
    bool ShowPoints = false;
    bool SkipUnseen = false;
    TColor Colour = clBlack;
    TColor HighlightColour = clBlack;
    const void* SelectedShape = nullptr;
    const T_TRACK* SelectedTrack = nullptr;
    int SelectFirst = 0;
    int SelectLast = 0;
    bool operator==(const ViewPictureKey&) const = default;

    static ViewPictureKey Of(const C_PLANDOR& view, const T_DISPLAYLIST& list);
};

// Copies the image into the kept one, in the kept one's memory when it fits
// (a fresh image of a big view costs as much as drawing a good part of it).
void KeepCopy(QImage& kept, const QImage& image);
