#include "app/controls/fields/CNavDbTextField.h"

#include <memory>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/controls/ChildRole.h"

namespace {

constexpr char kDbTextFieldRead[] = "CNavDbTextField::ReadFromStream";
constexpr int32_t kDbHalves = 2 << 16;

CNavSearchInputField* MakeDbLine(const TextFieldLabel& text, int32_t y, int32_t width, int32_t height,
                                     CGUICompositeObject* parent) {
    // The parent owns the line as a child.
    if (text.text) return new CNavSearchInputField(0, y, width, height, *text.text, parent, 0);
    return new CNavSearchInputField(0, y, width, height, text.textId, parent, 0);
}

}  // namespace

CNavDbTextField::CNavDbTextField() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

#define QELMO_DB_TEXT_FIELD_CONSTRUCTOR(Text1, Text2)                                                              \
    CNavDbTextField::CNavDbTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, \
                                     Text1 line1, Text2 line2, CGUICompositeObject* parent, const int32_t& objectId, \
                                     bool cursor1, bool cursor2)                                                     \
        : CNavDbTextField(x, y, width, height, TextFieldLabel::Of(line1), TextFieldLabel::Of(line2), parent,         \
                          objectId, cursor1, cursor2) {}
QELMO_DB_TEXT_FIELD_CONSTRUCTOR(const CGUIString&, const CGUIString&)
QELMO_DB_TEXT_FIELD_CONSTRUCTOR(const CGUIString&, const int32_t&)
QELMO_DB_TEXT_FIELD_CONSTRUCTOR(const int32_t&, const CGUIString&)
QELMO_DB_TEXT_FIELD_CONSTRUCTOR(const int32_t&, const int32_t&)
#undef QELMO_DB_TEXT_FIELD_CONSTRUCTOR

CNavDbTextField::CNavDbTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 const TextFieldLabel& line1, const TextFieldLabel& line2,
                                 CGUICompositeObject* parent, const int32_t& objectId, bool cursor1, bool cursor2)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {
    const int32_t half = FixDiv(height, kDbHalves);
    lines_[0] = MakeDbLine(line1, 0, width, half, this);
    lines_[1] = MakeDbLine(line2, half, width, half, this);
    lines_[0]->SetCursorActive(cursor1);
    lines_[1]->SetCursorActive(cursor2);
}

void CNavDbTextField::SetWidth(const int32_t& width) {
    CGUICompositeObject::SetWidth(width);
    for (CNavSearchInputField* line : lines_) {
        if (line) line->SetWidth(width);
    }
}

void CNavDbTextField::SetHeight(const int32_t& height) {
    CGUICompositeObject::SetHeight(height);
    const int32_t half = FixDiv(height, kDbHalves);
    for (CNavSearchInputField* line : lines_) {
        if (line) line->SetHeight(half);
    }
}

CNavSearchInputField* CNavDbTextField::GetLine(const int32_t& index) const {
    return index >= 0 && index < kLineCount ? lines_[index] : nullptr;
}

CNavSearchInputField& CNavDbTextField::CheckedLine(const char* where, int32_t index) {
    CNavSearchInputField* line = GetLine(index);
    if (!line) {
        ThrowControlError(CGUIString("CNavDbTextField::") + where + ": Line " + CGUIString(index) +
                          " does not exist.\n");
    }
    return *line;
}

void CNavDbTextField::SetLineCursorActive(const int32_t& index, bool active) {
    CheckedLine("SetLineCursorActive", index).SetCursorActive(active);
}

void CNavDbTextField::SetLineBackgroundColors(const int32_t& index, const uint32_t& normal, const uint32_t& focused,
                                              const uint32_t& pressed) {
    CheckedLine("SetLineBackgroundColors", index).SetColors(normal, focused, pressed);
}

CGUIText* CNavDbTextField::GetLineText(const int32_t& index) {
    return CheckedLine("GetLineText", index).GetTextObject();
}

void CNavDbTextField::SetLineFonts(const int32_t& index, const int32_t& font, const int32_t& secondFont) {
    CheckedLine("SetLineFonts", index).SetFonts(font, secondFont);
}

void CNavDbTextField::SetLineTextColors(const int32_t& index, const std::array<uint32_t, 8>& c) {
    CheckedLine("SetLineTextColors", index).SetTextColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
}

void CNavDbTextField::SetLineText(const int32_t& index, const CGUIString& text) {
    CNavSearchInputField& line = CheckedLine("SetLineText", index);
    const CGUIText* current = line.GetTextObject();
    if (current && !current->HasTextID()) {
        line.SetText(text);
        return;
    }
    ReplaceLine(index, TextFieldLabel::Of(text));
}

void CNavDbTextField::SetLineTextID(const int32_t& index, const int32_t& textId) {
    CNavSearchInputField& line = CheckedLine("SetLineTextID", index);
    const CGUIText* current = line.GetTextObject();
    if (current && current->HasTextID()) {
        line.SetTextID(textId);
        return;
    }
    ReplaceLine(index, TextFieldLabel::Of(textId));
}

void CNavDbTextField::ReplaceLine(int32_t index, const TextFieldLabel& text) {
    CNavSearchInputField* old = lines_[index];
    // The new line joins the composite as its last child; the old one leaves it as it goes.
    lines_[index] = MakeDbLine(text, old->GetRelativeY(), old->GetWidth(), old->GetHeight(), this);
    std::unique_ptr<CNavSearchInputField>{old}.reset();
}

void CNavDbTextField::ReadFromStream() {
    CheckClassVersionWithText(
        "CNavDbTextField::ReadFromStream:             Incompatible class version! Current version is ",
        ReadControlInt());
    CGUICompositeObject::ReadFromStream();
    for (int32_t i = 0; i < kLineCount; ++i) {
        lines_[i] = TakeChildAs<CNavSearchInputField>(*this, i, kDbTextFieldRead, "CNavSearchInputField");
    }
}
