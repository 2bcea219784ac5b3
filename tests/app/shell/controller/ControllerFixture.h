#pragma once
// A controller over a fake core, with the command handler and its probe, the map control
// manager, and the process-wide singletons put back after each test.
#include <gtest/gtest.h>

#include <memory>

#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"
#include "tests/support/gui/framework/CommandProbe.h"

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CGUICommandHandler::CreateInstance();
        CNavAppController::ResetForTesting();
        CMapControlManager::ResetForTesting();
        CNavAppController::SetCoreAccessFactory([this] {
            auto core = std::make_unique<FakeCoreAccess>();
            fake = core.get();
            return core;
        });
        controller = CNavAppController::GetInstance();
        ASSERT_TRUE(controller);
    }
    void TearDown() override {
        controller = nullptr;
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory(nullptr);
        CMapControlManager::ResetForTesting();
        CGUICommandHandler::DeleteInstance();
    }

    CGUICommandHandler::Queue QueueOf(CGUICommand* command) {
        return CGUICommandHandler::GetInstance()->FindQueue(command);
    }
    bool IsWaiting(CGUICommand* command) { return QueueOf(command) == CGUICommandHandler::Queue::Waiting; }
    // Runs the due commands once.
    void Process() { CGUICommandHandler::GetInstance()->Process(); }

    testsupport::CommandProbe probe;
    FakeCoreAccess* fake = nullptr;
    CountedPtr<CNavAppController> controller;
};
