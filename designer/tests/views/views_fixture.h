#pragma once

#include "files/library_file.h"
#include "model/app/a_appl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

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

    QTemporaryDir dir;
    std::unique_ptr<A_APPL> app;
    L_BRAND* brand = nullptr;
};
