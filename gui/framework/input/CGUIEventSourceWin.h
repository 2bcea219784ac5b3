#pragma once
// The event source over the GUI window's message queue: one message a call, turned into
// key and pointer events; paint and timer messages are served here, double taps and long
// presses are recognised here. Pointer events carry whole pixels.
#include <cstdint>

#include "gui/framework/input/CGUIEventSource.h"
#include "platform/windows/Window.h"

class CGUIEventSourceWin : public CGUIEventSource {
public:
    // Held still this long, a press becomes a long press.
    static constexpr uint64_t kLongPressMs = 1000;

    // Makes the source for the window unless a source exists.
    static void CreateInstance(const platform::WindowHandle* window);
    // Destroys the source made by CreateInstance.
    static void DeleteInstance();

    explicit CGUIEventSourceWin(platform::WindowHandle window);
    ~CGUIEventSourceWin() override;

    // Never waits: none when the queue is empty and no long press is due.
    CGUIEvent* GetNextEvent() override;
    // When on, characters other than the digits and backspace give no event.
    void SetDigitsOnly(bool on) { digitsOnly_ = on; }

private:
    CGUIEvent* Translate(platform::Message& message, uint32_t doubleClickMs);
    CGUIEvent* TranslateKeyDown(platform::Message& message);
    CGUIEvent* TranslateCharacter(uint32_t character) const;
    CGUIEvent* TranslatePress(int32_t x, int32_t y, uint32_t doubleClickMs);
    void Paint();

    bool pressed_ = false;
    uint64_t pressTime_ = 0;
    bool moved_ = false;
    int32_t pressX_ = 0;
    int32_t pressY_ = 0;
    bool digitsOnly_ = false;
    platform::WindowHandle window_ = nullptr;
};
