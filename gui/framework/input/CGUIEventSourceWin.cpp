#include "gui/framework/input/CGUIEventSourceWin.h"

#include <memory>

#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIRect.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/CGfxWrap.h"
#include "platform/display/DisplayConfig.h"
#include "platform/display/InputTranslator.h"
#include "platform/gdi/Gdi.h"
#include "platform/input/KeyInput.h"

namespace {

std::unique_ptr<CGUIEventSourceWin> g_winSource;

constexpr uint32_t kWmTimer = 0x0113;
constexpr uint32_t kVkReturn = 0x0D;
constexpr uint32_t kVkEscape = 0x1B;
constexpr uint32_t kVkLeft = 0x25;
constexpr uint32_t kVkUp = 0x26;
constexpr uint32_t kVkRight = 0x27;
constexpr uint32_t kVkDown = 0x28;
constexpr uint32_t kVkDelete = 0x2E;
constexpr uint32_t kVkDeleteCharacter = 0x7F;
constexpr uint32_t kVkF1 = 0x70;
constexpr uint32_t kBackspace = 0x08;

uint64_t GuiTime() {
    CGUITimer* timer = CGUITimer::GetInstance();
    return timer ? timer->GetTime() : 0;
}

// The GUI clock wraps after 2^32 ms; differences are taken modulo that.
uint64_t Since(uint64_t then) { return static_cast<uint32_t>(GuiTime() - then); }

// x: the low word unsigned, y: the high word signed.
int32_t PointX(intptr_t position) { return static_cast<int32_t>(static_cast<uint32_t>(position) & 0xFFFFu); }
int32_t PointY(intptr_t position) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(position) >> 16));
}

CGUIEvent* KeyEvent(uint32_t key, int32_t keyCode) {
    return new CGUIEvent(CGUIEvent::kKeyPressed, static_cast<int32_t>(key), keyCode);
}

}  // namespace

void CGUIEventSourceWin::CreateInstance(const platform::WindowHandle* window) {
    if (CGUIEventSource::GetInstance()) return;
    g_winSource = std::make_unique<CGUIEventSourceWin>(window ? *window : nullptr);
}

void CGUIEventSourceWin::DeleteInstance() { g_winSource.reset(); }

CGUIEventSourceWin::CGUIEventSourceWin(platform::WindowHandle window) : window_(window) {}
CGUIEventSourceWin::~CGUIEventSourceWin() = default;

CGUIEvent* CGUIEventSourceWin::GetNextEvent() {
    const uint32_t doubleClickMs = platform::display::CurrentDisplayConfig().doubleClickMs;
    std::unique_ptr<CGUIEvent> event;
    platform::Message message;
    if (platform::PeekMessage(&message, nullptr, 0, 0, platform::kPmRemove)) {
        event.reset(Translate(message, doubleClickMs));
    }
    if (pressed_ && !moved_ && Since(pressTime_) >= kLongPressMs) {
        pressed_ = false;
        return new CGUIEvent(CGUIEvent::kLongPressed, pressX_, pressY_);
    }
    return event.release();
}

CGUIEvent* CGUIEventSourceWin::Translate(platform::Message& message, uint32_t doubleClickMs) {
    namespace display = platform::display;
    const int32_t x = PointX(message.lParam);
    const int32_t y = PointY(message.lParam);
    switch (message.message) {
        case platform::kWmPaint: Paint(); return nullptr;
        case platform::kWmKeyDown: return TranslateKeyDown(message);
        case platform::kWmKeyUp: return new CGUIEvent(CGUIEvent::kKeyReleased, 0, 0);
        case platform::kWmChar: return TranslateCharacter(static_cast<uint32_t>(message.wParam));
        case kWmTimer:
            if (CGUITimer* timer = CGUITimer::GetInstance()) timer->Process();
            return nullptr;
        case display::kWmMouseMove:
            moved_ = true;
            return new CGUIEvent(CGUIEvent::kPointerMoved, x, y);
        case display::kWmLButtonDown: return TranslatePress(x, y, doubleClickMs);
        case display::kWmLButtonUp:
            pressed_ = false;
            return new CGUIEvent(CGUIEvent::kPointerReleased, x, y);
        case display::kWmRButtonDown: return new CGUIEvent(CGUIEvent::kSecondButtonPressed, x, y);
        case display::kWmRButtonUp: return new CGUIEvent(CGUIEvent::kSecondButtonReleased, x, y);
        default:
            // The quit message comes without a window; the main window's procedure runs
            // the close sequence on it.
            if (!message.window && message.message == platform::kWmQuit) message.window = window_;
            (void)platform::DispatchMessage(message);
            return nullptr;
    }
}

CGUIEvent* CGUIEventSourceWin::TranslateKeyDown(platform::Message& message) {
    const auto key = static_cast<uint32_t>(message.wParam);
    switch (key) {
        case kVkReturn: return KeyEvent(key, CGUIEvent::kEnter);
        case kVkEscape: return KeyEvent(key, CGUIEvent::kEscape);
        case kVkLeft: return KeyEvent(key, CGUIEvent::kLeft);
        case kVkUp: return KeyEvent(key, CGUIEvent::kUp);
        case kVkRight: return KeyEvent(key, CGUIEvent::kRight);
        case kVkDown: return KeyEvent(key, CGUIEvent::kDown);
        case kVkF1: return nullptr;
        case kVkDelete:
        case kVkDeleteCharacter: message.wParam = kBackspace; break;
        default: break;
    }
    // The character message that follows gives the event.
    (void)platform::TranslateMessage(message);
    return nullptr;
}

CGUIEvent* CGUIEventSourceWin::TranslateCharacter(uint32_t character) const {
    const bool digitOrBack = (character >= '0' && character <= '9') || character == kBackspace;
    if (digitsOnly_ && !digitOrBack) return nullptr;
    return KeyEvent(character, CGUIEvent::kCharacter);
}

CGUIEvent* CGUIEventSourceWin::TranslatePress(int32_t x, int32_t y, uint32_t doubleClickMs) {
    pressed_ = true;
    moved_ = false;
    const bool twice = Since(pressTime_) <= doubleClickMs && x == pressX_ && y == pressY_;
    pressX_ = x;
    pressY_ = y;
    pressTime_ = GuiTime();
    return new CGUIEvent(twice ? CGUIEvent::kDoublePressed : CGUIEvent::kPointerPressed, x, y);
}

void CGUIEventSourceWin::Paint() {
    platform::gdi::PaintStruct paint;
    (void)platform::gdi::BeginPaint(window_, &paint);
    CGUI* root = CGUI::GetInstance();
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (root && gfx) {
        constexpr int kShift = 16;
        const platform::gdi::Rect& r = paint.rcPaint;
        CGUIRect painted(r.left << kShift, r.top << kShift, r.right << kShift, r.bottom << kShift);
        CGUIRect area = root->GetAbsoluteRect();
        area.Intersect(painted);
        if (!area.IsValid() || area.GetWidth() <= 0 || area.GetHeight() <= 0) area = CGUIRect();
        CGUIRect invalidated = gfx->GetInvalidatedRect();
        invalidated.Union(area);
        gfx->SetInvalidatedRect(invalidated);
    }
    (void)platform::gdi::EndPaint(window_, &paint);
}
