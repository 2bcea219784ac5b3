/*
 * Shows a settings row whose current choice is drawn as one value text (list), as entries side by
 * side (inline) or as level images. Entries come from AddEntry or the stream, and automatic mode
 * settles on inline or list as they arrive. SetCurrentEntry sets the selected flags,
 * UpdateSelection derives the index and value text from them, and StoreSelection writes the choice
 * to the shared settings rows and queues a command to apply them. valueText_ only borrows a text
 * owned by an entry or by summaryText_, so it must be cleared before its owner goes.
 */
#include "app/controls/settings/CNavSettingsControl.h"

#include <algorithm>
#include <string>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/shell/CConfigReader.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/pointers/CounterPool.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kSettingsOpaque = 255;
// One pixel in 16.16 fixed point. The spacings are kept in whole pixels and multiplied by this
// before they are added to offsets.
constexpr int32_t kSettingsPixel = 0x10000;

// The rows' counter pool is made before the list, so that it outlives the list at exit.
struct SharedSettingsRows {
    SharedSettingsRows() { static_cast<void>(CounterPool<CSettingsListEntry>::Instance()); }
    SettingsRowList rows;
};

SettingsRowList& SharedRows() {
    // Made at the first use and shared by all instances of the control.
    static SharedSettingsRows shared;
    return shared.rows;
}

const CGUIString& SettingsText(int32_t textId) {
    const CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance();
    if (texts == nullptr) ThrowControlError("CNavSettingsControl: No texts are loaded.\n");
    return texts->GetText(textId);
}

// A streamed count of entries or levels, bounded so that a bad file cannot make the
// control allocate or loop without end.
int32_t ReadSettingsCount(const char* what) {
    const int32_t count = ReadControlInt();
    if (count < 0 || count > CNavSettingsControl::kMaxStreamEntries) {
        ThrowControlError(CGUIString("CNavSettingsControl::ReadFromStream: The number of ") + what + " " +
                          CGUIString(count) + " is out of range.\n");
    }
    return count;
}

// A whole number of pixels, times the horizontal scale factor, truncated.
int32_t ReadSettingsPixels() {
    const int32_t pixels = ReadControlInt();
    // The factor is 16.16, so 98304 means 1.5: 10 pixels become 15, and 5 become 7.5, cut to 7.
    return static_cast<int32_t>(static_cast<double>(pixels) * (static_cast<double>(GetScaleFactorX()) / 65536.0));
}

CGUIString Decimal(uint64_t value) { return CGUIString(std::to_string(value).c_str()); }

uint32_t ReadSettingsColour() { return CGUIStreamReader::GetInstance()->ReadHex(); }

void SetAllColours(CGUIText& text, uint32_t colour) { text.SetTextColors(colour, colour, colour, colour); }

int32_t ScaledImageWidth(CGfxWrap& gfx, int32_t imageId) {
    // Image 0 stands for no image: its size is 0 without asking the graphics wrapper, and
    // BlitSized skips it, so an unset image draws nothing.
    return imageId == 0 ? 0 : ScaledPixelsX(gfx.GetImgWidth(imageId));
}

int32_t ScaledImageHeight(CGfxWrap& gfx, int32_t imageId) {
    return imageId == 0 ? 0 : ScaledPixelsY(gfx.GetImgHeight(imageId));
}

void BlitSized(CGfxWrap& gfx, int32_t imageId, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (imageId != 0) gfx.BlitImg(imageId, x, y, width, height, true, kSettingsOpaque);
}

}  // namespace

CNavSettingsControl::CNavSettingsControl() = default;

CNavSettingsControl::CNavSettingsControl(const int32_t& x, const int32_t& y, const int32_t& width,
                                         const int32_t& height, const int32_t& valueWidth,
                                         const int32_t& labelTextId, CGUICompositeObject* parent,
                                         const int32_t& objectId, CGUICommand* command)
    : CGUIImageButton(x, y, width, height, labelTextId, parent, objectId, command),
      mode_(kAutomatic),
      valueWidth_(valueWidth) {}

CNavSettingsControl::CNavSettingsControl(const int32_t& x, const int32_t& y, const int32_t& width,
                                         const int32_t& height, const int32_t& valueWidth, const CGUIString& label,
                                         CGUICompositeObject* parent, const int32_t& objectId, CGUICommand* command)
    : CGUIImageButton(x, y, width, height, label, parent, objectId, command),
      mode_(kAutomatic),
      valueWidth_(valueWidth) {}

// The copy takes the place, parent, ID, label and look of the template, but not its entries,
// selection or command. The mode therefore returns to automatic, and the entries added to the copy
// decide again between inline and list.
CNavSettingsControl::CNavSettingsControl(const CNavSettingsControl& templateControl)
    : CGUIBehaviour(), CGUIImageButton() {
    const CNavSettingsControl& from = templateControl;
    Create(from.GetRelativeX(), from.GetRelativeY(), from.GetWidth(), from.GetHeight(), from.GetParent());
    SetID(from.GetID());
    SetCommand(nullptr);
    OwnedLabel() = DuplicateOwnedText(std::move(OwnedLabel()), from.GetLabel(), this);
    CGUIImageButton::SetImages(from.GetStandardImage(), from.GetPressedImage(), from.GetHighlightedImage(),
                               from.GetGrayedOutImage(), from.GetFocusedImage());
    backgrounds_.Replace(from.backgrounds_.Ids());
    indicators_.Replace(from.indicators_.Ids());
    listIndicators_.Replace(from.listIndicators_.Ids());
    levels_.Replace(from.levels_.Ids());
    levelSpacing_ = from.levelSpacing_;
    entrySpacing_ = from.entrySpacing_;
    backgroundX_ = from.backgroundX_;
    backgroundY_ = from.backgroundY_;
    indicatorX_ = from.indicatorX_;
    indicatorY_ = from.indicatorY_;
    valueTextX_ = from.valueTextX_;
    valueTextY_ = from.valueTextY_;
    levelX_ = from.levelX_;
    levelY_ = from.levelY_;
    font_ = from.font_;
    inactiveColour_ = from.inactiveColour_;
    activeColour_ = from.activeColour_;
    entryColour_ = from.entryColour_;
    multiSelect_ = from.multiSelect_;
    parentDialog_ = from.parentDialog_;
    valueWidth_ = from.valueWidth_;
    mode_ = kAutomatic;
}

CNavSettingsControl::~CNavSettingsControl() {
    // The value text may be an entry's: it goes with them.
    valueText_ = nullptr;
}

void CNavSettingsControl::ReadFromStream() {
    CheckClassVersionWithTexts(
        "CNavSettingsControl::ReadFromStream: Incompatible class version!             Current version is ",
        ", read version is ", ". \n", ReadControlInt());
    CGUIImageButton::ReadFromStream();
    const int32_t mode = ReadControlInt();
    // Checked before it is stored, because the mode decides which fields follow. A wrong one would
    // make the reads below take values that belong to other fields.
    if (mode < kList || mode > kAutomatic) {
        ThrowControlError("CNavSettingsControl::ReadFromStream: The display mode " + CGUIString(mode) +
                          " is out of range.\n");
    }
    mode_ = mode;
    if (mode_ != kAutomatic) parentDialog_ = ReadControlInt();
    backgrounds_.Replace(ReadImageIds<3>());
    backgroundX_ = ReadControlFixedX();
    backgroundY_ = ReadControlFixedY();
    if (mode_ != kList) indicators_.Replace(ReadImageIds<3>());
    listIndicators_.Replace(ReadImageIds<3>());
    indicatorX_ = ReadControlFixedX();
    indicatorY_ = ReadControlFixedY();
    valueWidth_ = ReadControlFixedX();
    if (mode_ == kLevel || mode_ == kAutomatic) ReadLevelAttributes();
    // In level mode the count is the number of levels and the last value read. No entry attributes
    // follow, so reading on would consume data that is not this control's.
    if (mode_ == kLevel) {
        numberOfEntries_ = static_cast<uint32_t>(ReadSettingsCount("levels"));
        return;
    }
    ReadEntryAttributes();
}

void CNavSettingsControl::ReadLevelAttributes() {
    const std::array<int32_t, 2> images = ReadImageIds<2>();
    levelX_ = ReadControlFixedX();
    levelY_ = ReadControlFixedY();
    levelSpacing_ = ReadSettingsPixels();
    levels_.Replace(images);
}

void CNavSettingsControl::ReadEntryAttributes() {
    valueTextX_ = ReadControlFixedX();
    valueTextY_ = ReadControlFixedY();
    font_ = ReadControlInt();
    inactiveColour_ = ReadSettingsColour();
    activeColour_ = ReadSettingsColour();
    entryColour_ = ReadSettingsColour();
    entrySpacing_ = ReadSettingsPixels();
    const int32_t count = ReadSettingsCount("entries");
    for (int32_t i = 0; i < count; ++i) {
        const int32_t textId = ReadControlInt();
        // The first entry starts selected. The font, colours, offsets and spacing must be read
        // before this loop, since AddEntry measures and places each text with them.
        AddEntryByTextID(textId, i == 0);
    }
}

void CNavSettingsControl::AddEntry(const CGUIString& string, bool selected, int32_t icon) {
    CGUIText* label = GetLabel();
    // An offset of 0 counts as not set: the value then starts where the label starts.
    if (valueTextX_ == 0 && label != nullptr) valueTextX_ = label->GetXOffset();
    // Levels are images without texts, and numberOfEntries_ already holds their count, which
    // Append would overwrite.
    if (mode_ == kLevel) return;
    auto text = std::make_unique<CGUIText>(this, string, 0, 0, true);
    text->SetFont(font_);
    int32_t width = 0;
    int32_t height = 0;
    if (mode_ == kList) {
        text->SetXOffset(valueTextX_);
        text->SetYOffset(valueTextY_);
        SetAllColours(*text, activeColour_);
        text->GetTextExtent(width, height);
        // In a list the text may fill only what is left to the right of its offset: with a value
        // width of 200 pixels and an offset of 20, at most 180.
        text->SetTextWidth(std::min(width, valueWidth_ - valueTextX_));
        text->SetTextHeight(height);
        Append(std::move(text), selected, icon);
        return;
    }
    SetAllColours(*text, entryColour_);
    text->GetTextExtent(width, height);
    text->SetTextWidth(std::min(width, valueWidth_));
    text->SetTextHeight(height);
    // The first entry is placed inline without a fit test and moves an automatic control to inline
    // mode.
    if (entries_.empty()) {
        text->SetXOffset(valueTextX_);
        text->SetYOffset(valueTextY_);
        currentEntry_ = 0;
        mode_ = kInline;
    } else {
        const CGUIText& last = *entries_.back().text;
        // Each further entry starts after the end of the last one plus the spacing. If that one
        // starts at 100 pixels and is 60 wide, a spacing of 10 gives 170.
        const int32_t x = FixAdd(FixAdd(last.GetXOffset(), last.GetTextWidth()), entrySpacing_ * kSettingsPixel);
        // Without a label there is no row to fit the entries in.
        const int32_t rowWidth = label != nullptr ? label->GetTextWidth() : 0;
        // The unclipped width is tested. From 170 in a row of 200 pixels, a text of 30 ends
        // exactly at the edge and stays inline, while one of 40 turns the control into a list.
        if (FixAdd(x, width) > rowWidth) {
            mode_ = kList;
            // Appended before the change, so that BecomeList places and colours the new text
            // together with the earlier ones.
            Append(std::move(text), selected, icon);
            BecomeList();
            return;
        }
        mode_ = kInline;
        text->SetXOffset(x);
        text->SetYOffset(valueTextY_);
    }
    Append(std::move(text), selected, icon);
}

void CNavSettingsControl::Append(std::unique_ptr<CGUIText> text, bool selected, int32_t icon) {
    // The entry now owns the text. The vector may move its entries when it grows, but the text
    // objects stay where they are, so valueText_ remains valid.
    entries_.push_back({std::move(text), selected, icon});
    if (selected) ++numberOfSelected_;
    numberOfEntries_ = static_cast<uint32_t>(entries_.size());
}

void CNavSettingsControl::BecomeList() {
    // From here on the row shows a single value, so the list's indicator images take over. The
    // entries lose their side-by-side places and all share the value position, as only one of them
    // is drawn.
    indicators_.Replace(listIndicators_.Ids());
    for (SettingsControlEntry& entry : entries_) {
        entry.text->SetXOffset(valueTextX_);
        entry.text->SetYOffset(valueTextY_);
        SetAllColours(*entry.text, activeColour_);
    }
}

void CNavSettingsControl::AddEntryByTextID(int32_t textId, bool selected) {
    CheckControlTextId("CNavSettingsControl::AddEntryByTextID", textId);
    // The ID is recorded only after the entry was added, so a text that cannot be fetched leaves
    // no ID behind.
    AddEntry(SettingsText(textId), selected, 0);
    entryTextIds_.push_back(textId);
}

void CNavSettingsControl::ClearEntries() {
    // Clearing the entries destroys their texts, so a borrowed one must be let go first. The
    // summary text belongs to the control and survives.
    if (valueText_ != summaryText_.get()) valueText_ = nullptr;
    entries_.clear();
    entryTextIds_.clear();
}

void CNavSettingsControl::SetCurrentEntry(uint32_t index) {
    // Compared without index + 1, which wraps for the largest index.
    if (index >= numberOfEntries_) {
        ThrowControlError("CNavSettingsControl::SetCurrentEntry: Set Current entry" + Decimal(index) +
                          " is not possible !!! Number of Entries is : " + Decimal(numberOfEntries_) + "\n");
    }
    currentEntry_ = index;
    // With single selection exactly one flag is set. UpdateSelection works the index out from the
    // flags again, so setting currentEntry_ alone would not last.
    if (!multiSelect_) {
        for (size_t i = 0; i < entries_.size(); ++i) entries_[i].selected = i == index;
    }
    UpdateSelection();
}

void CNavSettingsControl::SetMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    if (!multiSelect) return;
    // The summary is one value text, and only list mode draws that. Switching multiple selection
    // off later does not bring the earlier mode back.
    mode_ = kList;
    indicators_.Replace(listIndicators_.Ids());
    UpdateSelection();
}

void CNavSettingsControl::PlaceAsValue(CGUIText& text) const {
    text.SetXOffset(valueTextX_);
    text.SetYOffset(valueTextY_);
    text.SetFont(font_);
    text.SetTextWidth(valueWidth_ - valueTextX_);
}

void CNavSettingsControl::UpdateSelection() {
    // A level control has no entry flags to count. Its currentEntry_ is the level itself and must
    // be stored untouched, since the loop below would reset it to 0.
    if (mode_ == kLevel) {
        StoreSelection();
        return;
    }
    numberOfSelected_ = 0;
    // Counts the unselected entries before the first selected one: flags off, off, on give 2. With
    // multiple selection the loop does not stop, so that it can count all selected entries.
    currentEntry_ = 0;
    for (SettingsControlEntry& entry : entries_) {
        if (!entry.selected) {
            ++currentEntry_;
        } else if (multiSelect_) {
            ++numberOfSelected_;
        } else {
            valueText_ = entry.text.get();
            // Only a list moves the chosen text to the value position. Inline entries keep their
            // places in the row.
            if (mode_ == kList) PlaceAsValue(*valueText_);
            InvalidateArea();
            break;
        }
    }
    if (multiSelect_) ShowSummary();
    if (valueText_ != nullptr) {
        // For a list these colours last until the next update; inline texts are coloured again at
        // each draw.
        valueText_->SetTextColors(activeColour_, activeColour_, inactiveColour_, activeColour_);
        InvalidateArea();
    }
    StoreSelection();
}

void CNavSettingsControl::ShowSummary() {
    // Always the summary's own text: writing the summary into an entry's text would change
    // what that entry shows in the popup.
    if (summaryText_ == nullptr || valueText_ != summaryText_.get()) {
        if (!summaryText_) summaryText_ = std::make_unique<CGUIText>(this, CGUIString(" "), 0, 0, true);
        PlaceAsValue(*summaryText_);
        valueText_ = summaryText_.get();
    }
    // With 2 of 5 entries selected, this gives the first localised text, 2, the second localised
    // text and 5, separated by spaces.
    valueText_->SetText(SettingsText(kSummarySelectedTextId) + " " + Decimal(numberOfSelected_) + " " +
                        SettingsText(kSummaryOfTextId) + " " + Decimal(numberOfEntries_));
}

void CNavSettingsControl::SetLevelMode(uint32_t levels, int32_t onImage, int32_t offImage) {
    levels_.Replace({onImage, offImage});
    numberOfEntries_ = levels;
    mode_ = kLevel;
}

void CNavSettingsControl::SetSettingsEntries(const SettingsRowList& rows) {
    SettingsRowList& shared = SharedRows();
    // The former rows are dropped for every instance of the control, and each one's
    // settingsEntryIndex_ then refers to the new list.
    shared.clear();
    shared.insert(shared.end(), rows.begin(), rows.end());
}

const SettingsRowList& CNavSettingsControl::GetSettingsEntries() { return SharedRows(); }

void CNavSettingsControl::StoreSelection() {
    if (!autoStore_) return;
    const SettingsRowList& rows = SharedRows();
    // The size is compared first, so the element is read only when it exists. An empty row is
    // treated like a missing one: logged, with nothing stored or applied.
    if (settingsEntryIndex_ >= rows.size() || !rows[settingsEntryIndex_]) {
        LogControlError("CNavSettingsControl::StoreSelection: The settings entry " + Decimal(settingsEntryIndex_) +
                        " is not in the settings entries list of " + Decimal(rows.size()) +
                        " entries.\n");
        return;
    }
    const CountedPtr<CSelectEntry>& choice = rows[settingsEntryIndex_]->GetSelectEntry();
    if (choice && choice->GetKind() == CSelectEntry::kSingle) {
        if (auto* single = dynamic_cast<CSingleSelectEntry*>(choice.Get())) {
            // For a level control this index is the level.
            single->SetIndex(static_cast<int>(currentEntry_));
        }
    } else if (choice && choice->GetKind() == CSelectEntry::kMultiple) {
        if (auto* several = dynamic_cast<CMultiSelectEntry*>(choice.Get())) {
            std::vector<int> chosen;
            for (size_t i = 0; i < entries_.size(); ++i) {
                // Stores positions, not texts: with the first and third of three entries selected,
                // the list is 0, 2.
                if (entries_[i].selected) chosen.push_back(static_cast<int>(i));
            }
            several->SetIndexes(std::move(chosen));
        }
    }
    // The command is made from the whole shared list, not just this control's row, and is queued
    // only if one was made.
    if (CGUICommand* apply = ControlCommandMaker::MakeApplySettingsListCmd(rows)) {
        static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(apply));
    }
}

void CNavSettingsControl::SetBackgroundImages(int32_t standard, int32_t pressed, int32_t grayedOut) {
    backgrounds_.Replace({standard, pressed, grayedOut});
}

void CNavSettingsControl::SetIndicatorImages(int32_t standard, int32_t pressed, int32_t grayedOut, bool listSet) {
    (listSet ? listIndicators_ : indicators_).Replace({standard, pressed, grayedOut});
}

void CNavSettingsControl::SetLevelImages(int32_t onImage, int32_t offImage) { levels_.Replace({onImage, offImage}); }

void CNavSettingsControl::SetBackgroundOffset(int32_t x, int32_t y) {
    // Scaled on the way in, as is the indicator offset, so callers pass unscaled fixed-point
    // values.
    backgroundX_ = FixMul(x, GetScaleFactorX());
    backgroundY_ = FixMul(y, GetScaleFactorY());
}

void CNavSettingsControl::SetIndicatorOffset(int32_t x, int32_t y) {
    indicatorX_ = FixMul(x, GetScaleFactorX());
    indicatorY_ = FixMul(y, GetScaleFactorY());
}

void CNavSettingsControl::SetValueTextOffset(int32_t x, int32_t y) {
    // Stored as given, like the level offset, with no scaling here.
    valueTextX_ = x;
    valueTextY_ = y;
}

void CNavSettingsControl::SetLevelOffset(int32_t x, int32_t y) {
    levelX_ = x;
    levelY_ = y;
}

void CNavSettingsControl::SetEntryColors(uint32_t inactive, uint32_t active, uint32_t entryColour) {
    inactiveColour_ = inactive;
    activeColour_ = active;
    entryColour_ = entryColour;
}

// Takes whole pixels and does not scale them, whereas spacings read from the stream are scaled
// before they are stored.
void CNavSettingsControl::SetSpacing(int32_t pixels, bool entrySpacing) {
    (entrySpacing ? entrySpacing_ : levelSpacing_) = pixels;
}

void CNavSettingsControl::DrawImageAt(int32_t imageId, int32_t x, int32_t y) {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    BlitSized(gfx, imageId, x, y, ScaledImageWidth(gfx, imageId), ScaledImageHeight(gfx, imageId));
}

bool CNavSettingsControl::DoDraw() {
    const bool grayed = IsGrayedOut();
    // Pressed wins over grayed out for the background and the indicator. The text and level
    // colours below follow the grayed flag alone.
    const int32_t state = IsPressed() ? kPressed : (grayed ? kGrayedOut : kStandard);
    const int32_t backgroundX = FixAdd(GetAbsXPos(), backgroundX_);
    const int32_t backgroundY = FixAdd(GetAbsoluteY(), backgroundY_);
    try {
        DrawImageAt(backgrounds_[state], backgroundX, backgroundY);
        const CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
        // Without an event handler the control counts as used by pointer.
        const bool pointerInput = handler == nullptr || handler->IsPointerMode();
        if (pointerInput && IsFocussed()) {
            // No focus image while the user works with the touch screen.
            BlitOverObject(GetStandardImage(), *this);
            DrawLabel();
        } else {
            CGUIImageButton::DoDraw();
        }
        // The indicator's offset counts from the background's corner, not the control's, so moving
        // the background moves the indicator too.
        DrawImageAt(indicators_[state], FixAdd(backgroundX, indicatorX_), FixAdd(backgroundY, indicatorY_));
        switch (mode_) {
        case kList:
            if (valueText_ != nullptr) {
                valueText_->Draw();
            } else {
                // Until UpdateSelection has chosen a value text, the first entry marked as
                // selected is shown instead. With none selected the value stays blank.
                auto selected = std::find_if(entries_.begin(), entries_.end(),
                                             [](const SettingsControlEntry& entry) { return entry.selected; });
                if (selected != entries_.end()) selected->text->Draw();
            }
            break;
        case kInline:
            for (SettingsControlEntry& entry : entries_) {
                // Replaces the colour given when the entry was added: active for selected entries,
                // inactive for the rest and for all of them when grayed.
                SetAllColours(*entry.text, !entry.selected || grayed ? inactiveColour_ : activeColour_);
                entry.text->Draw();
            }
            break;
        case kLevel:
            DrawLevels(grayed);
            break;
        // An automatic control leaves that mode at its first entry, so here it has no entries to
        // draw.
        default:
            break;
        }
    } catch (...) {
        LogControlError("CNavSettingsControl::DoDraw: Problem with blitting images! Not set or not loaded.\n");
    }
    return true;
}

void CNavSettingsControl::DrawLevels(bool grayed) {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t on = levels_[0];
    const int32_t off = levels_[1];
    const int32_t x = FixAdd(GetAbsXPos(), levelX_);
    const int32_t y = FixAdd(GetAbsoluteY(), levelY_);
    const int32_t offWidth = off == 0 ? 0 : gfx.GetImgWidth(off);
    const int32_t spacing = levelSpacing_ * kSettingsPixel;
    if (grayed) {
        // Only the slots below the current level, each at the off image's full width.
        const int32_t step = FixAdd(FixMul(offWidth * kSettingsPixel, GetScaleFactorX()), spacing);
        const int32_t width = ScaledImageWidth(gfx, off);
        const int32_t height = ScaledImageHeight(gfx, off);
        for (uint32_t i = 0; i < numberOfEntries_ && i < currentEntry_; ++i) {
            BlitSized(gfx, off, FixAdd(x, static_cast<int32_t>(i) * step), y, width, height);
        }
        return;
    }
    // Neighbouring slots overlap by one pixel; both images take the on image's size.
    const int32_t step = FixAdd(FixMul((offWidth - 1) * kSettingsPixel, GetScaleFactorX()), spacing);
    const int32_t width = ScaledImageWidth(gfx, on);
    const int32_t height = ScaledImageHeight(gfx, on);
    for (uint32_t i = 0; i < numberOfEntries_; ++i) {
        // The current level counts as on: with 5 levels and current level 2, slots 0 to 2 are on
        // and 3 and 4 off. Grayed out, only slots 0 and 1 would be drawn.
        BlitSized(gfx, i <= currentEntry_ ? on : off, FixAdd(x, static_cast<int32_t>(i) * step), y, width, height);
    }
}
