#pragma once

#include "race/driver_results.h"
#include "race/driver_roster.h"
#include "race/heat_schedule.h"
#include "race/race_paths.h"
#include "race/result_log.h"
#include "race/session/race_session.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/main/xlq_folders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A program folder of its own, scripted answers for every box, and a race
// session as at start-up with four lanes.
class DialogTest : public ::testing::Test {
protected:
    // Before the fixtures' windows are made: they keep the folder they see.
    DialogTest() { qputenv("XLQ_DIR", m_dir.path().toUtf8()); }
    void SetUp() override {
        DialogPrompts& p = prompts;
        p.information = [this](QWidget*, const QString& text) { messages << text; };
        p.error = [this](QWidget*, const QString& text) { errors << text; };
        p.confirm = [this](QWidget*, const QString& text) {
            questions << text;
            return answerYes;
        };
        p.openFileName = [this](QWidget*, const FileChoice& c) {
            choices.push_back(c);
            return chosenFile;
        };
        p.saveFileName = p.openFileName;
        p.beep = [this] { ++beeps; };
        s.timing.settings.LaneCount = 4;
        for (int lane = 0; lane <= MaxLanes; ++lane)
            s.timing.Lanes[lane].Finished = 1;
    }
    void TearDown() override { qunsetenv("XLQ_DIR"); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    ManualClock clock{1000000};
    RaceSession s{&clock};
    DialogPrompts prompts;
    QStringList messages, errors, questions;
    std::vector<FileChoice> choices;
    QString chosenFile;
    bool answerYes = false;
    int beeps = 0;
};
