#pragma once
// A 480 x 272 root with logging objects, and dispatch through the event handler.
#include <memory>

#include "gui/framework/CGUI.h"
#include "tests/gui/framework/GuiObjectFixture.h"
#include "tests/support/gui/framework/InputKit.h"

class InputTest : public GuiObjectTest {
protected:
    void SetUp() override {
        GuiObjectTest::SetUp();
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
    }
    void TearDown() override {
        root.reset();
        GuiObjectTest::TearDown();
    }
    void Send(std::unique_ptr<CGUIEvent> event) { handler->HandleEvent(event.get()); }
    testsupport::LoggingObject* Add(const char* name, int32_t x, int32_t y, int32_t w, int32_t h, int32_t id,
                                    CGUICompositeObject* parent = nullptr) {
        return new testsupport::LoggingObject(log, name, x, y, w, h, parent ? parent : root.get(), id);
    }
    testsupport::LoggingComposite* AddComposite(const char* name, int32_t x, int32_t y, int32_t w, int32_t h,
                                                int32_t id, CGUICompositeObject* parent = nullptr) {
        auto* c = new testsupport::LoggingComposite(log, name, x, y, w, h, parent ? parent : root.get(), id);
        c->SetDisabled(false);
        return c;
    }

    std::unique_ptr<CGUI> root;
    testsupport::ReactionLog log;
};
