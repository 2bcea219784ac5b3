#pragma once
// Forward declarations of the drawing interface.
namespace platform::gdi {
struct GdiObjectTag;
struct DcTag;
struct LogFont;
struct Rect;
struct BitmapInfo;
struct TextMetricW;
}  // namespace platform::gdi
