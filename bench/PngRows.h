// The peer that decoding benchmarks measure against: libpng's row reader over PNG bytes in
// memory, as a caller would write it by hand. Each decoded row goes to onRow(y, row).
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace benchpng {

template <class OnRow>
void ReadPngRows(const std::vector<uint8_t>& file, int height, OnRow onRow) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    struct Reader {
        const std::vector<uint8_t>* data;
        size_t pos;
    } reader{&file, 0};
    png_set_read_fn(png, &reader, [](png_structp p, png_bytep dst, png_size_t n) {
        auto* r = static_cast<Reader*>(png_get_io_ptr(p));
        std::memcpy(dst, r->data->data() + r->pos, n);
        r->pos += n;
    });
    png_read_info(png, info);
    std::vector<uint8_t> row(png_get_rowbytes(png, info));
    for (int y = 0; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
        onRow(y, row.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
}

}  // namespace benchpng
