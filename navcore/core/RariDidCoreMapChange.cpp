// The facade around a change of the map set, and the errors components report.
#include "engine/render/junction/IJunctionViewDrawer.h"
#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/errors/ErrorInfo.h"
#include "navcore/core/CoreParts.h"
#include "navcore/core/IAddressSearch.h"
#include "navcore/core/IPOIWarner.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "navcore/core/RariDidCoreLink.h"

// Stops whatever works on the old map before it goes: the route first, then positioning and
// search, then the holders of map data. Each component is optional and skipped when absent. On a
// core that is not open nothing happens, and the saved warner state keeps its earlier value.
void RariDidCoreImpl::OnMapClosing() {
    if (!IsOpen()) return;
    if (routing_ && routing_->Routing().IsRouteActive()) routing_->Routing().CancelRoute(true);
    if (gpsManager_) {
        gpsManager_->SetMapChanging(true);
        gpsManager_->ClearCurrentPosition();
    }
    if (addressSearch_) addressSearch_->CancelSearch(true);
    if (appFunctionality_) appFunctionality_->App().ReleaseMapData();
    if (routing_) routing_->ResetRoutePlan();
    if (mapControl_) {
        // The route manager is taken away before OnRouteChanged, so the control's reaction already
        // finds none.
        mapControl_->Control().SetRouteManager(nullptr);
        mapControl_->OnRouteChanged();
        mapControl_->OnMapClosing();
    }
    // Must be read before the next line switches the warnings off, or 0 would be saved every time.
    // Warnings on give 1, which OnMapOpened turns back into true; warnings off, or no warner, give
    // 0.
    savedPoiWarnerState_ = poiWarner_ && poiWarner_->IsWarningEnabled() ? 1 : 0;
    if (poiWarner_) poiWarner_->EnableWarnings(false);
    if (tmcManager_) tmcManager_->Pause(true);
    if (schematicViewDrawer_) schematicViewDrawer_->ClearAdvice(true);
    if (junctionViewDrawer_) junctionViewDrawer_->Close();
}

// Also on a closed core: the map functionality reopens maps while the core closes.
void RariDidCoreImpl::OnMapOpened() {
    // The address lookups start afresh over the reopened database.
    if (coreLink_) coreLink_->ReleaseAddressCaches();
    // Resumes what OnMapClosing suspended. The cancelled route and the reset plan are not brought
    // back.
    if (gpsManager_) gpsManager_->SetMapChanging(false);
    if (poiWarner_) poiWarner_->EnableWarnings(savedPoiWarnerState_ != 0);
    if (mapControl_) mapControl_->OnMapReopened();
    if (tmcManager_) tmcManager_->Pause(false);
    if (junctionViewDrawer_) (void)junctionViewDrawer_->Open(false);
}

// True is returned for severity 2 alone. Severity 1 is traced but gives false, while 0 or a null
// error is neither traced nor reported.
bool RariDidCoreImpl::ReportError(const IErrorInfo* error) {
    if (error == nullptr || error->GetSeverity() == 0) return false;
    DebugTrace(L"***************\nBasicComp Error: %d %s\n%s(%d)\n***************\n", error->GetCode(),
               error->GetDescription(), error->GetDetail(), error->GetLine());
    return error->GetSeverity() == 2;
}
