#pragma once

#include "common/canvas.h"
#include "files/library_file.h"
#include "model/app/a_appl.h"
#include "model/f_freehand.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

// A program folder in a temporary directory holding the test library, and
// an application object that reads it.
class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"Plandor.df3", "Stock.df3"})
            QFile::copy(fixture(name), path(name));
        qputenv("PLANDOR_DIR", dir.path().toUtf8());
        app = std::make_unique<A_APPL>();
        ASSERT_EQ(LoadDefinitions(app->Library, dir.path()), "");
        ASSERT_EQ(app->Library.BrandCount, 2);
        brand = &app->Library.Brands[0];
        design().ActiveBrand = brand;
    }
    void TearDown() override { qunsetenv("PLANDOR_DIR"); }

    static QString fixture(const QString& name) { return QString(FIXTURES_DIR) + "/views/" + name; }
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    T_DESIGN& design() { return app->DesignView.Design; }
    L_PARTDEF* part(const char* code) { return app->Library.FindPart("TST", code); }

    // Appends a section of the given part to the track.
    T_SECTION* append(T_TRACK* track, const char* code, int height = 0, int status = 0) {
        T_SECTION* s = track->InsertAfter(nullptr);
        s->Part = part(code);
        s->Height = static_cast<std::int8_t>(height);
        s->Status = static_cast<std::uint8_t>(status);
        return s;
    }

    // The design view, current, drawing on the canvas at its size, selected
    // sections in blue.
    C_PLANDOR& showDesignOn(TCanvas& canvas) {
        C_PLANDOR& view = app->DesignView;
        view.Canvas = &canvas;
        view.SetClientSize(canvas.width(), canvas.height());
        view.Render.HighlightColour = clBlue;
        app->CurrentPanel = &view;
        return view;
    }

    // A start marker part "MRK" (drawn with wide pens) in the brand.
    L_PARTDEF* addMarkerPart() {
        L_PARTDEF* marker = brand->AddPart();
        marker->Code = "MRK";
        marker->Type = PART_MARKER;
        marker->StraightWidth = 10;
        marker->StraightLength = 6;
        return marker;
    }

    // Adds a shape of the given type, colour and points.
    static F_SHAPE* addShape(F_FREEHAND& shapes, int type, TColor colour,
                             std::initializer_list<QPointF> at) {
        F_SHAPE* shape = shapes.AddShape();
        shape->Type = type;
        shape->Colour = colour;
        for (const QPointF& p : at)
            shape->AddPoint(float(p.x()), float(p.y()));
        return shape;
    }

    // A silkscreen like the start straight's: a filled rectangle, a
    // rectangle beside the part, a wide line, an ellipse, and a text, which
    // reaches further than its point by its size in pixels at any zoom.
    static void addStartSilkscreen(F_FREEHAND& silk) {
        addShape(silk, SHAPE_FILLEDRECTANGLE, clBlack, {{0, 0}, {10, 30}});
        addShape(silk, SHAPE_FILLEDRECTANGLE, clGray, {{-3, 14.5}, {0, 20.5}});
        addShape(silk, SHAPE_POLYLINE, clSilver, {{2.5, 0}, {2.5, 30}})->PenWidth = 3;
        addShape(silk, SHAPE_ELLIPSE, clWhite, {{8, 4}, {14, 9}});
        F_SHAPE* text = addShape(silk, SHAPE_TEXT, clYellow, {{1, 2}});
        text->Text = "START";
        text->TextSize = 7;
    }

    // A track somewhere round the origin at a random angle, optionally
    // starting with a marker, then 30 random curves and straights at
    // random heights with random borders and directions.
    T_TRACK* addRandomTrack(std::mt19937& random, bool marker) {
        T_TRACK* track = design().NewTrack();
        track->X = float(int(random() % 200) - 100);
        track->Y = float(int(random() % 200) - 100);
        track->Angle = int(random() % 1440);
        if (marker)
            append(track, "MRK");
        for (int s = 0; s < 30; ++s)
            append(track, random() % 3 ? "C90" : "S30", int(random() % 3), int(random() % 16));
        return track;
    }

    // The items of the list as they stand, and whether a list holds the
    // same items (as a fresh build places them).
    static std::vector<T_DISPLAYITEM> itemsOf(const T_DISPLAYLIST& list) {
        return std::vector<T_DISPLAYITEM>(list.Items.begin(), list.Items.begin() + list.Count);
    }
    static bool sameItems(const T_DISPLAYLIST& a, const std::vector<T_DISPLAYITEM>& b) {
        if (a.Count != int(b.size()))
            return false;
        for (int i = 0; i < a.Count; ++i) {
            const T_DISPLAYITEM& x = a.Items[size_t(i)];
            const T_DISPLAYITEM& y = b[size_t(i)];
            if (x.X != y.X || x.Y != y.Y || x.Heading != y.Heading || x.Colour != y.Colour ||
                x.Section != y.Section)
                return false;
        }
        return true;
    }

    QTemporaryDir dir;
    std::unique_ptr<A_APPL> app;
    L_BRAND* brand = nullptr;
};
