#include "app/controls/animated/CNavCountdown.h"

#include <algorithm>
#include <cstdint>

#include "app/controls/animated/AnimationSteps.h"
#include "app/controls/base/ControlStream.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ControlLabel.h"

namespace {

constexpr int32_t kMsPerSecond = 1000;

// Seconds from the dialog file in milliseconds, held to what an int32_t takes.
int32_t SecondsToMs(int32_t seconds) {
    const int64_t ms = int64_t{seconds} * kMsPerSecond;
    return static_cast<int32_t>(std::clamp<int64_t>(ms, INT32_MIN, INT32_MAX));
}

}  // namespace

CNavCountdown::CNavCountdown() = default;

CNavCountdown::CNavCountdown(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                             CGUICompositeObject* parent, const int32_t& objectId, const int32_t& prefixTextId,
                             const int32_t& suffixTextId, const int32_t& seconds, CGUICommand* command)
    : CGUIObject(x, y, width, height, parent, objectId),
      command_(command),
      remainingMs_(SecondsToMs(seconds)),
      text_(std::make_unique<CGUIText>(this, CGUIString(""), 0, 0, true)),
      prefixTextId_(prefixTextId),
      suffixTextId_(suffixTextId),
      seconds_(seconds) {
    text_->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    text_->SetSingleLine(false);
    UpdateText();
}

CNavCountdown::~CNavCountdown() {
    StopAnimating(this);
    text_.reset();
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance(); handler && command_) {
        handler->RemoveCommand(command_);
    }
}

void CNavCountdown::ReadFromStream() {
    ReadControlVersion("CNavCountdown::ReadFromStream");
    prefixTextId_ = ReadControlInt();
    suffixTextId_ = ReadControlInt();
    seconds_ = ReadControlInt();
    remainingMs_ = SecondsToMs(seconds_);
    text_ = LoadOwnedLabel(this);
    command_ = CGUIFactory::LoadCommandFromStream();
    CGUIObject::ReadFromStream();
}

void CNavCountdown::Start() { StartAnimating(this, kMsPerSecond); }

void CNavCountdown::Stop() { StopAnimating(this); }

void CNavCountdown::Reset() {
    StopAnimating(this);
    remainingMs_ = SecondsToMs(seconds_);
}

void CNavCountdown::DoAnimate(int32_t step) {
    const uint32_t elapsed = static_cast<uint32_t>(step >> 16) * kMsPerSecond;
    if (elapsed < static_cast<uint32_t>(remainingMs_)) {
        remainingMs_ -= static_cast<int32_t>(elapsed);
    } else {
        StopAnimating(this);
        remainingMs_ = 0;
        if (command_) static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(command_));
    }
    UpdateText();
    InvalidateArea();
}

void CNavCountdown::UpdateText() {
    if (!text_) return;
    CGUILocalisationHandler& texts = *CGUILocalisationHandler::GetInstance();
    text_->SetText(texts.GetText(prefixTextId_) + " " + CGUIString(remainingMs_ / kMsPerSecond) + " " +
                   texts.GetText(suffixTextId_));
}

bool CNavCountdown::DoDraw() {
    if (text_) text_->Draw();
    return true;
}
