/*
 * Turns the window's pixels into PNG files. A frame is first copied under the surface's mutex and
 * then encoded and written from the copy, so drawing is held up only for the copy. Poll does this
 * on a timer set by SetFrameEvery and numbers the files; nothing is written on a schedule unless
 * the owner keeps calling it.
 */
#include "platform/display/HeadlessDisplay.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/gfx/PngWriter.h"
#include "platform/time/Clock.h"

namespace platform::display {

bool WritePngFile(const gfx::Surface& surface, const std::string& path) {
    std::vector<uint8_t> png;
    if (!surface.IsValid()) return false;
    if (gfx::IsKitFormat(surface.Format())) {
        if (!gfx::PngWriter::Encode(surface, png)) return false;
    } else {
        // 24-bit screens go through 32 bits, which the encoder takes.
        gfx::Surface wide;
        if (!wide.Allocate(gfx::PixelFormat::XRGB8888, surface.Width(), surface.Height())) return false;
        for (int32_t y = 0; y < surface.Height(); ++y)
            for (int32_t x = 0; x < surface.Width(); ++x)
                wide.SetPixel(x, y, gfx::PackColour(gfx::PixelFormat::XRGB8888,
                                                    gfx::UnpackColour(surface.Format(), surface.GetPixel(x, y))));
        if (!gfx::PngWriter::Encode(wide, png)) return false;
    }
    // The data goes to a neighbouring name and is renamed at the end, so a reader of the path
    // finds the old picture or the whole new one, never a part.
    const std::string temporary = path + ".tmp";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Buffered bytes may reach the disk only at the close, so its result counts as much as that of
    // the write. On failure the temporary file is removed and an earlier picture stays.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool HeadlessDisplay::Capture(gfx::Surface& out) const {
    if (!surface_) return false;
    std::lock_guard<std::mutex> lock(surface_->Mutex());
    const gfx::Surface& in = surface_->Pixels();
    if (!out.Allocate(in.Format(), in.Width(), in.Height())) return false;
    // Copying row by row takes just the pixel bytes, so the two surfaces need not agree on padding
    // between rows.
    const size_t rowBytes = static_cast<size_t>(in.Width()) * in.BytesPerPixel();
    for (int32_t y = 0; y < in.Height(); ++y) std::memcpy(out.Row(y), in.Row(y), rowBytes);
    return true;
}

bool HeadlessDisplay::WriteFrame(const std::string& path) const {
    gfx::Surface frame;
    return Capture(frame) && WritePngFile(frame, path);
}

void HeadlessDisplay::SetFrameEvery(const std::string& dir, uint32_t everyMs) {
    dir_ = dir;
    everyMs_ = everyMs;
    // Makes the first frame due at once instead of one interval later.
    nextMs_ = MonotonicMs();
}

bool HeadlessDisplay::Poll() {
    if (everyMs_ == 0 || dir_.empty()) return false;
    const uint64_t now = MonotonicMs();
    if (now < nextMs_) return false;
    // Counted from now and not from the missed time, so a late poll yields one frame and no burst:
    // every 100 ms, due at 1000 and polled at 1350, the next is due at 1450.
    nextMs_ = now + everyMs_;
    char name[32];
    std::snprintf(name, sizeof(name), "/frame-%06d.png", written_);
    // A failed frame does not use up its number; the same name is tried again at the next due
    // time.
    if (!WriteFrame(dir_ + name)) return false;
    ++written_;
    return true;
}

}  // namespace platform::display
