#include "app/dialogs/commands/CNavHandleHorizontalCyclicCommands.h"

#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/search/CurrentSearchCommands.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/ClassVersion.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kCyclicControl = 338;
constexpr int32_t kLeftArrow = 383;
constexpr int32_t kRightArrow = 384;
constexpr int32_t kPageView = 339;

}  // namespace

void CNavHandleHorizontalCyclicCommands::ReadFromStream() {
    CheckClassVersionWithTexts(
        "CNavHandleHorizontalCyclicCommands::ReadFromStream:             Incompatible class version! Current version "
        "is ",
        ", read version is ", ".\n", ReadControlInt());
    direction_ = ReadControlInt();
}

void CNavHandleHorizontalCyclicCommands::Do() {
    try {
        Run();
    } catch (const CGUIException&) {
        mc::LogError("CNavHandleHorizontalCyclicCommands::Do: An exception occurred while executing this command.\n");
    }
}

void CNavHandleHorizontalCyclicCommands::Run() {
    auto* control = dynamic_cast<CNavHorizontalCyclicControl*>(mc::Find(kCyclicControl));
    if (control == nullptr || mc::Find(kLeftArrow) == nullptr || mc::Find(kRightArrow) == nullptr ||
        mc::Find(kPageView) == nullptr) {
        mc::Fail("CNavHandleHorizontalCyclicCommands::Do: Could not find all of the necessary objects.\n");
    }
    const uint32_t current = control->GetCurrentIndex();
    const uint32_t count = control->GetEntryCount();
    if (direction_ == kPrevious) {
        if (current > 1) control->SetCurrentIndex(current - 1);
    } else if (direction_ == kNext) {
        if (current < count) {
            control->SetCurrentIndex(current + 1);
        } else if (resumeSearch_ && current == count) {
            mc::Queue(new NavigationManagement::CResumeCurSearchCmd());
        }
    }
}
