#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/guidance/CNavAbstractRouteControl.h"
#include "app/dialogs/fillers/CAbstractRouteFillerCmd.h"
#include "app/dialogs/fillers/CComplexListFillerCmd.h"
#include "app/dialogs/fillers/CZorvatAbstractRouteFillerMapCmd.h"
#include "app/formatters/map/CAbstractRouteFormatter.h"
#include "app/formatters/search/CFastAccessPopupFormatter.h"
#include "engine/routing/nearby/SearchBase.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace {

using fillertest::Strings;
using RouteFormatter = testsupport::ScriptedFormatter<AbstractRouteData>;

constexpr int32_t kIconA = 703, kIconB = 1703;
constexpr int32_t kMarkerHeight = 10;

struct Poi {
    int32_t icon = kIconA;
    int32_t percent = 0;
    int32_t kind = 0;
};

// A route with the POIs in order, result IDs 1, 2, ..., distances "1".."n" km, names "P1"...
AbstractRouteData RouteWith(const std::vector<Poi>& pois) {
    AbstractRouteData data;
    data.routeActive = true;
    data.positionText = CGUIString("Here");
    data.targetText = CGUIString("There");
    data.distanceText = CGUIString("12 km");
    data.remainingTimeText = CGUIString("0:15");
    data.arrivalText = CGUIString("10:30");
    data.amPmText = CGUIString(" ");
    for (size_t i = 0; i < pois.size(); ++i) {
        AbstractRouteEntry& entry = data.entries[i];
        const std::string n = std::to_string(i + 1);
        entry.iconId = pois[i].icon;
        entry.percent = pois[i].percent;
        entry.side = pois[i].kind;
        entry.valid = 1;
        entry.resultId = static_cast<int32_t>(i + 1);
        entry.distanceNumber = CGUIString(n.c_str());
        entry.distanceUnit = CGUIString("km");
        entry.name = CGUIString(("P" + n).c_str());
        ++data.iconCounts[pois[i].icon];
    }
    data.entryCount = static_cast<uint32_t>(pois.size());
    return data;
}

AbstractRouteData NoRoute() {
    AbstractRouteData data;
    data.routeActive = false;
    return data;
}

class RouteFillerTest : public fillertest::FillerTest {
protected:
    // The result IDs of the buttons' commands, "-" for a hidden button.
    static Strings Shown(CGUICompositeObject& container) {
        Strings shown;
        for (int32_t i = 0; i < container.GetNumberOfChildren(); ++i) {
            auto* button = dynamic_cast<CNavGenericButton*>(container.GetChild(i));
            if (button == nullptr || button->IsInvisible()) {
                shown.push_back("-");
                continue;
            }
            shown.push_back(fillertest::Describe(button->GetCommand()));
        }
        return shown;
    }
    static CNavGenericButton* ButtonOf(CGUICompositeObject& container, int32_t index) {
        return dynamic_cast<CNavGenericButton*>(container.GetChild(index));
    }
};

// The route overview: 411 with the route bar 413 (200 px high at y 20), the buttons in 416
// 40 px apart and the four text fields.
class RouteOverviewTest : public RouteFillerTest {
protected:
    void Build(int buttonCount = 4, bool withBar = true, bool withButtons = true) {
        dialog = Dialog(CAbstractRouteFillerCmd::kDialog);
        Images({21, 22, 23}, kMarkerHeight);
        // Stand-ins with other IDs keep the geometry when a part is left out.
        bar = new CNavAbstractRouteControl(Px(10), Px(20), Px(20), Px(200), 0, dialog,
                                           withBar ? CAbstractRouteFillerCmd::kRouteBar : 1413);
        bar->SetMarkerImages(21, 22, 23);
        buttons = new CGUICompositeObject(0, Px(20), Px(480), Px(240), dialog,
                                          withButtons ? CAbstractRouteFillerCmd::kButtons : 1416);
        for (int i = 0; i < buttonCount; ++i) Button(buttons, 500 + i, 40 * i);
        for (int32_t id = CAbstractRouteFillerCmd::kDestination; id <= CAbstractRouteFillerCmd::kStart; ++id) {
            fields.push_back(Field(dialog, id));
        }
        Draw();
    }
    CAbstractRouteFillerCmd* Filler(std::vector<AbstractRouteData> records) {
        auto formatter = std::make_unique<RouteFormatter>();
        for (auto& record : records) formatter->Push(std::move(record));
        return new CAbstractRouteFillerCmd(CAbstractRouteFillerCmd::kDialog, std::move(formatter));
    }
    // Marker y values in whole pixels.
    std::vector<int32_t> MarkerYs() const {
        std::vector<int32_t> ys;
        for (const auto& entry : bar->GetEntries()) ys.push_back(entry.markerY >> 16);
        return ys;
    }
    Strings Texts() const {
        Strings texts;
        for (CGUITextField* field : fields) texts.push_back(LabelOf(field));
        return texts;
    }

    CGUICompositeObject* dialog = nullptr;
    CNavAbstractRouteControl* bar = nullptr;
    CGUICompositeObject* buttons = nullptr;
    std::vector<CGUITextField*> fields;
};

TEST_F(RouteOverviewTest, LandscapeFillsTheFourTextsAndTheButtonsEndingWithEnableInput) {
    Build();
    AbstractRouteData data = RouteWith({{kIconA, 10, 0}, {kIconB, 60, 1}});
    data.amPmText = CGUIString("PM");
    Run(Filler({std::move(data)}));

    EXPECT_EQ(Texts(), (Strings{"There", "12 km", "10:30 PM", "Here"}));
    EXPECT_EQ(Shown(*buttons), (Strings{"add poi 1", "add poi 2", "-", "-"}));
    CNavGenericButton* first = ButtonOf(*buttons, 0);
    EXPECT_EQ(LabelOf(first->GetLabel()), "1 km");
    EXPECT_EQ(LabelOf(first->GetSecondLabel()), "P1");
    EXPECT_EQ(first->GetIconImages(), (std::array<int32_t, 5>{kIconA, kIconA, kIconA, kIconA, kIconA}));
    // Styles by kind; each line ends at its button's centre (button top + 15 px, from the
    // bar's top).
    ASSERT_EQ(bar->GetEntries().size(), 2u);
    EXPECT_EQ(bar->GetEntries()[0].style, 1);
    EXPECT_EQ(bar->GetEntries()[1].style, 2);
    EXPECT_EQ(bar->GetEntries()[0].targetY, Px(15));
    EXPECT_EQ(bar->GetEntries()[1].targetY, Px(55));
    EXPECT_EQ(MarkerYs(), (std::vector<int32_t>{180, 80}));
    EXPECT_EQ(Waiting(), (Strings{"enable input"}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(RouteOverviewTest, MarkersKeepAMarkerHeightAndAPixelApartAndStayOnTheBar) {
    struct Case {
        std::vector<Poi> pois;
        std::vector<int32_t> ys;
    };
    const Case cases[] = {
        // The second at the same place goes h + 1 above the first.
        {{{kIconA, 50, 0}, {kIconB, 50, 0}}, {100, 89}},
        // 0 % stays h + 1 above the bottom; the next one moves up from there.
        {{{kIconA, 0, 0}, {kIconB, 2, 0}}, {189, 178}},
        // Near the top the markers pile up at 0, never above the bar.
        {{{kIconA, 100, 0}, {kIconB, 100, 2}}, {0, 0}},
    };
    Build();
    for (const Case& c : cases) {
        Run(Filler({RouteWith(c.pois)}));
        EXPECT_EQ(MarkerYs(), c.ys);
        Forget();
    }
    EXPECT_EQ(bar->GetEntries().back().style, 3);
}

TEST_F(RouteOverviewTest, PortraitFillsOnlyTheDestinationLine) {
    gfx->CreateScreen(272, 480);
    Build();
    Run(Filler({RouteWith({{kIconA, 10, 0}})}));
    EXPECT_EQ(Texts(), (Strings{"There 12 km, 0:15", "-", "-", "-"}));
}

TEST_F(RouteOverviewTest, WithoutDialogOrDataOnlyInputIsEnabled) {
    Run(Filler({RouteWith({{kIconA, 10, 0}})}));
    EXPECT_EQ(Waiting(), (Strings{"enable input"}));
    Forget();

    Build();
    Run(Filler({}));
    EXPECT_EQ(Waiting(), (Strings{"enable input"}));
    EXPECT_TRUE(bar->GetEntries().empty());
}

TEST_F(RouteOverviewTest, NoRouteChangesNothingButStillReleasesInput) {
    Build();
    Run(Filler({RouteWith({{kIconA, 10, 0}})}));
    Forget();
    Run(Filler({NoRoute()}));
    EXPECT_EQ(Texts(), (Strings{"There", "12 km", "10:30", "Here"}));
    EXPECT_EQ(Shown(*buttons), (Strings{"add poi 1", "-", "-", "-"}));
    EXPECT_EQ(bar->GetEntries().size(), 1u);
    // A POI button blocked input before the route went: it must not stay blocked.
    EXPECT_EQ(Waiting(), (Strings{"enable input"}));
}

TEST_F(RouteOverviewTest, BadObjectsAndIconsFailCaughtAndStillReleaseInput) {
    struct Case {
        const char* name;
        int32_t icon;
        bool withBar, withButtons, plainChild;
        std::string error;
    };
    const Case cases[] = {
        {"icon 702", 702, true, true, false,
         "CAbstractRouteFillerCmd::Do: Invalid icon image ID was supplied by the formatter.\n"},
        {"icon 1704", 1704, true, true, false,
         "CAbstractRouteFillerCmd::Do: Invalid icon image ID was supplied by the formatter.\n"},
        {"no bar", kIconA, false, true, false,
         "CAbstractRouteFillerCmd::Do: The abstract route control pointer is NULL.\n"},
        {"no container", kIconA, true, false, false, "CAbstractRouteFillerCmd::Do: A container pointer is NULL.\n"},
        {"plain child", kIconA, true, true, true,
         "CAbstractRouteFillerCmd::Do: Did not find POI text button object #4).\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(4, c.withBar, c.withButtons);
        if (c.plainChild) new CGUICompositeObject(0, 0, 0, 0, buttons, 599);
        errors.Clear();
        CAbstractRouteFillerCmd* filler = Filler({RouteWith({{c.icon, 10, 0}})});
        filler->SetAutoUpdate(true);
        filler->SetExecuteOnce(false);
        Run(filler);
        EXPECT_EQ(errors.Errors(), (Strings{c.error, "CAbstractRouteFillerCmd::Do: Something bad happened.\n"}));
        EXPECT_TRUE(filler->IsExecuteOnce());
        EXPECT_EQ(Waiting(), (Strings{"enable input"}));
        Forget();
        root->RemoveObject(dialog);
        delete dialog;
        fields.clear();
    }
}

TEST_F(RouteOverviewTest, TheBadIconComesAfterTheButtonsCommandAndTexts) {
    Build();
    Run(Filler({RouteWith({{kIconA, 10, 0}, {1704, 20, 0}})}));
    EXPECT_EQ(fillertest::Describe(ButtonOf(*buttons, 1)->GetCommand()), "add poi 2");
    EXPECT_EQ(LabelOf(ButtonOf(*buttons, 1)->GetLabel()), "2 km");
    // The run ended there: the buttons below were not touched.
    EXPECT_EQ(ButtonOf(*buttons, 2)->GetCommand(), nullptr);
    EXPECT_FALSE(ButtonOf(*buttons, 2)->IsInvisible());
}

// Which entries get the four buttons, for both route fillers.
struct SelectionCase {
    const char* name;
    std::vector<int32_t> icons;
    Strings shown;
};
const SelectionCase kSelectionCases[] = {
    {"3A+1B all shown", {kIconA, kIconA, kIconA, kIconB}, {"add poi 1", "add poi 2", "add poi 3", "add poi 4"}},
    {"3A+2B third A skipped",
     {kIconA, kIconA, kIconA, kIconB, kIconB},
     {"add poi 1", "add poi 2", "add poi 4", "add poi 5"}},
    {"5A first four", {kIconA, kIconA, kIconA, kIconA, kIconA}, {"add poi 1", "add poi 2", "add poi 3", "add poi 4"}},
    {"2A+3B", {kIconA, kIconB, kIconB, kIconB, kIconA}, {"add poi 1", "add poi 2", "add poi 3", "add poi 5"}},
    {"two", {kIconA, kIconB}, {"add poi 1", "add poi 2", "-", "-"}},
};

std::vector<Poi> PoisOf(const std::vector<int32_t>& icons) {
    std::vector<Poi> pois;
    for (int32_t icon : icons) pois.push_back({icon, 10, 0});
    return pois;
}

TEST_F(RouteOverviewTest, SelectionByIcon) {
    Build();
    for (const SelectionCase& c : kSelectionCases) {
        SCOPED_TRACE(c.name);
        Run(Filler({RouteWith(PoisOf(c.icons))}));
        EXPECT_EQ(Shown(*buttons), c.shown);
        Forget();
    }
}

// The map screen's container 954 with four buttons.
class RouteMapButtonsTest : public RouteFillerTest {
protected:
    void Build(int buttonCount = 4) {
        dialog = Dialog(3);
        container =
            new CGUICompositeObject(0, 0, Px(120), Px(200), dialog, CZorvatAbstractRouteFillerMapCmd::kContainer);
        for (int i = 0; i < buttonCount; ++i) Button(container, 960 + i, 40 * i);
    }
    CZorvatAbstractRouteFillerMapCmd* Filler(std::vector<AbstractRouteData> records) {
        auto formatter = std::make_unique<RouteFormatter>();
        for (auto& record : records) formatter->Push(std::move(record));
        return new CZorvatAbstractRouteFillerMapCmd(CZorvatAbstractRouteFillerMapCmd::kContainer, std::move(formatter));
    }

    CGUICompositeObject* dialog = nullptr;
    CGUICompositeObject* container = nullptr;
};

TEST_F(RouteMapButtonsTest, TwoPoisFillTwoButtonsWithDistanceAndUnit) {
    Build();
    container->SetInvisible(true);
    Run(Filler({RouteWith({{kIconA, 10, 0}, {kIconB, 20, 0}})}));
    EXPECT_EQ(Shown(*container), (Strings{"add poi 1", "add poi 2", "-", "-"}));
    EXPECT_EQ(LabelOf(ButtonOf(*container, 1)->GetLabel()), "2");
    EXPECT_EQ(LabelOf(ButtonOf(*container, 1)->GetSecondLabel()), "km");
    EXPECT_EQ(ButtonOf(*container, 1)->GetIconImages()[4], kIconB);
    EXPECT_FALSE(container->IsInvisible());
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(RouteMapButtonsTest, SelectionByIcon) {
    Build();
    for (const SelectionCase& c : kSelectionCases) {
        SCOPED_TRACE(c.name);
        Run(Filler({RouteWith(PoisOf(c.icons))}));
        EXPECT_EQ(Shown(*container), c.shown);
    }
}

TEST_F(RouteMapButtonsTest, NoRouteHidesTheContainerAndReleasesInput) {
    Build();
    Run(Filler({RouteWith({{kIconA, 10, 0}})}));
    Run(Filler({NoRoute()}));
    EXPECT_TRUE(container->IsInvisible());
    EXPECT_EQ(fillertest::Describe(ButtonOf(*container, 0)->GetCommand()), "add poi 1");
    EXPECT_EQ(Waiting(), (Strings{"enable input"}));
}

TEST_F(RouteMapButtonsTest, MissingContainerOnlyReleasesInput) {
    Run(Filler({RouteWith({{kIconA, 10, 0}})}));
    EXPECT_EQ(Waiting(), (Strings{"enable input"}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(RouteMapButtonsTest, FailuresAreCaughtAndRetireTheFiller) {
    struct Case {
        const char* name;
        int buttons;
        int32_t icon;
        std::string error;
    };
    const Case cases[] = {
        {"three buttons", 3, kIconA,
         "CZorvatAbstractRouteFillerMapCmd::Do: Did not find POI text button object #3).\n"},
        {"icon 702", 4, 702,
         "CZorvatAbstractRouteFillerMapCmd::Do: Invalid icon image ID was supplied by the formatter.\n"},
        {"icon 1704", 4, 1704,
         "CZorvatAbstractRouteFillerMapCmd::Do: Invalid icon image ID was supplied by the formatter.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.buttons);
        errors.Clear();
        CZorvatAbstractRouteFillerMapCmd* filler = Filler({RouteWith(PoisOf({c.icon, c.icon, c.icon, kIconB}))});
        filler->SetAutoUpdate(true);
        filler->SetExecuteOnce(false);
        Run(filler);
        EXPECT_EQ(errors.Errors(),
                  (Strings{c.error, "CZorvatAbstractRouteFillerMapCmd::Do: Something bad happened.\n"}));
        EXPECT_TRUE(filler->IsExecuteOnce());
        Forget();
        root->RemoveObject(dialog);
        delete dialog;
    }
}

TEST_F(RouteMapButtonsTest, RegisterDialogsFillsTheSlotsOfTheseClasses) {
    Build();
    CBaseFillerCmd* filler = upper::zorvatAbstractRouteFillerMapCmd.Create(CZorvatAbstractRouteFillerMapCmd::kContainer,
                                                                           std::make_unique<RouteFormatter>());
    EXPECT_NE(dynamic_cast<CZorvatAbstractRouteFillerMapCmd*>(filler), nullptr);
    Run(filler);
    CBaseFillerCmd* list = upper::complexListFillerCmd.Create(60, std::make_unique<RouteFormatter>());
    EXPECT_NE(dynamic_cast<CComplexListFillerCmd*>(list), nullptr);
    Run(list);
    std::unique_ptr<CFormatter> rows(upper::fastAccessPopupFormatter.Create());
    EXPECT_NE(dynamic_cast<CFastAccessPopupFormatter*>(rows.get()), nullptr);
}

// The POI button's command: input blocked, then the chain that puts the POI into the route
// and brings the map back (from the current dialog type, none here), each queued once.
TEST_F(RouteMapButtonsTest, AddPoiToRouteBlocksInputAndQueuesTheChainInOrder) {
    auto* command = new CAddPOIToRouteCmd(7);
    Run(command);
    EXPECT_TRUE(Events().IsInputBlocked());
    EXPECT_EQ(Waiting(), (Strings{"select result", "commit selection", "use as target", "stop navigation",
                                  "insert target", "remove search", "switch -1>3 415 checked"}));
    // The command stays with its button.
    EXPECT_NE(Handler().FindQueue(command), CGUICommandHandler::Queue::None);
    Forget();
    Events().SetInputBlocked(false);
}

}  // namespace
