// The junction picture painter: composing background and overlays from the layout's
// origins, the night and tunnel rules, the mirror, and placements that reach outside.
#include "engine/render/junction/JunctionPicturePainter.h"

#include <climits>

#include "platform/gfx/Surface.h"
#include "tests/engine/render/junction/JunctionFixture.h"
#include "tests/support/FrameCheck.h"

namespace {

using namespace junctiontest;

// Starts with a painter opened on the packed picture set. The tests vary the record or the layout,
// draw into a target prefilled with kUntouched and probe single pixels, so a pixel still holding
// that value was not written.
class JunctionPicturePainterTest : public JunctionFixture {
protected:
    JunctionPicturePainterTest() {
        // The archive has to be on the card before Open, which is given the picture file's path
        // and the archive that packs it.
        WriteArchive();
        EXPECT_TRUE(painter_.Open(kPicturesPath.c_str(), kArchivePath.c_str()));
    }

    JunctionPicturePainter painter_;
};

TEST_F(JunctionPicturePainterTest, ComposesBackgroundAndOverlaysAtTheOrigin) {
    const IBitmapContextFPtr target = Target();
    ASSERT_TRUE(painter_.Draw(Record(), target.Get()));
    // Background stripes.
    EXPECT_EQ(At(target, 2, 100), Native(Pictures::Stripe(0, 2)));
    EXPECT_EQ(At(target, 200, 250), Native(Pictures::Stripe(0, 200)));
    EXPECT_EQ(At(target, 479, 271), Native(Pictures::Stripe(0, 479)));
    // The road overlay: opaque, half transparent over the stripe, clear.
    EXPECT_EQ(At(target, 60, 45), Native(Pictures::kRoad));
    // The expected value comes from the same Blend565 with alpha 128, so 16-bit rounding cannot
    // cause a mismatch.
    EXPECT_EQ(At(target, 120, 45), gfx::Blend565(Native(Pictures::kRoadHalf), Native(Pictures::Stripe(0, 120)), 128));
    EXPECT_EQ(At(target, 145, 45), Native(Pictures::Stripe(0, 145)));
    // Second and third overlays.
    EXPECT_EQ(At(target, 310, 210), Native(Pictures::kSecond));
    EXPECT_EQ(At(target, 15, 15), Native(Pictures::kThird));
    // One pixel up and left of the third overlay's corner at (10, 10), so an overlay placed one
    // pixel off would show.
    EXPECT_EQ(At(target, 9, 9), Native(Pictures::Stripe(0, 9)));
    // The probes above point at the faulty layer; the golden frame covers the pixels between them.
    EXPECT_EQ(testsupport::CheckGoldenFrame("junction-view-urban-day", target->GetKitBitmap()->Pixels()), "");
}

TEST_F(JunctionPicturePainterTest, TheOriginShiftsEveryPicture) {
    painter_.SetLayout(JunctionLayout{40, 30, 0, 0, 0});
    const IBitmapContextFPtr target = Target();
    ASSERT_TRUE(painter_.Draw(Record(), target.Get()));
    EXPECT_EQ(At(target, 0, 0), Native(Pictures::Stripe(0, 40)));
    EXPECT_EQ(At(target, 10, 10), Native(Pictures::kRoad));  // anchored at (50, 40)
    EXPECT_EQ(At(target, 9, 10), Native(Pictures::Stripe(0, 49)));
    // The third overlay at (10, 10) is seen from (40, 30): outside.
    EXPECT_EQ(At(target, 0, 0), Native(Pictures::Stripe(0, 40)));
    // The background ends 40 columns and 30 rows early: the rest stays untouched.
    EXPECT_EQ(At(target, 440, 100), kUntouched);
    EXPECT_EQ(At(target, 100, 242), kUntouched);
    // The last pixel covered: 439 + 40 = 479 and 241 + 30 = 271 are the background's last column
    // and row.
    EXPECT_EQ(At(target, 439, 241), Native(Pictures::Stripe(0, 479)));
}

TEST_F(JunctionPicturePainterTest, SecondOverlayRules) {
    struct Case {
        int32_t environment;
        int32_t second;  // -2: the set's second overlay
        bool drawn;
        bool ok;
    };
    // In environments 0 and 1 the second overlay is drawn, -1 leaves it out without an error, and
    // 0 fails the whole picture. In 4 and 5 it is not drawn, and in 4 even the bad value 0 does no
    // harm because it is not looked at.
    for (const Case& c : {Case{0, -2, true, true}, Case{1, -2, true, true}, Case{0, -1, false, true},
                          Case{0, 0, false, false}, Case{4, -2, false, true}, Case{5, -2, false, true},
                          Case{4, 0, false, true}}) {
        JunctionViewRecord r = Record();
        r.environment = c.environment;
        r.entryValueB = c.second == -2 ? pictures_.Second() : c.second;
        const IBitmapContextFPtr target = Target();
        EXPECT_EQ(painter_.Draw(r, target.Get()), c.ok) << c.environment << " " << c.second;
        // After a failed draw the target's content is not checked, as the test expects nothing
        // particular of it.
        if (c.ok) {
            EXPECT_EQ(At(target, 310, 210) == Native(Pictures::kSecond), c.drawn) << c.environment << " " << c.second;
        }
    }
}

TEST_F(JunctionPicturePainterTest, RequiredOverlaysMustBeThere) {
    // Loops over the first and third overlay through member pointers. Here -1 is as wrong as 0, 3
    // or INT32_MIN, unlike for the second overlay, where it means none.
    for (int32_t JunctionViewRecord::*field : {&JunctionViewRecord::entryValueA, &JunctionViewRecord::entryValueC}) {
        for (int32_t value : {0, -1, 3, INT32_MIN}) {
            JunctionViewRecord r = Record();
            r.*field = value;
            EXPECT_FALSE(painter_.Draw(r, Target().Get())) << value;
        }
    }
    JunctionViewRecord none = Record();
    none.activeElement = -1;
    // A record with element -1 names no junction and draws nothing; a null target is answered with
    // false too.
    EXPECT_FALSE(painter_.Draw(none, Target().Get()));
    EXPECT_FALSE(painter_.Draw(Record(), nullptr));
}

TEST_F(JunctionPicturePainterTest, ANarrowBackgroundLimitsTheOverlays) {
    JunctionViewRecord r = Record();
    // This environment's background is smaller than the target, and the overlays may not reach
    // beyond it.
    r.environment = 2;
    const IBitmapContextFPtr target = Target();
    ASSERT_TRUE(painter_.Draw(r, target.Get()));
    EXPECT_EQ(At(target, 119, 30), Native(Pictures::Narrow(2)));
    // The half transparent part of the road blends with this background's colour, not with what
    // the target held before.
    EXPECT_EQ(At(target, 119, 79), gfx::Blend565(Native(Pictures::kRoadHalf), Native(Pictures::Narrow(2)), 128));
    EXPECT_EQ(At(target, 60, 45), Native(Pictures::kRoad));
    // The road overlay is cut at the background's right edge, the second one lies beyond it.
    EXPECT_EQ(At(target, 125, 45), kUntouched);
    EXPECT_EQ(At(target, 310, 210), kUntouched);
    EXPECT_EQ(At(target, 200, 200), kUntouched);
}

TEST_F(JunctionPicturePainterTest, WithoutABackgroundTheColourFillsTheTargetAndOverlaysCoverIt) {
    // The last layout value is the fill colour as 0xRRGGBB: 0x204080 gives red 0x20, green 0x40,
    // blue 0x80.
    painter_.SetLayout(JunctionLayout{0, 0, 0, 0, 0x204080});
    JunctionViewRecord r = Record();
    r.environment = Pictures::kEntries;  // no such entry
    r.entryValueD = pictures_.Edge();
    const IBitmapContextFPtr target = Target();
    ASSERT_TRUE(painter_.Draw(r, target.Get()));
    EXPECT_EQ(At(target, 200, 5), gfx::Pack565(0x20, 0x40, 0x80));
    // Without a background picture the target itself is the limit, so this overlay appears where
    // the narrow background cut it off.
    EXPECT_EQ(At(target, 310, 210), Native(Pictures::kSecond));
    // The edge overlay: its corner inside, the rest cut off (nothing wraps round).
    EXPECT_EQ(At(target, 475, 267), Native(Pictures::kEdge));
    // Row 267 at column 0 would catch a wrap to the left edge, and column 475 at row 0 a wrap to
    // the top.
    EXPECT_EQ(At(target, 0, 267), gfx::Pack565(0x20, 0x40, 0x80));
    EXPECT_EQ(At(target, 475, 0), gfx::Pack565(0x20, 0x40, 0x80));
}

TEST_F(JunctionPicturePainterTest, MirroringReversesEveryRowBeforeTheExtraPicture) {
    const IBitmapContextFPtr plain = Target();
    ASSERT_TRUE(painter_.Draw(Record(), plain.Get()));
    JunctionViewRecord r = Record();
    // A set flag asks for the mirrored picture.
    r.entryFlag = 1;
    r.entryValueD = pictures_.Extra();
    painter_.SetLayout(JunctionLayout{0, 0, 0, 0, 0});
    const IBitmapContextFPtr mirrored = Target();
    ASSERT_TRUE(painter_.Draw(r, mirrored.Get()));
    const gfx::Surface& a = plain->GetKitBitmap()->Pixels();
    const gfx::Surface& b = mirrored->GetKitBitmap()->Pixels();
    int differ = 0;
    for (int32_t y = 0; y < Pictures::kHeight; ++y)
        for (int32_t x = 0; x < Pictures::kWidth; ++x) {
            // Column x of the plain picture must appear at 479 - x: column 0 at 479, column 479 at
            // 0.
            const int32_t across = Pictures::kWidth - 1 - x;
            // Leaves out the 16 by 16 square from (5, 5) to (20, 20) of the mirrored picture,
            // where the extra picture covers the reversed pixels.
            const bool extra = across >= 5 && across < 21 && y >= 5 && y < 21;
            if (!extra) differ += a.GetPixel(x, y) != b.GetPixel(across, y);
        }
    EXPECT_EQ(differ, 0);
    // The extra picture, drawn after the mirror at the second origin, is not mirrored.
    EXPECT_EQ(b.GetPixel(5, 5), Native(Pictures::kExtra));
    EXPECT_EQ(b.GetPixel(20, 20), Native(Pictures::kExtra));
    // The background kept from the first view is the same picture for the next one.
    const IBitmapContextFPtr again = Target();
    ASSERT_TRUE(painter_.Draw(Record(), again.Get()));
    // A mirror applied to the kept background instead of the target would make this unmirrored
    // picture differ.
    EXPECT_EQ(testsupport::FrameDigest(again->GetKitBitmap()->Pixels()), testsupport::FrameDigest(a));
}

TEST_F(JunctionPicturePainterTest, AFormatThatCannotBeMirroredFails) {
    IBitmapContextFPtr grey = CreateBitmapContext();
    ASSERT_TRUE(grey->AttachKitBitmap(kit::KitBitmap::Create(gfx::PixelFormat::A8, 64, 64).release(), true));
    JunctionViewRecord r = Record();
    // The same 8-bit target accepts the plain picture, so the failure below is due to the mirror
    // step alone.
    EXPECT_TRUE(painter_.Draw(r, grey.Get()));
    r.entryFlag = 1;
    EXPECT_FALSE(painter_.Draw(r, grey.Get()));
}

TEST_F(JunctionPicturePainterTest, OriginsFarOutsideDrawNothingAndFailNothing) {
    // The extreme origins test the arithmetic: an overlay at 10 seen from INT32_MIN lies at
    // 2147483658, more than a 32-bit int can hold. A picture wholly outside still counts as drawn.
    for (const JunctionLayout& layout : {JunctionLayout{1000, 0, 0, 0, 0}, JunctionLayout{0, 5000, 0, 0, 0},
                                         JunctionLayout{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, 0},
                                         JunctionLayout{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0},
                                         JunctionLayout{-300, -200, -10, -10, 0}}) {
        painter_.SetLayout(layout);
        JunctionViewRecord r = Record();
        r.entryValueD = pictures_.Extra();
        const IBitmapContextFPtr target = Target();
        EXPECT_TRUE(painter_.Draw(r, target.Get())) << layout.originX << ", " << layout.originY;
    }
    // Seen from (-300, -200) the background starts at (300, 200) of the target, cut there.
    const IBitmapContextFPtr target = Target();
    // The painter still has the loop's last layout, (-300, -200), so the order of that list
    // matters here.
    ASSERT_TRUE(painter_.Draw(Record(), target.Get()));
    EXPECT_EQ(At(target, 299, 199), kUntouched);
    EXPECT_EQ(At(target, 300, 200), Native(Pictures::Stripe(0, 0)));
    // The target's last column shows background column 479 - 300 = 179.
    EXPECT_EQ(At(target, 479, 271), Native(Pictures::Stripe(0, 179)));
}

TEST_F(JunctionPicturePainterTest, OpeningNeedsAValidPictureFile) {
    JunctionPicturePainter other;
    EXPECT_FALSE(other.Open(nullptr, nullptr));
    EXPECT_FALSE(other.Open(L"\\Card\\Nothing.bbf", nullptr));
    EXPECT_FALSE(other.Open(L"\\Card\\Maps\\Nothing\\JctPngs.bbf", L"\\Card\\Maps\\Nothing.jct"));
    // Unpacked this time: with a null archive the picture file is read straight from the card.
    root_.WriteFile(L"\\Card\\Plain\\JctPngs.bbf", pictures_.Build());
    EXPECT_TRUE(other.Open(L"\\Card\\Plain\\JctPngs.bbf", nullptr));
    EXPECT_TRUE(other.Draw(Record(), Target().Get()));
    root_.WriteFile(L"\\Card\\Bad\\JctPngs.bbf", std::vector<uint8_t>{'J', 'C', 'B', 'B', 'F', '\n', 0xE7, 0x03});
    EXPECT_FALSE(other.Open(L"\\Card\\Bad\\JctPngs.bbf", nullptr));
    // The failed Open has also let go of the file opened before, so the painter has nothing to
    // draw from.
    EXPECT_FALSE(other.Draw(Record(), Target().Get()));
    // Close is called on a painter whose last Open failed and must cope with that.
    other.Close();
}

TEST_F(JunctionPicturePainterTest, APictureFileCutShortGivesNoPicture) {
    std::vector<uint8_t> bytes = pictures_.Build();
    // The record's overlay values are positions in the file, so this cuts it 40 bytes into the
    // road overlay.
    bytes.resize(static_cast<size_t>(pictures_.Road()) + 40);
    root_.WriteFile(L"\\Card\\Cut\\JctPngs.bbf", bytes);
    JunctionPicturePainter cut;
    // Opening does not read the overlays, so the cut first shows when Draw needs the road.
    ASSERT_TRUE(cut.Open(L"\\Card\\Cut\\JctPngs.bbf", nullptr));
    EXPECT_FALSE(cut.Draw(Record(), Target().Get()));
}

}  // namespace
