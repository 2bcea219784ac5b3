#pragma once
// What the guidance control tests share: the controls fixture, images registered with the
// resource manager at known sizes, fonts of known sizes and character widths, the map
// control manager over a fake core whose two schematic views are made, and a headless
// device screen for the tests that look at pixels.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/device/CNavGfxWrap.h"
#include "app/shell/map/CMapControlManager.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/app/shell/map/FakeMapCore.h"
#include "tests/support/gui/framework/HeadlessGfxWrap.h"
#include "tests/support/writers/NavGuidanceWriter.h"

class GuidanceTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        CMapControlManager::SetCore(core);
    }
    void TearDown() override {
        screen.reset();
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(nullptr);
        NavControlsTest::TearDown();
    }

    // An image the resource manager knows, answering that size once loaded.
    void Image(int32_t id, int32_t width, int32_t height) {
        Resources().SetImageFile(CGUIString(("img" + std::to_string(id) + ".png").c_str()), id, false);
        if (gfx != nullptr) gfx->SetImageSize(id, width, height);
    }
    // A font of that registered size whose characters measure `width` pixels, 12 high.
    void Font(int32_t id, int32_t size, int32_t width) {
        ASSERT_TRUE(gfx->RegisterFont(id, "Sans", size, 0));
        gfx->SetFontMetrics(id, width, 12);
    }
    std::map<int32_t, int32_t> UseCounts(std::initializer_list<int32_t> ids) const {
        std::map<int32_t, int32_t> counts;
        for (int32_t id : ids) counts[id] = Resources().GetImageUseCount(id);
        return counts;
    }
    // Both schematic views made at 20 x 10 pixels.
    void MakeSchematicViews() {
        CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        ASSERT_TRUE(manager->SetMainSchematicRect(0, 0, 20, 10));
        ASSERT_TRUE(manager->SetSecondarySchematicRect(0, 0, 20, 10));
    }
    // Swaps the recording wrapper for the device wrapper on a headless screen.
    CGfxWrapeGMLwin& UseScreen() {
        CGfxWrap::DeleteInstance();
        gfx = nullptr;
        screen = std::make_unique<testsupport::HeadlessGfxWrap>(480, 272, 16, true, &CNavGfxWrap::CreateInstance);
        screen->Gfx().SetInvalidatedRect(0, 0, Px(480), Px(272));
        return screen->Gfx();
    }
    uint32_t ScreenPixel(int32_t x, int32_t y) const {
        return screen->Gfx().ScreenTarget()->Bitmap().Pixels().GetPixel(x, y);
    }
    // "BlitImgExt" lines as "id@x,y wxh" in whole pixels (hex for fractions), in order.
    std::vector<std::string> Placed() {
        std::vector<std::string> placed;
        for (const std::string& line : BlitLines()) {
            std::vector<std::string> fields;
            size_t start = 11;
            while (start <= line.size()) {
                const size_t comma = line.find(',', start);
                fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            if (fields.size() < 9) continue;
            placed.push_back(fields[0] + "@" + fields[5] + "," + fields[6] + " " + fields[7] + "x" + fields[8]);
        }
        return placed;
    }

    std::shared_ptr<maptest::FakeMapCore> core = std::make_shared<maptest::FakeMapCore>();
    std::unique_ptr<testsupport::HeadlessGfxWrap> screen;
};
