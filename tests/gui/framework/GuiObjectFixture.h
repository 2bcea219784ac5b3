#pragma once
// What the object-model tests share: a recording graphics wrapper with a 480 x 272 screen
// and its invalidated area cleared, the event handler and the factory, and the trace
// log's errors. Everything is taken down again, so suites run in any order.
#include <gtest/gtest.h>

#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CGUIRootArea.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

class GuiObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        ASSERT_NE(gfx, nullptr);
        handler = CGUIEventHandler::CreateInstance();
        CGUIFactory::CreateInstance();
    }
    void TearDown() override {
        SetGUIRootObject(nullptr);
        CGUIFactory::DeleteInstance();
        CGUIFactory::DeleteUserFactory();
        CGUIEventHandler::DeleteInstance();
        CGfxWrap::DeleteInstance();
    }

    static constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
    CGUIRect Invalidated() const { return gfx->GetInvalidatedRect(); }

    testsupport::RecordingGfxWrap* gfx = nullptr;
    CGUIEventHandler* handler = nullptr;
    testsupport::ErrorCapture errors;
};
