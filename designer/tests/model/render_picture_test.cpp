#include "common/canvas.h"
#include "files/library_file.h"
#include "model/l_definitions.h"
#include "model/p_render.h"
#include "model/placeholder_part.h"
#include "model/t_design.h"
#include "model/t_displayitem.h"
#include "model/views/t_displaylist.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Picture {
    std::unique_ptr<L_DEFINITIONS> lib = std::make_unique<L_DEFINITIONS>();
    std::unique_ptr<T_DESIGN> design = std::make_unique<T_DESIGN>();
    L_BRAND* brand = nullptr;

    void add(T_TRACK* t, const char* code, std::uint8_t status, std::int8_t height = 0) {
        T_SECTION* s = t->InsertAfter(nullptr);
        s->Part = lib->FindPart(brand->Code, code);
        ASSERT_NE(s->Part, nullptr) << code;
        s->Status = status;
        s->Height = height;
    }
};

int count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

TEST(RenderPicture, SmallDesignThroughTheCanvas) {
    Picture p;
    ASSERT_EQ(LoadDefinitions(*p.lib, DATA_DIR), "");
    p.brand = p.lib->FindBrand("SCX");
    ASSERT_NE(p.brand, nullptr);
    SetPlaceholderForBrand(p.design->Placeholder, *p.brand);
    p.design->ActiveBrand = p.brand;

    // An oval: a starting straight, straights with borders, right curves.
    T_TRACK* oval = p.design->NewTrack();
    oval->X = -60;
    oval->Y = -60;
    p.add(oval, "START", 0);
    p.add(oval, "S350", SECTION_INNERBORDER);
    p.add(oval, "LC350", 0);
    for (int i = 0; i < 4; ++i)
        p.add(oval, "C2", SECTION_RIGHT | SECTION_OUTERBORDER);
    for (int i = 0; i < 3; ++i)
        p.add(oval, "S350", SECTION_OUTERBORDER);
    for (int i = 0; i < 4; ++i)
        p.add(oval, "C2", SECTION_RIGHT | SECTION_INNERBORDER | SECTION_OUTERBORDER);

    // A second track over it: an interface, left curves of two sizes, raised.
    T_TRACK* branch = p.design->NewTrack();
    branch->X = 90;
    branch->Y = -40;
    branch->Angle = 360;
    p.add(branch, "ADAPT", 0, 1);
    p.add(branch, "C3", SECTION_LEFT | SECTION_OUTERBORDER, 1);
    p.add(branch, "C3", SECTION_LEFT, 1);
    p.add(branch, "C1", SECTION_LEFT | SECTION_INNERBORDER, 1);
    p.add(branch, "S175", 0, 1);

    // An empty track shows its start marker.
    T_TRACK* empty = p.design->NewTrack();
    empty->X = 150;
    empty->Y = 100;

    TCanvas canvas(900, 700);
    P_RENDER R;
    R.Canvas = &canvas;
    R.Scale = 2.0f;
    R.OriginX = 450;
    R.OriginY = 300;
    R.SelectedTrack = branch;
    R.SelectFirst = 4;
    R.SelectLast = 4;
    R.ShowPartCodes = true;
    // Placed and drawn the way the design view does: chained from each
    // track's start, lower sections first.
    auto list = std::make_unique<T_DISPLAYLIST>();
    list->AddDesign(R, *p.design);
    list->SortByHeight();
    list->DrawAll(R);
    canvas.flush();

    const QString path = QDir::temp().filePath("plandor_design_picture.png");
    ASSERT_TRUE(canvas.image()->save(path));
    const QImage& image = *canvas.image();
    EXPECT_GT(count(image, qRgb(0, 0, 0)), 20000);     // section bodies
    EXPECT_GT(count(image, qRgb(255, 0, 0)), 2000);    // border stripes
    EXPECT_GT(count(image, qRgb(192, 192, 192)), 500); // slot lines
    EXPECT_GT(count(image, qRgb(0, 0, 255)), 400);     // the selected section
    EXPECT_GT(count(image, qRgb(255, 255, 0)), 200);   // labels, marker arrow, silkscreen text
    EXPECT_GT(count(image, qRgb(128, 128, 128)), 100); // start marker, connection tab

    // The oval closes on itself: the last curve ends where the track began.
    const T_POSE end = oval->StartPose(oval->SectionCount);
    EXPECT_NEAR(end.X, oval->X, 1e-2);
    EXPECT_NEAR(end.Y, oval->Y, 1e-2);
    EXPECT_EQ(end.Heading, 0);
}
