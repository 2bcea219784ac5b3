#include <gtest/gtest.h>

#include <cstring>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/places/FindPlace.h"
#include "engine/mapdb/places/PlaceResult.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::ByteWriter;
using testsupport::FsrFileWriter;

struct Place {
    uint16_t code;
    std::string name;
    int32_t id;
    int32_t rect[4];
};

// A place file of the variant with the places in the order given.
FsrFileWriter PlaceFile(int variant, const std::vector<Place>& places) {
    static const std::vector<uint16_t> kTypes[] = {{9}, {9, 6, 6, 6, 6}, {3, 9, 6, 6, 6, 6}, {3, 9, 5, 6, 6, 6, 6}};
    FsrFileWriter writer;
    writer.types = kTypes[variant];
    writer.keyFields = variant >= 2 ? 2 : 1;
    writer.recordSize = static_cast<uint16_t>(variant == 0 ? 16 : variant == 1 ? 32 : variant == 2 ? 34 : 38);
    for (const Place& p : places) {
        ByteWriter w;
        if (variant >= 2) w.U16(p.code);
        w.Str(p.name.substr(0, 16)).PadTo(variant >= 2 ? 18 : 16);
        if (variant == 3) w.I32(p.id);
        if (variant >= 1) {
            for (int32_t v : p.rect) w.I32(v);
        }
        writer.records.push_back(w.Data());
    }
    return writer;
}

class FsrPlaceViewTest : public ::testing::Test {
protected:
    void SetUp() override { SfsModuleInit::ResetForTesting(); }
    int OpenVariant(int variant, const std::vector<Place>& places) {
        const std::wstring path = L"\\m\\Cities" + std::to_wstring(variant) + L".fsr";
        root_.WriteFile(path, PlaceFile(variant, places).Build());
        return file_.OpenNameRectFile(path.c_str(), false);
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(64);
    FsrFile file_{cache_};
};

TEST_F(FsrPlaceViewTest, NameRectVariantGivesCodeZeroAndNoId) {
    ASSERT_EQ(OpenVariant(1, {{0, "Bonn", 0, {1, 2, 3, 4}}, {0, "Wien", 0, {5, 6, 7, 8}}}), 1);
    FsrPlaceView view = FindPlace(file_, 1, 77, L"Wien", false);
    ASSERT_TRUE(view.IsValid());
    const PlaceImage& image = view.GetImage();
    EXPECT_EQ(image.code, 0);
    EXPECT_EQ(image.id, -1);
    EXPECT_STREQ(image.name, "Wien");
    const int32_t* rect = view.GetRect();
    EXPECT_EQ(std::vector<int32_t>(rect, rect + 4), (std::vector<int32_t>{5, 6, 7, 8}));
}

TEST_F(FsrPlaceViewTest, NameOnlyVariantIgnoresTheCode) {
    ASSERT_EQ(OpenVariant(0, {{0, "Bonn", 0, {}}, {0, "Wien", 0, {}}}), 0);
    for (uint16_t code : {0, 5, 65535}) {
        FsrPlaceView view = FindPlace(file_, 0, code, L"Bonn", false);
        ASSERT_TRUE(view.IsValid());
        EXPECT_STREQ(view.GetImage().name, "Bonn");
        EXPECT_EQ(view.GetImage().rect[0], 0);
    }
    EXPECT_FALSE(FindPlace(file_, 0, 0, L"Graz", false).IsValid());
}

TEST_F(FsrPlaceViewTest, CodedVariantsMatchCodeAndName) {
    ASSERT_EQ(OpenVariant(3, {{1, "Paris", 11, {1, 1, 2, 2}}, {2, "Paris", 22, {3, 3, 4, 4}}}), 3);
    FsrPlaceView view = FindPlace(file_, 3, 2, L"Paris", false);
    ASSERT_TRUE(view.IsValid());
    EXPECT_EQ(view.GetImage().code, 2);
    EXPECT_EQ(view.GetImage().id, 22);
    EXPECT_EQ(view.GetImage().rect[3], 4);
    EXPECT_FALSE(FindPlace(file_, 3, 3, L"Paris", false).IsValid());

    view = FsrPlaceView();
    ASSERT_EQ(OpenVariant(2, {{7, "Lyon", 0, {9, 9, 9, 9}}}), 2);
    view = FindPlace(file_, 2, 7, L"Lyon", false);
    ASSERT_TRUE(view.IsValid());
    EXPECT_EQ(view.GetImage().id, -1);
    EXPECT_EQ(view.GetImage().rect[0], 9);
}

TEST_F(FsrPlaceViewTest, LongNamesAreCutTo15Characters) {
    ASSERT_EQ(OpenVariant(0, {{0, "ABCDEFGHIJKLMNOP", 0, {}}}), 0);
    FsrPlaceView view = FindPlace(file_, 0, 0, L"ABCDEFGHIJKLMNOP", false);
    ASSERT_TRUE(view.IsValid());
    EXPECT_STREQ(view.GetImage().name, "ABCDEFGHIJKLMNO");
}

TEST_F(FsrPlaceViewTest, EnumeratorsMakeResults) {
    ASSERT_EQ(OpenVariant(3, {{4, "Rom", 40, {1, 2, 3, 4}}, {4, "Rom", 41, {5, 6, 7, 8}}}), 3);
    PlaceResultEnumerator places(FindPlace(file_, 3, 4, L"Rom", false));
    std::vector<int32_t> ids;
    for (; places.IsValid(); places.Next()) {
        PlaceResultPtr result = places.MakeResult();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->name, "Rom");
        ids.push_back(result->id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{40, 41}));
    EXPECT_FALSE(places.MakeResult());

    const uint8_t key[2] = {4, 0};
    PlaceCodeEnumerator codes(file_.Find(key, sizeof key, false));
    ASSERT_TRUE(codes.IsValid());
    PlaceCodeResultPtr code = codes.MakeResult();
    ASSERT_TRUE(code);
    EXPECT_EQ(code->code, 4);
    EXPECT_EQ(code->name, "Rom");
    EXPECT_EQ(code->values[0], 40);
    EXPECT_EQ(code->values[1], 1);
}

TEST_F(FsrPlaceViewTest, ShortRecordsMakeNoCodeResult) {
    ASSERT_EQ(OpenVariant(0, {{0, "Bonn", 0, {}}}), 0);
    PlaceCodeEnumerator codes(FindPlace(file_, 0, 0, L"Bonn", false).Cursor());
    ASSERT_TRUE(codes.IsValid());
    EXPECT_FALSE(codes.MakeResult());  // 16-byte records hold no code and values
}

}  // namespace
