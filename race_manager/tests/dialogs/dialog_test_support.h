/*
 * Lets dialogs run without a user: the hooks for program folder, prompts and race inputs point at
 * members of the running test, which sets the answers there and reads back what was shown. Race
 * state lives in globals, so SetUp resets it for each test; a derived fixture calls this SetUp
 * first, then fills in its own race.
 */
#pragma once

#include "race/driver_results.h"
#include "race/driver_roster.h"
#include "race/heat_schedule.h"
#include "race/race_inputs.h"
#include "race/race_paths.h"
#include "race/result_log.h"
#include "timing/settings_globals.h"
#include "ui/dialogs/dialog_prompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A program folder of its own, scripted answers for every box, and the race
// globals as at start-up.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        programDirSource() = [this] { return m_dir.path(); };
        DialogPrompts& p = dialogPrompts();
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
        // Copied once openFileName is set, so choosers for saving also record in `choices` and
        // return `chosenFile`.
        p.saveFileName = p.openFileName;
        p.beep = [this] { ++beeps; };
        // Runs at each request, so a test can change `inputs` between two clicks.
        raceInputsSource() = [this] { return inputs; };
        DriverRoster.clear();
        InitResults();
        HeatTable = {};
        HeatCount = CurrentHeat = EventCount = 0;
        LaneCount = 4;
        IsRace = 0;
        SortList2.clear();
        for (int lane = 0; lane <= MaxLanes; ++lane) {
            Lanes[lane] = TLaneData{};
            Lanes[lane].Finished = 1;
            LapLists[lane].clear();
        }
    }
    void TearDown() override {
        // The hooks capture this fixture, which is gone after the test.
        programDirSource() = nullptr;
        raceInputsSource() = nullptr;
        resetDialogPrompts();
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    TRaceInputs inputs;
    QStringList messages, errors, questions;
    std::vector<FileChoice> choices;
    QString chosenFile;
    bool answerYes = false;
    int beeps = 0;
};
