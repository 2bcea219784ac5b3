#include "app/shell/CFillerUpdateCmd.h"

#include <gtest/gtest.h>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpdateServiceHandle.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

class UpdateCmdService : public IUpdateCommandRegistry {
public:
    virtual ~UpdateCmdService() = default;
    bool UnregisterUpdateCommand(CGUICommand*) override { return true; }
};

// Counts the handles that go, clones included.
class CountingHandle : public UpdateServiceHandle {
public:
    CountingHandle(IUpdateCommandRegistry* service, int& deletions)
        : UpdateServiceHandle(service), deletions_(deletions) {}
    ~CountingHandle() override { ++deletions_; }
    std::unique_ptr<UpdateServiceHandle> Clone() const override {
        return std::make_unique<CountingHandle>(GetService(), deletions_);
    }

private:
    int& deletions_;
};

class PassiveFiller : public CBaseFillerCmd {
public:
    PassiveFiller() : CBaseFillerCmd(1, nullptr) {}
    void Do() override {}
};

// Records what its subclass part saw after the base Do.
class ProbeUpdateCmd : public CFillerUpdateCmd {
public:
    ProbeUpdateCmd(CBaseFillerCmd* filler, std::unique_ptr<UpdateServiceHandle> handle, bool& registeredSeen,
                   bool& ran)
        : CFillerUpdateCmd(filler), registeredSeen_(registeredSeen), ran_(ran) {
        SetServiceHandle(std::move(handle));
    }
    void Do() override {
        CFillerUpdateCmd::Do();
        ran_ = true;
        registeredSeen_ = IsRegistered();
    }

private:
    bool& registeredSeen_;
    bool& ran_;
};

class FillerUpdateCmdTest : public ::testing::Test {
protected:
    void SetUp() override {
        CFillerUpdateRegistry::ResetForTesting();
        CGUICommandHandler::CreateInstance();
        filler = new PassiveFiller();  // the handler owns it
    }
    void TearDown() override {
        CFillerUpdateRegistry::ResetForTesting();
        CGUICommandHandler::DeleteInstance();
    }
    // Runs one update command through the handler; true when it is gone afterwards.
    bool RunAndGone(bool withHandle, bool& registeredSeen) {
        bool ran = false;
        auto handle = withHandle ? std::make_unique<CountingHandle>(&service, deletions) : nullptr;
        auto* command = new ProbeUpdateCmd(filler, std::move(handle), registeredSeen, ran);
        CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
        handler->AddCommand(command);
        handler->Process();
        EXPECT_TRUE(ran);
        return handler->GetQueueLength(CGUICommandHandler::Queue::Idle) == 1 &&
               handler->GetQueueLength(CGUICommandHandler::Queue::Completed) == 0;
    }

    UpdateCmdService service;
    int deletions = 0;
    PassiveFiller* filler = nullptr;
};

TEST_F(FillerUpdateCmdTest, FirstRunRegistersAndMarksTheFiller) {
    bool registered = false;
    EXPECT_TRUE(RunAndGone(true, registered));
    EXPECT_TRUE(registered);
    EXPECT_TRUE(filler->IsAutoUpdate());
    EXPECT_TRUE(CFillerUpdateRegistry::GetInstance()->IsRegistered(filler));
    // The command's own handle and the clone handed to the registry call are gone; the
    // registry keeps its own.
    EXPECT_EQ(deletions, 1);
}

TEST_F(FillerUpdateCmdTest, AFillerRegisteredAlreadyIsNotRegisteredAgain) {
    bool registered = false;
    ASSERT_TRUE(RunAndGone(true, registered));
    EXPECT_TRUE(RunAndGone(true, registered));
    EXPECT_FALSE(registered);
    EXPECT_EQ(CFillerUpdateRegistry::GetInstance()->GetCount(), 1u);
}

TEST_F(FillerUpdateCmdTest, WithoutHandleTheCommandOnlyRemovesItself) {
    bool registered = true;
    EXPECT_TRUE(RunAndGone(false, registered));
    EXPECT_FALSE(registered);
    EXPECT_FALSE(filler->IsAutoUpdate());
    EXPECT_EQ(CFillerUpdateRegistry::GetInstance()->GetCount(), 0u);
}

TEST_F(FillerUpdateCmdTest, TheDestructorDeletesTheHandle) {
    bool registered = false;
    bool ran = false;
    CGUICommand* command = new ProbeUpdateCmd(filler, std::make_unique<CountingHandle>(&service, deletions),
                                              registered, ran);
    CGUICommandHandler::GetInstance()->RemoveCommand(command);
    EXPECT_FALSE(ran);
    EXPECT_EQ(deletions, 1);
}

}  // namespace
