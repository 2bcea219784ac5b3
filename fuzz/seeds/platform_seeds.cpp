// Seeds of the platform entries: pictures of each kind and layout made by the image
// libraries and the BMP writer, wave images, and the texts the platform reads.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "fuzz/FuzzFileSet.h"
#include "tests/support/writers/BmpWriter.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/DisplayListWriter.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/WaveImageWriter.h"

namespace {

// A small colourful picture: interleaved RGB.
std::vector<uint8_t> Rgb(int w, int h) {
    // Pixels go row by row from the top left, three bytes each, so a 16 x 12 picture gives 576
    // bytes. Both sizes must be above zero for there to be any pixels.
    std::vector<uint8_t> rgb;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Dividing by w rather than w - 1 keeps a one-pixel width valid; the price is that the
            // ramp stops short of 255. With w = 16 the last column gets 15 * 255 / 16 = 239.
            rgb.push_back(static_cast<uint8_t>(x * 255 / w));
            rgb.push_back(static_cast<uint8_t>(y * 255 / h));
            // For sides up to 16 the exclusive or is at most 15, so the blue value is at most 240
            // and the cast to a byte loses nothing. Larger sides would wrap.
            rgb.push_back(static_cast<uint8_t>((x ^ y) * 16));
        }
    }
    return rgb;
}

// The picture, cut short, and with one byte in the middle changed; for its decoder and for
// the loader that picks the decoder.
void AddDamaged(seeds::SeedFolder& out, const std::string& entry, const std::string& name, std::vector<uint8_t> bytes) {
    // The part of the entry's name before the underscore, "png" for "png_decoder". It goes in
    // front of the names in the loader's entry, where seeds of several decoders meet and a bare
    // "grey" would not tell its format.
    const std::string kind = entry.substr(0, entry.find('_'));
    // Each call adds six seeds: three under the decoder's own entry with the plain name, and the
    // same three under the loader's entry with the prefix, such as "png-rgb8-cut".
    for (const std::string& to : {entry, std::string("kit_image_loader")}) {
        const std::string as = to == entry ? name : kind + "-" + name;
        out.Add(to, as, bytes);
        out.Add(to, as + "-cut", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
        // The change is made in a copy, so that the flipped seed differs from the whole one in a
        // single byte. An exclusive or with a value that isn't zero is sure to alter the byte. The
        // picture must not be empty, since the index size / 2 has to exist.
        std::vector<uint8_t> flipped = bytes;
        flipped[flipped.size() / 2] ^= 0x5A;
        out.Add(to, as + "-flipped", flipped);
    }
}

void Png(seeds::SeedFolder& out) {
    struct Kind {
        const char* name;
        // The colour type as the PNG format numbers it: 0 grey, 2 RGB, 3 palette, 4 grey with
        // alpha, 6 RGB with alpha.
        int colourType;
        int bitDepth;
        // Samples per pixel, needed only for the length of a row. It has to agree with the colour
        // type; a palette picture counts as one, because a pixel is a single index.
        int channels;
    };
    const Kind kinds[] = {{"grey1", 0, 1, 1}, {"grey8", 0, 8, 1}, {"rgb8", 2, 8, 3}, {"rgb16", 2, 16, 3},
                          {"palette4", 3, 4, 1}, {"greyalpha8", 4, 8, 2}, {"rgba8", 6, 8, 4}};
    for (const Kind& k : kinds) {
        imagetest::PngPicture p;
        p.width = 9;
        p.height = 7;
        p.colourType = k.colourType;
        p.bitDepth = k.bitDepth;
        // Rows are packed in bits and filled up to a whole byte. With a width of 9, grey1 needs 9
        // bits and so (9 + 7) / 8 = 2 bytes, palette4 needs 36 bits and so 5 bytes, rgb16 needs
        // 432 bits, exactly 54 bytes.
        const size_t rowBytes = (static_cast<size_t>(p.width) * k.channels * k.bitDepth + 7) / 8;
        // The cast keeps the low eight bits: byte 6 is 222, byte 7 is 259 - 256 = 3. As 37 is odd,
        // no value repeats within 256 bytes.
        for (size_t i = 0; i < rowBytes * p.height; ++i) p.rows.push_back(static_cast<uint8_t>(i * 37));
        if (k.colourType == 3) {
            // Sixteen entries cover each index that four bits can hold, so the arbitrary row bytes
            // can't point past the palette. The colours are dark greys, from 0x000000 to 0x0F0F0F.
            for (uint32_t c = 0; c < 16; ++c) p.palette.push_back(c * 0x101010u);
            // Fewer alpha values than palette entries, which PNG allows: entries 3 to 15 have none
            // of their own and count as opaque.
            p.transparency = {0, 128, 255};
        }
        AddDamaged(out, "png_decoder", k.name, imagetest::EncodePng(p));
    }
}

void Jpeg(seeds::SeedFolder& out) {
    AddDamaged(out, "jpeg_decoder", "baseline", imagetest::EncodeJpeg(16, 12, Rgb(16, 12), false));
    AddDamaged(out, "jpeg_decoder", "progressive", imagetest::EncodeJpeg(16, 12, Rgb(16, 12), true));
    // The writer gets three-channel pixels here too; the last argument asks for grey. 9 x 5 is no
    // multiple of the 8 x 8 JPEG block, so the blocks at the right and lower edges are only partly
    // picture.
    AddDamaged(out, "jpeg_decoder", "grey", imagetest::EncodeJpeg(9, 5, Rgb(9, 5), false, true));
}

void Gif(seeds::SeedFolder& out) {
    std::vector<uint8_t> indices;
    // Four indices for the four colours below. The width of 10 is no multiple of 4, so the pattern
    // shifts by two from row to row: the second row starts with 10 % 4 = 2.
    for (int i = 0; i < 10 * 6; ++i) indices.push_back(static_cast<uint8_t>(i % 4));
    AddDamaged(out, "gif_decoder", "opaque", imagetest::EncodeGif(10, 6, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, indices, -1));
    // Same pixels as the opaque picture, but index 2, the blue entry, is the transparent one; -1
    // above stands for none.
    AddDamaged(out, "gif_decoder", "transparent", imagetest::EncodeGif(10, 6, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, indices, 2));
}

// Declared ahead because Bmp calls it before its definition.
void BmpIcons(seeds::SeedFolder& out);

void Bmp(seeds::SeedFolder& out) {
    // The height's sign gives the row order, as BMP has it: negative means top row first. The
    // lambda always makes 5 * 3 pixels, so callers may pass only 3 or -3.
    auto picture = [](uint16_t bits, int32_t height) {
        testsupport::BmpImage b;
        b.width = 5;
        b.height = height;
        b.bits = bits;
        // Up to 8 bits the pixels are palette indices 0 and 1, which fit even the 1-bit depth.
        // Otherwise they are colour values; the largest, 0x123456 * 14 = 0xFEDCB4, still fits in
        // 24 bits.
        for (int i = 0; i < 5 * 3; ++i) b.pixels.push_back(bits <= 8 ? static_cast<uint32_t>(i % 2) : 0x123456u * i);
        if (bits <= 8) b.palette = {0x000000, 0xFFFFFF};
        return b;
    };
    AddDamaged(out, "bmp_decoder", "bits1", testsupport::WriteBmp(picture(1, 3)));
    AddDamaged(out, "bmp_decoder", "bits8-topdown", testsupport::WriteBmp(picture(8, -3)));
    AddDamaged(out, "bmp_decoder", "bits24", testsupport::WriteBmp(picture(24, 3)));
    testsupport::BmpImage fields = picture(16, 3);
    // Compression 3 means that the channel masks say where the colours lie. These split the 16
    // bits into 5 for red, 6 for green and 5 for blue.
    fields.compression = 3;
    fields.masks = {0xF800, 0x07E0, 0x001F};
    AddDamaged(out, "bmp_decoder", "bits16-fields", testsupport::WriteBmp(fields));
    testsupport::BmpImage v4 = picture(32, 3);
    // The 108-byte header has room for a fourth mask, for alpha. The pixel values stay below
    // 0x1000000, so the alpha under that mask is 0 throughout.
    v4.headerSize = 108;
    v4.compression = 3;
    v4.masks = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000};
    AddDamaged(out, "bmp_decoder", "bits32-v4", testsupport::WriteBmp(v4));
    BmpIcons(out);
}

// Pictures as the kit's icon sets hold them, for the decoder entry alone: each depth with
// the magenta key and with the corner colour as key, 16 and 32 bits without fields, alpha
// in its own field kind and in a 56-byte header, a short palette, a core header, sizes
// that scale oddly, and a few single spoilt fields.
void BmpIcons(seeds::SeedFolder& out) {
    // Makes w * |h| pixels of which each third one, beginning with the very first, has the key
    // colour. The first pixel is thus a key pixel at each depth, which serves both ways of
    // choosing the key.
    auto icon = [](uint16_t bits, int32_t w, int32_t h) {
        testsupport::BmpImage b;
        b.width = w;
        b.height = h;
        b.bits = bits;
        for (int32_t i = 0; i < w * std::abs(h); ++i) {
            const bool key = i % 3 == 0;
            if (bits <= 8) {
                // Index 1 is the magenta entry of the palette below. The other indices stay within
                // it: 1 << 1 = 2 values at 1 bit, and 1 << 3 = 8 at 4 and 8 bits, the number of
                // entries.
                b.pixels.push_back(key ? 1u : static_cast<uint32_t>(i % (1 << std::min<int>(bits, 3))));
            } else if (bits == 16) {
                // 0x7C1F is magenta with 5 bits a channel: red 31 and blue 31, no green. The other
                // values fit in 16 bits at the sizes used here; the largest is 0x1234 * 14 =
                // 0xFED8. Bigger icons would overflow the depth.
                b.pixels.push_back(key ? 0x7C1Fu : 0x1234u * static_cast<uint32_t>(i));
            } else {
                // At 16 x 16 the largest product is 0x010203 * 254 = 0xFFFEFA, since pixel 255 is
                // a key pixel. It just stays within 24 bits and leaves the top byte zero, on which
                // the alpha seeds below rely.
                b.pixels.push_back(key ? 0xFF00FFu : 0x010203u * static_cast<uint32_t>(i));
            }
        }
        if (bits <= 8) b.palette = {0x000000, 0xFF00FF, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080, 0x102030, 0xFFFF00};
        // One bit reaches two entries only. Black and magenta stay, so the key keeps its index 1.
        if (bits == 1) b.palette.resize(2);
        return b;
    };
    // BMP rows are filled up to four bytes, and the sizes reach different amounts of filling: 33
    // pixels of 24 bits are 99 bytes and one more, a single 8-bit pixel is one byte and three
    // more.
    const std::pair<const char*, testsupport::BmpImage> plain[] = {
        {"icon1", icon(1, 9, 4)},         {"icon4", icon(4, 7, 5)},       {"icon8-topdown", icon(8, 6, -6)},
        {"icon16-555", icon(16, 5, 3)},   {"icon24", icon(24, 16, 16)},   {"icon32-plain", icon(32, 3, 7)},
        {"icon24-line", icon(24, 33, 1)}, {"icon8-column", icon(8, 1, 9)}};
    for (const auto& [name, b] : plain) out.Add("bmp_decoder", name, testsupport::WriteBmp(b));
    testsupport::BmpImage few = icon(8, 4, 4);
    // The declared count, the palette and the pixels have to be reduced together. The remainder
    // turns index 7 into 1, for instance; without it, pixels would name entries that are no longer
    // there. Key pixels keep index 1.
    few.coloursUsed = 3;
    few.palette.resize(3);
    for (uint32_t& p : few.pixels) p %= 3;
    out.Add("bmp_decoder", "icon8-three-colours", testsupport::WriteBmp(few));
    testsupport::BmpImage alpha = icon(32, 6, 4);
    alpha.compression = 6;
    alpha.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    // The alpha goes into the top byte, which icon leaves at zero, so the or sets it exactly. Only
    // the low eight bits survive the shift: pixel 6 gets 240, pixel 7 gets 280 - 256 = 24.
    for (size_t i = 0; i < alpha.pixels.size(); ++i) alpha.pixels[i] |= static_cast<uint32_t>(i * 40) << 24;
    out.Add("bmp_decoder", "icon32-alpha-fields", testsupport::WriteBmp(alpha));
    // The same pixels and masks as the seed before; only the way the header announces them
    // differs. 56 bytes are the 40 of the plain header and four masks of 4 bytes.
    testsupport::BmpImage v3 = alpha;
    v3.compression = 3;
    v3.headerSize = 56;
    out.Add("bmp_decoder", "icon32-header56", testsupport::WriteBmp(v3));
    testsupport::BmpImage argb = icon(16, 4, 4);
    argb.compression = 3;
    argb.headerSize = 108;
    // Four bits a channel, with alpha on top. The key value 0x7C1F is not magenta under these
    // masks but alpha 7, red 12, green 1, blue 15.
    argb.masks = {0x0F00, 0x00F0, 0x000F, 0xF000};
    out.Add("bmp_decoder", "icon16-argb4444", testsupport::WriteBmp(argb));

    // A core header (12 bytes, 3-byte palette entries) written by hand.
    testsupport::ByteWriter core;
    // The file header: the total size, 14 + 12 + 6 + 8 = 40 bytes, two reserved fields, and the
    // offset of the pixels, 32, right after the two palette entries. A change to any part below
    // must be carried into both sums.
    core.Str("BM").U32(14 + 12 + 6 + 4 * 2).U16(0).U16(0).U32(14 + 12 + 6);
    // Header size, width 3, height 2, one plane, one bit per pixel; width and height have 16 bits
    // here, not 32. Then the palette in the order blue, green, red: black and magenta.
    core.U32(12).U16(3).U16(2).U16(1).U16(1).U8(0).U8(0).U8(0).U8(0xFF).U8(0).U8(0xFF);
    // Two rows of three 1-bit pixels, each filled up to four bytes.
    core.U32(0xA0000000u).U32(0x40000000u);
    out.Add("bmp_decoder", "core-header", core.Data());

    const std::vector<uint8_t> good = testsupport::WriteBmp(icon(24, 4, 3));
    // Offset and new value of one byte per seed. Byte 28 is the bit count, 26 the planes, 10 the
    // low byte of the pixel offset (240, past the end of so small a file), 14 the header size, and
    // 21 the top byte of the width, where 0x80 makes the width negative.
    const std::pair<const char*, std::pair<size_t, uint8_t>> spoilt[] = {
        {"spoilt-bits", {28, 7}},
        {"spoilt-planes", {26, 2}},
        {"spoilt-compression", {testsupport::kBmpOffsetCompression, 1}},
        {"spoilt-offset", {10, 0xF0}},
        {"spoilt-header-size", {14, 41}},
        {"spoilt-width", {21, 0x80}}};
    for (const auto& [name, change] : spoilt) {
        // Each change starts again from the good file, so a seed has just one wrong field and a
        // decoder's other checks can still pass.
        std::vector<uint8_t> bytes = good;
        bytes[change.first] = change.second;
        out.Add("bmp_decoder", name, bytes);
    }
    std::vector<uint8_t> paletteShort = testsupport::WriteBmp(icon(8, 2, 2));
    // A count of 0 means the full palette in a BMP, 256 entries or 1024 bytes at 8 bits. The cut
    // on the next line leaves 20 bytes after the two headers, enough for five entries and no
    // pixels.
    paletteShort[testsupport::kBmpOffsetColoursUsed] = 0;
    paletteShort.resize(14 + 40 + 20);
    out.Add("bmp_decoder", "palette-cut", paletteShort);
}

void Wave(seeds::SeedFolder& out) {
    using testsupport::WaveImageWriter;
    // Six samples, 12 bytes, with both ends of the 16-bit range among them.
    const std::vector<uint8_t> samples = WaveImageWriter::Pcm16({0, 1000, -1000, 32767, -32768, 5});
    out.Add("wav_image", "mono16", WaveImageWriter::Simple({}, samples));
    testsupport::WaveFormatFields stereo8;
    stereo8.channels = 2;
    stereo8.bits = 8;
    stereo8.rate = 11025;
    // Six bytes are three frames here, one byte for each of the two channels.
    out.Add("wav_image", "stereo8", WaveImageWriter::Simple(stereo8, {1, 2, 3, 4, 5, 6}));
    // A chunk that has to be skipped to reach the samples. Its length of five is odd, and RIFF
    // follows such a chunk with a filling byte that the length doesn't count.
    out.Add("wav_image", "list-before-data",
            WaveImageWriter().Fmt({}).Chunk("LIST", {'I', 'N', 'F', 'O', 1}).Data(samples).Image());
    // The chunk declares 4096 bytes but only the 12 bytes of samples follow.
    out.Add("wav_image", "data-size-lies", WaveImageWriter().Fmt({}).ChunkDeclaring("data", 4096, samples).Image());
}

// A real font of the system's font package when there is one (nothing of it is kept in the
// tree), cut short in its table directory and halfway, and spoilt in its directory and its
// body; and a bare header, so the entry has seeds on a machine without fonts.
void Fonts(seeds::SeedFolder& out) {
    // Version 1.0, one table, and the three search fields. The record of that one table is absent,
    // as the seed ends after the 12 header bytes.
    out.Add("font_file", "bare-header", std::vector<uint8_t>{0, 1, 0, 0, 0, 1, 0, 16, 0, 0, 0, 0});
    std::vector<uint8_t> font;
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::ifstream in(path, std::ios::binary);
        // A path that can't be opened leaves the font empty, and the loop goes on to the next; the
        // first file with content wins.
        font.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!font.empty()) break;
    }
    constexpr size_t kDirectory = 12;   // the offset table before the table records
    constexpr size_t kTableRecord = 16;  // tag, checksum, offset, length
    // Below 76 bytes, also when no font was found, only the bare header is added. The check covers
    // the cut at byte 65 and the highest byte changed in the offsets, 12 + 3 * 16 + 8 = 68.
    if (font.size() < kDirectory + 4 * kTableRecord) return;
    const auto cut = [&](size_t size) { return std::vector<uint8_t>(font.begin(), font.begin() + static_cast<std::ptrdiff_t>(size)); };
    out.Add("font_file", "dejavu", font);
    // Ends at byte 65: three whole records, then the tag of the fourth and one byte of its
    // checksum.
    out.Add("font_file", "cut-in-directory", cut(kDirectory + 3 * kTableRecord + 5));
    out.Add("font_file", "cut-halfway", cut(font.size() / 2));
    std::vector<uint8_t> offsets = font;
    // Numbers in a font are big-endian, so byte 8 of a record is the top byte of the table's
    // offset. Flipping 0x40 there moves an offset below 1 GiB up by 0x40000000.
    for (size_t record = 0; record < 4; ++record) offsets[kDirectory + record * kTableRecord + 8] ^= 0x40;
    out.Add("font_file", "table-offsets-past-end", offsets);
    std::vector<uint8_t> lengths = font;
    // Records 1, 3 and 5 get the length 0xFFFFFFFF, the largest in 32 bits; the records between
    // them stay as they were. Adding such a length to an offset overflows 32 bits unless the
    // offset is 0.
    for (size_t record = 1; record < 6; record += 2) {
        for (size_t i = 12; i < 16; ++i) lengths[kDirectory + record * kTableRecord + i] = 0xFF;
    }
    // The high byte of the 16-bit table count, which becomes at least 0xFF00 = 65280.
    lengths[4] = 0xFF;  // and far more tables than there are
    out.Add("font_file", "table-lengths-and-count", lengths);
    std::vector<uint8_t> body = font;
    // Starting at 1024 spares the header and up to 63 table records, so the tables are still found
    // and the damage lies inside them. The odd step makes even and odd positions take turns: 1024,
    // 2021, 3018.
    for (size_t at = 1024; at < body.size(); at += 997) body[at] ^= 0x5A;
    out.Add("font_file", "body-spoilt", body);
}

// Display lists as a map frame makes them: road strokes, areas, hairlines, flat and through
// the camera; and the bad ones: crossing, far outside, at the 32-bit limits, huge widths.
void DisplayLists(seeds::SeedFolder& out) {
    using testsupport::DisplayListRecord;
    // Coordinates and widths are fixed point with 16 bits of fraction. Whole numbers up to 32767
    // fit, so the 30000 * one used below is still in range.
    constexpr int32_t one = 1 << 16;
    // Neither set contains 4 or 64, so adding those bits below really changes the record. The
    // casts are needed because an or of two uint8_t gives an int, which a braced list does not
    // narrow by itself.
    constexpr uint8_t road = 2 | 8 | 16 | 32 | 128, area = 1 | 8;
    const std::vector<std::pair<int32_t, int32_t>> street = {{2 * one, 3 * one}, {30 * one, 20 * one},
                                                             {31 * one, 40 * one}, {60 * one, 41 * one}};
    const std::vector<std::pair<int32_t, int32_t>> block = {{5 * one, 5 * one}, {25 * one, 6 * one},
                                                            {24 * one, 30 * one}, {4 * one, 28 * one}};
    for (uint8_t camera : {uint8_t{0}, uint8_t{64}}) {
        const std::string how = camera ? "-camera" : "";
        // The same street comes twice, 5 units wide and then 3, so the second stroke lies along
        // the middle of the first. The last record has a single point, too few for a line or an
        // area.
        out.Add("kit_display_list", "map" + how,
                testsupport::WriteDisplayList({{static_cast<uint8_t>(area | camera), 0xE73C, 0, block},
                                               {static_cast<uint8_t>(road | camera), 0x2B51, 5 * one, street},
                                               {static_cast<uint8_t>(road | camera), 0x3A9D, 3 * one, street},
                                               {static_cast<uint8_t>(2 | 4 | camera), 0x0000, 0, block},
                                               {static_cast<uint8_t>(1 | camera), 0xFFFF, 0, {{10 * one, 10 * one}}}}));
        // The first and third segments cross at (30, 22.5), so the outline cuts itself, once as an
        // area and once as a stroke.
        out.Add("kit_display_list", "crossing" + how,
                testsupport::WriteDisplayList({{static_cast<uint8_t>(area | camera), 0xF800, 0,
                                                {{0, 0}, {60 * one, 45 * one}, {60 * one, 0}, {0, 45 * one}}},
                                               {static_cast<uint8_t>(road | 4 | camera), 0x07E0, 2 * one,
                                                {{0, 0}, {60 * one, 45 * one}, {60 * one, 0}, {0, 45 * one}}}}));
        // Differences between these points don't fit in 32 bits: INT32_MAX - INT32_MIN is 2^32 -
        // 1, and even from -30000 to 30000 it is 60000 * 65536 = 3932160000.
        out.Add("kit_display_list", "limits" + how,
                testsupport::WriteDisplayList(
                    {{static_cast<uint8_t>(road | camera), 0x001F, INT32_MAX,
                      {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}}},
                     {static_cast<uint8_t>(area | camera), 0x1234, 0, {{INT32_MIN, 0}, {INT32_MAX, 1}, {0, INT32_MAX}}},
                     {static_cast<uint8_t>(road | camera), 0x4321, 2 * one, {{-30000 * one, 7 * one}, {30000 * one, 9 * one}}},
                     {static_cast<uint8_t>(2 | camera), 0x7777, 0, {{INT32_MIN, 5 * one}, {INT32_MAX, 6 * one}}}}));
    }
}

// The archive image reader's archives: a BMP, a PNG and a GIF picture in folders, whole and
// cut (the last byte: 256ths of the archive kept, 0 for all of it).
void ArchiveImages(seeds::SeedFolder& out) {
    testsupport::BmpImage bmp;
    bmp.width = 3;
    bmp.height = 2;
    bmp.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x808080};
    imagetest::PngPicture png;
    png.width = 2;
    png.height = 2;
    png.colourType = 6;
    // Four bytes a pixel, two pixels a row: red, half transparent green, blue and a dark grey.
    png.rows = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 255};
    const std::vector<uint8_t> gif = imagetest::EncodeGif(2, 2, {0x000000, 0xFFFFFF}, {0, 1, 1, 0}, 1);
    fuzzinput::FileSetBuilder set;
    set.Add("pics/arrow.bmp", testsupport::WriteBmp(bmp)).Add("pics/icon.png", imagetest::EncodePng(png));
    // A file of zero length is a member too, so a picture without a first byte gets read.
    set.Add("flag.gif", gif).Add("empty.bmp", std::vector<uint8_t>());
    // The set itself is whole in all three seeds; the appended byte tells the reader how much to
    // keep. 200 keeps 200 / 256, about 78 percent, and 128 half.
    for (const uint8_t cut : {0, 200, 128}) {
        std::vector<uint8_t> input = set.Bytes();
        input.push_back(cut);
        out.Add("archive_image", "pictures-cut" + std::to_string(cut), input);
    }
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    DisplayLists(out);
    Png(out);
    Jpeg(out);
    Gif(out);
    Bmp(out);
    Wave(out);
    Fonts(out);
    // Times rise from line to line, and a press, a move and a release form one drag.
    out.Add("input_script", "taps", "# start\n0 tap 10 20\n100 down 5 5\n120 move 6 7\n140 up 6 7\n200 key Return\n"
                                    "250 key a\n300 text Hello world\n400 snap frame.png\n500 quit\n");
    out.Add("input_script", "bad-line", "0 tap 10\n10 jump 1 2\nx down 1 1\n");
    // The card's line ends are written as a backslash and an n, so that the whole card stays on
    // one line of the script.
    out.Add("phone_script", "two-phones",
            "; phones\n[Phone]\nName=Demo Phone\nAddress=00 1A 7D DA 71 13\nInRange=1\nPinEntry=device\nPin=1234\n"
            "AnswerDelayMs=3000\nChunkSize=200\nRingNumber=0301234567\nRingAfterMs=120000\n"
            "VCard=BEGIN:VCARD\\nVERSION:2.1\\nN:Doe;John\\nTEL:+4930123\\nEND:VCARD\n"
            "[Phone]\nName=\nAddress=00 00 00 00 00 01\nInRange=0\nPinEntry=phone\nPin=0000\nChunkSize=1\n");
    out.Add("phone_script", "bad-address", "[Phone]\nName=X\nAddress=00 1A 7D\nPin=\n");
    out.Add("device_profile", "demo",
            "; demo\r\n[Device]\r\nType=2\r\nBluetooth=0\r\nPositionSensor=1\r\nTMC=1\r\n");
    out.Add("device_profile", "bad-bit", "[Device]\nType=2\nBluetooth=2\nWifi=1\n");
    // After the C++ escapes the text still holds its own: doubled backslashes in the keys, and an
    // escaped quote, backslash, line end and tab in the last value.
    out.Add("registry_text", "keys", "; saved\n[\"Time\\\\Zone\"]\n\"Rule\"=sz:\"CET-1CEST\"\n\"Offset\"=qword:3600\n\n"
                                     "[\"Software\\\\Qelmo\\\\Nav\"]\n\"Count\"=dword:7\n\"Text\"=sz:\"a\\\"b\\\\c\\n\\t\"\n");
    out.Add("registry_text", "bad-value", "[\"A\"]\n\"x\"=dword:\n");
    // Lines: the command line, an empty line, the environment, an empty line, the port
    // table, two versions.
    out.Add("host_texts", "switches",
            "--root\n/tmp/r\n--screen\n320x240\n--bpp\n24\n--display\nheadless\n--scale\n2\n--frames\n/tmp/f\n"
            "--frame-every\n250\n--input\ns.txt\n--font-engine\nfixed\n--audio\nwav:/tmp/s.wav\n"
            "--module\n\\Storage Card\\Qelmo\\qelmo.exe\n-demo\n\n\n"
            "3=/dev/ttyUSB0,5=/dev/pts/4:GPS Mouse\n6.2.12\n6.2.9\n");
    out.Add("host_texts", "bad-values", "--screen\n0x-1\n--bpp\n7\n--serial\n3=\n\n\n99999999999=/x,=\n6..\n.6\n");
    // Every other switch and value, the environment under the command line, port tables of
    // more ports than the entry sets, with friendly names, and broken ones; versions
    // equal, longer and shorter.
    out.Add("host_texts", "other-switches",
            "--display\nx11\n--font-engine\nfreetype\n--serial-ports\n1=/dev/ttyS0:Port \"one\"\\x\n--audio\nalsa:hw:1\n"
            "--record-input\nr.txt\n--font-dir\n/f\n--scale\n3\n--bpp\n16\n--screen\n800x480\n--display\nauto\n"
            "rest\n-x\n\nQELMO_AUDIO=null\nQELMO_SCREEN=480x272\nQELMO_MODULE=\\qelmo\n\n"
            "1=/dev/ttyS0:COM One,2=/dev/ttyS1,7=/dev/pts/9:Bluetooth GPS,12=/dev/ttyACM0,3=/dev/null,99=/dev/zero:Z\n"
            "6.10\n6.9.9\n");
    // The leading empty line ends a command line without switches. The value of QELMO_SERIAL_PORTS
    // contains an equals sign itself, so only the first one separates name and value.
    out.Add("host_texts", "environment-only",
            "\nQELMO_ROOT=/r\nQELMO_SCREEN=640x480\nQELMO_BPP=32\nQELMO_DISPLAY=headless\nQELMO_SCALE=1\n"
            "QELMO_FRAMES=/f\nQELMO_FRAME_EVERY=1000\nQELMO_INPUT=i.txt\nQELMO_RECORD_INPUT=o.txt\n"
            "QELMO_AUDIO=auto\nQELMO_FONT_DIR=/fonts\nQELMO_FONT_ENGINE=fixed\n"
            "QELMO_SERIAL_PORTS=4=/dev/ttyUSB1:Mouse\nQELMO_MODULE=\\Qelmo\\qelmo\n\n"
            "4=/dev/ttyUSB1:Mouse\n6.2\n6.2\n");
    out.Add("host_texts", "environment-refused",
            "--screen\n320x240\n\nQELMO_BPP=15\nQELMO_MODULE=\\Qelmo\\\n\n\n1.0\n1\n");
    out.Add("host_texts", "refused-values",
            "--module\nQelmo/qelmo\n--audio\nwav:\n--scale\n9\n--frame-every\n3600001\n--screen\n8193x1\n--font-engine\nx\n"
            "--serial-ports\n0=/dev/x\n--root\n\n\n\n\n\n");
    // The empty line that ends the command line comes where the value of --display would be.
    out.Add("host_texts", "missing-value", "--root\n/r\n--display\n\n\n2=/dev/ttyS2:Name with \\ and \"\n3\n2.99\n");
    const char* const brokenPorts[] = {
        "0=/dev/x", "3=/dev/a,3=/dev/b",  "x=/dev/a",  "3=:name",    "3=/dev/a:",
        ",",        "3=/dev/a,,4=/dev/b", "-2=/dev/a", "3 = /dev/a", "2147483648=/dev/a"};
    // The names come from the position in the array, ports0 to ports9, so an insertion in the
    // middle renames those after it. The last entry's port, 2147483648, is one more than a signed
    // 32-bit number holds.
    for (size_t i = 0; i < std::size(brokenPorts); ++i) {
        out.Add("host_texts", "ports" + std::to_string(i),
                std::string("--root\n/r\n\n\n") + brokenPorts[i] + "\n1.2.3.4.5\n1.2.3.4\n");
    }
    ArchiveImages(out);
    // What Finish returns becomes the exit code, so it has to be called after the last Add.
    return out.Finish();
}
