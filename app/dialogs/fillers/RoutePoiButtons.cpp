#include "app/dialogs/fillers/RoutePoiButtons.h"

#include <utility>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/navigation/CAddPOIToRouteCmd.h"
#include "app/formatters/map/CAbstractRouteFormatter.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIText.h"
#include "search/alongroute/POIAlongRouteSearchImpl.h"

namespace routepoi {

namespace {

constexpr int32_t kMotorwayWidth = 400;
constexpr int32_t kRoadWidth = 300;
constexpr int32_t kPerCategory = 4;
constexpr uint32_t kAlwaysShown = 2;
constexpr uint32_t kButtonsShared = 4;

}  // namespace

SearchBasePtr MakeAlongRouteSearch() {
    // The controller is only asked when it exists: a filler never starts the core.
    if (!CNavAppController::HasInstance()) return SearchBasePtr();
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!controller) return SearchBasePtr();
    std::vector<GeoResultPtr> favourites;
    static_cast<void>(controller->GetFavoritePOIs(favourites));
    std::vector<quor::IntfPtr<ISearchResult>> categories;
    categories.reserve(favourites.size());
    for (const GeoResultPtr& favourite : favourites) categories.push_back(quor::MakeIntfPtr<ISearchResult>(favourite));
    return POIAlongRouteSearchImpl::Create(controller->GetRouteManager(), kMotorwayWidth, kRoadWidth,
                                           std::move(categories), kPerCategory);
}

bool IconSelection::Take(const AbstractRouteEntry& entry) {
    const uint32_t seen = ++seen_[entry.iconId];
    if (seen <= kAlwaysShown) return true;
    const auto counted = data_.iconCounts.find(entry.iconId);
    const uint32_t ofIcon = counted != data_.iconCounts.end() ? static_cast<uint32_t>(counted->second) : 0;
    // Unsigned as the record's counts: a count above the entry count leaves many others.
    const uint32_t others = data_.entryCount - ofIcon;
    return others < kAlwaysShown && seen + others <= kButtonsShared;
}

CNavGenericButton& ButtonAt(CGUIObject* child, const char* className, int32_t index) {
    auto* button = dynamic_cast<CNavGenericButton*>(child);
    if (button == nullptr) Fail(className, "Did not find POI text button object #" + std::to_string(index) + ").\n");
    return *button;
}

void FillButton(CNavGenericButton& button, const AbstractRouteEntry& entry, const CGUIString& label,
                const CGUIString& secondLabel, const char* className) {
    button.SetCommand(new CAddPOIToRouteCmd(entry.resultId));
    if (CGUIText* text = button.GetLabel()) text->SetText(label);
    if (CGUIText* text = button.GetSecondLabel()) text->SetText(secondLabel);
    button.SetInvisible(false);
    button.InvalidateArea();
    if (entry.iconId < kFirstIcon || entry.iconId > kLastIcon) {
        Fail(className, "Invalid icon image ID was supplied by the formatter.\n");
    }
    button.SetImages(entry.iconId, entry.iconId, entry.iconId, entry.iconId, entry.iconId);
}

void QueueEnableInput() {
    CGUICommand* command = new CEnableInputCmd();
    fillers::Queue(command);
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(command);
}

void Fail(const char* className, const std::string& message) {
    fillers::Fail(CGUIString(className) + "::Do: " + message.c_str());
}

void RunOrRetire(CGUICommand& filler, const char* className, void (*fill)(CGUICommand&)) {
    RunOrCatch([&] { fill(filler); }, [&] {
        filler.SetExecuteOnce(true);
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", CGUIString(className) + "::Do: Something bad happened.\n"));
    });
}

}  // namespace routepoi
