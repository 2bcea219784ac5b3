#include "app/controls/device/CZorvatDemoControl.h"

#include <algorithm>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/animated/AnimationSteps.h"
#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CGeneralHelper.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CSndWrap.h"

CZorvatDemoControl::CZorvatDemoControl() = default;

CZorvatDemoControl::~CZorvatDemoControl() {
    StopTimer();
    for (const Page& page : pages_) CGUIResourceManager::GiveBackImageUse(page.image);
    CGUIResourceManager* resources = CGUIResourceManager::GetInstance();
    if (soundHeld_ && resources) resources->FreeSoundResource(pageSound_);
}

void CZorvatDemoControl::ReadFromStream() {
    static constexpr const char* kWhere = "CZorvatDemoControl::ReadFromStream";
    ReadControlVersion(kWhere);
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    const int32_t pageCount = reader.ReadInt();
    if (pageCount < 0 || pageCount > kMaxPages) {
        ThrowControlError(CGUIString(kWhere) + ": The page count " + CGUIString(pageCount) +
                          " is outside 0 to 64.\n");
    }
    CGUIResourceManager& resources = *CGUIResourceManager::GetInstance();
    pages_.reserve(static_cast<size_t>(pageCount));
    for (int32_t i = 0; i < pageCount; ++i) {
        reader.ReadComment();
        const int32_t image = reader.ReadInt();
        const CGUIString path = reader.ReadString();
        resources.SetImageFile(path, image, false);
        resources.RequestImageResource(image);
        // Kept at once, so that the destructor gives the use back when a later read fails.
        pages_.push_back(Page{image, nullptr, nullptr});
        reader.ReadComment();
    }
    for (Page& page : pages_) {
        page.first = LoadText();
        page.second = LoadText();
    }
    pageInterval_ = reader.ReadInt();
    pageSound_ = reader.ReadInt();
    // Sound 0 is none: nothing to hold.
    if (pageSound_ != 0) soundHeld_ = resources.RequestSoundResource(pageSound_) > 0;
    driveDuration_ = reader.ReadInt();
    CGUIButton::ReadFromStream();
}

std::unique_ptr<CGUIText> CZorvatDemoControl::LoadText() {
    std::unique_ptr<CGUIText> text(CGUIFactory::GetInstance()->LoadTextFromStream());
    if (!text) return text;
    text->SetOwner(this);
    // The page texts are no label: they keep their own colour while the control has the
    // focus or is pressed, where a source giving one colour would leave them black.
    uint32_t standard = 0, highlighted = 0, grayedOut = 0, pressed = 0;
    text->GetTextColors(standard, highlighted, grayedOut, pressed);
    text->SetTextColors(standard, standard, standard, standard);
    return text;
}

bool CZorvatDemoControl::DoDraw() {
    if (running_ || currentPage_ < 0 || currentPage_ >= GetPageCount()) return true;
    const Page& page = pages_[static_cast<size_t>(currentPage_)];
    BlitOverObject(page.image, *this);
    if (page.first) page.first->Draw();
    if (page.second) page.second->Draw();
    return true;
}

void CZorvatDemoControl::ShowPage() {
    DoDraw();
    InvalidateArea();
    if (pageSound_ == 0) return;
    if (CSndWrap* sound = CSndWrap::GetInstance()) sound->Play(pageSound_, kPageSoundFlags);
}

void CZorvatDemoControl::Register(uint32_t intervalMs) {
    StopAnimating(this);
    StartAnimating(this, static_cast<int32_t>(std::min<uint32_t>(intervalMs, INT32_MAX)));
}

void CZorvatDemoControl::StartSlideShow() {
    StopTimer();
    currentPage_ = 0;
    if (pages_.empty()) return;
    ShowPage();
    Register(static_cast<uint32_t>(std::max(0, pageInterval_)));
}

void CZorvatDemoControl::ResumeSlideShow() {
    if (currentPage_ < 0 || currentPage_ >= GetPageCount()) return;
    DoDraw();
    InvalidateArea();
    Register(static_cast<uint32_t>(std::max(0, pageInterval_)));
}

void CZorvatDemoControl::StopTimer() { StopAnimating(this); }

void CZorvatDemoControl::HandOver(int32_t mode) {
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
    StopTimer();
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    if (CGUICommand* command = ControlCommandMaker::MakeZorvatDemoManagerCommand(mode)) helper.ExecuteOnce(command);
    helper.ExecuteOnce(new CEnableInputCmd());
}

void CZorvatDemoControl::DoAnimate(int32_t) {
    if (stopped_) return;
    if (running_) {
        if (driveCounter_ < driveDuration_) {
            if (!paused_) ++driveCounter_;
            return;
        }
        HandOver(kEndDriveMode);
        return;
    }
    ++currentPage_;
    if (currentPage_ < GetPageCount()) {
        ShowPage();
    } else if (driveAfterShow_) {
        HandOver(kStartDriveMode);
        driveCounter_ = 0;
        Register(kDriveStepMs);
    } else {
        currentPage_ = 0;
        ShowPage();
    }
}
