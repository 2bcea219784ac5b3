/*
 * Runs argument lists and made-up environment variables through the host's option parser and
 * checks the resulting fields or the exact error text. The parsing tests go through Parse, which
 * adds the program name and takes its variables from Env, so a test states its whole input in one
 * line. Several tests reuse one HostOptions for successive parses and so also rely on each parse
 * starting again from the defaults. The last test skips parsing and builds font engines from
 * options set by hand.
 */
#include "platform/host/HostOptions.h"

#include <unistd.h>

#include <string>

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "platform/debug/DebugOutput.h"
#include "platform/text/FixedCellFontEngine.h"
#include "platform/text/FreeTypeFontEngine.h"

namespace {

using namespace platform;
using namespace platform::host;

EnvironmentLookup Env(std::map<std::string, std::string> values) {
    // The lambda holds its own copy of the map, so the lookup stays usable after Env has returned.
    // A name that isn't in the map gives nullopt, which is distinct from a variable set to an
    // empty string.
    return [values](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

bool Parse(std::vector<const char*> args, HostOptions& o, std::string& error,
           const EnvironmentLookup& env = Env({})) {
    // Stands in for argv[0]. The vector was passed by value, so the caller's list stays as it was,
    // and even an empty list gives an argc of 1.
    args.insert(args.begin(), "qelmo");
    return ParseHostOptions(static_cast<int>(args.size()), args.data(), env, o, error);
}

TEST(HostOptions, SwitchesAndEnvironment) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--root", "/tmp/r", "--screen", "320x240", "--bpp", "24", "--display", "headless", "--scale",
                       "2", "--frames", "/tmp/f", "--frame-every", "250", "--input", "s.txt", "--font-engine",
                       "fixed", "-demo"},
                      o, error))
        << error;
    EXPECT_EQ(o.root, "/tmp/r");
    EXPECT_EQ(o.display.width, 320);
    EXPECT_EQ(o.display.height, 240);
    EXPECT_EQ(o.display.bitsPerPixel, 24);
    EXPECT_EQ(o.mode, DisplayMode::Headless);
    EXPECT_EQ(o.display.scale, 2);
    EXPECT_EQ(o.frameEveryMs, 250u);
    EXPECT_EQ(o.inputScript, "s.txt");
    EXPECT_EQ(o.fontEngine, FontEngineKind::Fixed);
    // A single dash doesn't mark a host switch here: "-demo" is accepted and passed on to the
    // program.
    EXPECT_EQ(o.programArguments, std::vector<std::string>{"-demo"});

    // The command line wins over the environment.
    ASSERT_TRUE(Parse({"--bpp", "32"}, o, error, Env({{"QELMO_BPP", "24"}, {"QELMO_SCREEN", "240x320"}})));
    EXPECT_EQ(o.display.bitsPerPixel, 32);
    // The screen still comes from the variable, since the command line names only --bpp:
    // precedence is settled option by option.
    EXPECT_EQ(o.display.width, 240);
    // The same object held 240 and 32 a moment ago, so these defaults also show that nothing
    // carries over between parses.
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_EQ(o.display.width, 480);
    EXPECT_EQ(o.display.height, 272);
    EXPECT_EQ(o.display.bitsPerPixel, 16);
    EXPECT_EQ(o.mode, DisplayMode::Auto);
}

TEST(HostOptions, SerialPortTableFromTheCommandLineOrTheEnvironment) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(Parse({}, o, error, Env({{"QELMO_SERIAL_PORTS", "2=/dev/pts/4"}})));
    EXPECT_EQ(o.serialPorts, "2=/dev/pts/4");
    ASSERT_TRUE(Parse({"--serial-ports", "3=/dev/ttyUSB0:GPS"}, o, error, Env({{"QELMO_SERIAL_PORTS", "2=/dev/pts/4"}})));
    EXPECT_EQ(o.serialPorts, "3=/dev/ttyUSB0:GPS");
    // The key is the bare port number, so "COM3" is refused where "3" was accepted above.
    EXPECT_FALSE(Parse({"--serial-ports", "COM3=/dev/ttyS0"}, o, error));
    EXPECT_NE(error.find("--serial-ports"), std::string::npos);
    // A port with an empty device path is refused, and the error names the variable because the
    // value came from there.
    EXPECT_FALSE(Parse({}, o, error, Env({{"QELMO_SERIAL_PORTS", "4="}})));
    EXPECT_NE(error.find("QELMO_SERIAL_PORTS"), std::string::npos);
}

TEST(HostOptions, ModulePathFromTheCommandLineOrTheEnvironment) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_EQ(o.module, "\\Qelmo\\qelmo");
    ASSERT_TRUE(Parse({}, o, error, Env({{"QELMO_MODULE", "\\Nav\\qelmo.exe"}})));
    EXPECT_EQ(o.module, "\\Nav\\qelmo.exe");
    // In turn: no leading backslash, no file after the folder, forward slashes, and a backslash
    // alone.
    for (const char* bad : {"qelmo", "\\Nav\\", "/Nav/qelmo", "\\"}) {
        EXPECT_FALSE(Parse({"--module", bad}, o, error)) << bad;
        EXPECT_EQ(error, "bad value \"" + std::string(bad) + "\" for --module (\\FOLDER\\FILE)");
    }
}

TEST(HostOptions, BadValuesNameTheSwitch) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // Messages are compared whole, so a change of wording or of an allowed range must be made here
    // too. "640x480" is well formed and gets a different message from "640", and 86401 is one past
    // the upper limit.
    const Case cases[] = {
        {{"--bpp", "8"}, "bad value \"8\" for --bpp (16|24|32)"},
        {{"--screen", "640"}, "bad value \"640\" for --screen (WIDTHxHEIGHT)"},
        {{"--screen", "640x480"}, "unsupported screen 640x480"},
        {{"--display", "wayland"}, "bad value \"wayland\" for --display (auto|x11|headless)"},
        {{"--scale", "0"}, "bad value \"0\" for --scale (1-8)"},
        {{"--font-engine", "bitmap"}, "bad value \"bitmap\" for --font-engine (freetype|fixed)"},
        {{"--frames"}, "missing value for --frames (FOLDER)"},
        {{"--run-seconds"}, "missing value for --run-seconds (0-86400)"},
        {{"--run-seconds", "abc"}, "bad value \"abc\" for --run-seconds (0-86400)"},
        {{"--run-seconds", "-5"}, "bad value \"-5\" for --run-seconds (0-86400)"},
        {{"--run-seconds", "10x"}, "bad value \"10x\" for --run-seconds (0-86400)"},
        {{"--run-seconds", "86401"}, "bad value \"86401\" for --run-seconds (0-86400)"},
        // Two dashes name a host switch: a typo is refused rather than handed to the program.
        {{"--bogus"}, "unknown switch --bogus"},
        {{"--root", "/tmp", "--scael", "2"}, "unknown switch --scael"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an error left by one case can't satisfy the next.
        HostOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(HostOptions, RunSecondsAndHelp) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--run-seconds", "60"}, o, error)) << error;
    EXPECT_EQ(o.runSeconds, 60u);
    ASSERT_TRUE(Parse({}, o, error, Env({{"QELMO_RUN_SECONDS", "5"}})));
    EXPECT_EQ(o.runSeconds, 5u);
    EXPECT_FALSE(Parse({}, o, error, Env({{"QELMO_RUN_SECONDS", "five"}})));
    // A bad value from the environment is reported under its switch, with the variable's name
    // added at the end.
    EXPECT_EQ(error, "bad value \"five\" for --run-seconds (0-86400) (QELMO_RUN_SECONDS)");
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_EQ(o.runSeconds, 0u);

    // --help runs nothing, so the screen it would need is not checked.
    ASSERT_TRUE(Parse({"--help"}, o, error));
    EXPECT_TRUE(o.help);
    ASSERT_TRUE(Parse({"-h", "--screen", "1x1"}, o, error));
    EXPECT_TRUE(o.help);
    EXPECT_NE(HostOptionsHelp().find("  --run-seconds 0-86400  (QELMO_RUN_SECONDS)\n"), std::string::npos);
}

TEST(HostOptions, EmptyFontFolderLogsOneErrorAndFallsBack) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("qelmo-empty-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Lines logged earlier in this process would otherwise be counted below.
    ClearDebugOutput();
    HostOptions o;
    o.fontDir = dir.string();
    auto engine = MakeFontEngine(o);
    ASSERT_NE(engine, nullptr);
    // A non-null engine alone wouldn't show the fallback, so the concrete type is checked.
    EXPECT_NE(dynamic_cast<platform::text::FixedCellFontEngine*>(engine.get()), nullptr);
    int errors = 0;
    // Each comparison adds 0 or 1, which makes the sum the number of error lines.
    for (const std::wstring& line : DebugOutputLines()) errors += line.starts_with(L"ERROR: ");
    EXPECT_EQ(errors, 1);
    std::filesystem::remove(dir);

    o.fontDir.clear();
    // With no folder named, the default choice is FreeType. The temporary engine lives until the
    // end of the full expression, so the pointer is still valid when compared.
    EXPECT_NE(dynamic_cast<platform::text::FreeTypeFontEngine*>(MakeFontEngine(o).get()), nullptr);
}

}  // namespace
