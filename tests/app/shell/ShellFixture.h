#pragma once
// What the shell tests share: the GUI root fixture (recording wrappers, files under "\gui\")
// with the framework factory, the start-up files written and read through the shell, and
// the process-wide shell state (configuration, dialog table, filler registry, upper-class
// slots) put back after every test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/CConfigReader.h"
#include "app/shell/CDialogManager.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"
#include "tests/gui/framework/RootFixture.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"

inline void ResetShellState() {
    CConfigReader::Clear();
    CDialogManager::Clear();
    CFillerUpdateRegistry::ResetForTesting();
    upper::navSelectorDescriptionCmd.Clear();
    upper::navKeyboardSetKeyboardLayouts.Clear();
    upper::navComplexListSetKeyboard.Clear();
}

// True when the binary reader exists and is the current one.
inline bool BinaryReaderIsCurrent() {
    return dynamic_cast<CGUIBinaryStreamReader*>(CGUIStreamReader::GetInstance()) != nullptr;
}

// A whole table: entry i holds dialog ID i, file "d<i>.dlg" and object handle 1000 + i,
// with the changes given.
inline std::vector<testsupport::DialogInfoDesc> StandardDialogEntries() {
    std::vector<testsupport::DialogInfoDesc> entries;
    for (int32_t i = 0; i < CDialogManager::kEntryCount; ++i) {
        entries.push_back({i, "d" + std::to_string(i) + ".dlg", 1000 + i});
    }
    return entries;
}

class ShellTest : public RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        ResetShellState();
        CGUIFactory::CreateInstance();
    }
    void TearDown() override {
        // The fillers leave the registry before the command handler goes with the root.
        CFillerUpdateRegistry::ResetForTesting();
        root.reset();
        CGUIFactory::DeleteUserFactory();
        CGUIFactory::DeleteInstance();
        ResetShellState();
        RootTest::TearDown();
    }

    void WriteDialogTable(const std::vector<testsupport::DialogInfoDesc>& entries,
                          const std::string& name = "DialogInfo.xml", int32_t version = 1) {
        testsupport::DialogTableWriter table;
        table.SetVersion(version);
        for (const auto& entry : entries) table.Entry(entry);
        WriteDisk(name, table.Build());
        ASSERT_EQ(table.Error(), "");
    }
    void WriteConfig(testsupport::ResolutionConfigWriter config) {
        WriteDisk(CConfigReader::kFileName, config.Build());
        ASSERT_EQ(config.Error(), "");
    }
    // A configuration for 480x272 with the scale factors, read.
    void ConfigureScale(float scaleX, float scaleY) {
        testsupport::ResolutionRecordDesc config;
        config.key = "480x272";
        config.scaleX = scaleX;
        config.scaleY = scaleY;
        WriteConfig(testsupport::ResolutionConfigWriter().Record(config));
        ASSERT_TRUE(CConfigReader::ReadConfigForResolution(CGUIString("480x272")));
    }
    // A configuration for 480x272 with the dialog folder and the table's entries, both read.
    void LoadStartupFiles(const std::string& dialogPath, const std::vector<testsupport::DialogInfoDesc>& entries) {
        testsupport::ResolutionRecordDesc record;
        record.key = "480x272";
        record.dialogPath = dialogPath;
        WriteConfig(testsupport::ResolutionConfigWriter().Record(record));
        WriteDialogTable(entries);
        ASSERT_TRUE(CConfigReader::ReadConfigForResolution(CGUIString("480x272")));
        CDialogManager::ReadDialogFilenames(GetDialogInfoFile());
    }
};
