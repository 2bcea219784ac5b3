#include "platform/image/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <jerror.h>

#include <vector>

#include "platform/gfx/Surface.h"
#include "platform/kit/ImageSource.h"

namespace image {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
    bool warned = false;
};

[[noreturn]] void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->jump, 1);
}

// Data that ends early is bad data; other warnings (stray bytes between markers) are
// tolerated as every viewer does. Nothing is printed.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<ErrorManager*>(info->err)->warned = true;
}

// Runs the header read (and with pixels, the decode) under one error trap. Locals that
// live across setjmp are kept outside it.
bool Run(const kit::ImageSource& source, int32_t& width, int32_t& height, DecodedImage* pixels) {
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    std::vector<uint8_t> row;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, source.Data(), static_cast<unsigned long>(source.Size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (!gfx::IsBitmapSizeAllowed(info.image_width, info.image_height) ||
        (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    width = static_cast<int32_t>(info.image_width);
    height = static_cast<int32_t>(info.image_height);
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        return !err.warned;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (static_cast<int32_t>(info.output_width) != width || static_cast<int32_t>(info.output_height) != height ||
        info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    row.resize(static_cast<size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        const int32_t y = static_cast<int32_t>(info.output_scanline);
        if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* out = pixels->Pixel(x, y);
            out[0] = row[static_cast<size_t>(x) * 3];
            out[1] = row[static_cast<size_t>(x) * 3 + 1];
            out[2] = row[static_cast<size_t>(x) * 3 + 2];
            out[3] = 255;
        }
    }
    const bool complete = info.output_scanline == info.output_height;
    if (complete) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return complete && !err.warned;
}

}  // namespace

bool JpegDecoder::Matches(const kit::ImageSource& source) {
    return source.Size() >= 3 && source.Data()[0] == 0xFF && source.Data()[1] == 0xD8 && source.Data()[2] == 0xFF;
}

std::unique_ptr<JpegDecoder> JpegDecoder::Open(const kit::ImageSource& source) {
    if (!Matches(source)) return nullptr;
    std::unique_ptr<JpegDecoder> d(new JpegDecoder(source));
    if (!Run(source, d->width_, d->height_, nullptr)) return nullptr;
    return d;
}

bool JpegDecoder::DecodePixels(DecodedImage& pixels) {
    int32_t w = 0, h = 0;
    return Run(source_, w, h, &pixels) && w == width_ && h == height_;
}

}  // namespace image
