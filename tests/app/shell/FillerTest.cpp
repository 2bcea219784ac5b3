#include "app/shell/CBaseFillerCmd.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/UpdateServiceHandle.h"
#include "tests/app/shell/ShellFixture.h"

namespace {

using Log = std::vector<std::string>;

class CountingFormatter : public CFormatter {
public:
    explicit CountingFormatter(int& deletions) : deletions_(deletions) {}
    ~CountingFormatter() override { ++deletions_; }
    bool GetData(FormatterRecord&) override { return true; }

private:
    int& deletions_;
};

// A service with one update list, as the controller keeps one per event.
class FakeService : public IUpdateCommandRegistry {
public:
    virtual ~FakeService() = default;
    void RegisterUpdateCommand(CGUICommand* command) { list.push_back(command); }
    bool UnregisterUpdateCommand(CGUICommand* command) override {
        auto found = std::find(list.begin(), list.end(), command);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }
    // Queues every listed command, as an event does.
    void Raise() {
        for (CGUICommand* command : list) CGUICommandHandler::GetInstance()->AddCommand(command);
    }
    std::vector<CGUICommand*> list;
};

// Logs "fill <id>" when its run found the target and "deleted <id>" when it goes.
class RecordingFiller : public CBaseFillerCmd {
public:
    RecordingFiller(Log& log, int32_t targetId, std::unique_ptr<CFormatter> formatter)
        : CBaseFillerCmd(targetId, std::move(formatter)), log_(log) {}
    ~RecordingFiller() override { log_.push_back("deleted " + std::to_string(GetTargetID())); }
    void Do() override {
        CBaseFillerCmd::Do();
        if (GetTarget()) log_.push_back("fill " + std::to_string(GetTargetID()));
    }

private:
    Log& log_;
};

class FillerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        service = CountedPtr<FakeService>(new FakeService());
        for (int32_t id : {42, 43}) objects.push_back(new CGUIObject(0, 0, Px(10), Px(10), root.get(), id));
    }
    void TearDown() override {
        ShellTest::TearDown();
        service = nullptr;
    }

    RecordingFiller* MakeFiller(int32_t targetId, bool withFormatter = true) {
        return new RecordingFiller(log, targetId,
                                   withFormatter ? std::make_unique<CountingFormatter>(formatterDeletions) : nullptr);
    }
    // What an update command does: registry, auto-update flag, the service's list.
    RecordingFiller* MakeAutoUpdated(int32_t targetId) {
        RecordingFiller* filler = MakeFiller(targetId);
        EXPECT_TRUE(Registry()->Register(filler, std::make_unique<CountedServiceHandle<FakeService>>(service)));
        filler->SetAutoUpdate(true);
        service->RegisterUpdateCommand(filler);
        return filler;
    }
    static CountedPtr<CFillerUpdateRegistry> Registry() { return CFillerUpdateRegistry::GetInstance(); }
    static void Process() { CGUICommandHandler::GetInstance()->Process(); }
    static void Queue(CGUICommand* command) { CGUICommandHandler::GetInstance()->AddCommand(command); }

    Log log;
    int formatterDeletions = 0;
    CountedPtr<FakeService> service;
    std::vector<CGUIObject*> objects;
};

TEST_F(FillerTest, AOneShotFillerFillsItsTargetAndGoesWithItsFormatter) {
    Queue(MakeFiller(42));
    Process();
    EXPECT_EQ(log, (Log{"fill 42", "deleted 42"}));
    EXPECT_EQ(formatterDeletions, 1);
}

TEST_F(FillerTest, AFillerWithoutFormatterTouchesNone) {
    Queue(MakeFiller(42, false));
    Queue(MakeFiller(99, false));
    Process();
    EXPECT_EQ(log, (Log{"fill 42", "deleted 42", "deleted 99"}));
    EXPECT_EQ(formatterDeletions, 0);
}

TEST_F(FillerTest, AnAutoUpdatedFillerLivesWhileItsTargetExists) {
    RecordingFiller* filler = MakeAutoUpdated(42);
    for (int run = 0; run < 5; ++run) {
        service->Raise();
        Process();
    }
    EXPECT_EQ(log, Log(5, "fill 42"));
    EXPECT_TRUE(Registry()->IsRegistered(filler));
    EXPECT_EQ(service->list.size(), 1u);

    delete objects[0];  // the target goes
    service->Raise();
    Process();
    EXPECT_EQ(log.back(), "deleted 42");
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_TRUE(service->list.empty());
    EXPECT_EQ(formatterDeletions, 1);
}

TEST_F(FillerTest, AMissingTargetEndsEvenAnAutoUpdatedFiller) {
    MakeAutoUpdated(77);
    service->Raise();
    Process();
    EXPECT_EQ(log, Log{"deleted 77"});
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_TRUE(service->list.empty());
    EXPECT_EQ(formatterDeletions, 1);
}

TEST_F(FillerTest, TheSweepRemovesOnlyFillersWithoutTarget) {
    RecordingFiller* kept = MakeAutoUpdated(42);
    MakeAutoUpdated(43);
    delete objects[1];
    EXPECT_TRUE(Registry()->Sweep());
    EXPECT_EQ(log, Log{"deleted 43"});
    EXPECT_EQ(service->list, std::vector<CGUICommand*>{kept});
    // The survivor goes on updating its object after the switch.
    service->Raise();
    Process();
    EXPECT_EQ(log.back(), "fill 42");
    EXPECT_TRUE(Registry()->IsRegistered(kept));
    EXPECT_FALSE(Registry()->Sweep());
}

TEST_F(FillerTest, StopFillerUpdatesRemovesExactlyTheFillersOfItsObject) {
    MakeAutoUpdated(42);
    MakeAutoUpdated(42);
    RecordingFiller* other = MakeAutoUpdated(43);
    Queue(new CStopFillerUpdatesCmd(42));
    Process();
    EXPECT_EQ(log, (Log{"deleted 42", "deleted 42"}));
    EXPECT_EQ(service->list, std::vector<CGUICommand*>{other});
    EXPECT_EQ(Registry()->GetCount(), 1u);
    // The stop command went as well; one for an object without fillers changes nothing.
    EXPECT_EQ(CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Idle), 1);
    Queue(new CStopFillerUpdatesCmd(500));
    Process();
    EXPECT_EQ(Registry()->GetCount(), 1u);
    EXPECT_EQ(CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Idle), 1);
}

TEST_F(FillerTest, RegisteringTwiceOrWithoutHandleFails) {
    RecordingFiller* filler = MakeAutoUpdated(42);
    EXPECT_FALSE(Registry()->Register(filler, std::make_unique<CountedServiceHandle<FakeService>>(service)));
    EXPECT_FALSE(Registry()->Register(filler, nullptr));
    EXPECT_FALSE(Registry()->Register(nullptr, std::make_unique<CountedServiceHandle<FakeService>>(service)));
    // The handles given keep no reference to the service.
    EXPECT_EQ(service.UseCount(), 2);
    EXPECT_FALSE(Registry()->Unregister(nullptr));
    EXPECT_TRUE(Registry()->Unregister(filler));
    EXPECT_FALSE(Registry()->Unregister(filler));
    EXPECT_TRUE(service->list.empty());
}

TEST_F(FillerTest, AFillerDeletedElsewhereLeavesRegistryAndService) {
    CGUICommand* filler = MakeAutoUpdated(42);
    CGUICommandHandler::GetInstance()->RemoveCommand(filler);
    EXPECT_EQ(log, Log{"deleted 42"});
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_TRUE(service->list.empty());
    EXPECT_FALSE(Registry()->Sweep());
}

TEST_F(FillerTest, ShutDownRemovesEveryFillerAndNoRegistryComesBack) {
    MakeAutoUpdated(42);
    MakeAutoUpdated(43);
    EXPECT_EQ(service.UseCount(), 3);
    CFillerUpdateRegistry::Shutdown();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(service->list.empty());
    EXPECT_EQ(service.UseCount(), 1);
    EXPECT_FALSE(CFillerUpdateRegistry::GetInstance());
    // A filler that finishes now finds no registry.
    Queue(MakeFiller(42));
    Process();
    EXPECT_EQ(log.back(), "deleted 42");
}

TEST_F(FillerTest, AHandleOnAnEmptyReferenceHasNoService) {
    RecordingFiller* filler = MakeFiller(42);
    EXPECT_TRUE(Registry()->Register(filler, std::make_unique<CountedServiceHandle<FakeService>>(nullptr)));
    filler->SetAutoUpdate(true);
    EXPECT_TRUE(Registry()->UnregisterAll());
    EXPECT_EQ(log, Log{"deleted 42"});
}

}  // namespace
