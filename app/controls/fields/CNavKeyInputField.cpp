#include "app/controls/fields/CNavKeyInputField.h"

#include <algorithm>
#include <string>

#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/Utf8Chars.h"
#include "gui/framework/controls/CGUICursor.h"

namespace {

constexpr int32_t kKeyTwo = 0x20000;
constexpr char kKeyMask[] = "*";

int32_t KeySub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

void CheckKeyCellCount(const char* where, int32_t count) {
    if (count >= CNavKeyInputField::kMinCells && count <= CNavKeyInputField::kMaxCells) return;
    ThrowControlError(CGUIString(where) + ": The number of cells " + CGUIString(count) +
                      " is out of range (1 to 64).\n");
}

// The width of the cell's whole string, which the cell then takes as its text width.
int32_t FitKeyCellWidth(CGUIText& cell) {
    const int32_t width = MeasureWholeText(cell);
    cell.SetTextWidth(width);
    return width;
}

void GiveBackKeyCommand(CGUICommand*& command) {
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
        handler->RemoveCommand(command);
    }
    command = nullptr;
}

}  // namespace

CNavKeyInputField::CNavKeyInputField() = default;

CNavKeyInputField::CNavKeyInputField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                     CGUICompositeObject* parent, const int32_t& objectId, const int32_t& cellCount,
                                     const int32_t& spacing, CGUICommand* fullCommand,
                                     const int32_t& backgroundImage, const int32_t& displayMode)
    : CGUIInputField(x, y, width, height, CGUIString(""), parent, objectId),
      fullCommand_(fullCommand),
      cellHeight_(height),
      maxWidth_(width),
      spacing_(spacing),
      displayMode_(displayMode) {
    CheckKeyCellCount("CNavKeyInputField::CNavKeyInputField", cellCount);
    MakeCells(cellCount);
    background_.Replace({backgroundImage});
    GetText()->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    maxWidth_ = GetWidth();
}

CNavKeyInputField::~CNavKeyInputField() { GiveBackKeyCommand(fullCommand_); }

void CNavKeyInputField::MakeCells(int32_t count) {
    cellWidthsValid_ = false;
    cells_.clear();
    cells_.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) cells_.push_back(std::make_unique<CGUIText>(this, CGUIString(""), 0, 0, true));
}

CGUIText* CNavKeyInputField::GetCell(int32_t index) const {
    return index >= 0 && index < GetCellCount() ? cells_[static_cast<size_t>(index)].get() : nullptr;
}

CGUIString CNavKeyInputField::GetInputText() {
    const CGUIText* text = GetText();
    return text ? CGUIString(text->GetTextString()) : CGUIString("");
}

void CNavKeyInputField::Clear() {
    for (auto& cell : cells_) {
        if (!cell->GetTextString().IsEmpty()) cell->SetText(CGUIString(""));
    }
    if (GetText()) GetText()->SetText(CGUIString(""));
    if (CGUICursor* cursor = GetCursor(); cursor && !cells_.empty()) cursor->SetRelativeX(cells_[0]->GetXOffset());
    SetCursorIndex(0);
    InvalidateArea();
}

void CNavKeyInputField::SetBackgroundImage(const int32_t& imageId) { background_.Replace({imageId}); }

void CNavKeyInputField::SetAlignment(const int32_t& vertical, const int32_t& horizontal) {
    if (CGUIText* text = GetText()) text->SetAlignment(vertical, horizontal);
    for (auto& cell : cells_) cell->SetAlignment(vertical, CGUIText::kLeft);
    if (CGUICursor* cursor = GetCursor()) cursor->SetRelativeY(GetCursorYPosition());
    Layout();
}

void CNavKeyInputField::SetFont(const int32_t& fontId) {
    if (CGUIText* text = GetText()) {
        text->SetFont(fontId);
        if (CGUICursor* cursor = GetCursor()) {
            int32_t width = 0;
            int32_t height = 0;
            text->GetTextExtent(width, height);
            cursor->SetHeight(height);
            cursor->SetRelativeY(GetCursorYPosition());
        }
    }
    for (auto& cell : cells_) cell->SetFont(fontId);
    cellWidthsValid_ = false;
    Layout();
}

void CNavKeyInputField::SetTextColors(const uint32_t& standard, const uint32_t& highlighted, const uint32_t& grayedOut,
                                      const uint32_t& pressed) {
    for (auto& cell : cells_) cell->SetTextColors(standard, highlighted, grayedOut, pressed);
}

void CNavKeyInputField::SetCellHeight(const int32_t& height) {
    cellHeight_ = height;
    for (auto& cell : cells_) cell->SetTextHeight(height);
    if (CGUICursor* cursor = GetCursor()) cursor->SetHeight(height);
}

void CNavKeyInputField::SetXOffset(const int32_t& x) {
    if (CGUIText* text = GetText()) text->SetXOffset(x);
    if (!cells_.empty()) cells_[0]->SetXOffset(x);
    Layout();
}

void CNavKeyInputField::SetYOffset(const int32_t& y) {
    if (CGUIText* text = GetText()) text->SetYOffset(y);
    for (auto& cell : cells_) cell->SetYOffset(y);
    if (CGUICursor* cursor = GetCursor()) cursor->SetRelativeY(y);
    Layout();
}

void CNavKeyInputField::SetFullCommand(CGUICommand* command) {
    if (command != fullCommand_) GiveBackKeyCommand(fullCommand_);
    fullCommand_ = command;
}

void CNavKeyInputField::ReadFromStream() {
    ReadControlVersion("CNavKeyInputField::ReadFromStream");
    const int32_t backgroundImage = ReadControlInt();
    cellHeight_ = ReadControlFixed();
    maxWidth_ = ReadControlFixed();
    const int32_t cellCount = ReadControlInt();
    CheckKeyCellCount("CNavKeyInputField::ReadFromStream", cellCount);
    spacing_ = ReadControlFixed();
    displayMode_ = ReadControlInt();
    MakeCells(cellCount);
    SetFullCommand(CGUIFactory::LoadCommandFromStream());
    background_.Replace({backgroundImage});
    CGUIInputField::ReadFromStream();
    // The cursor indexes the cells: it may not stand behind the last one.
    if (GetCursorPosition() > static_cast<uint32_t>(cellCount)) {
        ThrowControlError("CNavKeyInputField::ReadFromStream: The cursor position " +
                          CGUIString(GetCursorPosition()) + " lies beyond the " + CGUIString(cellCount) +
                          " cells.\n");
    }
    CGUIText& text = *GetText();
    cells_[0]->SetXOffset(text.GetXOffset());
    for (auto& cell : cells_) {
        cell->SetFont(text.GetFont());
        cell->SetTextHeight(cellHeight_);
        cell->SetYOffset(text.GetYOffset());
    }
    cellWidthsValid_ = false;
    SetAlignment(text.GetVerticalAlignment(), text.GetHorizontalAlignment());
}

bool CNavKeyInputField::DoUserEvent(CGUIEvent* event) {
    const auto cells = static_cast<uint32_t>(cells_.size());
    if (event->GetType() == CGUIEvent::kKeyPressed && event->GetFirst() != kBackspace) {
        if (GetCursorPosition() >= cells) return false;
        // A text as long as the cells takes no more characters wherever the cursor stands,
        // so that no character is typed that no cell shows.
        const bool move = event->GetSecond() == CGUIEvent::kLeft || event->GetSecond() == CGUIEvent::kRight;
        if (!move && GetText() && GetText()->GetTextString().GetLength() >= cells) return false;
    }
    WideTextForEdit wide(event->GetType() == CGUIEvent::kKeyPressed && IsEditable() ? GetText() : nullptr);
    if (!CGUIInputField::DoUserEvent(event)) return false;
    wide.Keep();
    Layout();
    if (GetCursorPosition() == cells && fullCommand_) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
            static_cast<void>(handler->AddCommand(fullCommand_));
        }
    }
    return true;
}

void CNavKeyInputField::Layout() {
    CGUIText* text = GetText();
    if (text == nullptr || cells_.empty()) return;
    // One walk over the characters in place of a split per character.
    const std::string whole = text->GetTextString().GetUtf8();
    size_t at = 0;
    int32_t total = 0;
    for (auto& cell : cells_) {
        size_t end = at;
        if (end < whole.size()) {
            ++end;
            while (end < whole.size() && IsUtf8ContinuationByte(whole[end])) ++end;
        }
        const std::string character = whole.substr(at, end - at);
        at = end;
        const bool changed = character != cell->GetTextString().GetUtf8();
        // An unchanged cell in an unchanged font keeps the width it was measured at.
        if (changed) {
            total = FixAdd(total, SetTextAtItsWidth(*cell, Utf8String(character)));
        } else {
            total = FixAdd(total, cellWidthsValid_ ? cell->GetTextWidth() : FitKeyCellWidth(*cell));
        }
    }
    cellWidthsValid_ = true;
    const uint32_t position = GetCursorPosition();
    // In 64 bits, wrapped as the sums are: a text set past the cells can put the cursor far out.
    if (position > 0) {
        const int64_t gaps = static_cast<int64_t>(spacing_) * (position - 1);
        total = FixAdd(total, static_cast<int32_t>(static_cast<uint32_t>(gaps)));
    }
    total = std::min(total, maxWidth_);

    const int32_t width = GetWidth();
    const int32_t x0 = text->GetXOffset();
    const int32_t cursorWidth = GetCursor() ? GetCursor()->GetWidth() : 0;
    int32_t firstX = 0;
    switch (text->GetHorizontalAlignment()) {
        case CGUIText::kCentred:
            firstX = KeySub(FixAdd(x0, FixDiv(KeySub(width, x0), kKeyTwo)), FixDiv(total, kKeyTwo));
            break;
        case CGUIText::kRight:
            firstX = position > 0 ? KeySub(KeySub(KeySub(KeySub(width, x0), total), spacing_), cursorWidth)
                                  : KeySub(width, x0);
            break;
        default: firstX = std::min(KeySub(KeySub(KeySub(width, total), spacing_), cursorWidth), x0); break;
    }
    const int32_t cursorX = PlaceCells(firstX);
    if (CGUICursor* cursor = GetCursor()) cursor->SetRelativeX(cursorX);
}

int32_t CNavKeyInputField::PlaceCells(int32_t firstX) {
    const size_t count = cells_.size();
    cells_[0]->SetXOffset(firstX);
    const int32_t limit = FixAdd(firstX, maxWidth_);
    for (size_t i = 1; i < count; ++i) {
        const CGUIText& previous = *cells_[i - 1];
        CGUIText& cell = *cells_[i];
        cell.SetXOffset(FixAdd(FixAdd(previous.GetXOffset(), previous.GetTextWidth()), spacing_));
        if (FixAdd(cell.GetXOffset(), cell.GetTextWidth()) <= limit) continue;
        // This cell and every later one are blanked and close up behind the last shown one.
        cell.SetXOffset(KeySub(cell.GetXOffset(), spacing_));
        for (size_t j = i; j < count; ++j) {
            if (!cells_[j]->GetTextString().IsEmpty()) cells_[j]->SetText(CGUIString(""));
            cells_[j]->SetTextWidth(0);
            if (j > i) cells_[j]->SetXOffset(cells_[j - 1]->GetXOffset());
        }
        break;
    }
    const uint32_t position = GetCursorPosition();
    if (position == 0) return firstX;
    const CGUIText& before = *cells_[std::min<size_t>(position, count) - 1];
    return FixAdd(FixAdd(before.GetXOffset(), before.GetTextWidth()), spacing_);
}

bool CNavKeyInputField::DoDraw() {
    if (background_[0] != 0) BlitAtOffset(background_[0], *this, 0, 0);
    if (displayMode_ == kMaskedMode) {
        const uint32_t characters = GetText() ? GetText()->GetTextString().GetLength() : 0;
        for (size_t i = 0; i < cells_.size(); ++i) {
            // The cells keep their characters; a copy shows the mask.
            CGUIText shown(*cells_[i]);
            shown.SetText(CGUIString(i < characters ? kKeyMask : ""));
            shown.Draw();
        }
        return true;
    }
    for (auto& cell : cells_) cell->Draw();
    return true;
}
