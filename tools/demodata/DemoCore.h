#pragma once
// The program's navigation core opened headless on the compiled demo map of a built tree:
// the demo user's addresses are found by the program's own address search, its targets and
// storages are the program's, and routes come from the program's router service. The core
// runs on a temporary device root holding copies of the tree's core configuration, map and
// POI categories, so that nothing it writes lands in the tree and no other step's file is
// read half-made.
#include <memory>
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/service/RouterService.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "tools/demodata/DemoSource.h"

class AddressSearch;
class IAddressSearch;
class RariDidCoreImpl;
class ITarget;
class SfsModuleInit;

namespace demodata {

class DemoCore {
public:
    // The map of the tree below `root` ("\Card\Maps\DemoLandTavo.map"). The user settings
    // folder is copied only with `withUserSettings` (to read back what the demo steps made).
    // Throws SourceError when the core or the map does not open.
    explicit DemoCore(const std::string& root, bool withUserSettings = false);
    ~DemoCore();
    DemoCore(const DemoCore&) = delete;
    DemoCore& operator=(const DemoCore&) = delete;

    // The place's search result through the address search: town, street, then its house
    // number and the number's address point (as the destination entry chooses them); a POI
    // of the country by name. Throws SourceError naming the place's line of
    // `file` when the search does not find it.
    GeoResultPtr Resolve(const std::string& file, const DemoPlace& place);
    // A target of the kind on the result; a house number whose target has no position of its
    // own (only one of the chain above it) falls back to its street. Throws SourceError
    // naming the line when the target has no position.
    ITargetPtr MakeTarget(const std::string& file, const DemoPlace& place, int kind);

    // The routing component set up as the program sets it before a calculation: the routing
    // choices of the settings documents in the core's "\Qelmo\Settings" (copied there from
    // `settingsFolder` first when it is given). Throws SourceError when they do not load.
    void UseProgramRoutingSettings(const std::string& settingsFolder = {});

    quor::IntfPtr<IRariDidCoreLink> Link() const;
    RariDidCoreImpl& Core() const;
    RouterServicePtr Router() const;
    // The core's device root on the host, and a device path's host file below it.
    const std::string& DeviceRoot() const { return deviceRoot_; }
    std::string HostPath(const std::wstring& devicePath) const;

    static constexpr const wchar_t* kMapPath = L"\\Card\\Maps\\DemoLandTavo.map";
    static constexpr const wchar_t* kUserSettings = L"\\Qelmo\\Settings";

private:
    // Whether the target's position is the result's own, not one of its parents'.
    bool HasOwnPosition(ITarget& target, const GeoResultPtr& result);
    void Open(const std::string& root, bool withUserSettings);
    // Undoes what Open did, as far as it got.
    void Release();

    std::string deviceRoot_;
    std::string previousRoot_;
    bool rootSet_ = false;
    std::unique_ptr<SfsModuleInit> sfs_;
    quor::IntfPtr<IAddressSearch> search_;
    AddressSearch* facade_ = nullptr;
};

}  // namespace demodata
