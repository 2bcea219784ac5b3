/*
 * Checks how the controller picks and loads language files, and which text it uses when the
 * storage card is removed. Tests write generated files to the test disk, select a language by
 * code, and read the texts back through the root or the exit message. The exit message is set by
 * the language load, so a card removal shows the text of the last language loaded. Depending on
 * whether a main window exists, the removal is either posted to it or shown in a message box
 * before the program ends.
 */
#include <string>

#include "platform/debug/DebugOutput.h"
#include "platform/windows/Window.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/gui/framework/RootFixture.h"

namespace {

using testsupport::LanguageFileWriter;

// A whole language file (1046 lines) whose exit text names the language and holds a line
// break.
std::vector<uint8_t> LanguageFile(const std::string& language) {
    // Ordinary lines hold the language name and their id, so text 1 of English reads English1 and
    // shows which file is in force.
    LanguageFileWriter file;
    for (int id = 1; id <= 1046; ++id) {
        file.Line(id == CNavAppController::kExitTextId ? language + " card gone\nrestart" : language + std::to_string(id));
    }
    return file.Build();
}

// Takes the root from RootTest and the controller from the harness, since the texts are loaded
// into a real root here.
class ControllerLanguageTest : public RootTest, protected ControllerHarness {
protected:
    void SetUp() override {
        RootTest::SetUp();
        Start(device, {});
        // The platform keeps the recorded boxes beyond a single test, so the list is emptied for
        // tests that count them.
        platform::ClearMessageBoxes();
    }
    void TearDown() override {
        // The controller works on the root's device, so it is stopped before the root is torn
        // down.
        Stop();
        RootTest::TearDown();
    }
    void WriteLanguage(const std::string& file, const std::string& language) {
        WriteDisk("language_files/" + file, LanguageFile(language));
    }
};

TEST_F(ControllerLanguageTest, CodesChooseTheirFilesAndOthersTheGermanText) {
    const struct {
        int code;
        const char* file;
    } cases[] = {
        {1, "language_files/English.lng"},    {2, "language_files/German.lng"},   {12, "language_files/Czech.lng"},
        {20, "language_files/Greek.lng"},     {21, "language_files/USEnglish.lng"}, {26, "language_files/Flemish.lng"},
        {32, "language_files/Hungarian.lng"}, {0, "language_files/Text_DE.lng"},  {13, "language_files/Text_DE.lng"},
        {19, "language_files/Text_DE.lng"},   {25, "language_files/Text_DE.lng"}, {-1, "language_files/Text_DE.lng"},
    };
    // Code 2 has a German file of its own. Codes without an entry, such as 0, 13 or -1, fall back
    // to the separate Text_DE file rather than to that one.
    for (const auto& c : cases) EXPECT_STREQ(CNavAppController::GetLanguageFileName(c.code), c.file) << c.code;
}

TEST_F(ControllerLanguageTest, CodeThirteenLoadsTheGermanTextAndSetsTheExitTexts) {
    WriteLanguage("Text_DE.lng", "Deutsch");
    controller->SelectLanguage(13);
    EXPECT_EQ(controller->GetExitMessage(), L"Deutsch card gone\nrestart");
    // The title does not come from the language file: no generated line contains it.
    EXPECT_EQ(controller->GetExitTitle(), L"TAVO qelmo");
    EXPECT_EQ(Text(1), "Deutsch1");
}

TEST_F(ControllerLanguageTest, AMissingFileThrowsAndThePreviousTextsStay) {
    WriteLanguage("English.lng", "English");
    controller->SelectLanguage(1);
    // German.lng was never written. The failure must come before anything is replaced, as both the
    // root's texts and the exit message stay English.
    EXPECT_THROW(controller->SelectLanguage(2), CGUIException);
    EXPECT_EQ(Text(1), "English1");
    EXPECT_EQ(controller->GetExitMessage(), L"English card gone\nrestart");
}

TEST_F(ControllerLanguageTest, SetLanguageTellsTheEngineTheCodeTwice) {
    WriteLanguage("French.lng", "Francais");
    controller->SetLanguage(3);
    EXPECT_TRUE(fake->Called("SetLanguage(3,3)"));
    controller->SetApplicationText(L"Phone");
    EXPECT_EQ(fake->applicationText, L"Phone");
}

// The card-removal message is that of the language in force.
TEST_F(ControllerLanguageTest, CardRemovalWithoutMainWindowShowsTheNewLanguageAndEnds) {
    WriteLanguage("English.lng", "English");
    WriteLanguage("German.lng", "Deutsch");
    controller->SelectLanguage(1);
    controller->SelectLanguage(2);
    std::vector<uint32_t> exits;
    // The hook stands in for ending the process, so control returns to the test and a second
    // removal can be tried.
    platform::SetExitHook([&](uint32_t code) { exits.push_back(code); });

    controller->OnCardRemoved(CNavAppController::kCardRemovedCode);
    // A repeated event must do nothing: one box and one exit with code 1 are expected for the two
    // calls.
    controller->OnCardRemoved(CNavAppController::kCardRemovedCode);

    const auto boxes = platform::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The controller adds the exclamation mark itself; the line in the file ends with restart.
    EXPECT_EQ(boxes[0].text, L"Deutsch card gone\nrestart!");
    EXPECT_EQ(boxes[0].title, L"TAVO qelmo");
    EXPECT_EQ(boxes[0].flags, platform::kMbIconExclamation | platform::kMbTopmost);
    EXPECT_EQ(exits, (std::vector<uint32_t>{1}));
}

intptr_t IgnoringProcedure(platform::WindowHandle, uint32_t, uintptr_t, intptr_t) { return 0; }

TEST_F(ControllerLanguageTest, CardRemovalWithTheMainWindowPostsTheStopMessageOnce) {
    platform::WindowClass windowClass;
    windowClass.procedure = &IgnoringProcedure;
    windowClass.className = CNavAppController::kMainWindowName;
    ASSERT_TRUE(platform::RegisterClass(windowClass));
    platform::WindowHandle window = platform::CreateWindow(CNavAppController::kMainWindowName,
                                                           CNavAppController::kMainWindowName);
    ASSERT_NE(window, nullptr);
    // With a main window present, shutting down is left to that window, so reaching the exit is a
    // failure.
    platform::SetExitHook([](uint32_t) { ADD_FAILURE() << "ended with a main window"; });

    controller->OnCardRemoved(CNavAppController::kCardRemovedCode);
    controller->OnCardRemoved(CNavAppController::kCardRemovedCode);

    std::vector<platform::Message> posted;
    platform::Message message;
    while (platform::PeekMessage(&message, window)) posted.push_back(message);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, CNavAppController::kCardRemovedMessage);
    EXPECT_EQ(posted[0].wParam, 0u);
    EXPECT_EQ(posted[0].lParam, CNavAppController::kCardRemovedCode);
    EXPECT_TRUE(platform::MessageBoxes().empty());
    // The window goes before its class, and neither may remain: a leftover main window would turn
    // the message box case into the posting case.
    platform::DestroyWindow(window);
    platform::UnregisterClass(CNavAppController::kMainWindowName);
}

}  // namespace
