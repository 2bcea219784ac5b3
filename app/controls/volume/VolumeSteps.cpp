#include "app/controls/volume/VolumeSteps.h"

#include "app/controls/base/ControlTexts.h"
#include "app/formatters/device/VolumeCommands.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIStreamReader.h"

namespace {

constexpr int32_t kVolumeStepsFull = 100;

void QueueVolumeOnce(CGUICommand* command) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    static_cast<void>(handler->AddCommand(command));
    handler->RemoveCommand(command);
}

}  // namespace

int16_t VolumeSteps::ReadStepCount(const char* where) {
    const int32_t stepCount = static_cast<int16_t>(CGUIStreamReader::GetInstance()->ReadShort());
    if (stepCount < 1 || stepCount > kMaxStepCount) {
        ThrowControlError(CGUIString(where) + ": The step count " + CGUIString(stepCount) +
                          " is outside 1 to 100.\n");
    }
    return static_cast<int16_t>(stepCount);
}

VolumeSteps::VolumeSteps(int16_t stepCount, int32_t level) : stepCount_(stepCount) {
    if (!Set(level)) level_ = 0;
}

bool VolumeSteps::Set(int32_t level) {
    // The whole value: cut to 16 bits, 65541 would pass as 5.
    if (level < 0 || level > stepCount_) return false;
    level_ = static_cast<int16_t>(level);
    return true;
}

bool VolumeSteps::Up() {
    if (level_ >= stepCount_) return false;
    ++level_;
    return true;
}

bool VolumeSteps::Down() {
    if (level_ <= 0) return false;
    --level_;
    return true;
}

void VolumeSteps::QueueClick(const Parts& parts, bool muted, const char* where) const {
    if (CGUICommandHandler::GetInstance() == nullptr) return;
    const CGUIObject* pressed = CGUIEventHandler::GetInstance()->GetPressedObject();
    if (pressed == nullptr) return;
    const int32_t id = pressed->GetID();
    if (id == parts.louder) {
        QueueVolume(level_ + 1, where);
    } else if (id == parts.softer) {
        QueueVolume(level_ - 1, where);
    } else if (id == parts.mute) {
        QueueVolumeOnce(new CSetMuteCmd(muted));
    }
}

void VolumeSteps::QueueVolume(int32_t steps, const char* where) const {
    if (stepCount_ < 1) {
        LogControlError(CGUIString(where) + ": The step count " + CGUIString(static_cast<int32_t>(stepCount_)) +
                        " gives no volume step.\n");
        return;
    }
    // Below 0 and above 100 the command ignores it.
    const int32_t step = kVolumeStepsFull / stepCount_;
    QueueVolumeOnce(new CSetVolumeCmd(step * steps));
}
