#pragma once
// The routing options page (type 3): routing option, route type, traffic, highways, toll
// roads, ferries and continuing to the next target. The rows that depend on the routing
// option follow its profile in the application settings while the user edits.
#include <functional>
#include <optional>

#include "foundation/settings/CSettingsPage.h"

class CIntSettingsItem;
class CSettingsListEntry;

class CRoutingSettingsPage final : public CSettingsPage {
public:
    static constexpr int kPageType = 3;
    // Text of the routing option whose route type is not the user's to choose.
    static constexpr int kFixedRouteTypeText = 336;

    // Entry ids of the rows, in row order.
    static constexpr int kRoutingOptionEntry = 657;
    static constexpr int kRouteTypeEntry = 658;
    static constexpr int kConsiderTmcEntry = 659;
    static constexpr int kHighwayEntry = 660;
    static constexpr int kTollroadEntry = 661;
    static constexpr int kFerryEntry = 662;
    static constexpr int kAutoContinueEntry = 663;

    // Takes the saved options into use; the controller's recalculation by default.
    using Recalculation = std::function<void()>;

    explicit CRoutingSettingsPage(Recalculation recalculate = {});

    int GetPageType() const override { return kPageType; }
    // False exactly when the route type was reset to a newly chosen routing option's
    // default, or for a routing option row that is not single selection.
    bool UpdateRows(SettingsRowList& rows) override;
    // Nothing when clean (true); else the items, the recalculation and the files, and the
    // page is clean again.
    bool Save() override;

    int GetCurrentRoutingOption() const { return currentRoutingOption_; }
    bool IsRoutingOptionChanged() const { return routingOptionChanged_; }

private:
    // Steps 1.6 to 1.8 for the routing option row with value `option`.
    void FollowRoutingOption(int option, SettingsRowList& rows);
    // Selects the route type D in the item and the row; false when no option has it.
    bool SelectRouteType(int defaultType, CSettingsListEntry* row);
    void FollowAllowedFlag(CIntSettingsItem& item, CSettingsListEntry* row, bool allowed);

    Recalculation recalculate_;
    int currentRoutingOption_ = -1;
    bool routingOptionChanged_ = false;
    CIntSettingsItem* routingOptions_ = nullptr;
    CIntSettingsItem* routeTypes_ = nullptr;
    CIntSettingsItem* highways_ = nullptr;
    CIntSettingsItem* tollroads_ = nullptr;
    CIntSettingsItem* ferries_ = nullptr;
};
