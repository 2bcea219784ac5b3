#pragma once
// The display without a screen: frames of the main window's pixels as PNG files, on
// request or every so many milliseconds of the platform clock.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/WindowSurface.h"
#include "platform/gfx/Surface.h"

namespace platform::display {

class HeadlessDisplay {
public:
    explicit HeadlessDisplay(std::shared_ptr<WindowSurface> surface) : surface_(std::move(surface)) {}

    // A copy of the window's pixels, in their own format.
    [[nodiscard]] bool Capture(gfx::Surface& out) const;
    // The window as a PNG file (host path), replaced.
    [[nodiscard]] bool WriteFrame(const std::string& path) const;
    // Frames go to dir/frame-NNNNNN.png once every `everyMs` (0: only on request).
    void SetFrameEvery(const std::string& dir, uint32_t everyMs);
    // Writes the next frame when it is due; true when one was written.
    bool Poll();
    int FramesWritten() const { return written_; }

private:
    std::shared_ptr<WindowSurface> surface_;
    std::string dir_;
    uint32_t everyMs_ = 0;
    uint64_t nextMs_ = 0;
    int written_ = 0;
};

// Writes a surface as PNG to a host path.
[[nodiscard]] bool WritePngFile(const gfx::Surface& surface, const std::string& path);

}  // namespace platform::display
