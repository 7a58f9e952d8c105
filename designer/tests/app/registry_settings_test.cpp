/*
 * Checks what ReadRegistrySettings makes of settings files from an earlier run, with odd values
 * and from a fresh install. Each test builds a ReadFixture, which reads a copied file into a new
 * application object and a RememberedSettings, then compares these with literal values or with the
 * defaults of an untouched A_APPL.
 */
#include "model/app/registry_settings.h"

#include "model/app/a_appl.h"
#include "model/app/settings_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Reads a settings fixture (from a copy: reading marks the file as used).
struct ReadFixture {
    // Reads the named fixture and checks in every test that the file is marked as used afterwards,
    // whether or not any settings were read.
    explicit ReadFixture(const char* name) {
        const QString copy = dir.filePath("settings.ini");
        EXPECT_TRUE(QFile::copy(QStringLiteral(FIXTURES_DIR "/settings/") + name, copy)) << name;
        SettingsStore store(copy);
        read = ReadRegistrySettings(*app, store, remembered);
        EXPECT_EQ(store.sync(), "");
        // Starts at -1 so that a failed read cannot pass for the expected 0.
        int fresh = -1;
        // A second store on the same path shows that the mark reached the file and not just the
        // first store's memory.
        EXPECT_TRUE(SettingsStore(copy).readInt("FreshInstall", fresh));
        EXPECT_EQ(fresh, 0);
    }
    QTemporaryDir dir;
    std::unique_ptr<A_APPL> app = std::make_unique<A_APPL>();
    RememberedSettings remembered;
    bool read = false;
};

} // namespace

TEST(RegistrySettings, AnEarlierRunsFileGivesItsValues) {
    ReadFixture f("earlier_run.ini");
    ASSERT_TRUE(f.read);
    const A_APPL& app = *f.app;
    EXPECT_FALSE(app.Metric);
    EXPECT_TRUE(app.PrintMono);
    EXPECT_FALSE(app.WizardStartup);
    EXPECT_EQ(f.remembered.WindowState, 2);
    EXPECT_EQ(f.remembered.Brand, "OTH");
    EXPECT_EQ(f.remembered.Room, "/home/ann/rooms/garage.rm3");
    EXPECT_FALSE(app.DesignView.Ruler);
    EXPECT_TRUE(app.DesignView.ShowPoints);
    EXPECT_TRUE(app.DesignView.ShowPartCodes);
    EXPECT_FALSE(app.DesignView.OutOfStock);
    EXPECT_EQ(app.LastUsedPath, "/home/ann/tracks");
    EXPECT_EQ(app.LastFiles[0], "/home/ann/tracks/club oval.tr3");
    // The comma belongs to the name and must not split it into two entries.
    EXPECT_EQ(app.LastFiles[1], "/home/ann/tracks/garage, v2.tr3");
    EXPECT_EQ(app.LastFiles[2], "");
    EXPECT_FALSE(app.RoomView.Grid);
    EXPECT_FLOAT_EQ(app.DesignView.GridX, 2.5f);
    EXPECT_FLOAT_EQ(app.RoomView.GridY, 40.0f);
    EXPECT_FLOAT_EQ(app.DefineView.GridY, 0.25f);
}

TEST(RegistrySettings, ValuesThatCannotBeUsedKeepTheDefaults) {
    ReadFixture f("odd_values.ini");
    ASSERT_TRUE(f.read); // " 0 " is still the number 0
    // The defaults come from a new object instead of literals, so the test stays right when a
    // default changes.
    const auto fresh = std::make_unique<A_APPL>();
    const A_APPL& defaults = *fresh;
    const A_APPL& app = *f.app;
    EXPECT_EQ(f.remembered.WindowState, 0);       // 7 is no window state
    EXPECT_EQ(app.Metric, defaults.Metric);       // "yes"
    EXPECT_EQ(app.PrintMono, defaults.PrintMono); // beyond any integer
    EXPECT_TRUE(app.DesignView.Ruler);            // -1 is not zero
    // Pointers to the common base let one loop check the grid of all three views.
    const P_PANEL* views[] = {&app.DesignView, &app.RoomView, &app.DefineView};
    const P_PANEL* defaultViews[] = {&defaults.DesignView, &defaults.RoomView,
                                     &defaults.DefineView};
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(views[v]->GridX, defaultViews[v]->GridX) << v;
        EXPECT_EQ(views[v]->GridY, defaultViews[v]->GridY) << v;
    }
    EXPECT_EQ(f.remembered.Brand, "@TST");
    EXPECT_EQ(app.LastFiles[0], "/tmp/a.tr3");
    EXPECT_EQ(app.LastFiles[1], "a,b"); // unquoted commas: still one name
}

TEST(RegistrySettings, AFreshInstallReadsNothing) {
    ReadFixture f("fresh_install.ini");
    // Here false is the expected result: the application and the remembered values must stay as
    // they were constructed.
    EXPECT_FALSE(f.read);
    const auto fresh = std::make_unique<A_APPL>();
    const A_APPL& defaults = *fresh;
    EXPECT_EQ(f.app->Metric, defaults.Metric);
    EXPECT_EQ(f.app->DesignView.GridX, defaults.DesignView.GridX);
    EXPECT_EQ(f.remembered.WindowState, 0);
    EXPECT_EQ(f.remembered.Brand, "");
}
