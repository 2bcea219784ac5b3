#pragma once
// The text-field lines that composite fields build in code, labelled by a text ID or by a
// string as their constructors are given.
#include <cstdint>

class CGUICompositeObject;
class CGUIString;
class CGUITextField;

struct TextFieldLabel {
    int32_t textId = 0;
    // A literal label when set; it must outlive the line's construction.
    const CGUIString* text = nullptr;

    static TextFieldLabel Of(const int32_t& id) { return {id, nullptr}; }
    static TextFieldLabel Of(const CGUIString& literal) { return {0, &literal}; }
};

// A single-line text field without background image, object ID 0, a child of parent.
CGUITextField* MakeTextFieldLine(const TextFieldLabel& label, int32_t x, int32_t y, int32_t width, int32_t height,
                                 CGUICompositeObject* parent);
