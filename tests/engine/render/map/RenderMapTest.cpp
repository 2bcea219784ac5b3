/*
 * Opens small maps written to a test folder through the render map and checks what it then
 * reports, loads and draws. Most cases shape the level file or the files around it first, because
 * opening reads them, then call OpenMap and look at the level count, the thread's error code or
 * the style sheet in use. Style checks go through SheetBackground, which runs an empty frame and
 * reads the background colour the layer ended up with. The chosen resolution selects the level, so
 * 5 stands for level 0 and 50 for level 1 throughout.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/render/map/MapLevel.h"
#include "engine/render/style/MapStyleSheet.h"
#include "foundation/gfx/IBitmapContext.h"
#include "tests/engine/render/map/RenderMapFixture.h"
#include "tests/support/writers/BmpWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"

using namespace rendertest;

namespace {

// Counts notifications in a variable of the test. The variable is held by reference, so it has to
// outlive every call of Invoke, and its address serves as the listener's target, which keeps two
// listeners with different counters distinct.
class CountingDrawerListener final : public MapDataComponentBase::Listener {
public:
    explicit CountingDrawerListener(int& count) : count_(count) {}
    void Invoke(MapDrawer::IMapDrawer*) override { ++count_; }
    const void* GetTarget() const override { return &count_; }
    void Detach() override {}

private:
    int& count_;
};

class RenderMapTest : public RenderMapFixture {
protected:
    // The background of the sheet the layer got for a frame at the resolution.
    uint32_t SheetBackground(float resolution) {
        // The filter answers kDrawNothing at the start of the frame, so the frame is run for the
        // style sheet it leaves in the layer and not for its pixels.
        RecordingFilter nothing;
        nothing.beginAnswer = DrawFilter::kDrawNothing;
        const auto projection = MiniMapProjection(160, 120, 5.0);
        EXPECT_TRUE(DrawFrame(*projection, &nothing, resolution));
        // Without a sheet the answer is 0xFFFFFFFF, which cannot be mistaken for the 0x0000FF or
        // 0x00FF00 of the style sets.
        return layer_.GetStyleSheet() != nullptr ? layer_.GetStyleSheet()->GetBackgroundColour() : 0xFFFFFFFF;
    }
    // Both style sheets are packed whatever the ini says. A set that is refused therefore fails
    // because of its ini text and not because of a missing sheet.
    void WriteStyleSet(const std::wstring& name, const std::string& ini) {
        SfsArchiveWriter set;
        set.AddFile("set.ini", ini);
        set.AddFile("setday.mpl", testsupport::WriteMpl(MiniMapStyle(0x0000FF)));
        set.AddFile("setnight.mpl", testsupport::WriteMpl(MiniMapStyle(0x00FF00)));
        root_.WriteFile(kMapFolder + L"\\" + name, set.Build());
    }
};

TEST_F(RenderMapTest, OpensTheLevelsOfTheLevelFile) {
    int opened = 0, closed = 0;
    ASSERT_TRUE(render_->AddOpenedListener(std::make_unique<CountingDrawerListener>(opened)));
    ASSERT_TRUE(render_->AddClosedListener(std::make_unique<CountingDrawerListener>(closed)));
    EXPECT_STREQ(render_->GetVersion(), L"6.1.2");
    EXPECT_FALSE(render_->IsOpen());
    ASSERT_TRUE(OpenMap());
    EXPECT_TRUE(render_->IsOpen());
    EXPECT_EQ(LastCode(), 0);
    EXPECT_EQ(render_->LevelCount(), 2u);
    EXPECT_EQ(opened, 1);
    // The same path (in any case) of a map with two levels is not read again.
    ASSERT_TRUE(render_->Open(L"\\CARD\\maps\\Europe.LVL", 0));
    // No second opened call and no closed call: the repeated Open left the loaded levels alone.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);

    struct Case {
        float resolution;
        float level;
    };
    // Level 0 reaches up to 10 and level 1 up to 100. The first level whose resolution is not
    // below the asked one is taken: 10 still gives level 0, 10.5 goes on to level 1, and 5000,
    // beyond both, falls back to the last level.
    for (const Case c : {Case{1.0f, 10.0f}, Case{10.0f, 10.0f}, Case{10.5f, 100.0f}, Case{100.0f, 100.0f},
                         Case{5000.0f, 100.0f}}) {
        float levelResolution = 0.0f;
        const MapDatabasePtr db = render_->GetLevelDatabase(c.resolution, &levelResolution);
        ASSERT_TRUE(db);
        EXPECT_TRUE(db->IsOpen());
        EXPECT_EQ(levelResolution, c.level) << c.resolution;
    }
    // 50 lies above level 0's limit of 10, so this is the night style of level 1. After Close the
    // same question is answered with null.
    EXPECT_EQ(render_->GetLevelStylePath(50.0f, true), kMapFolder + L"\\night.mpl");
    render_->Close();
    EXPECT_FALSE(render_->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(render_->GetLevelStylePath(50.0f, true), nullptr);
}

// With one level the shortcut for an unchanged path does not apply, so the second Open loads the
// map again and the listener is called twice.
TEST_F(RenderMapTest, ASingleLevelMapIsReadAgain) {
    map_.levels = "[PDA_Profile]\r\nYLevel_0=europe.rid\r\nLevel_0=europe.rid\r\nDay_Style_0=day.mpl\r\n";
    int opened = 0;
    ASSERT_TRUE(render_->AddOpenedListener(std::make_unique<CountingDrawerListener>(opened)));
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(render_->Open(kMapLevelPath.c_str(), 0));
    EXPECT_EQ(opened, 2);
}

TEST_F(RenderMapTest, LevelFilesWithoutAUsableFirstLevelFail) {
    // Each entry spoils one thing and leaves the rest usable. The last three lead back to the
    // map's own folder by a relative or absolute path, so it is the path inside the name that is
    // refused, not a file that cannot be found.
    const std::string cases[] = {
        // Only the map database's key.
        "[PDA_Profile]\r\nYLevel_0=europe.rid\r\nDay_Style_0=day.mpl\r\n",
        // A missing style, a missing database, names outside the map folder.
        "[PDA_Profile]\r\nYLevel_0=europe.rid\r\nLevel_0=europe.rid\r\nDay_Style_0=none.mpl\r\n",
        "[PDA_Profile]\r\nYLevel_0=europe.rid\r\nLevel_0=other.rid\r\nDay_Style_0=day.mpl\r\n",
        "[PDA_Profile]\r\nYLevel_0=europe.rid\r\nLevel_0=..\\Maps\\europe.rid\r\nDay_Style_0=day.mpl\r\n",
        "[PDA_Profile]\r\nYLevel_0=europe.rid\r\nLevel_0=\\Card\\Maps\\europe.rid\r\nDay_Style_0=day.mpl\r\n",
        "[PDA_Profile]\r\nYLevel_0=europe.rid\r\nLevel_0=europe.rid\r\nDay_Style_0=../Maps/day.mpl\r\n",
    };
    for (const std::string& levels : cases) {
        SCOPED_TRACE(levels);
        map_.levels = levels;
        // The error code belongs to the thread and would survive from the case before. Clearing it
        // makes sure that each 6 was set by this Open.
        ClearThreadErrorInfo();
        EXPECT_FALSE(OpenMap());
        EXPECT_EQ(LastCode(), 6);
        EXPECT_FALSE(render_->IsOpen());
        // The count is 1 even though nothing is open, so LevelCount cannot be used to tell whether
        // a map is loaded.
        EXPECT_EQ(render_->LevelCount(), 1u);
    }
}

TEST_F(RenderMapTest, AFailedIsoLayerIsRecordedAndOpenGoesOn) {
    map_.levels = TwoLevels("Iso_Level_0=missing.iso\r\nIso_Resolution_0=1\r\n");
    ASSERT_TRUE(OpenMap());
    // Open answered true and still left a code behind. A code other than 0 is therefore no proof
    // that the map failed to open; here it tells of the skipped iso layer.
    EXPECT_EQ(LastCode(), 11);
    EXPECT_EQ(render_->IsoLayers().Count(), 0u);
}

TEST_F(RenderMapTest, OpensAMapArchive) {
    map_.levels = TwoLevels();
    root_.WriteFile(kMapFolder + L"\\europe.map", map_.BuildArchive());
    ASSERT_TRUE(render_->Open((kMapFolder + L"\\europe.map").c_str(), 0));
    EXPECT_EQ(render_->LevelCount(), 2u);
    EXPECT_EQ(SheetBackground(5.0f), kBackground);
    // The good map is closed first, so that IsOpen in the loop speaks for the cut archives alone.
    render_->Close();
    // A truncated archive fails cleanly.
    std::vector<uint8_t> archive = map_.BuildArchive();
    // Three cuts: in the middle of the content, after the first 64 bytes, and an empty file. Each
    // goes to a path of its own, so no Open meets a path used before.
    for (const size_t keep : {archive.size() / 2, size_t{64}, size_t{0}}) {
        std::vector<uint8_t> cut(archive.begin(), archive.begin() + static_cast<std::ptrdiff_t>(keep));
        const std::wstring path = kMapFolder + L"\\cut" + std::to_wstring(keep) + L".map";
        root_.WriteFile(path, cut);
        EXPECT_FALSE(render_->Open(path.c_str(), 0)) << keep;
        EXPECT_FALSE(render_->IsOpen());
    }
}

TEST_F(RenderMapTest, NightModeSwitchesOneLevelAndTheOthersWhenDrawn) {
    ASSERT_TRUE(OpenMap());
    EXPECT_EQ(SheetBackground(5.0f), kBackground);
    // The resolution picks level 0 for the immediate switch, but the mode holds for the whole map:
    // level 1 shows its night sheet below without a SetNightMode call of its own.
    ASSERT_TRUE(render_->SetNightMode(5.0f, true));
    EXPECT_EQ(SheetBackground(5.0f), kNightBackground);
    // Level 1 switches when it is drawn.
    EXPECT_EQ(SheetBackground(50.0f), kNightBackground);
    ASSERT_TRUE(render_->SetNightMode(5.0f, false));
    EXPECT_EQ(SheetBackground(5.0f), kBackground);
}

TEST_F(RenderMapTest, AMissingNightStyleKeepsTheDayStyle) {
    // Removed before OpenMap, so the map opens while its level file still names the missing night
    // sheet. Opening does not depend on that sheet; the switch to it does.
    map_.extraFiles.erase("night.mpl");
    ASSERT_TRUE(OpenMap());
    EXPECT_FALSE(render_->SetNightMode(5.0f, true));
    EXPECT_EQ(SheetBackground(5.0f), kBackground);
    // The failed switch did not count as done. If the mode had been stored, this call could find
    // nothing to change and answer true.
    EXPECT_FALSE(render_->SetNightMode(5.0f, true));
    render_->Close();
    // On a closed map there is no level to switch, and the call answers false.
    EXPECT_FALSE(render_->SetNightMode(5.0f, true));
}

TEST_F(RenderMapTest, StyleSetsReplaceAndRestoreTheStyles) {
    ASSERT_TRUE(OpenMap());
    // The overview's day and night sheets are swapped on purpose. In day mode level 0 then shows
    // 0x0000FF and level 1 shows 0x00FF00, so a set applied to the wrong level would be noticed.
    const std::string full =
        "[LevelConfiguration]\r\nBaseMap_DayStyle=setday.mpl\r\nBaseMap_NightStyle=setnight.mpl\r\n"
        "Overview_DayStyle=setnight.mpl\r\nOverview_NightStyle=setday.mpl\r\n";
    // Differs from the full set by the missing Overview_NightStyle line. One absent name refuses
    // the whole set, and level 0 keeps its own sheet although its two names are fine.
    const std::string lacking =
        "[LevelConfiguration]\r\nBaseMap_DayStyle=setday.mpl\r\nBaseMap_NightStyle=setnight.mpl\r\n"
        "Overview_DayStyle=setnight.mpl\r\n";
    WriteStyleSet(L"lacking.sfs", lacking);
    WriteStyleSet(L"full.sfs", full);
    const std::wstring lackingPath = kMapFolder + L"\\lacking.sfs", fullPath = kMapFolder + L"\\full.sfs";
    // A failed set is not remembered: asking again fails again.
    EXPECT_FALSE(render_->ApplyStyleSet(lackingPath.c_str()));
    EXPECT_FALSE(render_->ApplyStyleSet(lackingPath.c_str()));
    EXPECT_EQ(SheetBackground(5.0f), kBackground);
    EXPECT_TRUE(render_->ApplyStyleSet(nullptr));  // nothing in force

    ASSERT_TRUE(render_->ApplyStyleSet(fullPath.c_str()));
    EXPECT_EQ(SheetBackground(5.0f), 0x0000FFu);
    EXPECT_EQ(SheetBackground(50.0f), 0x00FF00u);
    EXPECT_EQ(render_->GetLevelStylePath(5.0f, false), kMapFolder + L"\\setday.mpl");
    // Applying the set already in force succeeds. Null then takes it away, and both levels return
    // to the sheets of the level file.
    EXPECT_TRUE(render_->ApplyStyleSet(fullPath.c_str()));
    ASSERT_TRUE(render_->ApplyStyleSet(nullptr));
    EXPECT_EQ(SheetBackground(5.0f), kBackground);
    EXPECT_EQ(SheetBackground(50.0f), kBackground);
    EXPECT_EQ(render_->GetLevelStylePath(5.0f, false), kMapFolder + L"\\day.mpl");
}

TEST_F(RenderMapTest, StyleChangesWhileAnotherThreadDrawsAndQueries) {
    ASSERT_TRUE(OpenMap());
    const auto projection = MiniMapProjection(160, 120, 50.0);
    // The thread draws level 1 while the test's own thread switches level 0 and queries level 1.
    // Once it runs, the layer is used by this thread alone; what the two threads share is the
    // render map. The test asks that the calls succeed, not which of the two sheets a frame shows.
    std::thread drawer([&] {
        for (int i = 0; i < 20; ++i) {
            RecordingFilter filter;
            (void)layer_.BeginDraw(options_, ScreenRect{0, 0, 160, 120}, *projection, false);
            EXPECT_TRUE(render_->Draw(layer_, 50.0f, &filter));
        }
    });
    // The night switch of level 0 sets the mode the drawer's level follows lazily.
    for (int i = 0; i < 20; ++i) {
        // Even rounds switch to night and odd rounds to day, so the mode changes on each round and
        // the last one, 19, leaves day mode.
        EXPECT_TRUE(render_->SetNightMode(5.0f, i % 2 == 0));
        (void)render_->FindNearestElement(GeoRect{8.5f, 49.5f, 8.502f, 49.502f}, 50.0f, 100);
    }
    // The thread uses the projection and the fixture by reference, so it has to end before the
    // test body does.
    drawer.join();
}

TEST_F(RenderMapTest, TheSkyBitmapReloadsOnlyWhenDayOrNightChanges) {
    testsupport::BmpImage sky;
    sky.width = 8;
    sky.height = 4;
    // 8 by 4 pixels need 32 entries, and the 4 by 4 night image below needs 16. The different
    // widths tell which file was loaded.
    sky.pixels.assign(32, 0x4080C0);
    map_.extraFiles["sky_day.bmp"] = testsupport::WriteBmp(sky);
    sky.width = 4;
    sky.pixels.assign(16, 0x102030);
    map_.extraFiles["sky_night.bmp"] = testsupport::WriteBmp(sky);
    map_.levels = TwoLevels("[SKY_Profile]\r\nDay_Bitmap=sky_day.bmp\r\nNight_Bitmap=sky_night.bmp\r\n");
    ASSERT_TRUE(OpenMap());
    const IBitmapContextFPtr day = render_->GetSkyBitmap(true);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->GetWidth(), 8);
    // Asking for the same time of day again gives the same bitmap object, without a new load.
    EXPECT_EQ(render_->GetSkyBitmap(true).Get(), day.Get());
    const IBitmapContextFPtr night = render_->GetSkyBitmap(false);
    ASSERT_TRUE(night);
    EXPECT_EQ(night->GetWidth(), 4);
    // One bitmap is kept, not one for each time of day. After day, night and day again, the third
    // answer is a new object and not the first one.
    EXPECT_NE(render_->GetSkyBitmap(true).Get(), day.Get());
}

}  // namespace
