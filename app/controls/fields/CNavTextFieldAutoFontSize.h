#pragma once
// A text field that shows its label in the first font of its list with which the label
// fits the field's width; the list, largest first, is the only size scale.
#include <cstdint>
#include <vector>

#include "gui/framework/CGUITextField.h"

class CNavTextFieldAutoFontSize : public CGUITextField {
public:
    // Font IDs a dialog file may name, and how many.
    static constexpr int32_t kFirstFontId = -1;
    static constexpr int32_t kLastFontId = 35;
    static constexpr int32_t kMaxFontCount = 36;

    CNavTextFieldAutoFontSize();
    CNavTextFieldAutoFontSize(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                              const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                              const int32_t& backgroundImage);
    CNavTextFieldAutoFontSize(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                              const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId,
                              const int32_t& backgroundImage);

    // Each refits. A label changed on the label object itself is not refitted.
    void AddFont(const int32_t& fontId);
    void SetLabel(const int32_t& textId);
    void SetLabelText(const CGUIString& text);
    // The first font of the list that leaves the label whole, else the last one (the label
    // shortened); an empty list or a field without label keeps the font.
    void FitFont();
    const std::vector<int32_t>& GetFonts() const { return fonts_; }

    // Version, font count and IDs, then the text field; then fits.
    void ReadFromStream() override;

private:
    std::vector<int32_t> fonts_;
};
