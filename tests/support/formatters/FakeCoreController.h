#pragma once
// The process-wide controller over the shell tests' fake core, made fresh by Start and
// dropped for good by Stop.
#include "app/shell/controller/CNavAppController.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"

namespace testsupport {

class FakeCoreController {
public:
    void Start();
    void Stop();

    CountedPtr<CNavAppController> controller;
    FakeCoreAccess* core = nullptr;  // the controller's
};

}  // namespace testsupport
