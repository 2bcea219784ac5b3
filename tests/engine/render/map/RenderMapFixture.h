/*
 * Builds a small two-level map on a temporary device root, opens it with a render map and draws
 * frames of it that a test can check callback by callback or pixel by pixel. The constructor fills
 * map_ in memory and nothing reaches the folder until OpenMap writes it and then opens it, so a
 * test changes levels or files before that call. A frame runs from BeginDraw on layer_ through
 * Draw on render_, and EndDraw turns it into a bitmap. RecordingFilter can be passed to that draw,
 * where it logs the callbacks and steers them with answers set beforehand.
 */
#pragma once
// A mini map with two levels (resolutions 10 and 100, styles "day.mpl" and "night.mpl")
// in a device folder, a render map over it and a recording filter.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/render/map/DrawFilter.h"
#include "engine/render/map/MapLayer.h"
#include "engine/render/map/RenderMapImpl.h"
#include "engine/render/view/LinearProjection.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/kit/KitBitmap.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/support/FrameCheck.h"
#include "tests/support/MapLayerScene.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/MplWriter.h"

namespace rendertest {

const std::wstring kMapFolder = L"\\Card\\Maps";
const std::wstring kMapLevelPath = kMapFolder + L"\\europe.lvl";
constexpr uint32_t kNightBackground = 0x202020;

// Every call in order: "begin", "class:<key hex>", "type:<code>", "element", "endclass:<key>",
// "end", "cancel?".
class RecordingFilter : public DrawFilter {
public:
    uint32_t beginAnswer = 0;
    uint32_t classAnswer = 0;
    uint32_t elementTypeAnswer = 0;
    // Counted against cancelChecks after it is raised: with 2, checks one and two answer false and
    // the third answers true. A negative value turns cancelling off.
    int cancelAfter = -1;  // IsCancelled answers true from this call on
    std::vector<std::string> calls;
    std::vector<uint32_t> classKeys;
    int cancelChecks = 0;
    std::function<void(IMapLayer&, uint32_t)> onClass;

    uint32_t OnBeginDraw(IMapLayer&, DrawFilter*) override {
        calls.push_back("begin");
        return beginAnswer;
    }
    // The hook runs after the key is recorded and before classAnswer is read, so onClass can still
    // change the answer for the class being begun.
    uint32_t OnBeginClass(IMapLayer& target, uint32_t key, uint32_t*) override {
        calls.push_back("class");
        classKeys.push_back(key);
        if (onClass) onClass(target, key);
        return classAnswer;
    }
    uint32_t OnElementType(IMapLayer&, uint32_t) override {
        calls.push_back("type");
        return elementTypeAnswer;
    }
    uint32_t OnElement(IMapLayer&, const IMapElementPtr&) override {
        calls.push_back("element");
        return 0;
    }
    void OnEndClass(IMapLayer&, uint32_t) override { calls.push_back("endclass"); }
    void OnEndDraw(IMapLayer&) override { calls.push_back("end"); }
    // Leaves calls untouched, so the recorded order does not depend on how often the draw polls.
    bool IsCancelled() override {
        ++cancelChecks;
        return cancelAfter >= 0 && cancelChecks > cancelAfter;
    }
};

// The test sheet with the mini map's classes: street 3, point 7, area 12.
inline testsupport::MplFile MiniMapStyle(uint32_t background = kBackground) {
    testsupport::MplFile mpl = TestStyle();
    mpl.lines.records.insert(mpl.lines.records.begin(), SheetLine(3, 4, 0x0000FF, 2, 0xFFFFFF));
    // A copy, not a reference, because the insert below shifts the records. The test sheet must
    // hold at least two icons for index 1 to exist.
    testsupport::MplIconRecord point = mpl.icons.records[1];
    point.id = 7;
    mpl.icons.records.insert(mpl.icons.records.begin(), point);
    testsupport::MplAreaRecord area = mpl.areas.records[0];
    area.id = 12;
    mpl.areas.records.insert(mpl.areas.records.begin(), area);
    mpl.backgroundColour = background;
    return mpl;
}

// The extra text starts on a fresh line and still belongs to [PDA_Profile] until it opens a
// section of its own.
inline std::string TwoLevels(const std::string& extra = "") {
    return "[PDA_Profile]\r\nYLevel_0=europe.rid\r\n"
           "Level_0=europe.rid\r\nDay_Style_0=day.mpl\r\nNight_Style_0=night.mpl\r\nResolution_0=10\r\n"
           "Level_1=europe.rid\r\nDay_Style_1=day.mpl\r\nNight_Style_1=night.mpl\r\nResolution_1=100\r\n" +
           extra;
}

// 10 m per pixel... at the given scale around the mini map's elements.
inline std::unique_ptr<IProjection> MiniMapProjection(int32_t width, int32_t height, double scale) {
    auto projection = std::make_unique<LinearProjection>(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
    (void)projection->SetScale(scale);
    projection->SetCenter({8501000, 49501000});
    projection->SetScreenSize(width, height);
    return projection;
}

class RenderMapFixture : public ::testing::Test {
protected:
    RenderMapFixture() {
        ClearThreadErrorInfo();
        map_.levels = TwoLevels();
        map_.extraFiles["day.mpl"] = testsupport::WriteMpl(MiniMapStyle());
        map_.extraFiles["night.mpl"] = testsupport::WriteMpl(MiniMapStyle(kNightBackground));
    }
    // The render map goes first, while the mount and the other members still exist; the archives
    // are unmounted after it, so that no mount is carried into the next test.
    ~RenderMapFixture() override {
        render_.reset();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }
    void WriteMap() { map_.WriteFolder(root_, kMapFolder); }
    bool OpenMap() {
        WriteMap();
        return render_->Open(kMapLevelPath.c_str(), 0);
    }
    // Gives -1 when the thread has no error info. The constructor clears that info, so an earlier
    // test's error is not read here.
    static int LastCode() {
        const IErrorInfo* info = GetThreadErrorInfo();
        return info != nullptr ? info->GetCode() : -1;
    }
    // Begins a frame on the layer and draws the map at the projection's scale.
    bool DrawFrame(const IProjection& projection, DrawFilter* filter, float resolution = -1.0f) {
        int32_t w = 0, h = 0;
        projection.GetScreenSize(w, h);
        // False can mean a failed begin or a failed draw. On success the frame stays open on
        // layer_, and the caller decides whether to end it.
        if (layer_.BeginDraw(options_, ScreenRect{0, 0, w, h}, projection, false) < 0) return false;
        return render_->Draw(layer_, resolution < 0 ? static_cast<float>(projection.GetScale()) : resolution, filter);
    }

    // A whole frame of the projection drawn by the render map, ended into a new picture.
    IBitmapContextFPtr DrawWholeFrame(const IProjection& projection) {
        int32_t w = 0, h = 0;
        projection.GetScreenSize(w, h);
        EXPECT_GE(layer_.BeginDraw(options_, ScreenRect{0, 0, w, h}, projection, false), 0);
        EXPECT_TRUE(render_->Draw(layer_, static_cast<float>(projection.GetScale()), nullptr));
        // May be null, and then EndDraw is skipped and null is returned. The checks above are
        // EXPECTs and do not stop the test, so callers test the pointer.
        IBitmapContextFPtr frame = CreateBitmapContext(w, h);
        if (frame) {
            EXPECT_EQ(layer_.EndDraw(*frame), 1);
        }
        return frame;
    }
    // Against the manifest and the coarse picture; QELMO_PRINT_COARSE prints the coarse rows.
    static void CheckWholeFrame(const std::string& name, const IBitmapContext& frame,
                                const std::vector<testsupport::FrameLegend>& legend,
                                const std::vector<std::string>& coarse) {
        const gfx::Surface& pixels = frame.GetKitBitmap()->Pixels();
        EXPECT_EQ(testsupport::CheckGoldenFrame(name, pixels), "");
        // Being set is enough, whatever the value. Rows come out quoted and with a comma, ready to
        // paste into a test's expected list.
        if (std::getenv("QELMO_PRINT_COARSE") != nullptr)
            for (const std::string& row : testsupport::CoarseFrameArt(pixels, legend))
                std::printf("\"%s\",\n", row.c_str());
        EXPECT_EQ(testsupport::CheckCoarseFrame(pixels, legend, coarse, 40), "");
    }

    // Members are built from top to bottom and destroyed in reverse, so cache_ has to stay above
    // render_, which is constructed from it.
    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    ScreenBinding screen_;
    testsupport::MiniMapFolder map_;
    FileCachePtr cache_ = FileCache::Create(512);
    std::unique_ptr<RenderMapImpl> render_ = std::make_unique<RenderMapImpl>(cache_);
    MapDrawOptionsPtr options_ = CreateMapDrawOptions();
    MapLayer layer_;
};

}  // namespace rendertest
