// The junction picture file: its header and table, picture records with and without
// their anchor, and the pictures decoded into bitmap contexts, from a plain file and from
// an archive; cut and lying files.
#include "engine/guidance/pictures/JunctionPictureFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/guidance/pictures/JunctionBitmapFile.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/kit/KitBitmap.h"
#include "tests/support/writers/JunctionPictureWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::JunctionPictureAnchor;
using testsupport::JunctionPictureWriter;

// Builds picture files in memory, writes them under a temporary device root and reads them back
// through the class under test. The base fixture uses a recording subclass that keeps the image
// bytes instead of decoding them, so header, table and record rules are tested apart from image
// formats. The derived fixture uses real PNG data and checks pixels, masks and placement. A
// picture is reached by its index in the table or directly by its file offset.
const std::wstring kPlainPath = L"\\Maps\\JctPngs.bbf";

// RGB or RGBA samples, rows top down, written by libpng.
std::vector<uint8_t> EncodeJunctionPng(int32_t width, int32_t height, bool alpha, const std::vector<uint8_t>& samples) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no buffer, libpng just reports the size needed; the second call then writes into memory
    // of that size. A row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, samples.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, samples.data(), 0, nullptr)) return {};
    // The second call updates size to the bytes really written, so any surplus is cut off.
    out.resize(size);
    return out;
}

// 24 x 16 RGB: (x * 10, y * 15, 200).
std::vector<uint8_t> JunctionRgbPng() {
    std::vector<uint8_t> samples;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) samples.insert(samples.end(), {uint8_t(x * 10), uint8_t(y * 15), 200});
    return EncodeJunctionPng(24, 16, false, samples);
}

// 40 x 30 RGBA in three vertical bands: opaque red, half-transparent green, clear blue.
std::vector<uint8_t> JunctionRgbaPng() {
    std::vector<uint8_t> samples;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The bands cover x = 0 to 13, 14 to 26 and 27 to 39; the mask checks further down
            // rely on these edges.
            if (x < 14) samples.insert(samples.end(), {255, 0, 0, 255});
            else if (x < 27) samples.insert(samples.end(), {0, 255, 0, 128});
            else samples.insert(samples.end(), {0, 0, 255, 0});
        }
    }
    return EncodeJunctionPng(40, 30, true, samples);
}

std::vector<uint8_t> PictureBytes(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    // Multiples of 7 repeat after 256 bytes, so i >> 8 shifts each block by one: with seed 3, byte
    // 0 is 3 and byte 256 is 4. Data read from a wrong offset therefore does not compare equal by
    // chance.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    return bytes;
}

std::vector<uint8_t> BuildPictureFile(const JunctionPictureWriter& writer) {
    std::vector<uint8_t> out;
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(writer.Build(out)) << writer.Error();
    return out;
}

// Keeps the image bytes every request hands over; the picture is an empty context.
class RecordingPictureFile final : public JunctionPictureFile {
public:
    using JunctionPictureFile::JunctionPictureFile;
    // Returning a context even for zero bytes lets a test tell an accepted empty image from a
    // refused record, which never gets here.
    IBitmapContextFPtr DecodePicture(const uint8_t* bytes, uint32_t size) override {
        decoded.emplace_back(bytes, bytes + size);
        return CreateBitmapContext();
    }
    std::vector<std::vector<uint8_t>> decoded;
};

class JunctionPictureFileTest : public ::testing::Test {
protected:
    // The archive module's state outlives a single test, so it is reset on both sides.
    JunctionPictureFileTest() { SfsModuleInit::ResetForTesting(); }
    ~JunctionPictureFileTest() override { SfsModuleInit::ResetForTesting(); }

    // Writes to the one shared path, so each call replaces the previous file, and hands the caller
    // an open, read-only file.
    std::unique_ptr<IDataFile> Plain(const std::vector<uint8_t>& bytes) const {
        root_.WriteFile(kPlainPath, bytes);
        return std::make_unique<Win32File>(kPlainPath, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess);
    }

    TempDeviceRoot root_;
};

TEST_F(JunctionPictureFileTest, HeaderIsAcceptedOnlyAsTheFormatSays) {
    struct Case {
        const char* name;
        std::function<void(JunctionPictureWriter&)> change;
        // Also the first index past the table, which the loop asks for and expects to be refused.
        int32_t count;  // entries in the table; -1: not valid
    };
    const std::vector<uint8_t> tail(40, 0);
    const Case cases[] = {
        {"nine entries", [](JunctionPictureWriter&) {}, 9},
        {"no entries", [](JunctionPictureWriter& w) { w.SetDeclaredCount(0); }, 0},
        {"ten entries", [](JunctionPictureWriter& w) { w.AddIndex(0); }, -1},
        {"negative count", [](JunctionPictureWriter& w) { w.SetDeclaredCount(-1); }, -1},
        {"version 999", [](JunctionPictureWriter& w) { w.SetVersion(999); }, -1},
        {"version 1001", [](JunctionPictureWriter& w) { w.SetVersion(1001); }, -1},
        {"carriage return", [](JunctionPictureWriter& w) { w.SetMagic("JCBBF\r"); }, -1},
        {"lower case", [](JunctionPictureWriter& w) { w.SetMagic("jcbbf\n"); }, -1},
    };
    for (const Case& c : cases) {
        JunctionPictureWriter writer;
        const size_t record = writer.AddPicture(PictureBytes(10, 1));
        // Nine entries may name the same record. Nine is the most the header check accepts, so the
        // change that adds one more makes the file not valid.
        for (int i = 0; i < 9; ++i) writer.AddIndex(record);
        // Applied after the nine entries, so "no entries" declares 0 although the table bytes are
        // there; such a file is valid but has no pictures.
        c.change(writer);
        RecordingPictureFile file(Plain(BuildPictureFile(writer)));
        EXPECT_EQ(file.IsValid(), c.count >= 0) << c.name;
        EXPECT_FALSE(file.GetPicture(-1)) << c.name;
        EXPECT_FALSE(file.GetPicture(c.count < 0 ? 0 : c.count)) << c.name;
        if (c.count > 0) {
            EXPECT_TRUE(file.GetPicture(c.count - 1)) << c.name;
        }
        EXPECT_FALSE(file.GetPicture(INT32_MAX)) << c.name;
    }
}

TEST_F(JunctionPictureFileTest, ShortHeadersAndTablesAreNotValid) {
    JunctionPictureWriter writer;
    // The offsets lead nowhere: validity depends on the header and a complete table, not on the
    // records.
    writer.AddIndexOffset(100).AddIndexOffset(200).AddIndexOffset(300);
    const std::vector<uint8_t> bytes = BuildPictureFile(writer);  // 12 + 12 bytes, no records
    // The header takes 12 bytes and the table 3 * 4. Cuts below 12 break the header, 12 and 16
    // leave too few entries, and 23 is a single byte short.
    for (size_t cut : {0, 6, 11, 12, 16, 23}) {
        RecordingPictureFile file(Plain(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut)));
        EXPECT_FALSE(file.IsValid()) << cut;
        EXPECT_FALSE(file.GetPictureAt(0, nullptr)) << cut;
    }
    EXPECT_TRUE(RecordingPictureFile(Plain(bytes)).IsValid());
    EXPECT_FALSE(RecordingPictureFile(std::unique_ptr<IDataFile>()).IsValid());
    // Passed as a plain pointer to a local, so the picture file must not delete it. It is declared
    // first and thus outlives its user.
    Win32File closed;
    RecordingPictureFile notOpen(&closed);
    EXPECT_FALSE(notOpen.IsValid());
    EXPECT_TRUE(notOpen.decoded.empty());
}

TEST_F(JunctionPictureFileTest, RecordsHandOverExactlyTheirImageBytes) {
    JunctionPictureWriter writer;
    const std::vector<uint8_t> background = PictureBytes(300, 3), overlay = PictureBytes(77, 9);
    const std::vector<uint8_t> largest = PictureBytes(JunctionPictureFile::kMaxPictureBytes, 5);
    const size_t plain = writer.AddPicture(background);
    const size_t anchored = writer.AddPicture(overlay, JunctionPictureAnchor{0xFFFF, 7});
    const size_t big = writer.AddPicture(largest);
    // One byte over the limit. The record just before holds exactly the limit and is accepted, so
    // the bound is inclusive.
    const size_t tooBig = writer.AddPictureDeclaring(JunctionPictureFile::kMaxPictureBytes + 1, largest);
    const size_t empty = writer.AddPicture({});
    writer.AddIndex(plain).AddIndex(big).AddIndex(tooBig).AddIndex(empty);
    const std::vector<uint8_t> bytes = BuildPictureFile(writer);
    RecordingPictureFile file(Plain(bytes));
    ASSERT_TRUE(file.IsValid());

    ASSERT_TRUE(file.GetPicture(0));
    EXPECT_EQ(file.decoded.back(), background);
    ASSERT_TRUE(file.GetPicture(1));
    EXPECT_EQ(file.decoded.back(), largest);
    EXPECT_FALSE(file.GetPicture(2));
    ASSERT_TRUE(file.GetPicture(3));
    // An empty image still counts as a picture and is passed on for decoding.
    EXPECT_TRUE(file.decoded.back().empty());
    // Three of four requests reached the decoder; the oversized record was turned down before
    // that.
    EXPECT_EQ(file.decoded.size(), 3u);

    // With the anchor: x and y, zero-extended, then the image.
    JunctionPicturePlacement placement;
    ASSERT_TRUE(file.GetPictureAt(writer.OffsetOf(anchored), &placement));
    EXPECT_EQ(placement.x, 0xFFFFu);
    EXPECT_EQ(placement.y, 7u);
    EXPECT_EQ(file.decoded.back(), overlay);
    // Without it the image is taken to start right after the size.
    const uint32_t at = writer.OffsetOf(anchored);
    // Nothing in a record tells whether it has an anchor; passing a placement makes the
    // difference. Without one, the 77 bytes begin with the anchor and the overlay's last bytes are
    // missing, so callers must know which kind they ask for.
    ASSERT_TRUE(file.GetPictureAt(at, nullptr));
    EXPECT_EQ(file.decoded.back(), std::vector<uint8_t>(bytes.begin() + at + 4, bytes.begin() + at + 4 + overlay.size()));
}

TEST_F(JunctionPictureFileTest, RequestsPastTheEndOrCutShortAreEmpty) {
    JunctionPictureWriter writer;
    const size_t whole = writer.AddPicture(PictureBytes(20, 1), JunctionPictureAnchor{3, 4});
    // Declares 100 bytes but carries 50 and ends the file, so its image would run past the end.
    const size_t cut = writer.AddPictureDeclaring(100, PictureBytes(50, 2));
    writer.AddIndex(whole).AddIndexOffset(0x7FFFFFFF).AddIndexOffset(0xFFFFFFFF).AddIndex(cut);
    const std::vector<uint8_t> bytes = BuildPictureFile(writer);
    const auto size = static_cast<uint32_t>(bytes.size());
    RecordingPictureFile file(Plain(bytes));
    ASSERT_TRUE(file.IsValid());
    EXPECT_FALSE(file.GetPicture(1));
    EXPECT_FALSE(file.GetPicture(2));
    EXPECT_FALSE(file.GetPicture(3));
    JunctionPicturePlacement placement{11, 12};
    // size - 2 leaves half a size field. size - 6 falls into the last image, where the bytes 54,
    // 61, 68 and 75 are taken as a size, over 900 million in either byte order. The largest
    // offsets would wrap around in 32-bit sums.
    for (uint32_t offset : {size, size + 10, size - 2, size - 6, 0x80000000u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(file.GetPictureAt(offset, &placement)) << offset;
        EXPECT_FALSE(file.GetPictureAt(offset, nullptr)) << offset;
    }
    EXPECT_EQ(placement.x, 11u);  // untouched by failed requests
    EXPECT_EQ(placement.y, 12u);
    // Cut data never reaches the decoder.
    EXPECT_TRUE(file.decoded.empty());
    // The same object still serves a good request after the failed ones.
    EXPECT_TRUE(file.GetPictureAt(writer.OffsetOf(whole), &placement));
}

class JunctionBitmapFileTest : public JunctionPictureFileTest {
protected:
    JunctionBitmapFileTest() {
        // Index 0 is a good picture, 1 is plain text and 2 is half a PNG. The anchored overlay has
        // no index and is reached by offset; it is added last so that any cut of the file damages
        // it.
        writer_.AddIndex(writer_.AddPicture(JunctionRgbPng()));
        writer_.AddIndex(writer_.AddPicture({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}));
        const std::vector<uint8_t> rgba = JunctionRgbaPng();
        writer_.AddIndex(writer_.AddPicture(std::vector<uint8_t>(rgba.begin(), rgba.begin() + rgba.size() / 2)));
        overlay_ = writer_.AddPicture(rgba, JunctionPictureAnchor{120, 45});
        bytes_ = BuildPictureFile(writer_);
    }

    // Kept after the build because the tests ask it for the overlay's offset.
    JunctionPictureWriter writer_;
    size_t overlay_ = 0;
    std::vector<uint8_t> bytes_;
    std::unique_ptr<kit::KitBitmap> target_ = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, 480, 272);
};

TEST_F(JunctionBitmapFileTest, PicturesNeedTheGraphicsContext) {
    JunctionBitmapFile file(Plain(bytes_));
    ASSERT_TRUE(file.IsValid());
    JunctionPicturePlacement placement;
    // The file itself is valid without a context, but decoding needs one. It is looked at on each
    // request, so setting it later helps and clearing it stops the pictures again.
    EXPECT_FALSE(file.GetPicture(0));
    EXPECT_FALSE(file.GetPictureAt(writer_.OffsetOf(overlay_), &placement));
    file.SetGraphicsContext(target_.get());
    EXPECT_TRUE(file.GetPicture(0));
    file.SetGraphicsContext(nullptr);
    EXPECT_FALSE(file.GetPicture(0));
}

TEST_F(JunctionBitmapFileTest, PngPicturesBecomeKitBitmapsWithTheirMask) {
    JunctionBitmapFile file(Plain(bytes_));
    file.SetGraphicsContext(target_.get());

    IBitmapContextFPtr background = file.GetPicture(0);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->GetKind(), 0x302u);
    EXPECT_EQ(background->GetOwnership(), 0x300u);
    EXPECT_EQ(background->GetWidth(), 24);
    EXPECT_EQ(background->GetHeight(), 16);
    ASSERT_NE(background->GetKitBitmap(), nullptr);
    EXPECT_EQ(background->GetKitBitmap()->Format(), gfx::PixelFormat::RGB565);
    // An RGB image has no alpha channel and so gets no mask.
    EXPECT_EQ(background->GetMask(), nullptr);
    const gfx::Surface& pixels = background->GetKitBitmap()->Pixels();
    EXPECT_EQ(pixels.GetPixel(0, 0), gfx::Pack565(0, 0, 200));
    // The opposite corner has different red and green values, so flipped rows or columns would
    // show. Both sides are packed to 565 because the bitmap no longer holds the full 8 bits.
    EXPECT_EQ(pixels.GetPixel(23, 15), gfx::Pack565(230, 225, 200));

    JunctionPicturePlacement placement;
    IBitmapContextFPtr overlay = file.GetPictureAt(writer_.OffsetOf(overlay_), &placement);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(placement.x, 120u);
    EXPECT_EQ(placement.y, 45u);
    EXPECT_EQ(overlay->GetWidth(), 40);
    EXPECT_EQ(overlay->GetHeight(), 30);
    EXPECT_EQ(overlay->GetKitBitmap()->Format(), gfx::PixelFormat::RGB565);
    const kit::KitBitmap* mask = overlay->GetMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Format(), gfx::PixelFormat::A8);
    EXPECT_EQ(overlay->GetKitBitmap()->Pixels().GetPixel(0, 0), gfx::Pack565(255, 0, 0));
    // First and last row, with columns at the band edges: 13 is the last opaque one and 27 the
    // first clear one, so a shift by one pixel would be caught.
    for (int32_t y : {0, 29}) {
        EXPECT_EQ(mask->Pixels().GetPixel(0, y), 255u);
        EXPECT_EQ(mask->Pixels().GetPixel(13, y), 255u);
        EXPECT_EQ(mask->Pixels().GetPixel(20, y), 128u);
        EXPECT_EQ(mask->Pixels().GetPixel(27, y), 0u);
        EXPECT_EQ(mask->Pixels().GetPixel(39, y), 0u);
    }

    // Drawn over a (black) target through the picture's mask: clear pixels leave it as it was.
    IBitmapContextFPtr view = CreateBitmapContext(64, 40);
    ASSERT_TRUE(view->Blit(*overlay, 0, 0, 40, 30, 0, 0, 40, 30, 0.0f));
    EXPECT_EQ(view->GetKitBitmap()->Pixels().GetPixel(5, 5), gfx::Pack565(255, 0, 0));
    EXPECT_EQ(view->GetKitBitmap()->Pixels().GetPixel(35, 5), 0u);

    // No known image, and a PNG cut in half.
    EXPECT_FALSE(file.GetPicture(1));
    EXPECT_FALSE(file.GetPicture(2));
}

TEST_F(JunctionBitmapFileTest, TheFileInsideAnArchiveGivesTheSamePictures) {
    // Declared before the mount and the files, so it is destroyed after them.
    SfsModuleInit sfs;
    root_.WriteFile(L"\\Card\\Europe.jct", SfsArchiveWriter().AddFile("JctPngs.bbf", bytes_).Build());
    SfsArchiveMount mount;
    ASSERT_TRUE(mount.Mount(L"\\Card\\Europe.jct"));
    auto entry = std::make_unique<SfsFile>();
    // The mounted archive's content appears in the folder the archive lies in, so the entry is
    // opened as if it were a file beside it.
    ASSERT_TRUE(entry->Open(L"\\Card\\JctPngs.bbf", kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess));
    JunctionBitmapFile packed(std::move(entry));
    JunctionBitmapFile plain(Plain(bytes_));
    ASSERT_TRUE(packed.IsValid());
    packed.SetGraphicsContext(target_.get());
    plain.SetGraphicsContext(target_.get());

    auto same = [](const kit::KitBitmap* a, const kit::KitBitmap* b) {
        // Two absent bitmaps count as equal, which the masks need; one absent bitmap does not
        // match a present one.
        if (!a || !b) return a == b;
        // Compared before the pixels so that the loops stay inside both bitmaps.
        if (a->Width() != b->Width() || a->Height() != b->Height() || a->Format() != b->Format()) return false;
        for (int32_t y = 0; y < a->Height(); ++y)
            for (int32_t x = 0; x < a->Width(); ++x)
                if (a->Pixels().GetPixel(x, y) != b->Pixels().GetPixel(x, y)) return false;
        return true;
    };
    for (int index = 0; index < 3; ++index) {
        IBitmapContextFPtr a = packed.GetPicture(index), b = plain.GetPicture(index);
        // Indices 1 and 2 fail to decode in both files. Stopping on a difference also ensures that
        // b exists when a does.
        ASSERT_EQ(bool(a), bool(b)) << index;
        if (a) {
            EXPECT_TRUE(same(a->GetKitBitmap(), b->GetKitBitmap())) << index;
        }
    }
    JunctionPicturePlacement p1, p2;
    IBitmapContextFPtr a = packed.GetPictureAt(writer_.OffsetOf(overlay_), &p1);
    IBitmapContextFPtr b = plain.GetPictureAt(writer_.OffsetOf(overlay_), &p2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(p1.x, p2.x);
    EXPECT_EQ(p1.y, p2.y);
    EXPECT_TRUE(same(a->GetKitBitmap(), b->GetKitBitmap()));
    EXPECT_TRUE(same(a->GetMask(), b->GetMask()));
}

// Every prefix of a good file: never a crash, and whatever comes out is a whole picture.
TEST_F(JunctionBitmapFileTest, FilesCutAtEveryByteGiveNothingOrWholePictures) {
    const uint32_t overlayAt = writer_.OffsetOf(overlay_);
    // Stops one byte short of the full file, so the overlay at the end is incomplete each time.
    for (size_t cut = 0; cut < bytes_.size(); ++cut) {
        JunctionBitmapFile file(Plain(std::vector<uint8_t>(bytes_.begin(), bytes_.begin() + cut)));
        file.SetGraphicsContext(target_.get());
        // From 24 bytes on, header and three table entries are whole and the file is valid, even
        // if no record is.
        EXPECT_EQ(file.IsValid(), cut >= 12 + 4 * 3) << cut;
        for (int index = -1; index <= 3; ++index) {
            if (IBitmapContextFPtr p = file.GetPicture(index)) {
                // Indices -1 and 3 lie outside the table and 1 and 2 cannot be decoded even when
                // complete, which leaves the first picture.
                EXPECT_EQ(index, 0) << cut;
                EXPECT_EQ(p->GetWidth(), 24) << cut;
            }
        }
        JunctionPicturePlacement placement;
        EXPECT_FALSE(file.GetPictureAt(overlayAt, &placement)) << cut;  // the overlay is last
    }
}

}  // namespace
