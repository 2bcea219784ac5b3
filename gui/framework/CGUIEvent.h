#pragma once
// One input event as the input source delivers it. Pointer events carry screen pixels;
// the event handler turns them into 16.16 values when it offers them.
#include <cstdint>

class CGUIEvent {
public:
    enum Type : int32_t {
        kKeyPressed = 2,
        kKeyReleased = 3,
        kPointerMoved = 5,
        kPointerReleased = 6,
        kPointerPressed = 7,
        kDoublePressed = 8,
        kSecondButtonReleased = 9,
        kSecondButtonPressed = 10,
        kLongPressed = 11,
    };
    // Key codes in the second value; 0 carries a character in the first value.
    enum Key : int32_t { kCharacter = 0, kEnter = 1, kDown = 2, kUp = 3, kLeft = 4, kRight = 5, kEscape = 6 };

    CGUIEvent(int32_t type, int32_t first, int32_t second) : type_(type), first_(first), second_(second) {}
    virtual ~CGUIEvent() = default;

    int32_t GetType() const { return type_; }
    int32_t GetFirst() const { return first_; }
    int32_t GetSecond() const { return second_; }

private:
    int32_t type_;
    int32_t first_;
    int32_t second_;
};
