#pragma once
// The map and its junction pictures on a temporary card: "\Card\Maps\Demo.map" with the
// picture file packed in "\Card\Maps\JunctionView\Demo.jct", and junction view records
// over the picture set's overlays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routing/component/JunctionViewRecord.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/kit/KitBitmap.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/JunctionViewPictures.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace junctiontest {

using Pictures = testsupport::JunctionViewPictures;

const std::wstring kMapPath = L"\\Card\\Maps\\Demo.map";
const std::wstring kArchivePath = L"\\Card\\Maps\\JunctionView\\Demo.jct";
const std::wstring kPicturesPath = L"\\Card\\Maps\\JunctionView\\JctPngs.bbf";
constexpr uint16_t kUntouched = 0x0841;

inline uint16_t Native(testsupport::JunctionViewColour c) { return gfx::Pack565(c.r, c.g, c.b); }

class JunctionFixture : public ::testing::Test {
protected:
    JunctionFixture() { SfsModuleInit::ResetForTesting(); }
    ~JunctionFixture() override { SfsModuleInit::ResetForTesting(); }

    void WriteArchive(const std::wstring& archive = kArchivePath) {
        root_.WriteFile(archive, SfsArchiveWriter().AddFile("JctPngs.bbf", pictures_.Build()).Build());
    }

    // Urban by day, the road and the third overlay, the second one and no extra.
    JunctionViewRecord Record(int32_t junction = 77) const {
        JunctionViewRecord r;
        r.activeElement = junction;
        r.environment = 0;
        r.entryValueA = pictures_.Road();
        r.entryValueB = pictures_.Second();
        r.entryValueC = pictures_.Third();
        r.entryValueD = -1;
        return r;
    }

    static IBitmapContextFPtr Target(int32_t width = Pictures::kWidth, int32_t height = Pictures::kHeight) {
        IBitmapContextFPtr target = CreateBitmapContext(width, height);
        target->GetKitBitmap()->Pixels().Fill(target->GetKitBitmap()->Pixels().Bounds(), kUntouched);
        return target;
    }
    static uint32_t At(const IBitmapContextFPtr& picture, int32_t x, int32_t y) {
        return picture->GetKitBitmap()->Pixels().GetPixel(x, y);
    }

    TempDeviceRoot root_;
    SfsModuleInit sfs_;
    Pictures pictures_;
};

}  // namespace junctiontest
