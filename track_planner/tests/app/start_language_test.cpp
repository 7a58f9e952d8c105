/*
 * Runs the real program against a temporary folder and checks which language its window caption
 * appears in. Each test writes a stock file whose first line is the language code, starts the
 * program with that folder in VERAMO_DIR, and then looks at the exit code and the captured output.
 */
#include "common/testing/smoke_run.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    QString out;
    QString err;
    int code = -1;
};

// Starts the program in automated mode with its folder in `folder`.
ProgramRun start(const QTemporaryDir& folder) {
    QProcessEnvironment env;
    env.insert("VERAMO_DIR", folder.path());
    const SmokeRun run = runSmoke(SMOKE_EXE_PATH, {}, env);
    return {QString::fromUtf8(run.out), QString::fromUtf8(run.err), run.exitCode};
}

// Writes `lines` lines in total, the first one included, each ending in CR LF. Zeros follow the
// language code.
void writeStock(const QTemporaryDir& folder, const QByteArray& firstLine, int lines = 55) {
    QFile f(folder.filePath("Veramo Stock.VMs"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(firstLine + "\r\n");
    for (int i = 1; i < lines; ++i)
        f.write("0\r\n");
}

} // namespace

TEST(StartLanguage, StockFileSelectsEnglish) {
    QTemporaryDir folder;
    writeStock(folder, "2");
    const ProgramRun r = start(folder);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("caption: Veramo - Untitled\n")) << r.out.toStdString();
}

TEST(StartLanguage, InvalidLanguageStartsInSpanish) {
    QTemporaryDir folder;
    writeStock(folder, "7");
    const ProgramRun r = start(folder);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("caption: Veramo - Sin T\u00edtulo\n")));
}

TEST(StartLanguage, BrokenStockFileIsReportedAndTheProgramStarts) {
    QTemporaryDir folder;
    writeStock(folder, "2", 10);
    const ProgramRun r = start(folder);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains("caption: Veramo - Untitled\n")) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("line 11")) << r.err.toStdString();
    // The file that could not be read is left as it was.
    QFile f(folder.filePath("Veramo Stock.VMs"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 10);
}
