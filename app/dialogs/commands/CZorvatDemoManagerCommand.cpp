/*
 * Runs the demo mode: a slide show, and a drive that replays a recorded GPS log along a calculated
 * route. Do finds the demo container and control and passes the action to one Do... method; Enter
 * prepares the mode, StartDriving begins the drive, and Leave or LeaveToMap undo both. The steps
 * are run by different command objects, so what must survive between them lies in one static
 * DemoState. Enter has to come first, since it saves the map mode and mute state and finds the
 * files that the later steps use.
 */
#include "app/dialogs/commands/CZorvatDemoManagerCommand.h"

#include <memory>
#include <utility>

#include "app/controls/base/ControlStream.h"
#include "app/controls/device/CZorvatDemoControl.h"
#include "app/controls/guidance/CNavSchematic.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CNavMapModeChangeCommand.h"
#include "app/dialogs/commands/DemoFiles.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/device/DeviceComponents.h"
#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/map/MapViewMode.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/controller/CDemoIdleTimer.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/map/CSetMapSizeCmd.h"
#include "app/shell/routing/CStartRouteCalculationCmd.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIRect.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "platform/time/Clock.h"

namespace mc = mapcommands;

namespace {

constexpr unsigned kDevice1 = 1;
constexpr int kFixedShift = 16;

// What one demo mode keeps from step to step (GUI thread only).
struct DemoState {
    int32_t returnDialog = 0;
    // Set by FindDemoFiles on entering and replayed by StartDemoRoute.
    std::wstring gpsLog;
    std::wstring destination;
    // The mute state found on entering; it is put back when the drive pauses or stops.
    bool savedMute = false;
    // The map view mode before the demo, restored by EndDemo.
    int32_t savedMapMode = 0;
};

// Shared by all commands of this class: the Continue and Leave commands of the question box are
// new objects and still need what Enter stored.
DemoState& State() {
    static DemoState state;
    return state;
}

bool IsDevice1() { return GetDeviceType() == kDevice1; }
int32_t DemoDialog() {
    return IsDevice1() ? CZorvatDemoManagerCommand::kDemoDialogDevice1 : CZorvatDemoManagerCommand::kDemoDialog;
}
int32_t DemoContainerId() {
    return IsDevice1() ? CZorvatDemoManagerCommand::kDemoContainerDevice1 : CZorvatDemoManagerCommand::kDemoContainer;
}
CGUICompositeObject* DemoContainer() { return dynamic_cast<CGUICompositeObject*>(mc::Find(DemoContainerId())); }

// Drops the 16 fraction bits of a GUI coordinate, so 3276800 gives 50.
int32_t Pixels(int32_t fixed) { return fixed >> kFixedShift; }

quor::IntfPtr<IGPSManager> Gps() { return CurrentDeviceComponents().gps; }

// Spoken output and the device's loudspeaker together.
void SetMute(bool mute) {
    if (quor::IntfPtr<IAppFunctionality> app = CurrentDeviceComponents().app) app->SetMute(mute ? 1 : 0);
    CurrentDeviceAudio().Mute(mute);
}

// The source reports running once its position object has a fix.
bool IsSourceRunning(IGPSManager& gps) {
    quor::IntfPtr<IGPSPosition> position = gps.GetPositionObject();
    return position && position.Get()->GetFixKind() == IGPSPosition::kFix;
}

void StopReplay(IGPSManager& gps) {
    // Without an active replay the controller's simulation flag is left alone too.
    if (!gps.IsReplayActive()) return;
    static_cast<void>(gps.EndReplay());
    if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
        controller->SetSimulationRunning(false);
    }
}

void SetReplayPaused(bool paused) {
    if (quor::IntfPtr<IGPSManager> gps = Gps()) static_cast<void>(gps->SetPaused(paused));
}

void ClearRoute() {
    quor::IntfPtr<IRouting> routing = CurrentRouteEngine().Routing();
    if (routing && routing->IsRouteActive()) routing->CancelRoute(true);
}

void ClearPlan(const IRouteManagerPtr& plan) {
    if (plan && plan->GetCount() != 0) plan->Clear();
}

// The map dialog's root as the switches find it, else loaded from its file (the caller
// owns a loaded one).
CGUIObject* MapDialogRoot(std::unique_ptr<CGUIObject>& loaded) {
    // A root found in the tree leaves loaded empty, which tells the two cases of ownership apart.
    if (CGUIObject* root = mc::Find(CMyGUI::GetDialogObjectHandle(CZorvatDemoManagerCommand::kMapDialog))) return root;
    loaded.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(
        GetDialogPath() + CMyGUI::GetDialogFilename(CZorvatDemoManagerCommand::kMapDialog)));
    return loaded.get();
}

void QueueSchematicSize(CGUIObject& object, bool main) {
    auto* schematic = dynamic_cast<CNavSchematic*>(&object);
    // A schematic reports the rectangle of its drawing; another kind of object is measured by its
    // whole area.
    const CGUIRect rect = schematic != nullptr ? schematic->GetSchematicRect() : object.GetAbsoluteRect();
    const int32_t left = Pixels(rect.GetX1()), top = Pixels(rect.GetY1());
    const int32_t right = Pixels(rect.GetX2()), bottom = Pixels(rect.GetY2());
    if (main) {
        mc::RunOnce(new NavigationManagement::CSetMainSchematicSizeCmd(left, top, right, bottom));
    } else {
        mc::RunOnce(new NavigationManagement::CSetSecondarySchematicSizeCmd(left, top, right, bottom));
    }
}

}  // namespace

void CZorvatDemoManagerCommand::SetReturnDialog(int32_t dialogId) { State().returnDialog = dialogId; }
int32_t CZorvatDemoManagerCommand::GetReturnDialog() { return State().returnDialog; }
void CZorvatDemoManagerCommand::ResetForTesting() { State() = DemoState{}; }

void CZorvatDemoManagerCommand::ReadFromStream() {
    ReadControlVersion("ZorvatDemoManagerCommand::ReadFromStream");
    action_ = ReadControlInt();
    heldByOwner_ = true;
}

void CZorvatDemoManagerCommand::Do() {
    try {
        CGUICompositeObject* container = DemoContainer();
        if (container == nullptr) mc::Fail("ZorvatDemoManagerCommand::Do: The demo control pointer is NULL.\n");
        auto* control = dynamic_cast<CZorvatDemoControl*>(mc::Find(kDemoControl));
        if (control == nullptr) mc::Fail("ZorvatDemoManagerCommand::Do: The animated button pointer is NULL.\n");
        if (action_ == PauseAndAsk) {
            // Stays alive: the demo dialog's file holds it and runs it again.
            DoPauseAndAsk(*control);
            return;
        }
        Run(*container, *control);
    } catch (...) {
        // Reached for an exception of whatever type. Control then goes on to the removal below, so
        // a failed command made in code is removed as well.
        SetExecuteOnce(true);
        mc::LogError("CDemoManagerCommand::Do: An exception happens.\n");
    }
    // A command read from a dialog file belongs to the control that holds it, which frees
    // it; deleted here, the control would keep a dangling pointer.
    if (!heldByOwner_) RemoveFromCommandHandler(this);
}

void CZorvatDemoManagerCommand::Run(CGUICompositeObject& container, CZorvatDemoControl& control) {
    switch (action_) {
        case RestartIntro: DoRestartIntro(control); break;
        case StartDriving: DoStartDriving(container, control); break;
        case Enter: DoEnter(container, control); break;
        case Leave: DoLeave(control); break;
        case Continue: DoContinue(control); break;
        case LeaveToMap: DoLeaveToMap(control); break;
        default: break;
    }
}

void CZorvatDemoManagerCommand::DoRestartIntro(CZorvatDemoControl& control) {
    // A running drive is taken down before the slide show starts, because its route, replay and
    // visible map would otherwise go on beside it.
    if (control.IsRunning()) StopDemoRoute();
    control.SetRunning(false);
    control.StartSlideShow();
}

void CZorvatDemoManagerCommand::DoStartDriving(CGUICompositeObject& container, CZorvatDemoControl& control) {
    // Starts the route and reveals the map first; the view settings below then apply to that map.
    StartDemoRoute();
    if (MapViewControl* map = CurrentMapScreenEngine().Map()) {
        map->SetProjectionKind(false);
        map->SetLayerMode(0);
        map->SetLayerCombination(1);
        map->Redraw(true);
    }
    // The map dialog shares this container, so the demo control is raised above it again.
    container.BringObjectToFront(&control);
    control.SetRunning(true);
}

void CZorvatDemoManagerCommand::DoEnter(CGUICompositeObject& container, CZorvatDemoControl& control) {
    // Must be read before AddAdditionalControls, which requests a map mode change of its own.
    State().savedMapMode = GetMapViewMode();
    if (CountedPtr<CDemoIdleTimer> timer = CDemoIdleTimer::GetInstance()) timer->SetDemoModeActive(true);
    control.StartSlideShow();
    AddAdditionalControls();
    // Raised after the map dialog has been added, so that the control lies in front of it.
    container.BringObjectToFront(&control);
    // The search also stores the log, the destination and the mute state for the drive.
    control.SetDemoFilesAvailable(FindDemoFiles());
}

// The common end of both ways out. It stops the drive if there is one, restores the map mode and
// removes the map dialog last, since StopDemoRoute still has to find that dialog in the container
// to hide it.
void CZorvatDemoManagerCommand::EndDemo(CZorvatDemoControl& control) {
    control.SetStopped(true);
    if (control.IsRunning()) {
        StopDemoRoute();
        control.SetRunning(false);
        // Lifts a pause that DoPauseAndAsk may have set; unlike there, no active replay is
        // required.
        SetReplayPaused(false);
    }
    control.StopTimer();
    SetMapViewMode(State().savedMapMode);
    RemoveAdditionalControls();
}

void CZorvatDemoManagerCommand::DoLeave(CZorvatDemoControl& control) {
    EndDemo(control);
    const int32_t back = State().returnDialog;
    // If the demo dialog itself is recorded as the place to return to, there is nowhere else to
    // go: neither a switch nor the automatic simulation is started.
    if (back != kDemoDialog && back != kDemoDialogDevice1) {
        QueueSwitchFromDemo(back, kReturnParent);
        RestartAutoSimulation();
    }
    // Idle timing leaves demo mode on both branches.
    if (CountedPtr<CDemoIdleTimer> timer = CDemoIdleTimer::GetInstance()) timer->SetDemoModeActive(false);
}

// Differs from DoLeave in that it ignores the recorded return dialog, goes to the map dialog and
// sets the map options sub mode there.
void CZorvatDemoManagerCommand::DoLeaveToMap(CZorvatDemoControl& control) {
    EndDemo(control);
    QueueSwitchFromDemo(kMapDialog, 0);
    RestartAutoSimulation();
    static_cast<void>(CDialogStateStack::GetInstance()->SetMapOptionsSubMode(kLeaveToMapSubMode));
    if (CountedPtr<CDemoIdleTimer> timer = CDemoIdleTimer::GetInstance()) timer->SetDemoModeActive(false);
}

void CZorvatDemoManagerCommand::DoContinue(CZorvatDemoControl& control) {
    // Only the slide show was stopped in this case, so nothing of the drive needs resuming.
    if (!control.IsRunning()) {
        control.ResumeSlideShow();
        return;
    }
    // From here on the steps of DoPauseAndAsk are reversed: replay, map fillers, drawing, sound
    // and the control's own pause.
    if (quor::IntfPtr<IGPSManager> gps = Gps(); gps && gps->IsReplayActive()) static_cast<void>(gps->SetPaused(false));
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    map.CreateMapFillerCommands();
    map.ResumeMapDrawing();
    // A resumed drive is audible whatever savedMute holds; StopDemoRoute brings the saved state
    // back.
    SetMute(false);
    control.SetPaused(false);
}

void CZorvatDemoManagerCommand::DoPauseAndAsk(CZorvatDemoControl& control) {
    if (control.IsRunning()) {
        control.SetPaused(true);
        // While the question is open, the sound is as it was before the demo.
        SetMute(State().savedMute);
        if (quor::IntfPtr<IGPSManager> gps = Gps(); gps && gps->IsReplayActive()) {
            static_cast<void>(gps->SetPaused(true));
        }
        CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
        // The fillers stop before drawing is suspended; DoContinue creates them anew.
        map.StopMapFillerUpdates();
        map.SuspendMapDrawing();
    } else {
        // Keeps the slide show from advancing behind the question.
        control.StopTimer();
    }
    // Either answer comes back through Do as a command of its own, which looks the container and
    // control up again.
    mc::Queue(new CMessageBoxRequester(LocalisedGuiText(kQuestionText), LocalisedGuiText(kContinueText),
                                       new CZorvatDemoManagerCommand(Continue), LocalisedGuiText(kLeaveText),
                                       new CZorvatDemoManagerCommand(Leave), true));
}

bool CZorvatDemoManagerCommand::FindDemoFiles() {
    DemoState& state = State();
    quor::IntfPtr<IAppFunctionality> app = CurrentDeviceComponents().app;
    // Without the application component the state counts as not muted.
    state.savedMute = app && app->IsMute() != 0;
    std::wstring mapPath;
    if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
        mapPath = controller->Core().GetMapPath();
    }
    DemoFiles files;
    // The leading :: picks the free function; the plain name would find this member, which takes
    // no arguments.
    const bool found = ::FindDemoFiles(mapPath, files);
    state.gpsLog = files.gpsLog;
    // Emptied on failure, so that a destination from an earlier demo is not reused.
    state.destination = found ? files.destination : std::wstring();
    return found;
}

// Sets the drive up in dependent order: old route and replay away, new replay running, plan
// filled, calculation requested, and only then the map shown and its fillers created.
void CZorvatDemoManagerCommand::StartDemoRoute() {
    const DemoState& state = State();
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (controller) controller->SetDemoRunning(true);
    ClearRoute();
    if (quor::IntfPtr<IGPSManager> gps = Gps()) {
        StopReplay(*gps.Get());
        static_cast<void>(gps->StartReplay(state.gpsLog));
        // A source that does not start in time does not stop the drive.
        for (int waits = 0; waits < kSourceWaits && !IsSourceRunning(*gps.Get()); ++waits) {
            platform::Sleep(kSourceWaitMs);
        }
    }
    // Targets and plan come from the controller; without it only the replay has been started.
    if (!controller) return;
    ITargetPtr start = controller->Core().CreateTarget();
    if (start) static_cast<void>(start->SetKind(ITarget::kCurrentPosition, nullptr));
    ITargetPtr destination = controller->Core().CreateTarget();
    // Text that cannot be parsed drops the target, and the null check below then keeps it out of
    // the plan.
    if (destination && !destination->FromString(state.destination)) destination = nullptr;

    IRouteManagerPtr plan = controller->GetRouteManager();
    // Old entries must go first, as the new targets are appended: start, then destination.
    ClearPlan(plan);
    if (plan) {
        // A refused target (an unparsed destination) leaves the plan with the start alone.
        if (start) static_cast<void>(plan->Insert(start->Clone(), IRouteManager::kAppend));
        if (destination) static_cast<void>(plan->Insert(destination->Clone(), IRouteManager::kAppend));
    }
    if (MapViewControl* map = CurrentMapScreenEngine().Map()) {
        map->SetRoutePlan(plan);
        GeoRect area;
        // The map moves only if the plan yields a bounding rectangle; otherwise the shown area
        // stays.
        if (plan && plan->GetBoundingRect(&area, false) != nullptr) map->ShowArea(area, nullptr);
        map->Redraw(true);
    }
    // Requested after the plan is filled, since the route is to be calculated from it.
    mc::RunOnce(new CStartRouteCalculationCmd(false));
    // AddAdditionalControls left the map dialog hidden until a drive begins.
    SetMapHidden(false);
    CNavLibMapInterface& mapInterface = CNavLibMapInterface::GetInstance();
    mapInterface.CreateStatusFillerCommands();
    mapInterface.CreateMapFillerCommands();
}

void CZorvatDemoManagerCommand::StopDemoRoute() {
    SetMute(State().savedMute);
    CNavLibMapInterface& map = CNavLibMapInterface::GetInstance();
    // Fillers and drawing are stopped before the route, replay and plan they show are cleared.
    map.StopStatusFillerUpdates();
    map.StopMapFillerUpdates();
    map.SuspendMapDrawing();
    SetMapHidden(true);
    ClearRoute();
    if (quor::IntfPtr<IGPSManager> gps = Gps()) StopReplay(*gps.Get());
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!controller) return;
    ClearPlan(controller->GetRouteManager());
    // Cleared last, after the demo's route, replay and plan are gone.
    controller->SetDemoRunning(false);
}

void CZorvatDemoManagerCommand::AddAdditionalControls() {
    static constexpr const char* kWhere = "CZorvatDemoManagerCommand::AddAdditionalControls: ";
    CGUICompositeObject* container = DemoContainer();
    // Owns a root loaded from file until the container has taken it. A Fail before that point
    // therefore frees the root.
    std::unique_ptr<CGUIObject> loaded;
    auto* mapRoot = dynamic_cast<CGUICompositeObject*>(MapDialogRoot(loaded));
    if (mapRoot == nullptr) mc::Fail(CGUIString(kWhere) + "The map dialog file name or path is wrong?\n");
    CGUIFactory* factory = CGUIFactory::GetInstance();
    // The parts are attached while the root is still outside the container, so they enter it
    // together.
    for (int32_t dialogId : kMapPartDialogs) {
        CGUIObject* part = factory->LoadDialogFromFile(GetDialogPath() + CMyGUI::GetDialogFilename(dialogId));
        if (part == nullptr) mc::Fail(CGUIString(kWhere) + "The map dialog file name or path is wrong?\n");
        mapRoot->AddObject(part);
    }
    if (container == nullptr) mc::Fail(CGUIString(kWhere) + "The new dialog parent pointer is NULL.\n");
    container->AddObject(mapRoot);
    // The container holds the root now, so ownership must be given up or the root would be deleted
    // at the end of this method. For a root found in the tree this does nothing.
    static_cast<void>(loaded.release());

    // Looked up only after the map dialog has joined the container, because the map and the
    // schematics belong to it.
    CGUIObject* map = mc::Find(mc::kMapObject);
    if (map == nullptr) mc::Fail(CGUIString(kWhere) + "The map object pointer is NULL.\n");
    // The edges go over in whole pixels as left, top, right and bottom.
    mc::RunOnce(new NavigationManagement::CSetMapSizeCmd(Pixels(map->GetAbsXPos()), Pixels(map->GetAbsoluteY()),
                                                         Pixels(map->GetAbsXPosREdge()),
                                                         Pixels(map->GetAbsoluteBottom())));
    CGUIObject* mainSchematic = mc::Find(kMainSchematic);
    if (mainSchematic == nullptr) mc::Fail(CGUIString(kWhere) + "The schematic object pointer is NULL.\n");
    QueueSchematicSize(*mainSchematic, true);
    // The second schematic is optional, unlike the main one.
    if (CGUIObject* secondary = mc::Find(kSecondarySchematic)) QueueSchematicSize(*secondary, false);
    SetMapHidden(true);
    mc::RunOnce(new CNavMapModeChangeCommand(0, true));
}

void CZorvatDemoManagerCommand::RemoveAdditionalControls() {
    CGUIObject* mapRoot = mc::Find(kMapDialogRoot);
    CGUICompositeObject* container = DemoContainer();
    // The root is deleted only after the container has really given it up; otherwise the container
    // would keep a pointer to a freed object.
    if (mapRoot == nullptr || container == nullptr || !container->RemoveObject(mapRoot)) return;
    // Taken out, the map dialog belongs to no tree: the next switch to the map loads it anew.
    delete mapRoot;
    if (CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance()) {
        // Swept after the delete, when the map dialog's controls are already gone.
        static_cast<void>(registry->Sweep());
    }
}

void CZorvatDemoManagerCommand::SetMapHidden(bool hidden) {
    CGUICompositeObject* container = DemoContainer();
    // Searches the demo container alone, so a map dialog elsewhere is not touched. Before
    // AddAdditionalControls or after the removal there is nothing to find and the call has no
    // effect.
    CGUIObject* mapRoot = container != nullptr ? container->GetObjectByID(kMapDialogRoot) : nullptr;
    if (mapRoot != nullptr) mapRoot->SetInvisible(hidden);
}

// Starts the replay named in the user settings again, as the demo has ended whatever replay was
// active. A missing store or key, or an empty name, means that no automatic simulation is wanted.
void CZorvatDemoManagerCommand::RestartAutoSimulation() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    std::wstring log;
    if (!store || !store->GetString(SettingsStore::kUserSettings, kAutoStartSimulationKey, log) || log.empty()) return;
    // The name is appended to the base path as it is, with no separator put between them.
    if (quor::IntfPtr<IGPSManager> gps = Gps()) static_cast<void>(gps->StartReplay(store->GetBasePath() + log));
}

void CZorvatDemoManagerCommand::QueueSwitchFromDemo(int32_t targetDialogId, int32_t parentObjectId) {
    // The source is the demo dialog that fits the device type, so callers name only the target and
    // its parent.
    mc::RunOnce(new ZorvatSwitchDialogCommand(DemoDialog(), targetDialogId, parentObjectId, nullptr, true));
}
