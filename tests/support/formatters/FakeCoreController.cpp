/*
 * Start has the factory in place before it asks for the instance, and core is filled when that
 * factory runs. Stop clears both pointers before the controller is reset.
 */
#include "tests/support/formatters/FakeCoreController.h"

#include <memory>

namespace testsupport {

void FakeCoreController::Start() {
    CNavAppController::ResetForTesting();
    CNavAppController::SetCoreAccessFactory([this] {
        auto fake = std::make_unique<FakeCoreAccess>();
        core = fake.get();
        return fake;
    });
    controller = CNavAppController::GetInstance();
}

void FakeCoreController::Stop() {
    controller = nullptr;
    core = nullptr;
    CNavAppController::ResetForTesting();
    CNavAppController::SetCoreAccessFactory(nullptr);
}

}  // namespace testsupport
