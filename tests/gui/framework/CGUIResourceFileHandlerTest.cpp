/*
 * Checks the handler that opens resource files by name, first from one loaded container and then
 * from the disk. The tests write container and loose files to the fixture's disk, load a container
 * from a file or a memory block, and compare the content delivered and the errors logged. The
 * handler holds at most one container, which must be unloaded before another can be set, and its
 * state shows which kind is loaded. Streams are shared per entry and counted, so each Open needs
 * its own Close.
 */
#include "gui/framework/CGUIResourceFileHandler.h"

#include <gtest/gtest.h>

#include "foundation/errors/CGUIException.h"
#include "foundation/streams/CGUIStream.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/support/writers/ResourceContainerWriter.h"

namespace {

using testsupport::ResourceContainerWriter;

class ResourceFileHandlerTest : public GuiFilesTest {
protected:
    // The container as the file "\gui\c.res".
    void SetContainer(const ResourceContainerWriter& w) {
        // A writer error would make the container meaningless, so it stops here; the assertion
        // leaves only this helper, not the calling test.
        ASSERT_EQ(w.Error(), "");
        WriteDisk("c.res", w.Build());
        handler->SetResourceData(CGUIString("c.res"));
    }
    // The whole content of a name, or "<null>"; the stream is given back.
    std::string Content(const char* name) {
        CGUIStream* stream = handler->Open(CGUIString(name));
        if (stream == nullptr) return "<null>";
        const std::string text = ReadRest(stream);
        // Close returns 1 for a stream the handler still holds, so a lost or doubly closed stream
        // shows up here.
        EXPECT_EQ(handler->Close(stream), 1);
        return text;
    }
};

// Builds the exact log line for a file missing from the disk; the handler puts its own path in
// front of the requested name.
std::string DiskError(const std::string& name, int mode) {
    return "CGUIResourceFileHandler::Open: Could not open file '\\gui\\" + name + "' from disk. Reason: 1. Mode: " +
           std::to_string(mode) + ".\n";
}

}  // namespace

TEST_F(ResourceFileHandlerTest, ContainerFirstThenTheDisk) {
    SetContainer(ResourceContainerWriter().Add("b.dlg", "b from container").Add("z.dlg", "z"));
    WriteDisk("a.dlg", "a from disk");
    WriteDisk("b.dlg", "b from disk");
    EXPECT_EQ(handler->GetState(), CGUIResourceFileHandler::kFileContainer);

    // b.dlg exists in both places and the container wins; a.dlg is only on the disk, and falling
    // back to it logs nothing.
    EXPECT_EQ(Content("b.dlg"), "b from container");
    EXPECT_EQ(Content("a.dlg"), "a from disk");
    EXPECT_TRUE(errors.Errors().empty());
    // The container's names are case-sensitive; the disk's are not.
    EXPECT_EQ(handler->FindEntry(CGUIString("B.dlg")), -1);
    EXPECT_EQ(Content("B.dlg"), "b from disk");

    EXPECT_EQ(Content("c.dlg"), "<null>");
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{DiskError("c.dlg", 2)});
    // An empty name gets its own message instead of the one naming a path.
    EXPECT_EQ(Content(""), "<null>");
    EXPECT_EQ(errors.Last(), "CGUIResourceFileHandler::Open: Could not open file from disk. Uninitialized path.\n");
}

// A name field takes (length & ~3) + 4 bytes, which leaves room for the terminator: 3 characters
// give 4, 4 give 8 and 7 give 8. Each name is followed by 8 bytes for size and offset, and the
// directory starts at 16. The names thus lie at 16, 28, 40 and 56, and the directory ends at 72.
TEST_F(ResourceFileHandlerTest, NamesTakeTheirLengthRoundedDownToFourPlusFour) {
    ResourceContainerWriter w;
    w.Add("abc", "three").Add("abcd", "four").Add("abcdefg", "seven").Add("Zed", "upper first").SetPadByte(0xEE);
    EXPECT_EQ(w.NameOffset(0), 16u);                  // "Zed" sorts before lower case
    EXPECT_EQ(w.NameOffset(1), 16u + 4 + 8);          // 3 characters: 4 bytes
    EXPECT_EQ(w.NameOffset(2), 16u + 12 + 4 + 8);     // 3 characters: 4 bytes
    EXPECT_EQ(w.NameOffset(3), 16u + 24 + 8 + 8);     // 4 characters: 8 bytes
    EXPECT_EQ(w.NameOffset(4), 16u + 24 + 16 + 8 + 8);  // 7 characters: 8 bytes
    const std::vector<uint8_t> bytes = w.Build();
    EXPECT_EQ(bytes[16 + 3], 0);  // "Zed" and its terminator fill its 4 bytes
    EXPECT_EQ(bytes[w.NameOffset(2) + 4], 0);
    // After the terminator of "abcd" the field is filled with padding. The non-zero pad byte shows
    // that lookups stop at the terminator and ignore the rest.
    EXPECT_EQ(bytes[w.NameOffset(2) + 5], 0xEE);
    SetContainer(w);
    EXPECT_EQ(Content("abc"), "three");
    EXPECT_EQ(Content("abcd"), "four");
    EXPECT_EQ(Content("abcdefg"), "seven");
    EXPECT_EQ(Content("Zed"), "upper first");
    // "abcde" would take a field of 8 bytes like "abcd" and "abcdefg", yet matches neither; a
    // common prefix is not a match.
    EXPECT_EQ(handler->FindEntry(CGUIString("abcde")), -1);
    EXPECT_EQ(handler->FindEntry(CGUIString("ab")), -1);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ResourceFileHandlerTest, VersionOtherThanOneThrowsAndLeavesNoContainer) {
    WriteDisk("c.res", ResourceContainerWriter().Add("b.dlg", "b").SetVersion(2).Build());
    // Caught by hand rather than with EXPECT_THROW so that the reason text can be compared.
    try {
        handler->SetResourceData(CGUIString("c.res"));
        FAIL() << "no exception";
    } catch (const CGUIException& e) {
        EXPECT_STREQ(e.GetReason().GetUtf8(),
                     "ERROR: CGUIResourceFileHandler::SetResourceData: HandlerVersion (1) != ResourceFileVersion (2).\n");
    }
    EXPECT_EQ(handler->GetState(), CGUIResourceFileHandler::kNoContainer);
    // A missing file also throws, and it too leaves the state at no container.
    EXPECT_THROW(handler->SetResourceData(CGUIString("absent.res")), CGUIException);
    EXPECT_EQ(errors.Last(),
              "CGUIResourceFileHandler::SetResourceData: Could not open resource file '\\gui\\absent.res' from disk.\n");
    EXPECT_EQ(handler->GetState(), CGUIResourceFileHandler::kNoContainer);
}

TEST_F(ResourceFileHandlerTest, SecondContainerOnlyLogsUntilTheFirstIsUnloaded) {
    SetContainer(ResourceContainerWriter().Add("b.dlg", "first"));
    WriteDisk("d.res", ResourceContainerWriter().Add("b.dlg", "second").Build());
    WriteDisk("b.dlg", "disk");
    // Setting a second container neither throws nor replaces the first; it only logs, and b.dlg
    // still comes from the first.
    handler->SetResourceData(CGUIString("d.res"));
    EXPECT_EQ(errors.Errors(),
              std::vector<std::string>{"CGUIResourceFileHandler::SetResourceData: ResouceFileData already set. Call "
                                       "UnloadResourceFile() first to set new ResourceData.\n"});
    EXPECT_EQ(Content("b.dlg"), "first");

    CGUIStream* held = handler->Open(CGUIString("b.dlg"));
    ASSERT_NE(held, nullptr);
    // Unloading closes streams that are still open, so held must not be read afterwards, and a
    // late Close returns 0.
    handler->UnloadResourceFile();
    EXPECT_EQ(handler->GetState(), CGUIResourceFileHandler::kNoContainer);
    EXPECT_EQ(handler->Close(held), 0);  // unloading closed it
    // The disk file was there all along but hidden by the container's entry.
    EXPECT_EQ(Content("b.dlg"), "disk");
    handler->SetResourceData(CGUIString("d.res"));
    EXPECT_EQ(Content("b.dlg"), "second");
    // Still only the error from the refused second container; setting one after unloading logs
    // nothing.
    EXPECT_EQ(errors.Errors().size(), 1u);
}

TEST_F(ResourceFileHandlerTest, EmptyEntryFallsBackToTheDisk) {
    const ResourceContainerWriter w = ResourceContainerWriter().Add("e.dlg", "").Add("f.dlg", "f");
    SetContainer(w);
    WriteDisk("e.dlg", "e from disk");
    // No stream can be made for an entry of size 0, so the handler logs that and goes on to the
    // disk file.
    EXPECT_EQ(Content("e.dlg"), "e from disk");
    EXPECT_EQ(errors.Errors(),
              std::vector<std::string>{
                  "CGUIResourceFileHandler::Open: Could not create memory file '\\gui\\c.res'. Reason: 1. Mode: 2.\n"});

    // The same from a container in memory.
    handler->UnloadResourceFile();
    errors.Clear();
    const std::vector<uint8_t> block = w.Build();
    handler->SetResourceData(block.data(), static_cast<uint32_t>(block.size()));
    EXPECT_EQ(handler->GetState(), CGUIResourceFileHandler::kMemoryContainer);
    EXPECT_EQ(Content("f.dlg"), "f");
    EXPECT_EQ(Content("e.dlg"), "e from disk");
    // For a container in memory the message names the entry, not a container file, and the mode is
    // 1.
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{"CGUIResourceFileHandler::Open: Could not open memory file "
                                                        "e.dlg. Reason: 1. Mode: 1.\n"});
}

// Both holders of a shared entry get one stream; it goes with the last Close.
TEST_F(ResourceFileHandlerTest, SharedEntryLivesUntilItsLastHolderClosesIt) {
    SetContainer(ResourceContainerWriter().Add("b.dlg", "abcdef"));
    CGUIStream* first = handler->Open(CGUIString("b.dlg"));
    ASSERT_NE(first, nullptr);
    char c;
    // Moves the shared position to 1, so the second holder starts at "b" instead of the beginning.
    ASSERT_EQ(first->ReadBytes(&c, 1), 1u);
    CGUIStream* second = handler->Open(CGUIString("b.dlg"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(handler->Close(first), 1);
    EXPECT_EQ(ReadRest(second), "bcdef");  // still alive, where the first holder left it
    EXPECT_EQ(handler->Close(second), 1);
    // Two Opens allow two Closes; the third finds nothing to close and returns 0.
    EXPECT_EQ(handler->Close(second), 0);
    // After the last Close, a new Open starts again at the first byte.
    EXPECT_EQ(Content("b.dlg"), "abcdef");
}

// Damaged containers are refused whole, from a file and from memory alike.
TEST_F(ResourceFileHandlerTest, DamagedContainersAreRefused) {
    // A lambda, so each case damages a fresh writer and no change carries over to the next.
    const auto base = [] { return ResourceContainerWriter().Add("abcdefg", "seven").Add("b.dlg", "bee"); };
    const size_t fileSize = base().Build().size();
    // With two entries, the offset of a third name is where the directory ends.
    const size_t directoryEnd = base().NameOffset(2);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Each case breaks one bound. With the directory at 16 and "abcdefg" taking 8 bytes, a loaded
    // size of 16 + 5 cuts the name, and 16 + 8 + 4 cuts the size and offset after it. Entry 1
    // claims 4 bytes for the 3 of "bee". In the wrapping case 0xFFFFFFF0 + 0x20 gives 0x10 in 32
    // bits, so a check on the plain sum would let it through.
    const std::vector<Case> cases = {
        {"loaded size below the header", base().SetLoadedSize(15).Build()},
        {"loaded size beyond the file", base().SetLoadedSize(static_cast<uint32_t>(fileSize + 1)).Build()},
        {"count beyond the loaded bytes", base().SetCount(1000).Build()},
        {"count of four giga", base().SetCount(0xFFFFFFFF).Build()},
        {"name without terminator in the loaded bytes", base().SetLoadedSize(16 + 5).Build()},
        {"size and offset outside the loaded bytes", base().SetLoadedSize(16 + 8 + 4).Build()},
        {"second entry cut", base().SetLoadedSize(static_cast<uint32_t>(directoryEnd - 1)).Build()},
        {"data past the file", base().SetEntrySize(1, 4).Build()},
        {"offset past the file", base().SetEntryOffset(0, static_cast<uint32_t>(fileSize + 1)).Build()},
        {"offset and size wrapping", base().SetEntryOffset(0, 0xFFFFFFF0).SetEntrySize(0, 0x20).Build()},
        {"header cut", {1, 0, 0, 0, 16}},
        {"empty file", {}},
    };
    WriteDisk("b.dlg", "disk");
    for (const Case& c : cases) {
        errors.Clear();
        WriteDisk("c.res", c.bytes);
        EXPECT_THROW(handler->SetResourceData(CGUIString("c.res")), CGUIException) << c.what;
        EXPECT_EQ(errors.Last(), "CGUIResourceFileHandler::SetResourceData: Resource file 'c.res' read error.\n")
            << c.what;
        EXPECT_EQ(handler->GetState(), CGUIResourceFileHandler::kNoContainer) << c.what;
        // After a refusal the disk copy must be served, which proves that no entry of the damaged
        // container stayed reachable.
        EXPECT_EQ(Content("b.dlg"), "disk") << c.what;

        errors.Clear();
        // The same bytes go in as a memory block. For the empty case the size is 0 and data() may
        // be null.
        EXPECT_THROW(handler->SetResourceData(c.bytes.data(), static_cast<uint32_t>(c.bytes.size())), CGUIException)
            << c.what;
        EXPECT_EQ(handler->GetState(), CGUIResourceFileHandler::kNoContainer) << c.what;
        EXPECT_EQ(Content("b.dlg"), "disk") << c.what;
    }
    // The undamaged one loads.
    SetContainer(base());
    // Shows that the refusals above come from the damage and not from the base container.
    EXPECT_EQ(Content("b.dlg"), "bee");
}

TEST(ResourceFileHandlerInstanceTest, CreateReturnsTheOneInstance) {
    // Needs a start without an instance, so it uses no fixture, and anything that ran before must
    // have deleted its own.
    EXPECT_EQ(CGUIResourceFileHandler::GetInstance(), nullptr);
    CGUIResourceFileHandler* handler = CGUIResourceFileHandler::CreateInstance();
    ASSERT_NE(handler, nullptr);
    // A second Create hands back the existing instance, so one DeleteInstance is enough to clear
    // it.
    EXPECT_EQ(CGUIResourceFileHandler::CreateInstance(), handler);
    EXPECT_EQ(CGUIResourceFileHandler::GetInstance(), handler);
    CGUIResourceFileHandler::DeleteInstance();
    EXPECT_EQ(CGUIResourceFileHandler::GetInstance(), nullptr);
}
