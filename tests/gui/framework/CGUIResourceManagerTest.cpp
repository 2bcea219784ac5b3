/*
 * Checks the manager that maps image, font and sound IDs to files and loads them on demand. Tests
 * write a resource list to the disk, make the reader of its format current, register the list and
 * then request and free IDs. What was really loaded is read from the calls recorded by the
 * graphics and sound wrappers. The three kinds differ: images and sounds unload after their last
 * user unless kept, while fonts stay loaded. List entries outside a table are logged and skipped,
 * but a wrong version or a list that ends too early throws.
 */
#include "gui/framework/CGUIResourceManager.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "tests/gui/framework/RootFixture.h"
#include "tests/support/writers/ResourceListWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::ResourceListKind;
using testsupport::ResourceListWriter;

class ResourceManagerTest : public RootTest {
protected:
    // Registers a list written to disk; the stream reader of the list's format is current.
    void Register(const ResourceListWriter& list, ResourceListKind kind,
                  GuiStreamFormat format = GuiStreamFormat::Binary) {
        ASSERT_EQ(list.Error(), "");
        WriteDisk("list.res", list.Build());
        // The format must be set before registering, because the list is read by whichever stream
        // reader is current.
        UseFormat(format);
        const CGUIString name("list.res");
        switch (kind) {
        case ResourceListKind::Images: EXPECT_TRUE(Resources().RegisterImageResourcesFromFile(name)); break;
        case ResourceListKind::Fonts: EXPECT_TRUE(Resources().RegisterFontResourcesFromFile(name)); break;
        default: EXPECT_TRUE(Resources().RegisterSoundResourcesFromFile(name)); break;
        }
    }
    static void UseFormat(GuiStreamFormat format) {
        if (format == GuiStreamFormat::TaggedText) {
            // The tagged text reader is created before it can be made current; the binary one is
            // only switched to.
            CGUITaggedTextStreamReader::CreateInstance();
            CGUITaggedTextStreamReader::SetAsCurrent();
        } else {
            CGUIBinaryStreamReader::SetAsCurrent();
        }
    }
    int32_t Loads(int32_t imageId) const { return gfx->LoadCount(imageId); }
};

TEST_F(ResourceManagerTest, ImageIdsAreCheckedAgainstTheTable) {
    // -47 and 1703 are the lowest and highest valid image IDs. IDs inside the table may be
    // requested and freed even when no path is registered for them.
    for (int32_t id : {-47, 1703, 0}) {
        EXPECT_EQ(ThrownText([&] { Resources().RequestImageResource(id); }), "") << id;
        EXPECT_EQ(ThrownText([&] { Resources().FreeImageResource(id); }), "") << id;
    }
    // One step beyond each end throws, with the ID in the text.
    for (int32_t id : {-48, 1704}) {
        EXPECT_EQ(ThrownText([&] { Resources().RequestImageResource(id); }),
                  "CGUIResourceManager::RequestImageResource: Invalid image ID " + std::to_string(id) + ".\n");
        EXPECT_EQ(ThrownText([&] { Resources().FreeImageResource(id); }),
                  "CGUIResourceManager::FreeImageResource: Invalid image ID " + std::to_string(id) + ".\n");
    }
    EXPECT_TRUE(gfx->CallsStartingWith("LoadImg").empty());  // no paths registered
}

TEST_F(ResourceManagerTest, ImagesLoadForTheFirstUserAndUnloadAfterTheLast) {
    // Entries get consecutive IDs from the first: a.png is 1, kept.png is 2 and the empty path is
    // 3.
    Register(ResourceListWriter(ResourceListKind::Images)
                 .SetFirstID(1)
                 .Image("a.png")
                 .Image("kept.png", true, 7)
                 .Image(""),
             ResourceListKind::Images);
    EXPECT_EQ(Resources().GetImagePath(1), CGUIString("a.png"));
    EXPECT_EQ(Resources().GetImageAttribute(2), 7);
    // Two requests cause one load; the second only raises the use count.
    for (int i = 0; i < 2; ++i) Resources().RequestImageResource(1);
    EXPECT_EQ(Loads(1), 1);
    // One more free than requests: the extra one must neither unload again nor take the count
    // below 0.
    for (int i = 0; i < 3; ++i) Resources().FreeImageResource(1);
    EXPECT_EQ(gfx->CallsStartingWith("UnloadImg 1").size(), 1u);
    EXPECT_EQ(Resources().GetImageUseCount(1), 0);

    Resources().RequestImageResource(2);
    Resources().FreeImageResource(2);
    // The keep flag leaves the image loaded although its use count is back to 0.
    EXPECT_TRUE(gfx->IsLoaded(2));
    EXPECT_EQ(Resources().GetImageUseCount(2), 0);

    Resources().RequestImageResource(3);  // empty path: counted, never loaded
    EXPECT_EQ(Resources().GetImageUseCount(3), 1);
    EXPECT_EQ(Loads(3), 0);
}

TEST_F(ResourceManagerTest, SetImageFileReloadsAnImageInUse) {
    Register(ResourceListWriter(ResourceListKind::Images).SetFirstID(5).Image("old.png").Image("idle.png"),
             ResourceListKind::Images);
    // Only image 5 is in use; 6 stays idle, so the two calls below take different paths.
    Resources().RequestImageResource(5);
    gfx->ClearCalls();
    Resources().SetImageFile(CGUIString("new.png"), 5, false);
    Resources().SetImageFile(CGUIString("other.png"), 6, false);
    // The image in use is unloaded and loaded again from the new path at once. The idle one gets
    // only the unload, with no load until it is requested.
    EXPECT_EQ(gfx->Calls(), (std::vector<std::string>{"UnloadImg 5", "LoadImg 5 \"new.png\"", "UnloadImg 6"}));
    EXPECT_EQ(Resources().GetImageUseCount(5), 1);
    EXPECT_EQ(ThrownText([] { Resources().SetImageFile(CGUIString("x.png"), 1704, false); }),
              "CGUIResourceManager::SetImageFile: Invalid image ID 1704.\n");
}

TEST_F(ResourceManagerTest, FontsNeedAPathExceptFontZero) {
    // The IDs run -1, 0, 1, so the empty path falls on font 0, the one ID that may lack a path.
    Register(ResourceListWriter(ResourceListKind::Fonts).SetFirstID(-1).Font("small.ttf", 10, 1).Font("", 0).Font("b.ttf", 20),
             ResourceListKind::Fonts);
    EXPECT_STREQ(gfx->GetFontPath(-1), "small.ttf");
    EXPECT_EQ(gfx->GetFontPath(0), nullptr);
    EXPECT_EQ(gfx->GetFontSize(1), 20);

    // Here the empty path falls on font 3, which throws after font 2 has been registered.
    WriteDisk("fonts.res", ResourceListWriter(ResourceListKind::Fonts).SetFirstID(2).Font("c.ttf", 9).Font("", 9).Build());
    EXPECT_EQ(ThrownText([] { Resources().RegisterFontResourcesFromFile(CGUIString("fonts.res")); }),
              "CGUIResourceManager::RegisterFontResourcesFromFile: Could not register font 3. Uninitialized font path.\n");
    EXPECT_STREQ(gfx->GetFontPath(2), "c.ttf");  // the entries before the error stay

    // Fonts stay loaded from their first request on.
    EXPECT_EQ(Resources().RequestFontResource(1), 0);
    EXPECT_EQ(Resources().RequestFontResource(1), 1);
    Resources().FreeFontResource(1);
    Resources().FreeFontResource(1);
    // Two requests and two frees leave one load and no unload.
    EXPECT_EQ(gfx->CallsStartingWith("LoadFont").size(), 1u);
    EXPECT_TRUE(gfx->CallsStartingWith("UnloadFont").empty());
    // 36 and -2 lie just outside the font range -1 to 35.
    EXPECT_EQ(ThrownText([] { Resources().RequestFontResource(36); }),
              "CGUIResourceManager::RequestFontResource: Invalid font ID 36.\n");
    EXPECT_EQ(ThrownText([] { Resources().FreeFontResource(-2); }), "CGUIResourceManager::FreeFontResource: Invalid font ID.\n");
}

TEST_F(ResourceManagerTest, SoundsLoadThroughTheSoundWrapper) {
    // Sound 0 has a path; sound 1 is registered with an empty one.
    Register(ResourceListWriter(ResourceListKind::Sounds).SetFirstID(0).Sound("click.wav").Sound(""),
             ResourceListKind::Sounds);
    EXPECT_EQ(Resources().RequestSoundResource(0), 1);
    EXPECT_EQ(Resources().RequestSoundResource(0), 2);
    Resources().FreeSoundResource(0);
    Resources().FreeSoundResource(0);
    // Two requests share one load, and only the second free unloads.
    EXPECT_EQ(snd->Calls(), (std::vector<std::string>{"LoadSnd click.wav 0 0", "UnloadSnd 0"}));
    // The thrown text holds two lines: the cause first, then the line saying that the load failed.
    EXPECT_EQ(ThrownText([] { Resources().RequestSoundResource(1); }),
              "CGUIResourceManager::RequestSoundResource: No path is set for sound ID 1.\n"
              "CGUIResourceManager::RequestSoundResource: Could not load sound.\n");
    // A request for an ID outside the table returns 0 without throwing, whereas freeing the same
    // ID throws.
    EXPECT_EQ(Resources().RequestSoundResource(5), 0);
    EXPECT_EQ(ThrownText([] { Resources().FreeSoundResource(5); }),
              "CGUIResourceManager::FreeSoundResource: Invalid sound ID 5.\n");
}

// Both stream formats, every kind: entries outside the tables are skipped with a logged
// line each, the others registered.
class ResourceListFormatTest : public ResourceManagerTest, public ::testing::WithParamInterface<GuiStreamFormat> {};

TEST_P(ResourceListFormatTest, EntriesOutsideTheTablesAreSkippedWithAnError) {
    const GuiStreamFormat format = GetParam();
    // The IDs are 1702, 1703 and 1704; only the last is past the end, so "b" is the last image
    // registered.
    Register(ResourceListWriter(ResourceListKind::Images, format).SetFirstID(1702).Image("a").Image("b").Image("c"),
             ResourceListKind::Images, format);
    // Starts one below the table: -48 is skipped, and -47 must still get its own path "y" and not
    // the skipped "x".
    Register(ResourceListWriter(ResourceListKind::Images, format).SetFirstID(-48).Image("x").Image("y"),
             ResourceListKind::Images, format);
    Register(ResourceListWriter(ResourceListKind::Fonts, format).SetFirstID(35).Font("f.ttf", 8).Font("g.ttf", 8),
             ResourceListKind::Fonts, format);
    Register(ResourceListWriter(ResourceListKind::Sounds, format).SetFirstID(2).Sound("s.wav", true).Sound("t.wav"),
             ResourceListKind::Sounds, format);
    EXPECT_EQ(Resources().GetImagePath(1703), CGUIString("b"));
    EXPECT_EQ(Resources().GetImagePath(-47), CGUIString("y"));
    EXPECT_STREQ(gfx->GetFontPath(35), "f.ttf");
    EXPECT_EQ(Resources().GetSoundPath(2), CGUIString("s.wav"));
    EXPECT_TRUE(Resources().IsSoundKeptLoaded(2));
    const std::string skipped = ", which lies outside the table.\n";
    // One line per skipped entry, in the order of registration; none of them stops the rest of its
    // list.
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CGUIResourceManager::RegisterImageResourcesFromFile: Skipped the entry of image ID 1704" + skipped,
                  "CGUIResourceManager::RegisterImageResourcesFromFile: Skipped the entry of image ID -48" + skipped,
                  "CGUIResourceManager::RegisterFontResourcesFromFile: Skipped the entry of font ID 36" + skipped,
                  "CGUIResourceManager::RegisterSoundResourcesFromFile: Skipped the entry of sound ID 3" + skipped}));
}

TEST_P(ResourceListFormatTest, CountsBeyondTheTableReadNoMoreEntries) {
    const GuiStreamFormat format = GetParam();
    ResourceListWriter sounds(ResourceListKind::Sounds, format);
    // The list claims 100 sounds but holds five, while the table ends at ID 2. The claimed count
    // must lead neither to a read past the data nor to an error, and sound 2 is still registered.
    sounds.SetFirstID(0).SetCount(100);
    for (int i = 0; i < 5; ++i) sounds.Sound("s" + std::to_string(i));
    Register(sounds, ResourceListKind::Sounds, format);
    EXPECT_EQ(Resources().GetSoundPath(2), CGUIString("s2"));
    EXPECT_TRUE(errors.Errors().empty());

    // A range over every ID ends where the file ends.
    WriteDisk("all.res", ResourceListWriter(ResourceListKind::Images, format)
                             .SetFirstID(INT32_MIN)
                             .SetLastID(INT32_MAX)
                             .Image("a.png")
                             .Build());
    const std::string text = ThrownText([] { Resources().RegisterImageResourcesFromFile(CGUIString("all.res")); });
    // Only part of the text is checked, because the exception may carry further lines around this
    // one.
    EXPECT_NE(text.find("Could not stream GUIImages.\n"), std::string::npos) << text;
}

TEST_P(ResourceListFormatTest, ListsOfAnotherVersionAreRefused) {
    const GuiStreamFormat format = GetParam();
    UseFormat(format);
    // Pairs each register function with the name its messages use, so one loop covers all three
    // kinds.
    const struct {
        ResourceListKind kind;
        const char* function;
        bool (CGUIResourceManager::*registerList)(const CGUIString&);
    } lists[] = {
        {ResourceListKind::Images, "RegisterImageResourcesFromFile", &CGUIResourceManager::RegisterImageResourcesFromFile},
        {ResourceListKind::Fonts, "RegisterFontResourcesFromFile", &CGUIResourceManager::RegisterFontResourcesFromFile},
        {ResourceListKind::Sounds, "RegisterSoundResourcesFromFile", &CGUIResourceManager::RegisterSoundResourcesFromFile},
    };
    for (const auto& list : lists) {
        WriteDisk("v2.res", ResourceListWriter(list.kind, format).SetVersion(2).Build());
        // The parentheses around the member pointer expression are required, since a call binds
        // tighter than .* does.
        EXPECT_EQ(ThrownText([&] { (Resources().*list.registerList)(CGUIString("v2.res")); }),
                  std::string("CGUIResourceManager::") + list.function + ": Invalid file version 2.\n");
        // none.res is never written, so this reaches the message for a file that cannot be loaded.
        EXPECT_EQ(ThrownText([&] { (Resources().*list.registerList)(CGUIString("none.res")); }),
                  std::string("CGUIResourceManager::") + list.function + ": Could not load file 'none.res'\n");
    }
}

// Runs each TEST_P above once per stream format.
INSTANTIATE_TEST_SUITE_P(Formats, ResourceListFormatTest,
                         ::testing::Values(GuiStreamFormat::Binary, GuiStreamFormat::TaggedText));

TEST_F(ResourceManagerTest, AListCutShortKeepsItsFirstEntriesAndNamesTheList) {
    std::vector<uint8_t> bytes = ResourceListWriter(ResourceListKind::Images).SetFirstID(1).Image("a").Image("b").Build();
    // Dropping the last 4 bytes cuts into the second entry, so the first is complete and stays
    // registered although the call throws.
    bytes.resize(bytes.size() - 4);
    WriteDisk("cut.res", bytes);
    const std::string text = ThrownText([] { Resources().RegisterImageResourcesFromFile(CGUIString("cut.res")); });
    EXPECT_NE(text.find("Could not stream GUIImages.\n"), std::string::npos) << text;
    EXPECT_EQ(Resources().GetImagePath(1), CGUIString("a"));
    // The reader is free for the next file.
    Register(ResourceListWriter(ResourceListKind::Images).SetFirstID(9).Image("c"), ResourceListKind::Images);
    EXPECT_EQ(Resources().GetImagePath(9), CGUIString("c"));
}

TEST_F(ResourceManagerTest, PreloadingLoadsKeptResourcesAtRegistration) {
    // Must be set before registering, because preloading happens while the list is read.
    Resources().SetPreloading(true);
    Register(ResourceListWriter(ResourceListKind::Images).SetFirstID(1).Image("keep.png", true).Image("lazy.png"),
             ResourceListKind::Images);
    Register(ResourceListWriter(ResourceListKind::Fonts).SetFirstID(4).Font("f.ttf", 12), ResourceListKind::Fonts);
    Register(ResourceListWriter(ResourceListKind::Sounds).SetFirstID(1).Sound("beep.wav", true), ResourceListKind::Sounds);
    // Of the images only the one with the keep flag is loaded early; the font is loaded although
    // no such flag is passed for it.
    EXPECT_TRUE(gfx->IsLoaded(1));
    EXPECT_FALSE(gfx->IsLoaded(2));
    EXPECT_EQ(gfx->CallsStartingWith("LoadFont"), std::vector<std::string>{"LoadFont 4"});
    EXPECT_EQ(snd->Calls(), std::vector<std::string>{"LoadSnd beep.wav 1 0"});
    // Preloaded resources are not loaded again by their requests.
    Resources().RequestImageResource(1);
    Resources().RequestFontResource(4);
    Resources().RequestSoundResource(1);
    // The counts are still 1, so the requests found the preloaded resources and did not load them
    // a second time.
    EXPECT_EQ(Loads(1), 1);
    EXPECT_EQ(gfx->CallsStartingWith("LoadFont").size(), 1u);
    EXPECT_EQ(snd->Calls().size(), 1u);
}

}  // namespace
