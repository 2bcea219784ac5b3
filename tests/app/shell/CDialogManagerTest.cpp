#include "app/shell/CDialogManager.h"

#include <gtest/gtest.h>

#include "app/shell/CMyGUI.h"
#include "tests/app/shell/ShellFixture.h"

namespace {

class DialogTableTest : public ShellTest {};

TEST_F(DialogTableTest, TheLowerIndexAnswersForDuplicates) {
    auto entries = StandardDialogEntries();
    entries[3].dialogId = 2;         // a second dialog 2
    entries[7].objectHandle = 1006;  // a second handle 1006
    entries[156] = {152, "start.dlg", 4711};
    WriteDialogTable(entries, "Table.xml");
    CDialogManager::ReadDialogFilenames(CGUIString("Table.xml"));

    EXPECT_STREQ(CMyGUI::GetDialogFilename(2).GetUtf8(), "d2.dlg");
    EXPECT_EQ(CMyGUI::GetDialogObjectHandle(2), 1002);
    EXPECT_EQ(CMyGUI::GetDialogIDByObjectHandle(1006), 6);
    EXPECT_STREQ(CMyGUI::GetDialogFilename(152).GetUtf8(), "d152.dlg");
    EXPECT_EQ(CMyGUI::GetDialogIDByObjectHandle(4711), 152);
    EXPECT_EQ(CMyGUI::GetDialogIDByObjectHandle(999), -1);
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_TRUE(BinaryReaderIsCurrent());
}

TEST_F(DialogTableTest, UnknownDialogIDsFailTheLookups) {
    WriteDialogTable(StandardDialogEntries());
    CDialogManager::ReadDialogFilenames(CGUIString("DialogInfo.xml"));
    EXPECT_EQ(ThrownText([] { CMyGUI::GetDialogFilename(-1); }), "CMyGUI::GetDialogFilename: Invalid dialog ID -1.\n");
    EXPECT_EQ(ThrownText([] { CMyGUI::GetDialogObjectHandle(157); }),
              "CMyGUI::GetDialogObjectHandle: Invalid dialog ID 157.\n");
    EXPECT_EQ(errors.Errors().size(), 2u);
}

TEST_F(DialogTableTest, AnEmptyTableKnowsNoDialog) {
    EXPECT_EQ(CMyGUI::GetDialogIDByObjectHandle(0), -1);
    EXPECT_NE(ThrownText([] { CMyGUI::GetDialogFilename(0); }), "");
}

TEST_F(DialogTableTest, BadFilesFailAndLeaveTheBinaryReaderCurrent) {
    auto cut = StandardDialogEntries();
    cut.resize(100);
    WriteDialogTable(cut, "Cut.xml");
    WriteDialogTable(StandardDialogEntries(), "Version2.xml", 2);
    WriteDialogTable({}, "Empty.xml");
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"Cut.xml", "CDialogManager::ReadDialogFilenames: File Cut.xml ends before 157 entries.\n"},
        {"Empty.xml", "CDialogManager::ReadDialogFilenames: File Empty.xml ends before 157 entries.\n"},
        {"Version2.xml", "CDialogManager::ReadDialogFilenames: Invalid file version 2.\n"},
        {"Missing.xml", "CDialogManager::ReadDialogFilenames: Could not open file Missing.xml.\n"},
        // A configuration that did not open leaves the name empty.
        {"", "CDialogManager::ReadDialogFilenames: Could not open file .\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        errors.Clear();
        EXPECT_EQ(ThrownText([&] { CDialogManager::ReadDialogFilenames(CGUIString(c.file)); }), c.message);
        EXPECT_EQ(errors.Last(), c.message);
        EXPECT_TRUE(BinaryReaderIsCurrent());
    }
}

}  // namespace
