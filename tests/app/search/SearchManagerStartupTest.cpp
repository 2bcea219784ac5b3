/*
 * Checks that the startup code fills the shell's slots with calls that reach the SearchManager,
 * and that unregistering empties them. The fixture registers the slots once the base fixture has
 * its manager; the tests call a slot and compare the outcome with the manager itself.
 */
#include "app/search/SearchManagerStartup.h"

#include <gtest/gtest.h>

#include <iterator>

#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "tests/app/search/SearchGuiFakes.h"

namespace searchguitest {
namespace {

class SearchManagerStartupTest : public SearchGuiTest {
protected:
    void SetUp() override {
        SearchGuiTest::SetUp();
        RegisterSearchManagerStartup();
    }
    void TearDown() override {
        // Goes before the base teardown, so the slots are emptied while the manager still exists.
        // One test has already unregistered by then, so a second call must do no harm.
        UnregisterSearchManagerStartup();
        SearchGuiTest::TearDown();
    }
};

TEST_F(SearchManagerStartupTest, TheShellsSlotsReachTheManager) {
    quor::IntfPtr<ISearchResult> selected;
    MakeSearchResultIntfPtr(selected, GeoResultPtr(new GeoResult()));
    upper::searchManagerSetSelectedResult.Call(selected);
    EXPECT_EQ(manager->GetSelectedResult().Get(), selected.Get());
    EXPECT_EQ(upper::searchManagerGetSelectedResult.Call().Get(), selected.Get());

    // Reads back as 1 only because the fake link reports a database feature byte of 1.
    upper::searchManagerSetSearchDialogMode.Call(1);
    EXPECT_EQ(manager->GetSearchDialogMode(), 1);
    upper::searchManagerSelectTargetListSource.Call(1, L"");
    EXPECT_EQ(manager->GetTargetListMode(), 1);
    // At map open the controller points the target lists back at its own stored targets.
    upper::searchManagerSetStartReference.Call(0, L"");
    EXPECT_EQ(manager->GetTargetListMode(), 0);
}

TEST_F(SearchManagerStartupTest, UnregisterEmptiesEverySlot) {
    UnregisterSearchManagerStartup();
    const bool filled[] = {upper::searchManagerConnect.IsFilled(),
                           upper::searchManagerGetSelectedResult.IsFilled(),
                           upper::searchManagerSetSelectedResult.IsFilled(),
                           upper::searchManagerSetSearchDialogMode.IsFilled(),
                           upper::searchManagerSelectTargetListSource.IsFilled(),
                           upper::searchManagerSetStartReference.IsFilled(),
                           upper::searchManagerRemoveListeners.IsFilled(),
                           upper::searchManagerRelease.IsFilled()};
    // The printed index is the position in the list above: 2 means the slot that sets the selected
    // result.
    for (size_t i = 0; i < std::size(filled); ++i) EXPECT_FALSE(filled[i]) << i;
}

TEST_F(SearchManagerStartupTest, ShutDownDropsTheLinkAndReleasesTheManager) {
    // Without a core the connection leaves the manager's link as it is.
    upper::searchManagerConnect.Call();
    upper::searchManagerRemoveListeners.Call();
    upper::searchManagerSetSearchDialogMode.Call(1);
    // The mode was just set to 1; it reads 0 because no link is left to confirm the database
    // feature.
    EXPECT_EQ(manager->GetSearchDialogMode(), 0);
    upper::searchManagerRelease.Call();
    // The fixture still holds the object, so this shows that the instance is given up, not that it
    // is destroyed.
    EXPECT_FALSE(SearchManager::GetInstance());
}

}  // namespace
}  // namespace searchguitest
