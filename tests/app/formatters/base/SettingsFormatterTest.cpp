/*
 * Checks how the settings page formatter fills its data from the store's current page, and how the
 * settings commands register fillers or act on that page. The settings host creates a CountingPage
 * for types 2 and 3, which notes in the fixture's PageCalls what it was asked to do. Commands run
 * through Queue and Pump, and the host's record tells which fillers the store handed over for
 * queuing. Tests whose command needs a page call GetData first, because that puts one into the
 * store.
 */
#include "app/formatters/base/CSettingsPageFormatter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/formatters/base/SettingsCommands.h"
#include "app/formatters/base/SettingsUpdates.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/SettingsStoreHost.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

using testsupport::FakeFiller;

// Kept outside the pages, so the counts go on when the store replaces one page by another.
struct PageCalls {
    int pagesMade = 0;
    int updateRows = 0;
    std::vector<int> commands;
};

// A page without items (so BuildRows leaves no row) that counts what the formatter and the
// commands ask of it.
class CountingPage : public CSettingsPage {
public:
    CountingPage(int type, PageCalls& calls) : type_(type), calls_(calls) { ++calls_.pagesMade; }
    // The result shows up as the immediate flag of SettingsPageData: true for type 2, false for
    // type 3.
    bool UpdateRows(SettingsRowList&) override {
        ++calls_.updateRows;
        return type_ == 2;
    }
    bool HandleCommand(int code) override {
        // The code is noted before the throw, so a refused command is recorded too.
        calls_.commands.push_back(code);
        if (code == kThrowingCode) throw CGUITrace::GetInstance().LogError("ERROR: ", "CountingPage: refused.\n");
        return true;
    }
    static constexpr int kThrowingCode = -1;
    int GetPageType() const override { return type_; }

private:
    int type_;
    PageCalls& calls_;
};

class SettingsFormatterTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override {
        // The base comes first because it provides settingsHost. The creators reach calls through
        // this, so they are valid only as long as the fixture lives.
        FormatterKitTest::SetUp();
        for (int type : {2, 3}) {
            settingsHost->SetPageCreator(type, [this, type] {
                return CountedPtr<CSettingsPage>(new CountingPage(type, calls));
            });
        }
    }
    // A filler on list 1 that stays for updates, without the registry.
    FakeFiller* Listed(int32_t objectId) {
        FakeFiller* filler = MakeFiller(objectId);
        filler->SetAutoUpdate(true);
        EXPECT_TRUE(store->AddUpdateCommand(1, filler));
        return filler;
    }
    // How often the store handed the command to the host for queuing.
    int TimesQueued(CGUICommand* command) const {
        const auto queued = settingsHost->Queued();
        // The host's record is a history: entries remain after Pump has run the commands, so the
        // result grows with each hand-over and is no queue length.
        return static_cast<int>(std::count_if(queued.begin(), queued.end(),
                                              [command](const auto& entry) { return entry.first == command; }));
    }
    PageCalls calls;
};

TEST_F(SettingsFormatterTest, TheSameTypeKeepsItsPageAnotherReplacesIt) {
    CSettingsPageFormatter formatter(2);
    SettingsPageData data;
    data.rows.push_back(CountedPtr<CSettingsListEntry>());  // replaced by the page's (none)
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_TRUE(data.rows.empty());
    EXPECT_TRUE(data.immediate);
    EXPECT_FALSE(data.parentRefilled);
    CSettingsPage* first = store->GetSettingsPage().Get();

    ASSERT_TRUE(formatter.GetData(data));
    // The same pointer and a single page made show that the page was reused, while UpdateRows is
    // asked again at each GetData.
    EXPECT_EQ(store->GetSettingsPage().Get(), first);
    EXPECT_EQ(calls.pagesMade, 1);
    EXPECT_EQ(calls.updateRows, 2);

    CSettingsPageFormatter other(3);
    ASSERT_TRUE(other.GetData(data));
    EXPECT_EQ(calls.pagesMade, 2);
    EXPECT_EQ(store->GetSettingsPage()->GetPageType(), 3);
    // The data object still held true from the type 2 page, so GetData must overwrite the flag and
    // not merely set it.
    EXPECT_FALSE(data.immediate);
}

TEST_F(SettingsFormatterTest, APageRefreshIsReportedOnce) {
    CSettingsPageFormatter formatter(2);
    SettingsPageData data;
    // The request is used up by the first GetData that sees it, so the second call reports no
    // change.
    SettingsStore::RequestPageRefresh();
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_TRUE(data.pageChanged);
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_FALSE(data.pageChanged);
}

TEST_F(SettingsFormatterTest, TheChangedCommandRegistersOnceAndQueuesListOneEachTime) {
    FakeFiller* filler = MakeFiller(500);
    FakeFiller* other = Listed(501);
    // The first run registers the filler and queues list 1; the second finds it registered and
    // still queues the list. Each listed filler is thus handed over twice, while the registry
    // count stays at one.
    for (int run = 0; run < 2; ++run) {
        Queue(new CSettingsChangedUpdateCmd(filler));
        Pump();
    }
    EXPECT_EQ(Registry()->GetCount(), 1u);
    EXPECT_EQ(TimesQueued(filler), 2);
    EXPECT_EQ(TimesQueued(other), 2);
    EXPECT_EQ(filler->Runs(), 2);
    // Listed once: one removal empties list 1 of it.
    EXPECT_TRUE(store->RemoveUpdateCommand(filler));
    EXPECT_FALSE(store->RemoveUpdateCommand(filler));
}

TEST_F(SettingsFormatterTest, ThePageCommandRegistersOnListTwoWhichQueuesAtOnce) {
    FakeFiller* filler = MakeFiller(502);
    Queue(new CSettingsPageUpdateCmd(filler));
    Pump();
    EXPECT_EQ(TimesQueued(filler), 1);
    EXPECT_EQ(filler->Runs(), 1);
    // The two queue calls serve different lists: the count stays at 1 after this one and rises to
    // 2 only with the traffic call, which serves list 2.
    store->QueueUpdateCommands();  // list 1 does not hold it
    EXPECT_EQ(TimesQueued(filler), 1);
    store->QueueTrafficUpdateCommands();
    EXPECT_EQ(TimesQueued(filler), 2);
    // The sweep takes it off the store's list through the handle.
    Target(502).SetPresent(false);
    EXPECT_TRUE(Registry()->Sweep());
    // False means that the sweep had already removed the entry, so nothing is left to take off by
    // hand.
    EXPECT_FALSE(store->RemoveUpdateCommand(filler));
}

TEST_F(SettingsFormatterTest, TheValueCommandHandsItsValueToThePageThenQueuesListOne) {
    CSettingsPageFormatter formatter(2);
    SettingsPageData data;
    // Without this call the store would have no page to receive the command's value.
    ASSERT_TRUE(formatter.GetData(data));
    FakeFiller* filler = Listed(503);
    CGUICommand* command = new CSettingsPageValueCmd(3);
    Queue(command);
    Pump();
    // The value arrives at HandleCommand unchanged and once; queuing list 1 afterwards is what
    // makes the listed filler run.
    EXPECT_EQ(calls.commands, std::vector<int>{3});
    EXPECT_EQ(TimesQueued(filler), 1);
    EXPECT_EQ(filler->Runs(), 1);
    EXPECT_FALSE(IsHeld(command));
}

TEST_F(SettingsFormatterTest, APageThatThrowsIsLoggedAndTheCommandStillGoes) {
    CSettingsPageFormatter formatter(2);
    SettingsPageData data;
    ASSERT_TRUE(formatter.GetData(data));
    CGUICommand* command = new CSettingsPageValueCmd(CountingPage::kThrowingCode);
    Queue(command);
    Pump();
    // Two entries in this order: the page logs its own text while creating the exception, then the
    // command logs what it caught. The exception must not leave the command, which is released as
    // after a normal run.
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                   "CountingPage: refused.\n",
                                   "An Exception is caught in CSettingsPageValueCmd::Do: Something bad happened.\n"}));
    EXPECT_FALSE(IsHeld(command));
}

TEST_F(SettingsFormatterTest, RestoringMarksTheSettingsChangedAndAppliesThem) {
    CSettingsPageFormatter formatter(2);
    SettingsPageData data;
    ASSERT_TRUE(formatter.GetData(data));
    // Removes what the host recorded while the page was made, so calls found later come from the
    // restore command.
    settingsHost->Clear();
    CGUICommand* command = new CRestoreSettingsCmd();
    Queue(command);
    Pump();
    EXPECT_TRUE(SettingsStore::IsSettingsChanged());
    EXPECT_FALSE(settingsHost->Calls().empty());
    EXPECT_FALSE(IsHeld(command));
}

TEST_F(SettingsFormatterTest, WithoutStoreNothingHappensAndTheCommandsGo) {
    FakeFiller* filler = MakeFiller(504);
    // The fixture's reference is dropped before the singleton is destroyed, so that formatter and
    // commands find no store.
    store = nullptr;
    SettingsStore::DestroyInstance();
    CSettingsPageFormatter formatter(2);
    SettingsPageData data;
    EXPECT_FALSE(formatter.GetData(data));
    CGUICommand* value = new CSettingsPageValueCmd(1);
    CGUICommand* restore = new CRestoreSettingsCmd();
    // The casts give the list one element type. Only value and restore are kept in variables,
    // since IsHeld is asked for those two later.
    for (CGUICommand* command : {value, restore, static_cast<CGUICommand*>(new CSettingsChangedUpdateCmd(filler)),
                                 static_cast<CGUICommand*>(new CSettingsPageUpdateCmd(filler))}) {
        Queue(command);
    }
    Pump();
    EXPECT_FALSE(IsHeld(value));
    EXPECT_FALSE(IsHeld(restore));
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 1);
    EXPECT_TRUE(calls.commands.empty());
    EXPECT_EQ(filler->Runs(), 0);
}

}  // namespace
