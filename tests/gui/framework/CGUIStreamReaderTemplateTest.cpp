/*
 * Checks how a stream reader switches between its main stream and a template file. The fixture
 * binds a main stream holding 1, 2 and 3, and the templates hold other numbers, so each value read
 * tells which stream served it. Errors are compared as exact texts, both in the log and in the
 * exception.
 */
#include "gui/framework/CGUIStreamReader.h"

#include <gtest/gtest.h>

#include "foundation/errors/CGUIException.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/support/writers/GuiStreamWriter.h"
#include "tests/support/writers/ResourceContainerWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

class TemplateFileTest : public GuiFilesTest {
protected:
    void SetUp() override {
        GuiFilesTest::SetUp();
        ASSERT_EQ(CGUIBinaryStreamReader::CreateInstance(), 1);
        reader = CGUIStreamReader::GetInstance();
        // Kept in a member because the reader is handed the address of the file inside it, which
        // has to outlive SetUp.
        main = std::make_unique<BytesStream>(GuiStreamWriter(GuiStreamFormat::Binary).Int(1).Int(2).Int(3).Bytes());
        reader->SetStream(&main->file);
    }

    CGUIStreamReader* reader = nullptr;
    std::unique_ptr<BytesStream> main;
};

const char kSecondTemplateText[] =
    "CGUIStreamReader::SetTemplateFile: Another template file was set before. New template was not set.\n";

}  // namespace

TEST_F(TemplateFileTest, ReadsComeFromTheFirstTemplateUntilItIsRemoved) {
    WriteDisk("first.tpl", GuiStreamWriter(GuiStreamFormat::Binary).Int(10).Int(11).Bytes());
    WriteDisk("second.tpl", GuiStreamWriter(GuiStreamFormat::Binary).Int(20).Bytes());
    EXPECT_EQ(reader->ReadInt(), 1);
    reader->SetTemplateFile(CGUIString("first.tpl"));
    EXPECT_EQ(reader->ReadInt(), 10);
    // Refused while first.tpl is active: the next read gives 11 from the first template, and the
    // 20 is not reached.
    reader->SetTemplateFile(CGUIString("second.tpl"));
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{kSecondTemplateText});
    EXPECT_EQ(reader->ReadInt(), 11);
    // The main stream kept its own position while the template was read, so it goes on with 2
    // after the 1 read earlier.
    reader->RemoveTemplateFile();
    EXPECT_EQ(reader->ReadInt(), 2);
    reader->RemoveTemplateFile();
    EXPECT_EQ(errors.Last(), "CGUIStreamReader::RemoveTemplateFile: No template was not set before.\n");
    EXPECT_EQ(reader->ReadInt(), 3);
}

TEST_F(TemplateFileTest, TemplateFromTheContainerIsGivenBack) {
    testsupport::ResourceContainerWriter container;
    container.Add("t.tpl", GuiStreamWriter(GuiStreamFormat::Binary).Int(42).Bytes());
    WriteDisk("c.res", container.Build());
    handler->SetResourceData(CGUIString("c.res"));
    // One round would not show whether removal closes the template; the second must read 42 again.
    for (int round = 0; round < 2; ++round) {
        reader->SetTemplateFile(CGUIString("t.tpl"));
        // A template still open would be shared at its end; a fresh one starts over.
        EXPECT_EQ(reader->ReadInt(), 42) << round;
        reader->RemoveTemplateFile();
    }
    EXPECT_EQ(reader->ReadInt(), 1);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(TemplateFileTest, MissingTemplateLogsThrowsAndLeavesNoneActive) {
    try {
        reader->SetTemplateFile(CGUIString("missing.tpl"));
        // FAIL leaves the test at once, so the checks below run only after the exception was
        // caught.
        FAIL() << "no exception";
    } catch (const CGUIException& e) {
        EXPECT_STREQ(e.GetReason().GetUtf8(),
                     "ERROR: CGUIStreamReader::SetTemplateFile: Could not open template file 'missing.tpl'.\n");
    }
    // The file handler logs first, then the reader. The logged reader text lacks the "ERROR: "
    // prefix that the exception carries.
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CGUIResourceFileHandler::Open: Could not open file '\\gui\\missing.tpl' from disk. Reason: 1. "
                  "Mode: 0.\n",
                  "CGUIStreamReader::SetTemplateFile: Could not open template file 'missing.tpl'.\n"}));
    // The failed call must leave the main stream bound and unread.
    EXPECT_EQ(reader->ReadInt(), 1);
    errors.Clear();
    reader->RemoveTemplateFile();
    EXPECT_EQ(errors.Last(), "CGUIStreamReader::RemoveTemplateFile: No template was not set before.\n");
}
