/*
 * Runs the console front end over temporary files in place of the output and error streams and
 * compares the text written. Drive makes the same calls for both modes, which the constructor's
 * last argument selects: a line for each change, or one line redrawn in place.
 */
#include "desktop/updater/ConsoleUi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Contents(std::FILE* file) {
    // C requires a flush or a reposition between writing and reading the same stream.
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof(buffer), file)) text.append(buffer, n);
    return text;
}

// Has to be declared before the ConsoleUi that writes to it, so that the files are closed after
// the front end is gone.
struct Streams {
    Streams() : out(std::tmpfile()), err(std::tmpfile()) {}
    ~Streams() {
        std::fclose(out);
        std::fclose(err);
    }
    std::FILE* out;
    std::FILE* err;
};

void Drive(ConsoleUi& ui) {
    ui.SetTitle(L"qelmo");
    ui.SetBarRange(0, 1000);
    ui.SetLabel(L"Please wait until the changes have been applied.");
    ui.SetLabel(L"\r\n57% copied");
    ui.SetBarPosition(570);
    // Repeats the position on purpose: no second line may appear for it.
    ui.SetBarPosition(570);
    ui.MessageBox(L"Copying finished successfully.", L"qelmo", BoxIcon::Information, false);
    ui.MessageBox(L"ActiveSync\u00AE is not installed.", L"qelmo", BoxIcon::Warning, false);
    ui.End(0);
}

TEST(ConsoleUiTest, OneLinePerChangeWhenNotATerminal) {
    Streams streams;
    ConsoleUi ui(streams.out, streams.err, false);
    Drive(ui);
    const std::string empty(40, '.');
    // 570 of 1000 on 40 cells is 22.8, cut to 22. The label's leading line break is not printed.
    EXPECT_EQ(Contents(streams.out), "[" + empty + "] Please wait until the changes have been applied.\n" +
                                         "[" + empty + "] 57% copied\n" +
                                         "[" + std::string(22, '#') + std::string(18, '.') + "] 57% copied\n" +
                                         "qelmo: Copying finished successfully.\n");
    EXPECT_EQ(Contents(streams.err), "qelmo: ActiveSync\xC2\xAE is not installed.\n");
}

TEST(ConsoleUiTest, RedrawsInPlaceOnATerminal) {
    Streams streams;
    ConsoleUi ui(streams.out, streams.err, true);
    Drive(ui);
    const std::string out = Contents(streams.out);
    const std::string full = "[" + std::string(22, '#') + std::string(18, '.') + "] 57% copied";
    // The escape sequence clears the rest of the line, so remains of a longer status vanish; the
    // line break comes only ahead of the message.
    EXPECT_NE(out.find("\r" + full + "\x1b[K\nqelmo: Copying finished successfully.\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("\n["), std::string::npos) << "no line of its own per change";
}

TEST(ConsoleUiTest, BarStaysWithinItsWidth) {
    Streams streams;
    ConsoleUi ui(streams.out, streams.err, false);
    ui.SetBarRange(0, 1000);
    // Positions beyond either end of the range give a full or an empty bar, never more than 40
    // cells.
    ui.SetBarPosition(5000);
    EXPECT_EQ(ui.StatusLine(), "[" + std::string(40, '#') + "]");
    ui.SetBarPosition(-4);
    EXPECT_EQ(ui.StatusLine(), "[" + std::string(40, '.') + "]");
}

}  // namespace
