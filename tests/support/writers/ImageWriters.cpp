/*
 * Encodes raw pixels to PNG, JPEG or GIF bytes through libpng, libjpeg and giflib, without
 * touching the disk. Each function creates its library's state, sets the parameters before the
 * header goes out, feeds the image row by row, finishes the stream and releases the state. PNG and
 * GIF collect output in a vector through a write callback, JPEG in a buffer that libjpeg
 * allocates.
 */
#include "tests/support/writers/ImageWriters.h"

#include <gif_lib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace imagetest {

std::vector<uint8_t> EncodePng(const PngPicture& picture) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A libpng error jumps back to this point, so a picture the library rejects, such as one with
    // a zero height, yields an empty vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    if (picture.compressionLevel >= 0) png_set_compression_level(png, picture.compressionLevel);
    if (picture.filters >= 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, picture.filters);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), picture.bitDepth,
                 picture.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (uint32_t c : picture.palette)
        palette.push_back(png_color{static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    std::vector<uint8_t> trns = picture.transparency;
    // The alphas belong to palette entries from 0 up; entries past the end of a shorter list stay
    // opaque.
    if (!trns.empty()) png_set_tRNS(png, info, trns.data(), static_cast<int>(trns.size()), nullptr);
    png_write_info(png, info);
    // The stride comes from the data, not from width and depth: 8 bytes for 4 rows make 2 bytes a
    // row. The rows must therefore include their padding bits.
    const size_t rowBytes = picture.rows.size() / static_cast<size_t>(picture.height);
    std::vector<uint8_t> rows = picture.rows;
    for (int y = 0; y < picture.height; ++y) png_write_row(png, rows.data() + rowBytes * static_cast<size_t>(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb, bool progressive, bool grey) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which can already report
    // errors. The standard one ends the process on a fatal error, so no failure is returned from
    // here.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space and overwrite other parameters, so quality,
    // sampling and progression are set after them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    // No chroma subsampling: flat 8 x 8 blocks then come back within a few steps.
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const size_t rowBytes = static_cast<size_t>(width) * (grey ? 1 : 3);
    std::vector<uint8_t> row(rowBytes);
    while (info.next_scanline < info.image_height) {
        const size_t y = info.next_scanline;
        for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
            // Input has three bytes a pixel even for grey, where the first one is used. At width
            // 4, pixel (2, 1) starts at (4 + 2) * 3 = 18.
            const uint8_t* p = &rgb[(y * static_cast<size_t>(width) + x) * 3];
            if (grey) {
                row[x] = p[0];
            } else {
                std::memcpy(&row[x * 3], p, 3);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing flushes the last data and settles buffer and size, so the copy must follow it. The
    // buffer is not released by jpeg_destroy_compress, hence the free.
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

std::vector<uint8_t> EncodeGif(int width, int height, const std::vector<uint32_t>& palette,
                               const std::vector<uint8_t>& indices, int transparentIndex) {
    std::vector<uint8_t> out;
    int err = 0;
    GifFileType* gif = EGifOpen(
        &out,
        [](GifFileType* g, const GifByteType* data, int n) {
            auto* v = static_cast<std::vector<uint8_t>*>(g->UserData);
            v->insert(v->end(), data, data + n);
            return n;
        },
        &err);
    if (!gif) return {};
    // A GIF colour table has a power-of-two size: 5 colours get a table of 8, whose last three
    // entries stay black.
    int size = 2;
    while (size < static_cast<int>(palette.size())) size *= 2;
    std::vector<GifColorType> colours(static_cast<size_t>(size));
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = GifColorType{static_cast<GifByteType>(palette[i] >> 16), static_cast<GifByteType>(palette[i] >> 8),
                                  static_cast<GifByteType>(palette[i])};
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    // The transparency extension belongs to GIF89a, and the version goes out with the screen
    // descriptor, so it is chosen first.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    if (transparentIndex >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.TransparentColor = transparentIndex;
        GifByteType ext[4];
        const size_t n = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
    }
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::memcpy(line.data(), &indices[static_cast<size_t>(y) * width], static_cast<size_t>(width));
        EGifPutLine(gif, line.data(), width);
    }
    // Closing writes the trailer through the callback and frees gif, so out is complete only after
    // this.
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    return out;
}

}  // namespace imagetest
