// The switches to the delete-routes dialog (79) in its two presentations and to the
// load-route dialog (81): dialog files written by the kit, the stored routes of a fake
// information provider.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/commands/CZorvatEraseRoutesConfirmationCmd.h"
#include "app/dialogs/commands/RouteListSwitchCommands.h"
#include "app/dialogs/fillers/CZorvatScrollableListFillerCmd.h"
#include "app/search/ISearchManagerLink.h"
#include "engine/routing/plan/IRouteFileIterator.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/commands/EraseCommandsFixture.h"
#include "tests/support/writers/GuiControlWriter.h"

namespace erasecommandstest {
namespace {

// Stored routes by name; the provider's list is empty without names.
class FakeRoutes final : public IRouteStorage {
public:
    class Iterator final : public IRouteFileIterator {
    public:
        explicit Iterator(FakeRoutes& owner) : owner_(owner) {}
        bool Next() override { return ++at_ < owner_.names.size(); }
        const std::wstring* GetCurrent() override { return IsValid() ? &owner_.names[at_] : nullptr; }
        bool IsValid() override { return at_ < owner_.names.size(); }
        int GetIndex() override { return IsValid() ? static_cast<int>(at_) : -1; }
        const uint32_t* GetMatchInfo() override { return nullptr; }
        void Rewind() override { at_ = 0; }
        std::wstring* GetEntryName(std::wstring* out, const std::wstring& entry) override {
            *out = entry;
            return out;
        }

    private:
        FakeRoutes& owner_;
        size_t at_ = 0;
    };

    int GetCount() override { return static_cast<int>(names.size()); }
    IRouteFileIteratorPtr CreateIterator(const std::wstring* filter, int level) override {
        asked.push_back(std::to_string(level) + (filter ? " with text" : " without text"));
        return quor::MakeIntfPtr<IRouteFileIterator>(quor::RefCntPtr<Iterator>(new Iterator(*this)));
    }
    IRouteManagerPtr LoadRoute(unsigned, ITargetPtr*) override { return nullptr; }
    bool SaveRoute(IRouteManagerPtr, const wchar_t*, bool) override { return false; }
    bool DeleteRoute(unsigned) override { return false; }
    bool RenameRoute(unsigned, const wchar_t*, bool) override { return false; }
    const wchar_t* GetName(unsigned index) override { return index < names.size() ? names[index].c_str() : nullptr; }

    std::vector<std::wstring> names;
    std::vector<std::string> asked;
};

class RoutesLink final : public ISearchManagerLink {
public:
    explicit RoutesLink(IRouteStoragePtr routes) : routes_(std::move(routes)) {}
    SearchDatabaseInfoPtr GetDatabaseInfo() override { return nullptr; }
    IRouteStoragePtr GetStoredTargetListSource() override { return routes_; }
    IRouteStoragePtr GetOvermapTargetListSource() override { return routes_; }
    IRouteStoragePtr CreateRouteStorage(const wchar_t*) override { return routes_; }

private:
    IRouteStoragePtr routes_;
};

class RouteListSwitchTest : public EraseCommandsTest {
protected:
    void TearDown() override {
        if (const SearchManagerPtr manager = SearchManager::GetInstance()) manager->SetLink(nullptr);
        EraseCommandsTest::TearDown();
    }

    static testsupport::GuiObjectDesc Title() {
        testsupport::GuiTextFieldDesc title;
        title.label = testsupport::GuiTextDesc{};
        title.label->textId = 5;
        title.object = testsupport::GuiPlain(0, 0, 200, 30, 1149);
        return testsupport::GuiControlChild(title, &testsupport::WriteGuiTextFieldElement);
    }
    // Dialog 79: the title, the panel 985 with 984, 1114, 1115 and 1111, the list 983.
    void WriteDeleteRoutes(bool panel = true, bool title = true) {
        std::vector<testsupport::GuiObjectDesc> children;
        if (title) children.push_back(Title());
        if (panel) {
            children.push_back(testsupport::GuiComposite(
                0, 40, 480, 40, 985,
                {GenericButton(984), testsupport::GuiPlain(50, 0, 40, 20, 1114), testsupport::GuiPlain(100, 0, 40, 20, 1115),
                 PlainButton(1111)}));
        }
        children.push_back(testsupport::GuiPlain(0, 80, 480, 150, 983));
        WriteDialogOf(79, children);
    }
    // Dialog 81: the panel 982 with the load button 979 and a neighbour 980, the list 983.
    void WriteLoadRoute(bool panel = true) {
        std::vector<testsupport::GuiObjectDesc> children;
        if (panel) {
            children.push_back(testsupport::GuiComposite(0, 40, 480, 40, 982,
                                                         {PlainButton(979), testsupport::GuiPlain(50, 0, 40, 20, 980)}));
        }
        children.push_back(testsupport::GuiPlain(0, 80, 480, 150, 983));
        WriteDialogOf(81, children);
    }
    void UseRoutes(std::vector<std::wstring> names) {
        routes = new FakeRoutes;
        routes->names = std::move(names);
        link = std::make_unique<RoutesLink>(quor::MakeIntfPtr<IRouteStorage>(quor::RefCntPtr<FakeRoutes>(routes)));
        SearchManager::GetInstance()->SetLink(link.get());
        SearchManager::GetInstance()->SelectTargetListSource(1, L"");
    }
    int32_t From(int32_t dialogId) { return Object(Handle(dialogId)) ? dialogId : 8; }
    // Shown or hidden, grayed or not.
    std::string State(int32_t id) {
        CGUIObject* object = Object(id);
        if (object == nullptr) return "<none>";
        return std::string(object->IsInvisible() ? "hidden" : "shown") + (object->IsGrayedOut() ? " grayed" : "");
    }
    int32_t TitleText() {
        auto* field = dynamic_cast<CGUITextField*>(Object(1149));
        return field && field->GetLabel() ? field->GetLabel()->GetTextID() : -1;
    }
    // The list filler of the one provider search queued.
    std::string Fill() {
        const std::vector<CInfoProviderSearchCmd*> searches = WaitingOf<CInfoProviderSearchCmd>();
        if (searches.size() != 1) return std::to_string(searches.size()) + " searches";
        auto* filler = dynamic_cast<CZorvatScrollableListFillerCmd*>(searches[0]->GetFiller());
        if (filler == nullptr || !searches[0]->GetText().empty()) return "other search";
        const bool formatter = dynamic_cast<CInfoProviderResultFormatter*>(filler->GetFormatter()) != nullptr;
        return "fill " + std::to_string(filler->GetTargetID()) + (formatter ? " with results" : "");
    }

    FakeRoutes* routes = nullptr;
    std::unique_ptr<RoutesLink> link;
};

TEST_F(RouteListSwitchTest, DeleteRoutesPresentationsSetTheirObjectsAndEveryOneFillsTheList) {
    WriteDeleteRoutes();
    struct Case {
        int32_t presentation;
        Strings states;  // 984, 1114, 1115, 1111
        int32_t title;
        bool question;
    };
    const Case cases[] = {
        {985, {"hidden", "shown", "shown grayed", "shown grayed"}, 42, true},
        {984, {"shown grayed", "hidden", "hidden", "hidden"}, 40, false},
        {7, {"shown", "shown", "shown", "shown"}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presentation);
        RunNow(ZorvatSwitchTargets().Create(79, From(79), c.presentation));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ((Strings{State(984), State(1114), State(1115), State(1111)}), c.states);
        EXPECT_EQ(TitleText(), c.title);
        auto* erase = dynamic_cast<CGUIButton*>(Object(1111));
        ASSERT_NE(erase, nullptr);
        EXPECT_EQ(dynamic_cast<CZorvatEraseRoutesConfirmationCmd*>(erase->GetCommand()) != nullptr, c.question);
        EXPECT_EQ(Fill(), "fill 983 with results");
        Loop();
    }
    // The title field is optional.
    WriteDeleteRoutes(true, false);
    RunNow(ZorvatSwitchTargets().Create(79, From(79), 985));
    EXPECT_FALSE(thrown);
    EXPECT_EQ(State(984), "hidden");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(RouteListSwitchTest, DeleteRoutesWithoutItsPanelFailsBeforeFillingTheList) {
    WriteDeleteRoutes(false);
    RunNow(ZorvatSwitchTargets().Create(79, 8, 985));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Errors(), Strings{"CZorvatSwitchToDeleteRoutesDialogCommand::Do: Cannot get object handle.\n"});
    EXPECT_EQ(Fill(), "0 searches");
}

TEST_F(RouteListSwitchTest, LoadRouteFillsTheListOnlyWhenRoutesAreStored) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    WriteLoadRoute();
    struct Case {
        bool provider;
        std::vector<std::wstring> names;
        bool filled;
    };
    const Case cases[] = {{true, {L"Home", L"Work"}, true}, {true, {}, false}, {false, {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.provider << " " << c.names.size());
        if (c.provider) {
            UseRoutes(c.names);
        } else {
            SearchManager::GetInstance()->SetLink(nullptr);
            SearchManager::ResetForTesting();
        }
        RunNow(ZorvatSwitchTargets().Create(81, From(81), 0));
        ASSERT_FALSE(thrown) << errors.Last();
        if (c.provider) {
            EXPECT_EQ(routes->asked, Strings{"1 without text"});
        }
        EXPECT_EQ(Fill(), c.filled ? "fill 983 with results" : "0 searches");
        // An empty list grays the panel but not its objects, and the load button is disabled.
        EXPECT_EQ(State(982), c.filled ? "shown" : "shown grayed");
        EXPECT_EQ(State(980), "shown");
        EXPECT_EQ(State(979), "shown");
        EXPECT_EQ(Object(979)->IsDisabled(), !c.filled);
        EXPECT_TRUE(Stopped(animation));
        Loop();
    }
    // Without the panel the dialog only shows.
    WriteLoadRoute(false);
    UseRoutes({});
    RunNow(ZorvatSwitchTargets().Create(81, From(81), 0));
    EXPECT_FALSE(thrown);
    EXPECT_NE(Object(Handle(81)), nullptr);
    EXPECT_EQ(Fill(), "0 searches");
    EXPECT_TRUE(Stopped(animation));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(RouteListSwitchTest, AFailedLoadRouteSwitchGoesBackAndStopsTheWaitAnimation) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    // No file for dialog 81.
    RunNow(ZorvatSwitchTargets().Create(81, 8, 0));
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(Logged("CZorvatSwitchToLoadRouteCommand::Do: Caught an exception. Something bad happened.\n"));
    EXPECT_EQ(Waiting(), Strings{"nav -1>8 0"});
    EXPECT_TRUE(Stopped(animation));
}

}  // namespace
}  // namespace erasecommandstest
