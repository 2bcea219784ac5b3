// An address of the demo region typed in on the on-screen keyboard, from the main menu's
// enter-destination button on.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "tests/app/qelmo/e2e/DemoProgramRun.h"

namespace {

TEST(E2eAddress, Explore) {
    e2e::DemoProgramRun program;
    program.Line("3500 tap 420 130").Line("4500 tap 80 60").Snap(6500);
    program.Line("7000 tap 340 172").Line("7400 tap 300 132").Line("7800 tap 220 212").Line("8200 tap 100 172");
    const e2e::ProgramResult run = program.Snap(9500).Quit(10000).Run();
    for (const std::string& line : run.log) std::cerr << "LOG " << line << "\n";
    std::cerr << run.output << "\n";
    std::filesystem::remove_all("/tmp/dd14/root");
    std::filesystem::copy(program.Root().Path(), "/tmp/dd14/root", std::filesystem::copy_options::recursive);
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
