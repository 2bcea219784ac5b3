/*
 * Stands in for a graphics wrapper by writing a text line for drawing, screen, image and font
 * calls, which tests read back by prefix. Once EnableFrame has allocated a frame, rectangles and
 * text are also painted into it through Paint, which applies the clip rectangle. Image and font
 * queries are answered from tables the test fills in, with the fixed-cell font as fallback.
 * Coordinates arrive in 16.16 fixed point, and the log prints them through FixedText.
 */
#include "tests/support/gui/framework/RecordingGfxWrap.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/text/FixedCellFontEngine.h"

namespace testsupport {

// Whole values print in decimal and others as raw hex: 655360 gives "10", 32768 gives "0x8000" and
// -32768 gives "-0x8000".
std::string FixedText(int32_t value) {
    char text[24];
    if ((value & 0xFFFF) == 0) {
        std::snprintf(text, sizeof text, "%d", value >> 16);
    } else {
        std::snprintf(text, sizeof text, "%s0x%X", value < 0 ? "-" : "",
                      value < 0 ? static_cast<unsigned>(-static_cast<int64_t>(value)) : static_cast<unsigned>(value));
    }
    return text;
}

RecordingGfxWrap* RecordingGfxWrap::CreateInstance(int32_t screenWidth, int32_t screenHeight) {
    auto wrapper = std::make_unique<RecordingGfxWrap>(screenWidth, screenHeight);
    // Taken before the move, which empties the unique_ptr. If Install refuses the wrapper, the
    // caller gets null.
    RecordingGfxWrap* raw = wrapper.get();
    return Install(std::move(wrapper)) ? raw : nullptr;
}

RecordingGfxWrap::RecordingGfxWrap(int32_t screenWidth, int32_t screenHeight)
    : screenWidth_(screenWidth), screenHeight_(screenHeight) {
    platform::text::FontRequest request;
    request.height = kCellHeight;
    request.quality = platform::text::kQualityMonochrome;
    font_ = platform::text::FixedCellFontEngine().Open(request);
}

// One glyph's advance serves for the whole font because its cells are all the same width.
int32_t RecordingGfxWrap::CellWidth() const { return font_->GetGlyph(U'I')->advance; }

// Until this succeeds Paint returns at once, and drawing calls are only logged.
bool RecordingGfxWrap::EnableFrame() { return frame_.Allocate(gfx::PixelFormat::RGB565, screenWidth_, screenHeight_); }

// Takes whole pixels, with right and bottom exclusive. With a clip from 0 to 100, a box from x 90
// to 120 fills 90 to 99; an empty overlap or an invalid clip fills nothing.
void RecordingGfxWrap::Paint(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const CGUIRect clip = GetCliprect();
    if (!frame_.IsValid() || !clip.IsValid()) return;
    const gfx::IntRect box{std::max(x1, clip.GetX1() >> 16), std::max(y1, clip.GetY1() >> 16),
                           std::min(x2, clip.GetX2() >> 16), std::min(y2, clip.GetY2() >> 16)};
    if (box.right > box.left && box.bottom > box.top) frame_.Fill(box, colour_);
}

std::vector<std::string> RecordingGfxWrap::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    // Append takes the same lock, so lines may be added from another thread while this copies the
    // matches.
    const std::lock_guard hold(callsLock_);
    for (const std::string& call : calls_) {
        if (call.compare(0, prefix.size(), prefix) == 0) out.push_back(call);
    }
    return out;
}

// Creates the entry if need be but does not mark the image as loaded, so its size still reads as 0
// until LoadImg.
void RecordingGfxWrap::SetImageSize(int32_t imageId, int32_t width, int32_t height) {
    images_[imageId].width = width;
    images_[imageId].height = height;
}

int32_t RecordingGfxWrap::LoadCount(int32_t imageId) const {
    const auto it = images_.find(imageId);
    return it == images_.end() ? 0 : it->second.loads;
}

bool RecordingGfxWrap::IsLoaded(int32_t imageId) const {
    const auto it = images_.find(imageId);
    return it != images_.end() && it->second.loaded;
}

// Values are taken as 16.16, so callers shift plain integers first. Log("LoadImg", {3 << 16},
// "a.png") appends: LoadImg 3 "a.png".
void RecordingGfxWrap::Log(const std::string& name, std::initializer_list<int32_t> values, const std::string& text) {
    std::string line = name;
    const char* separator = " ";
    for (int32_t value : values) {
        line += separator + FixedText(value);
        separator = ",";
    }
    if (!text.empty()) line += " \"" + text + "\"";
    Append(std::move(line));
}

bool RecordingGfxWrap::Init() {
    Log("Init", {});
    return true;
}
bool RecordingGfxWrap::DeInit() {
    Log("DeInit", {});
    return true;
}
void RecordingGfxWrap::LockScreen() { Log("LockScreen", {}); }
std::unique_ptr<CGfxWrap::ScreenCopy> RecordingGfxWrap::CopyScreenArea(const CGUIRect& rect) {
    Log("CopyScreen", {rect.GetX1(), rect.GetY1(), rect.GetX2(), rect.GetY2()});
    return std::make_unique<ScreenCopy>();
}
void RecordingGfxWrap::RestoreScreenArea(const ScreenCopy&, const int32_t& x, const int32_t& y) {
    Log("RestoreScreen", {x, y});
}
void RecordingGfxWrap::UnlockScreen() { Log("UnlockScreen", {}); }
bool RecordingGfxWrap::Refresh() {
    Log("Refresh", {});
    return true;
}
bool RecordingGfxWrap::CreateScreen(int32_t width, int32_t height) {
    screenWidth_ = width;
    screenHeight_ = height;
    // Formatted by hand because these are plain pixels: Log would print 480 as 0x1E0.
    Append("CreateScreen " + std::to_string(width) + "," + std::to_string(height));
    return true;
}
void RecordingGfxWrap::DestroyScreen() { Log("DestroyScreen", {}); }

void RecordingGfxWrap::SetForegroundColor(const uint8_t& red, const uint8_t& green, const uint8_t& blue) {
    char text[32];
    std::snprintf(text, sizeof text, "SetForegroundColor %u,%u,%u", red, green, blue);
    Append(text);
    // Kept in the frame's RGB565 format for the fills that follow.
    colour_ = gfx::Pack565(red, green, blue);
}

int32_t RecordingGfxWrap::SetLineWidth(const int32_t& width) {
    Log("SetLineWidth", {width});
    return CGfxWrap::SetLineWidth(width);
}

void RecordingGfxWrap::Line(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) {
    Log("Line", {x1, y1, x2, y2});
}
void RecordingGfxWrap::Rect(const int32_t& x1, const int32_t& y1, int32_t x2, int32_t y2) {
    Log("Rect", {x1, y1, x2, y2});
    // Four strips one pixel thick, drawn inside the exclusive right and bottom edges: a rectangle
    // from 0,0 to 10,10 has its last row and column at 9.
    const int32_t l = x1 >> 16, t = y1 >> 16, r = x2 >> 16, b = y2 >> 16;
    Paint(l, t, r, t + 1);
    Paint(l, b - 1, r, b);
    Paint(l, t, l + 1, b);
    Paint(r - 1, t, r, b);
}
void RecordingGfxWrap::FilledRect(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) {
    Log("FilledRect", {x1, y1, x2, y2});
    Paint(x1 >> 16, y1 >> 16, x2 >> 16, y2 >> 16);
}
void RecordingGfxWrap::Ellipse(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2,
                               bool filled) {
    // Shifted so that the flag prints as 1 and not as hex.
    Log("Ellipse", {x1, y1, x2, y2, filled ? 1 << 16 : 0});
}
void RecordingGfxWrap::Text(const int32_t& x, const int32_t& y, const CGUIString& text) {
    Log("Text", {x, y}, text.GetUtf8());
    int32_t penX = x >> 16;
    const int32_t top = y >> 16;
    for (const char* c = text.GetUtf8(); *c; ++c) {
        const auto glyph = font_->GetGlyph(static_cast<unsigned char>(*c));
        for (int32_t row = 0; row < glyph->height; ++row) {
            for (int32_t column = 0; column < glyph->width; ++column) {
                // Coverage is stored row by row: in a glyph 8 wide, row 2, column 3 is entry 19.
                // Uncovered pixels are left alone, so the background shows through.
                if (glyph->coverage[static_cast<size_t>(row * glyph->width + column)] == 0) continue;
                const int32_t px = penX + glyph->left + column;
                const int32_t py = top + glyph->top + row;
                // Painting pixel by pixel lets Paint clip a glyph that is partly outside.
                Paint(px, py, px + 1, py + 1);
            }
        }
        penX += glyph->advance;
    }
}

void RecordingGfxWrap::SetCliprect(const CGUIRect& rect) {
    CGfxWrap::SetCliprect(rect);
    // Read back from the base class, so the log shows the clip in force, which need not equal the
    // argument.
    const CGUIRect clip = GetCliprect();
    Log(clip.IsValid() ? "SetCliprect" : "SetCliprect invalid", {clip.GetX1(), clip.GetY1(), clip.GetX2(), clip.GetY2()});
}

void RecordingGfxWrap::LoadImg(const CGUIString& path, const int32_t& imageId) {
    Log("LoadImg", {imageId << 16}, path.GetUtf8());
    Image& image = images_[imageId];
    // A repeated load is logged but not counted: load, load, unload, load gives a count of 2.
    if (image.loaded) return;
    image.loaded = true;
    ++image.loads;
}

void RecordingGfxWrap::UnloadImg(const int32_t& imageId) {
    Log("UnloadImg", {imageId << 16});
    const auto it = images_.find(imageId);
    // The entry stays, so the size and load count survive for a later reload.
    if (it != images_.end()) it->second.loaded = false;
}

void RecordingGfxWrap::FailIfFailing(int32_t imageId, const char* call) const {
    // Image 0 stands for "not set": with a size entry of its own it fails as on the device.
    const bool unsetWithEntry = imageId == 0 && images_.count(0) != 0;
    // A failingImage_ of 0 means that no image was chosen to fail, so 0 is tested separately.
    if ((failingImage_ != 0 && imageId == failingImage_) || unsetWithEntry) {
        CGUIException failure;
        failure.SetReason(CGUIString(call) + ": image " + CGUIString(imageId) + " is not set.\n");
        throw failure;
    }
}

void RecordingGfxWrap::BlitImgExt(const int32_t& imageId, const int32_t& sourceX, const int32_t& sourceY,
                                  const int32_t& sourceWidth, const int32_t& sourceHeight, const int32_t& x,
                                  const int32_t& y, const int32_t& width, const int32_t& height,
                                  const int32_t& alpha) {
    // Checked before logging, so a call that fails leaves no line behind.
    FailIfFailing(imageId, "BlitImgExt");
    // The image ID, source rectangle and alpha are plain integers and get shifted; the target
    // position and size are fixed point already.
    Log("BlitImgExt", {imageId << 16, sourceX << 16, sourceY << 16, sourceWidth << 16, sourceHeight << 16, x, y, width,
                       height, alpha << 16});
}

int32_t RecordingGfxWrap::GetImgWidth(const int32_t& imageId) {
    FailIfFailing(imageId, "GetImgWidth");
    const auto it = images_.find(imageId);
    // A size set by the test counts only while the image is loaded.
    return it != images_.end() && it->second.loaded ? it->second.width : 0;
}

int32_t RecordingGfxWrap::GetImgHeight(const int32_t& imageId) {
    FailIfFailing(imageId, "GetImgHeight");
    const auto it = images_.find(imageId);
    return it != images_.end() && it->second.loaded ? it->second.height : 0;
}

void RecordingGfxWrap::SetFontMetrics(int32_t fontId, int32_t characterWidth, int32_t height) {
    fontMetrics_[fontId] = Metrics{characterWidth, height};
}

void RecordingGfxWrap::GetTextDimensions(const CGUIString& text, int32_t& width, int32_t& height) {
    // Metrics set for the current font win over the general fallback below. With a character width
    // of 6, five characters measure 30 pixels, returned as 1966080.
    const auto metrics = fontMetrics_.find(GetCurrentFont());
    if (metrics != fontMetrics_.end()) {
        width = static_cast<int32_t>(text.GetLength()) * metrics->second.characterWidth << 16;
        height = metrics->second.height << 16;
        return;
    }
    width = static_cast<int32_t>(text.GetLength()) * CellWidth() << 16;
    // A negative textHeight_ means unset, so 0 can be used as a real height.
    height = (textHeight_ >= 0 ? textHeight_ : font_->Metrics().height) << 16;
}

void RecordingGfxWrap::LoadFont(const int32_t& fontId) { Log("LoadFont", {fontId << 16}); }
void RecordingGfxWrap::UnloadFont(const int32_t& fontId) { Log("UnloadFont", {fontId << 16}); }

void RecordingGfxWrap::Append(std::string line) {
    const std::lock_guard hold(callsLock_);
    calls_.push_back(std::move(line));
}

}  // namespace testsupport
