#include "platform/image/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ByteReader.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/ImageSource.h"

namespace image {
namespace {

int ReadFromSource(GifFileType* gif, GifByteType* out, int count) {
    auto* reader = static_cast<ByteReader*>(gif->UserData);
    const size_t n = std::min<size_t>(static_cast<size_t>(count < 0 ? 0 : count), reader->Remaining());
    if (!reader->ReadBytes(out, n)) return 0;
    return static_cast<int>(n);
}

struct GifHandle {
    GifFileType* gif = nullptr;
    ~GifHandle() {
        if (gif) {
            int err = 0;
            DGifCloseFile(gif, &err);
        }
    }
};

// The first frame's rows onto the logical screen (interlaced frames come in four passes).
bool ReadFrameRows(GifFileType* gif, const ColorMapObject& map, int transparentIndex, DecodedImage& pixels) {
    const GifImageDesc& desc = gif->Image;
    std::vector<GifPixelType> line(static_cast<size_t>(desc.Width));
    std::vector<int> order;
    if (desc.Interlace) {
        static constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kStart[pass]; y < desc.Height; y += kStep[pass]) order.push_back(y);
    } else {
        for (int y = 0; y < desc.Height; ++y) order.push_back(y);
    }
    for (int row : order) {
        if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK) return false;
        const int y = desc.Top + row;
        if (y < 0 || y >= pixels.height) continue;
        for (int i = 0; i < desc.Width; ++i) {
            const int x = desc.Left + i;
            if (x < 0 || x >= pixels.width) continue;
            const int index = line[static_cast<size_t>(i)];
            uint8_t* out = pixels.Pixel(x, y);
            if (index == transparentIndex) {
                std::memset(out, 0, 4);
                continue;
            }
            if (index >= map.ColorCount) return false;
            out[0] = map.Colors[index].Red;
            out[1] = map.Colors[index].Green;
            out[2] = map.Colors[index].Blue;
            out[3] = 255;
        }
    }
    return true;
}

// The first frame into pixels (null: only the screen size and the transparency).
bool ReadFirstFrame(const kit::ImageSource& source, int32_t& width, int32_t& height, bool& transparent,
                    DecodedImage* pixels) {
    ByteReader reader = source.Reader();
    int err = 0;
    GifHandle h;
    h.gif = DGifOpen(&reader, ReadFromSource, &err);
    if (!h.gif) return false;
    GifFileType* gif = h.gif;
    if (!gfx::IsBitmapSizeAllowed(gif->SWidth, gif->SHeight)) return false;
    width = gif->SWidth;
    height = gif->SHeight;
    int transparentIndex = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) != GIF_OK) return false;
        if (type == TERMINATE_RECORD_TYPE) return false;  // no frame at all
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) != GIF_OK) return false;
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK) transparentIndex = gcb.TransparentColor;
            }
            while (ext) {
                if (DGifGetExtensionNext(gif, &ext) != GIF_OK) return false;
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif) != GIF_OK) return false;
        const GifImageDesc& desc = gif->Image;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map || desc.Width <= 0 || desc.Height <= 0 || desc.Width > gfx::kMaxBitmapSide ||
            desc.Height > gfx::kMaxBitmapSide)
            return false;
        const bool covers = desc.Left == 0 && desc.Top == 0 && desc.Width >= width && desc.Height >= height;
        transparent = transparentIndex != NO_TRANSPARENT_COLOR || !covers;
        if (!pixels) return true;
        return ReadFrameRows(gif, *map, transparentIndex, *pixels);
    }
}

}  // namespace

bool GifDecoder::Matches(const kit::ImageSource& source) {
    return source.Size() >= 6 && (std::memcmp(source.Data(), "GIF87a", 6) == 0 || std::memcmp(source.Data(), "GIF89a", 6) == 0);
}

std::unique_ptr<GifDecoder> GifDecoder::Open(const kit::ImageSource& source) {
    if (!Matches(source)) return nullptr;
    std::unique_ptr<GifDecoder> d(new GifDecoder(source));
    if (!ReadFirstFrame(source, d->width_, d->height_, d->hasAlpha_, nullptr)) return nullptr;
    return d;
}

bool GifDecoder::DecodePixels(DecodedImage& pixels) {
    int32_t w = 0, h = 0;
    bool transparent = false;
    return ReadFirstFrame(source_, w, h, transparent, &pixels) && w == width_ && h == height_;
}

}  // namespace image
