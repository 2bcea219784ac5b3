#include "app/controls/animated/CNavHorizontalCyclicControl.h"

#include <memory>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/base/ControlStream.h"
#include "app/formatters/info/CInfoPopupBodyFormatter.h"
#include "app/shell/NHelper.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace {

constexpr int32_t kSingleLayout = 0;
constexpr int32_t kPagingLayout = 1;
constexpr int32_t kMoreEntriesMode = 1;

[[noreturn]] void NavHorizontalCyclicControlFail(const char* message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

[[noreturn]] void FailOutsideList() {
    NavHorizontalCyclicControlFail("CNavHorizontalCyclicControl::GetCurrentEntryIter: Internal error. Accidentially jumped outside of list.\n");
}

}  // namespace

CNavHorizontalCyclicControl::CNavHorizontalCyclicControl() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavHorizontalCyclicControl::~CNavHorizontalCyclicControl() = default;

void CNavHorizontalCyclicControl::ReadFromStream() {
    ReadControlVersion("CNavHorizontalCyclicControl::ReadFromStream");
    CGUICompositeObject::ReadFromStream();
    Layout& single = layouts_[kSingleLayout];
    Layout& paging = layouts_[kPagingLayout];
    single.composite = NHelper::GetLayout(this, kSingleLayout);
    paging.composite = NHelper::GetLayout(this, kPagingLayout);
    paging.icon = NHelper::GetPOIImage(this, kPagingLayout);
    paging.title = NHelper::GetTextField1(this, kPagingLayout);
    paging.detail = NHelper::GetTextField2(this, kPagingLayout);
    leftArrow_ = NHelper::GetButtonLeft(this);
    rightArrow_ = NHelper::GetButtonRight(this);
    single.icon = NHelper::GetPOIImage(this, kSingleLayout);
    single.title = NHelper::GetTextField1(this, kSingleLayout);
    single.detail = NHelper::GetTextField2(this, kSingleLayout);
    for (Layout& layout : layouts_) {
        layout.titleX = layout.title->GetRelativeX();
        layout.titleWidth = layout.title->GetWidth();
    }
    singleEntryLayout_ = ReadControlBool();
}

void CNavHorizontalCyclicControl::RemoveAllEntries() {
    entries_.clear();
    entryCount_ = 0;
    currentIndex_ = 0;
}

void CNavHorizontalCyclicControl::AddEntry(const CGUIString& title, const CGUIString& detail, int32_t value,
                                           int32_t imageId, bool preselect, bool showPosition) {
    entries_.push_back({title, detail, value, imageId, preselect, showPosition});
    entryCount_ = static_cast<uint32_t>(entries_.size());
    if (entries_.size() == 1) {
        SetCurrentIndex(1);
    } else {
        Show(false);
    }
}

void CNavHorizontalCyclicControl::SelectEntryByValue(int32_t value) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].value == value) {
            SetCurrentIndex(static_cast<uint32_t>(i + 1));
            return;
        }
    }
}

void CNavHorizontalCyclicControl::SetCurrentIndex(uint32_t index) {
    if (index == currentIndex_) return;
    // Checked before storing, so that a bad index never becomes current.
    if (index < 1 || index > entryCount_) FailOutsideList();
    currentIndex_ = index;
    Show(true);
}

int32_t CNavHorizontalCyclicControl::GetCurrentValue() const { return GetCurrentEntryIter().value; }

void CNavHorizontalCyclicControl::SetInfoMode(int32_t mode) {
    infoMode_ = mode;
    moreEntries_ = mode == kMoreEntriesMode;
}

const CGUIString& CNavHorizontalCyclicControl::GetEntryDetailText(int32_t value) const {
    return FindEntryByValue(value).detail;
}

bool CNavHorizontalCyclicControl::IsDetailTextShortened(int32_t value) {
    CGUIText* label = NHelper::GetTextField2(this, GetVisibleLayoutIndex())->GetLabel();
    if (label == nullptr) return false;
    const CGUIString kept = label->GetTextString();
    label->SetText(FindEntryByValue(value).detail);
    const bool shortened = label->IsTruncated();
    label->SetText(kept);
    return shortened;
}

const CyclicEntry& CNavHorizontalCyclicControl::GetCurrentEntryIter() const {
    if (currentIndex_ < 1 || currentIndex_ > entries_.size()) FailOutsideList();
    return entries_[currentIndex_ - 1];
}

const CyclicEntry& CNavHorizontalCyclicControl::FindEntryByValue(int32_t value) const {
    for (const CyclicEntry& entry : entries_) {
        if (entry.value == value) return entry;
    }
    FailOutsideList();
}

void CNavHorizontalCyclicControl::Show(bool notify) {
    const CyclicEntry& entry = GetCurrentEntryIter();
    const bool paging = entryCount_ > 1 || !singleEntryLayout_;
    Layout& shown = layouts_[paging ? kPagingLayout : kSingleLayout];
    Layout& hidden = layouts_[paging ? kSingleLayout : kPagingLayout];
    if (!shown.composite) return;  // never read: there are no parts to show in
    hidden.composite->SetInvisible(true);
    shown.composite->SetInvisible(false);
    ArrangeLayout(shown, entry);
    UpdateTexts(entry);
    if (paging) UpdateArrows();
    if (notify) QueueBodyFiller(entry);
}

void CNavHorizontalCyclicControl::QueueBodyFiller(const CyclicEntry& entry) {
    CGUICompositeObject* dialog = GetParent();
    if (dialog == nullptr) NavHorizontalCyclicControlFail("CNavHorizontalCyclicControl::Show: Could not find the associated dialog.\n");
    auto formatter = std::make_unique<CInfoPopupBodyFormatter>(entry.value, infoMode_);
    CGUICommand* filler = ControlCommandMaker::MakeInfoPopupBodyFillerCmd(entry.value, dialog->GetID(), formatter.get());
    if (filler == nullptr) return;
    formatter.release();  // the filler owns it
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(filler));
}

int32_t CNavHorizontalCyclicControl::GetVisibleLayoutIndex() const {
    for (int32_t i = 0; i < 2; ++i) {
        if (layouts_[i].composite && !layouts_[i].composite->IsInvisible()) return i;
    }
    return 2;
}

void CNavHorizontalCyclicControl::ArrangeLayout(Layout& layout, const CyclicEntry& entry) {
    if (entry.imageId != 0) {
        layout.icon->SetInvisible(false);
        layout.icon->SetImage(entry.imageId, false);
        layout.title->SetRelativeX(layout.titleX);
        layout.detail->SetRelativeX(layout.titleX);
        layout.title->SetWidth(layout.titleWidth);
        layout.detail->SetWidth(layout.titleWidth);
        return;
    }
    // The texts start where the icon would be; their right edge stays.
    layout.icon->SetInvisible(true);
    const int32_t iconX = layout.icon->GetRelativeX();
    layout.title->SetWidth(FixAdd(layout.titleX, layout.titleWidth) - iconX);
    layout.detail->SetWidth(layout.title->GetWidth());
    layout.title->SetRelativeX(iconX);
    layout.detail->SetRelativeX(iconX);
}

void CNavHorizontalCyclicControl::UpdateTexts(const CyclicEntry& entry) {
    const int32_t visible = GetVisibleLayoutIndex();
    NHelper::GetTextField1(this, visible)->SetLabelText(BuildTitle(entry, kPositionWordTextId));
    NHelper::GetTextField2(this, visible)->SetLabelText(entry.detail);
}

CGUIString CNavHorizontalCyclicControl::BuildTitle(const CyclicEntry& entry, int32_t textId) const {
    if (!entry.showPosition || entryCount_ <= 1) return entry.title;
    return entry.title + " " + CGUIString(currentIndex_) + " " +
           CGUILocalisationHandler::GetInstance()->GetText(textId) + " " + CGUIString(entryCount_);
}

void CNavHorizontalCyclicControl::UpdateArrows() {
    const uint32_t c = currentIndex_;
    const uint32_t n = entryCount_;
    if (c == 0 || c > n) return;
    if (n < 2) {
        rightArrow_->SetGrayedOut(true);
        leftArrow_->SetGrayedOut(true);
        return;
    }
    if (c < n && c != 1) {
        rightArrow_->SetGrayedOut(false);
        leftArrow_->SetGrayedOut(false);
    }
    if (c == n && !moreEntries_) rightArrow_->SetGrayedOut(true);
    if (c == n) {
        leftArrow_->SetGrayedOut(false);
    } else if (c == 1) {
        leftArrow_->SetGrayedOut(true);
        rightArrow_->SetGrayedOut(false);
    }
}
