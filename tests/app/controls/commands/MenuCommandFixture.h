#pragma once
// What the menu and popup command tests share: the animated-control fixture with the
// animations completing in their first step (global integer property 2 at 0) unless a test
// switches them on, a main-loop pass (commands, then timers), commands read from streams
// the command writer wrote, and a dialog composite that counts the object lookups passing
// through it.
#include <memory>
#include <string>

#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"
#include "tests/app/controls/animated/AnimatedFixture.h"
#include "tests/support/gui/framework/GuiTree.h"
#include "tests/support/writers/AnimationCommandWriter.h"

// Every lookup of an object inside it passes here once.
class CountingComposite : public CGUICompositeObject {
public:
    CountingComposite(CGUICompositeObject* parent, int32_t id)
        : CGUICompositeObject(0, 0, 480 << 16, 272 << 16, parent, id) {}
    CGUIObject* GetObjectByID(const int32_t& id) override {
        ++lookups;
        return CGUICompositeObject::GetObjectByID(id);
    }
    int lookups = 0;
};

class MenuCommandTest : public AnimatedControlsTest {
protected:
    static constexpr int32_t kDialogId = 100;

    void SetUp() override {
        AnimatedControlsTest::SetUp();
        AnimationsOff();
        dialog = new CountingComposite(root.get(), kDialogId);
        dialog->SetDisabled(false);
    }

    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    static void AnimationsOn() { CGUIProperties::GetInstance()->SetGlobalIntegerProperty(2, 1); }
    // One pass of the main loop: the clock moves on, the queued commands run, then the timers.
    void Loop(uint64_t ms = 10) {
        clock.Advance(ms);
        Handler().Process();
        CGUITimer::GetInstance()->Process();
    }
    // Queues the command and runs passes until the handler has retired it (at most the bound);
    // the number of passes it took, or -1.
    int RunToEnd(CGUICommand* command, int bound = 500) {
        if (Handler().FindQueue(command) != CGUICommandHandler::Queue::Working) {
            static_cast<void>(Handler().AddCommand(command));
        }
        for (int pass = 1; pass <= bound; ++pass) {
            Loop();
            const CGUICommandHandler::Queue queue = Handler().FindQueue(command);
            if (queue != CGUICommandHandler::Queue::Working && queue != CGUICommandHandler::Queue::Waiting) return pass;
        }
        return -1;
    }
    // Objects of the tree description inside the dialog.
    void Add(const std::string& description) {
        static_cast<void>(testsupport::BuildGuiTree(description, dialog).release());
    }
    CGUIObject* Object(int32_t id) { return root->GetObjectByID(id); }
    // Index in the parent's drawing order.
    int32_t DrawIndex(int32_t id) {
        CGUIObject* object = Object(id);
        return object && object->GetParent() ? object->GetParent()->GetDrawingOrderIndex(object) : -1;
    }
    bool Focused(int32_t id) { return Events().GetFocussedObject() == Object(id) && Object(id) != nullptr; }

    // The command element read through the factories.
    static CGUICommand* Stream(const testsupport::GuiCommandElementDesc& element) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiCommandElement(out, element);
        EXPECT_EQ(out.Error(), "");
        return ReadWith(out.Bytes(), [] { return CGUIFactory::LoadCommandFromStream(); });
    }
    // The command's own stream read by the command itself.
    template <class Desc>
    static void ReadInto(CGUICommand& command, const Desc& desc) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteCommandStream(out, desc);
        ReadWith(out.Bytes(), [&command] {
            command.ReadFromStream();
            return &command;
        });
    }
    template <class Read>
    static CGUICommand* ReadWith(const std::vector<uint8_t>& bytes, Read read) {
        BytesStream stream(bytes);
        UseReader(testsupport::GuiStreamFormat::Binary).SetStream(&stream.file);
        CGUICommand* command = nullptr;
        try {
            command = read();
        } catch (...) {
            CGUIStreamReader::GetInstance()->ReleaseStream();
            throw;
        }
        CGUIStreamReader::GetInstance()->ReleaseStream();
        return command;
    }
    // The version message of the class, as logged.
    static std::string VersionError(const std::string& className) {
        return className + "::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n";
    }

    CountingComposite* dialog = nullptr;
};
