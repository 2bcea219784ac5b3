/*
 * Runs the map page and the routing page through the cycle of the settings dialog: build the rows,
 * update them, put a choice into a row, apply the rows to the page and save. The map tests replace
 * the commit command by a probe, which shows what Save queues without carrying it out. The routing
 * tests hand the page a callback that counts recalculations, and they watch how one row changes
 * the others. Both fixtures load their documents after the base SetUp and before a page is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/settings/CMapSettingsPage.h"
#include "app/dialogs/settings/CRoutingSettingsPage.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "gui/framework/CGUICommandHandler.h"
#include "platform/process/ProgramPath.h"
#include "tests/app/dialogs/settings/SettingsPagesFixture.h"
#include "tests/app/shell/map/FakeMapCore.h"

namespace settingstest {
namespace {

constexpr int kPagesUser = SettingsStore::kUserSettings;

// --- Map choice.

class CommitProbe final : public CGUICommand {
public:
    CommitProbe(int mode, CountedPtr<CSettingsPage> page) : CGUICommand(0), mode(mode), page(std::move(page)) {}
    // Does nothing, so the stored map changes only when a test calls CommitItems itself. The
    // counted pointer keeps the page alive as long as the probe.
    void Do() override {}
    int mode;
    CountedPtr<CSettingsPage> page;
};

class MapSettingsPageTest : public SettingsPagesTest {
protected:
    void SetUp() override {
        SettingsPagesTest::SetUp();
        CGUICommandHandler::CreateInstance();
        // The names file written by WriteMapNames lies in the folder of this program path.
        platform::SetProgramDevicePath(L"\\Qelmo\\qelmo.exe");
        // The order sets the option indexes: Europe is 0 and Alps, the current map of the
        // document, is 1.
        core->mapNames = {L"\\Maps\\Europe.map", L"\\Maps\\Alps.map"};
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(core);
        // The page moves into the probe. The same pointer is kept in commits and returned, so a
        // test can compare it with what the command handler has queued.
        upper::commitSettingsPageCmd.Fill([this](int32_t mode, CountedPtr<CSettingsPage> page) -> CGUICommand* {
            auto* probe = new CommitProbe(mode, std::move(page));
            commits.push_back(probe);
            return probe;
        });
        LoadDocuments({.user = "<Map><CurrentMap>\\Maps\\Alps.map</CurrentMap></Map>\n"});
    }
    void TearDown() override {
        // The function captures this fixture, so it has to go before the fixture does.
        upper::commitSettingsPageCmd.Clear();
        // The list holds plain pointers and owns nothing; it is emptied before the command handler
        // is deleted, so that no pointer is left to a command that may be gone.
        commits.clear();
        CGUICommandHandler::DeleteInstance();
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(nullptr);
        platform::SetProgramDevicePath(L"");
        SettingsPagesTest::TearDown();
    }
    void WriteMapNames(const std::string& body) { root.WriteFile(L"\\Qelmo\\MapNames.xml", SettingsDocumentXml(body)); }

    std::shared_ptr<maptest::FakeMapCore> core = std::make_shared<maptest::FakeMapCore>();
    std::vector<CommitProbe*> commits;
};

TEST_F(MapSettingsPageTest, DisplayNamesComeFromTheFileElseFromThePath) {
    struct Case {
        const wchar_t* path;
        const wchar_t* withoutFile;
        const wchar_t* withFile;
    };
    // The default name is the part after the last backslash up to the last dot, so
    // "Europe.old.map" gives "Europe.old". The lookup in the file uses the name with its
    // extension: "Europe.map" finds a node, while "Europe.old.map" finds none and keeps the
    // default.
    const Case cases[] = {
        {L"\\Maps\\Europe.map", L"Europe", L"Europa West"},
        {L"\\Maps\\Europe", L"Europe", L"Europe"},
        {L"\\Maps\\Europe.old.map", L"Europe.old", L"Europe.old"},
        {L"\\Europe.map", L"", L"Europa West"},  // no "\" after the first character
        {L"Europe.map", L"", L"Europa West"},
        // A name that would address another node keeps its default.
        {L"\\Maps\\a/Europe.map", L"a/Europe", L"a/Europe"},
        {L"\\Maps\\Europe.map[1]", L"Europe", L"Europe"},
    };
    for (const Case& c : cases) EXPECT_EQ(CMapSettingsPage::GetMapDisplayName(c.path), c.withoutFile) << c.path;
    // Two nodes are traps. The empty Europe node must not replace the default of the path without
    // an extension, and the nested node would be reached if "a/Europe.map" were used as a path.
    WriteMapNames("<Map><Europe.map>Europa West</Europe.map><Europe></Europe><a><Europe.map>Wrong</Europe.map></a></Map>\n");
    for (const Case& c : cases) EXPECT_EQ(CMapSettingsPage::GetMapDisplayName(c.path), c.withFile) << c.path;

    // A file that does not parse leaves the default.
    root.WriteFile(L"\\Qelmo\\MapNames.xml", std::string("<Settings><Map><Europe.map>Europa"));
    EXPECT_EQ(CMapSettingsPage::GetMapDisplayName(L"\\Maps\\Europe.map"), L"Europe");
}

TEST_F(MapSettingsPageTest, ShowsTheMapsAndQueuesOneCommitOnSave) {
    WriteMapNames("<Map><Europe.map>Europa West</Europe.map></Map>\n");
    auto host = std::make_shared<SettingsStoreHost>();
    SettingsStore::SetHost(host);
    ASSERT_TRUE(store->SelectSettingsPage(CMapSettingsPage::kPageType));
    const CountedPtr<CSettingsPage> page = store->GetSettingsPage();
    ASSERT_TRUE(page);
    ASSERT_NE(dynamic_cast<CMapSettingsPage*>(page.Get()), nullptr);

    ASSERT_TRUE(page->BuildRows(rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(GUIStringToWString(Row(652).GetLabel()), Text(196));
    EXPECT_EQ(SingleIndex(652), 1);  // the current map
    // The texts follow the order of the core's maps. Europe takes its name from the file; Alps has
    // no node there and is named after its path.
    const auto& texts = static_cast<const CTextListRepresentation&>(*Row(652).GetRepresentation()).Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(GUIStringToWString(texts[0]), L"Europa West");
    EXPECT_EQ(GUIStringToWString(texts[1]), L"Alps");

    EXPECT_TRUE(page->UpdateRows(rows));
    EXPECT_EQ(SingleIndex(652), 1);
    EXPECT_EQ(Row(652).IsDisabled(), 0);

    // The choice lives only in the row until ApplyRows hands it to the page.
    SetSingleIndex(652, 0);
    EXPECT_TRUE(page->ApplyRows(rows));
    EXPECT_TRUE(page->Save());
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0]->mode, 0);
    EXPECT_EQ(commits[0]->page.Get(), page.Get());
    // The command is still waiting, so Save has queued the commit and not run it.
    EXPECT_EQ(CGUICommandHandler::GetInstance()->GetCommands(CGUICommandHandler::Queue::Waiting),
              std::vector<CGUICommand*>{commits[0]});
    std::wstring current;
    ASSERT_TRUE(store->GetString(kPagesUser, CMapSettingsPage::kCurrentMapKey, current));
    EXPECT_EQ(current, L"\\Maps\\Alps.map");  // the commit command writes it

    // This does the writing that the probe left out: the option chosen above, index 0, becomes the
    // current map.
    EXPECT_TRUE(page->CommitItems());
    ASSERT_TRUE(store->GetString(kPagesUser, CMapSettingsPage::kCurrentMapKey, current));
    EXPECT_EQ(current, L"\\Maps\\Europe.map");
}

TEST_F(MapSettingsPageTest, NoMapsGiveAnItemWithoutOptions) {
    // The names are cleared before the page is made, so the item finds no map to offer.
    core->mapNames.clear();
    CMapSettingsPage page;
    ASSERT_EQ(page.GetItemCount(), 1u);
    EXPECT_EQ(page.GetItem(0)->GetOptionCount(), 0);
    EXPECT_FALSE(page.GetItem(0)->GetValueHandler().Save());
    // An item that has nothing to save does not make the commit of the page fail.
    EXPECT_TRUE(page.CommitItems());
}

// --- Routing options.

// Routing options 0-6: 0 allows everything (route types 0, 1; default 0), 1 forbids
// highways (route types 2, 3; default 3), 5 has no default route type, 6 none of the flags.
const char kApplication[] =
    "<Routing>"
    "<RoutingOption ID=\"0\"><Name>Car</Name><AllowedRouteType>0</AllowedRouteType><AllowedRouteType>1</AllowedRouteType>"
    "<DefaultRouteType>0</DefaultRouteType><IsHighwayAllowed>1</IsHighwayAllowed><IsTollRoadAllowed>1</IsTollRoadAllowed>"
    "<IsFerryAllowed>1</IsFerryAllowed></RoutingOption>"
    "<RoutingOption ID=\"1\"><Name>Bike</Name><AllowedRouteType>2</AllowedRouteType><AllowedRouteType>3</AllowedRouteType>"
    "<DefaultRouteType>3</DefaultRouteType><IsHighwayAllowed>0</IsHighwayAllowed><IsTollRoadAllowed>1</IsTollRoadAllowed>"
    "<IsFerryAllowed>1</IsFerryAllowed></RoutingOption>"
    "<RoutingOption ID=\"2\"><Name>c</Name><AllowedRouteType>0</AllowedRouteType><DefaultRouteType>0</DefaultRouteType>"
    "<IsHighwayAllowed>1</IsHighwayAllowed><IsTollRoadAllowed>1</IsTollRoadAllowed><IsFerryAllowed>1</IsFerryAllowed></RoutingOption>"
    "<RoutingOption ID=\"3\"><Name>d</Name></RoutingOption>"
    "<RoutingOption ID=\"4\"><Name>e</Name></RoutingOption>"
    "<RoutingOption ID=\"5\"><Name>f</Name><IsHighwayAllowed>1</IsHighwayAllowed></RoutingOption>"
    "<RoutingOption ID=\"6\"><Name>Walk</Name></RoutingOption>"
    "<RouteType ID=\"0\"><Name>a</Name></RouteType><RouteType ID=\"1\"><Name>b</Name></RouteType>"
    "<RouteType ID=\"2\"><Name>c</Name></RouteType><RouteType ID=\"3\"><Name>d</Name></RouteType>"
    "<RouteType ID=\"4\"><Name>e</Name></RouteType>"
    "<Highway><Priority ID=\"0\"><Name>a</Name></Priority><Priority ID=\"1\"><Name>b</Name></Priority>"
    "<Priority ID=\"2\"><Name>c</Name></Priority></Highway>"
    "<Tollroad><Priority ID=\"0\"><Name>a</Name></Priority><Priority ID=\"1\"><Name>b</Name></Priority>"
    "<Priority ID=\"2\"><Name>c</Name></Priority></Tollroad>"
    "<Ferry><Priority ID=\"0\"><Name>a</Name></Priority><Priority ID=\"1\"><Name>b</Name></Priority>"
    "<Priority ID=\"2\"><Name>c</Name></Priority></Ferry>"
    "</Routing>\n";

// Values that the first update turns into the indexes {0, 1, 0, 1, 1, 0, 1}. For the two switches
// index 0 is on and 1 is off, so the stored 1 of ConsiderTMC gives 0 and the stored 0 of
// AutoContinueToNextTarget gives 1.
const char kUserRouting[] =
    "<Routing><RoutingOption>0</RoutingOption><RouteType>1</RouteType><ConsiderTMC>1</ConsiderTMC>"
    "<Highway>1</Highway><Tollroad>1</Tollroad><Ferry>0</Ferry></Routing>"
    "<Navigation><AutoContinueToNextTarget>0</AutoContinueToNextTarget></Navigation>\n";

using Page = CRoutingSettingsPage;

class RoutingSettingsPageTest : public SettingsPagesTest {
protected:
    void SetUp() override {
        SettingsPagesTest::SetUp();
        LoadDocuments({.application = kApplication, .user = kUserRouting});
        page = std::make_unique<Page>([this] { ++recalculations; });
        ASSERT_TRUE(page->BuildRows(rows));
        // Kept for a test to check, because later calls of UpdateRows can give another result.
        first = page->UpdateRows(rows);
    }
    // What the settings dialog does when the user picks an option of a row.
    bool Choose(int entryId, int index) {
        // The order matters: the choice has to reach the page through ApplyRows before the rows
        // are rebuilt from it, and UpdateRows then adjusts the rows that depend on it. The tests
        // expect false when a new routing option has moved the route type to its default, and true
        // when it has not.
        SetSingleIndex(entryId, index);
        page->ApplyRows(rows);
        EXPECT_TRUE(page->BuildRows(rows));
        return page->UpdateRows(rows);
    }
    // -1 stands for a missing key, so it cannot serve as an expected value.
    int Stored(const wchar_t* key) {
        int32_t value = -1;
        return store->GetInt(kPagesUser, key, value) ? value : -1;
    }

    std::unique_ptr<Page> page;
    int recalculations = 0;
    bool first = false;
};

TEST_F(RoutingSettingsPageTest, BuildsTheRowsFromTheOptionTables) {
    EXPECT_TRUE(first);
    ASSERT_EQ(rows.size(), 7u);
    // Entry ids and label ids run in parallel: position 0 pairs entry 657 with text 337.
    const int entries[] = {657, 658, 659, 660, 661, 662, 663};
    const int labels[] = {337, 319, 375, 320, 322, 321, 587};
    for (size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row]->GetEntryId(), entries[row]);
        EXPECT_EQ(GUIStringToWString(rows[row]->GetLabel()), Text(labels[row]));
    }
    const auto texts = [&](int entryId) {
        std::vector<std::wstring> out;
        // The cast is unchecked, so this may be used only for rows that are shown as a list of
        // texts.
        for (const CGUIString& text : static_cast<const CTextListRepresentation&>(*Row(entryId).GetRepresentation()).Texts()) {
            out.push_back(GUIStringToWString(text));
        }
        return out;
    };
    EXPECT_EQ(texts(657), (std::vector<std::wstring>{Text(330), Text(331), Text(332), Text(333), Text(334), Text(335), Text(336)}));
    // Route type 4 gets no option.
    EXPECT_EQ(texts(658), (std::vector<std::wstring>{Text(327), Text(329), Text(328), Text(326)}));
    EXPECT_EQ(texts(659), (std::vector<std::wstring>{Text(126), Text(127)}));
    EXPECT_EQ(texts(661), (std::vector<std::wstring>{Text(323), Text(324), Text(325)}));
    EXPECT_EQ(texts(663), (std::vector<std::wstring>{Text(223), Text(224)}));
    // One index for each entry id above, as it follows from the values in kUserRouting.
    const int indexes[] = {0, 1, 0, 1, 1, 0, 1};
    for (size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(SingleIndex(entries[row]), indexes[row]) << entries[row];
    EXPECT_EQ(page->GetCurrentRoutingOption(), 0);
}

TEST_F(RoutingSettingsPageTest, TheRoutingOptionDrivesTheDependentRows) {
    // Forbidding highways: disabled with value 2; the route type falls to the default once.
    EXPECT_FALSE(Choose(657, 1));
    EXPECT_EQ(Row(660).IsDisabled(), 1);
    // The stored priority was 1. Forbidding overrides it with 2, and the row is locked so that the
    // user cannot change it.
    EXPECT_EQ(SingleIndex(660), 2);
    EXPECT_EQ(Row(661).IsDisabled(), 0);
    EXPECT_EQ(SingleIndex(661), 0);  // allowed after a change: value 0
    // The stored route type 1 is not among the types 2 and 3 of routing option 1, so its default 3
    // takes over.
    EXPECT_EQ(SingleIndex(658), 3);
    EXPECT_EQ(Row(658).IsDisabled(), 0);
    // UpdateRows has used up the mark of the change. If it stayed set, the next rebuild would
    // reset the rows again and lose what the user picks below.
    EXPECT_FALSE(page->IsRoutingOptionChanged());

    // Rebuilding without a change keeps what the user chose in allowed rows.
    EXPECT_TRUE(Choose(661, 1));
    EXPECT_EQ(SingleIndex(661), 1);
    EXPECT_EQ(SingleIndex(660), 2);
    EXPECT_TRUE(Choose(658, 2));
    // Type 2 is allowed by routing option 1 but is not its default, so its survival shows that the
    // default is applied only at the change.
    EXPECT_EQ(SingleIndex(658), 2);

    // Allowing them again: enabled with value 0.
    EXPECT_FALSE(Choose(657, 0));
    EXPECT_EQ(Row(660).IsDisabled(), 0);
    EXPECT_EQ(SingleIndex(660), 0);
    // Routing option 0 has the default route type 0, which replaces the chosen 2.
    EXPECT_EQ(SingleIndex(658), 0);
    // The change has been dealt with, so a second update finds nothing to adjust and reports true.
    EXPECT_TRUE(page->UpdateRows(rows));

    // The routing option of text 336 has no route type choice and no flags.
    Choose(657, 6);
    EXPECT_EQ(Row(658).IsDisabled(), 1);
    EXPECT_EQ(Row(660).IsDisabled(), 1);
    EXPECT_EQ(Row(662).IsDisabled(), 1);
    // A missing flag counts as forbidden: option 6 carries no ferry flag, so the value goes from 0
    // to 2.
    EXPECT_EQ(SingleIndex(662), 2);
}

TEST_F(RoutingSettingsPageTest, MissingProfileEntriesAndWrongRowsDoNotBreakIt) {
    // No default route type: the route type stays; the rest follows the flags.
    EXPECT_TRUE(Choose(657, 5));
    EXPECT_EQ(SingleIndex(658), 1);
    // Option 5 carries only the highway flag. That row stays open, while the toll road row, whose
    // flag is missing, is locked.
    EXPECT_EQ(Row(660).IsDisabled(), 0);
    EXPECT_EQ(Row(661).IsDisabled(), 1);
    // The mark of the change is used up even when there is no default to apply.
    EXPECT_FALSE(page->IsRoutingOptionChanged());

    // The routing option row must carry a single selection; with a multiple one UpdateRows gives
    // up and returns false.
    Row(657).SetSelectEntry(CountedPtr<CSelectEntry>(new CMultiSelectEntry({0})));
    EXPECT_FALSE(page->UpdateRows(rows));

    // Without option tables the items have no options and save nothing.
    WriteSettingsDocuments(root, kSettingsFolder, {.user = kUserRouting});
    ASSERT_EQ(store->Reload(), SettingsStore::kLoadOk);
    // The page is made after the reload, so it sees documents without the tables for options,
    // route types and priorities.
    Page bare([] {});
    for (size_t item = 0; item < bare.GetItemCount(); ++item) {
        // Items 2 and 6 are the switches; their two options are fixed and do not come from the
        // tables.
        const bool switches = item == 2 || item == 6;
        EXPECT_EQ(bare.GetItem(item)->GetOptionCount(), switches ? 2 : 0) << item;
        if (!switches) {
            EXPECT_FALSE(bare.GetItem(item)->GetValueHandler().Load()) << item;
        }
    }
    ASSERT_TRUE(bare.BuildRows(rows));
    // Rows without options are no error for an update.
    EXPECT_TRUE(bare.UpdateRows(rows));
}

TEST_F(RoutingSettingsPageTest, SaveWritesRecalculatesAndLeavesThePageClean) {
    EXPECT_TRUE(page->Save());
    // Save succeeds on an unchanged page but does not ask for a new route.
    EXPECT_EQ(recalculations, 0);  // not changed

    Choose(657, 1);
    // Choosing alone makes the page dirty, which is what the recalculation below depends on.
    ASSERT_TRUE(page->IsDirty());
    EXPECT_TRUE(page->Save());
    EXPECT_EQ(recalculations, 1);
    EXPECT_FALSE(page->IsDirty());
    EXPECT_EQ(Stored(L"/Settings/Routing/RoutingOption"), 1);
    // The user picked neither this route type nor the highway value below. UpdateRows set both,
    // and Save stores them too, even for a row that is locked.
    EXPECT_EQ(Stored(L"/Settings/Routing/RouteType"), 3);
    EXPECT_EQ(Stored(L"/Settings/Routing/Highway"), 2);

    EXPECT_TRUE(page->Save());
    // The first Save left the page clean, so saving again does not recalculate a second time.
    EXPECT_EQ(recalculations, 1);

    // The files were written: a fresh store reads the choice.
    SettingsStore::ResetInstanceForTesting();
    // The new instance knows no base path, so it is set again before loading. The fixture's
    // pointer is replaced because Stored reads through it.
    store = SettingsStore::GetInstance();
    store->SetBasePath(L"\\Qelmo\\");
    ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    EXPECT_EQ(Stored(L"/Settings/Routing/RoutingOption"), 1);
}

}  // namespace
}  // namespace settingstest
