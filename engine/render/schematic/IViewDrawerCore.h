#pragma once
// The guidance view drawers' link to the navigation core: the onboard server whose events
// they listen to, the map control whose night mode the junction view follows, and the
// open map's data path and data-set flags. The core implements it; every answer is empty,
// null or 0 while the core is closed.
#include <cstdint>
#include <string>

#include "foundation/components/IRariDidCoreLink.h"

class IMapControl;
namespace Onboard {
class IOnboardServer;
}

// Data-set flag of a map set that comes with junction pictures.
constexpr uint32_t kDataSetJunctionPictures = 0x100;

class IViewDrawerCore : public virtual IRariDidCoreLink {
public:
    virtual Onboard::IOnboardServer* GetOnboardServer() = 0;
    // The map control when it exists; asking never creates it.
    virtual IMapControl* GetMapControl() = 0;
    // The open map's data path ("\Card\Maps\Europe.map"); empty without a map.
    virtual std::wstring GetMapDataPath() = 0;
    // The data-set flags of the opened map set (kDataSetJunctionPictures ...).
    virtual uint32_t GetDataSetFlags() = 0;
};
