#pragma once
// What the switch command tests share: the popup command fixture (this library's slots
// filled, the device factories) with a dialog table in which dialog 101 has the
// file of 99 and 713 that of 21, dialog files for 7 and 8 written by the kit, dialog
// 8 shown under the root (object 1), recording rows in both switch tables, fillers
// registered for objects of the dialogs, and a fresh dialog state stack.
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/navigation/SwitchToTable.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpdateServiceHandle.h"
#include "app/shell/states/CDialogStateStack.h"
#include "tests/app/dialogs/navigation/PopupCommandFixture.h"
#include "tests/support/writers/SwitchCommandWriter.h"

// A filler of one object that does nothing but tell when it goes.
class SwitchTestFiller : public CBaseFillerCmd {
public:
    SwitchTestFiller(int32_t targetId, bool& deleted) : CBaseFillerCmd(targetId, nullptr), deleted_(deleted) {}
    ~SwitchTestFiller() override { deleted_ = true; }
    void Do() override {}

private:
    bool& deleted_;
};

class SwitchTestService : public IUpdateCommandRegistry {
public:
    virtual ~SwitchTestService() = default;
    bool UnregisterUpdateCommand(CGUICommand*) override { return true; }
};

class SwitchTestHandle : public UpdateServiceHandle {
public:
    explicit SwitchTestHandle(IUpdateCommandRegistry* service) : UpdateServiceHandle(service) {}
    std::unique_ptr<UpdateServiceHandle> Clone() const override {
        return std::make_unique<SwitchTestHandle>(GetService());
    }
};

class SwitchCommandTest : public PopupCommandTest {
protected:
    static constexpr int32_t kRootId = 1;
    static int32_t Handle(int32_t dialogId) { return 1000 + dialogId; }

    void SetUp() override {
        PopupCommandTest::SetUp();
        ResetSwitchState();
        // Entry i is dialog i with file "d<i>.dlg" and root object 1000 + i; the table has a
        // fixed length, so 713 takes an unused entry.
        std::vector<testsupport::DialogInfoDesc> entries = StandardDialogEntries();
        entries[101] = {101, "d99.dlg", Handle(99)};
        entries[150] = {713, "d21.dlg", Handle(21)};
        LoadStartupFiles("dlg\\", entries);
        // Each dialog file: its root with a focussable object (x01) in a composite (x02); only
        // the object takes the focus.
        for (int32_t id : {7, 8, 12}) {
            testsupport::GuiObjectDesc inner = testsupport::GuiComposite(
                0, 0, 100, 100, id * 100 + 2, {testsupport::GuiPlain(0, 0, 10, 10, id * 100 + 1)});
            inner.focussable = false;
            testsupport::GuiObjectDesc dialogRoot = testsupport::GuiComposite(0, 0, 480, 272, Handle(id), {inner});
            dialogRoot.focussable = false;
            testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
            testsupport::WriteGuiDialogFile(out, dialogRoot);
            WriteDisk("dlg\\d" + std::to_string(id) + ".dlg", out.Bytes());
        }
        ShowDialog(8);
        SetStackCheck(0);
        errors.Clear();
    }
    void TearDown() override {
        CFillerUpdateRegistry::ResetForTesting();
        PopupCommandTest::TearDown();
        ResetSwitchState();
    }
    static void ResetSwitchState() {
        NavSwitchTargets().Clear();
        ZorvatSwitchTargets().Clear();
        CDialogStateStack::ReleaseInstance();
    }

    // Loads the dialog's file and appends it to the root.
    void ShowDialog(int32_t dialogId) {
        CGUIObject* dialog =
            CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString(("dlg\\d" + std::to_string(dialogId) + ".dlg").c_str()));
        ASSERT_NE(dialog, nullptr);
        dialog->SetParent(root.get());
    }
    static void SetStackCheck(int32_t value) { CGUIProperties::GetInstance()->SetGlobalIntegerProperty(3, value); }
    static CountedPtr<CDialogStateStack> Stack() { return CDialogStateStack::GetInstance(); }

    // A row whose creator records (old dialog, trigger) and makes a probe command of that name.
    void RecordRow(SwitchToTable& table, int32_t target, const std::string& name) {
        table.Register(target, [this, name](int32_t oldDialogId, int32_t triggerId) -> CGUICommand* {
            created.push_back(name + "(" + std::to_string(oldDialogId) + ", " + std::to_string(triggerId) + ")");
            return probe.Make(name);
        });
    }
    // A filler of the object, registered and queued as an update command leaves it.
    SwitchTestFiller* RegisterFiller(int32_t targetId, bool& deleted) {
        auto* filler = new SwitchTestFiller(targetId, deleted);
        static_cast<void>(CFillerUpdateRegistry::GetInstance()->Register(filler, std::make_unique<SwitchTestHandle>(&service)));
        static_cast<void>(Handler().AddCommand(filler));
        return filler;
    }
    bool IsLastChildOfRoot(int32_t id) {
        CGUIObject* object = Object(id);
        return object && object->GetParent() == root.get() &&
               root->GetChildIndex(object) == root->GetNumberOfChildren() - 1;
    }

    // The command's own stream, written by the switch command writer, read by the command.
    template <class Desc>
    static void ReadSwitch(CGUICommand& command, const Desc& desc) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteCommandStream(out, desc);
        ReadWith(out.Bytes(), [&command] {
            command.ReadFromStream();
            return &command;
        });
    }

    std::vector<std::string> created;
    SwitchTestService service;
};
