// Start-up on the demo data, as `make run` does it: the start-up animation, then the main
// menu with its status panels.
#include <gtest/gtest.h>

#include "tests/app/qelmo/e2e/DemoProgramRun.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Every end-to-end run: exit code 0, no error and no class still to come in the log.
void ExpectCleanRun(const e2e::ProgramResult& run) {
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Errors().empty()) << Joined(run.Errors());
    EXPECT_TRUE(run.LinesWith("no creator").empty()) << Joined(run.LinesWith("no creator"));
}

TEST(E2eStartup, TheDemoTreeStartsIntoTheMainMenuAndQuitsWithZero) {
    e2e::DemoProgramRun program;
    const e2e::ProgramResult run = program.Snap(3000).Quit(3500).Run();
    ExpectCleanRun(run);
    const kit::LoadedImage& frame = run.Frame(3000);
    EXPECT_EQ(frame.image->Pixels().Width(), 480);
    EXPECT_EQ(frame.image->Pixels().Height(), 272);
}

}  // namespace
