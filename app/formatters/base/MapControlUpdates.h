#pragma once
// The update commands of the map screen on the map control manager's event lists. The
// manager queues a filler at registration only for its event 9 (the sign post).
#include <memory>

#include "app/formatters/base/TServiceUpdateCmd.h"
#include "app/shell/map/CMapControlManager.h"

using MapControlServiceHandle = CountedServiceHandle<CMapControlManager>;

using MapControlUpdates = ServiceKind<CMapControlManager, MapControlServiceHandle, &CMapControlManager::GetInstance,
                                      &CMapControlManager::RegisterUpdateCommand>;

template <int Event>
class TMapControlUpdateCmd : public TServiceUpdateCmd<MapControlUpdates, Event> {
public:
    using TServiceUpdateCmd<MapControlUpdates, Event>::TServiceUpdateCmd;
};

// The map changed.
class CMapControlEvent1UpdateCmd final : public TMapControlUpdateCmd<CMapControlManager::kEventMapView> {
public:
    using TMapControlUpdateCmd::TMapControlUpdateCmd;
};
// The map view changed.
class CMapControlEvent2UpdateCmd final : public TMapControlUpdateCmd<CMapControlManager::kEventSchematicView> {
public:
    using TMapControlUpdateCmd::TMapControlUpdateCmd;
};
// The route ended.
class CMapControlEvent5UpdateCmd final : public TMapControlUpdateCmd<CMapControlManager::kEventRouteEnded> {
public:
    using TMapControlUpdateCmd::TMapControlUpdateCmd;
};
// The second routing notification.
class CMapControlEvent6UpdateCmd final : public TMapControlUpdateCmd<CMapControlManager::kEventOffRouteHandled> {
public:
    using TMapControlUpdateCmd::TMapControlUpdateCmd;
};
// A route calculation started.
class CMapControlEvent7UpdateCmd final
    : public TMapControlUpdateCmd<CMapControlManager::kEventCalculationStarted> {
public:
    using TMapControlUpdateCmd::TMapControlUpdateCmd;
};
// A route calculation ended.
class CMapControlEvent8UpdateCmd final
    : public TMapControlUpdateCmd<CMapControlManager::kEventCalculationFinished> {
public:
    using TMapControlUpdateCmd::TMapControlUpdateCmd;
};
// The sign post changed.
class CMapControlEvent9UpdateCmd final : public TMapControlUpdateCmd<CMapControlManager::kEventSignPost> {
public:
    using TMapControlUpdateCmd::TMapControlUpdateCmd;
};
// The target under the map centre was determined anew.
class CMapControlEvent12UpdateCmd final : public TMapControlUpdateCmd<CMapControlManager::kEventCenterElement> {
public:
    using TMapControlUpdateCmd::TMapControlUpdateCmd;
};
