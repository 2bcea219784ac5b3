/*
 * Moves the cyclic control one page in the stored direction, or queues a search continuation at
 * the last page. Run reads the position from the control itself, so this command keeps no page
 * state that could go stale.
 */
#include "app/dialogs/commands/CNavHandleHorizontalCyclicCommands.h"

#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/search/CurrentSearchCommands.h"
#include "foundation/errors/CGUIException.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kCyclicCyclicControl = 338;
constexpr int32_t kCyclicLeftArrow = 383;
constexpr int32_t kCyclicRightArrow = 384;
constexpr int32_t kCyclicPageView = 339;

}  // namespace

void CNavHandleHorizontalCyclicCommands::ReadFromStream() {
    ReadControlVersion("CNavHandleHorizontalCyclicCommands::ReadFromStream");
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
    auto* control = dynamic_cast<CNavHorizontalCyclicControl*>(mc::Find(kCyclicCyclicControl));
    // The arrows and the page view are not used further; their presence shows that the whole
    // header is loaded. The control is dereferenced below, so Fail must not return.
    if (control == nullptr || mc::Find(kCyclicLeftArrow) == nullptr || mc::Find(kCyclicRightArrow) == nullptr ||
        mc::Find(kCyclicPageView) == nullptr) {
        mc::Fail("CNavHandleHorizontalCyclicCommands::Do: Could not find all of the necessary objects.\n");
    }
    // Pages count from 1 to count: with 5 pages, back on page 1 does nothing, forward on page 4
    // gives 5, and forward on page 5 can only resume the search.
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
