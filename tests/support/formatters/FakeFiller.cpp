/*
 * Counts filler runs and creates or deletes the GUI object they aim at.
 */
#include "tests/support/formatters/FakeFiller.h"

#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIObject.h"

namespace testsupport {

FakeFiller::~FakeFiller() {
    if (deletions_ != nullptr) ++*deletions_;
}

void FakeFiller::Do() {
    CBaseFillerCmd::Do();
    // A run without a target still goes through the base class but is not counted.
    if (GetTarget() != nullptr) ++runs_;
}

FillerTarget::FillerTarget(int32_t objectId, bool present) : objectId_(objectId) { SetPresent(present); }

// Once the root is gone it took the object with it.
FillerTarget::~FillerTarget() {
    if (CGUI::GetInstance() != nullptr) SetPresent(false);
}

void FillerTarget::SetPresent(bool present) {
    // Without this check a second SetPresent(true) would overwrite object_ and lose the first
    // object.
    if (present == IsPresent()) return;
    if (present) {
        constexpr int32_t kSize = 10 << 16;
        object_ = new CGUIObject(0, 0, kSize, kSize, CGUI::GetInstance(), objectId_);
    } else {
        delete object_;
        object_ = nullptr;
    }
}

}  // namespace testsupport
