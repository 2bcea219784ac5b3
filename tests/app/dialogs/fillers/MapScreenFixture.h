#pragma once
// The map screen built in code for the filler tests: the map 159 as a CNavMap and the
// objects the map-screen fillers look up, over the formatter kit (GUI root, command handler,
// filler registry, the controller over the fake core, the map control manager, "ERROR: "
// capture in `errors`). The creator slots of the classes the fillers construct above them
// are filled with probe commands named after the class and its arguments, and Queued()
// names what waits in the command handler, so a test states the queued commands in a line.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/map/CNavMap.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/targets/ITarget.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/NullTarget.h"
#include "tests/support/ScriptedFormatter.h"
#include "tests/support/formatters/FormatterKit.h"

class CGUICommand;
class CGUICompositeObject;
class CGUIObject;
class CGUIText;

namespace mapscreentest {

// A target that answers GetAncestorName by address item type code (5 and 6 places, 8 and 9
// streets, 12 a city, 15 and 16 names, ...).
class AddressTarget final : public testsupport::NullTarget {
public:
    explicit AddressTarget(std::map<int, std::wstring> items) : items_(std::move(items)) {}

    const wchar_t* GetAncestorName(int type) override;
    bool HasAncestor(int type) override { return items_.count(type) != 0; }
    ITargetPtr Clone() const override;

private:
    std::map<int, std::wstring> items_;
};

ITargetPtr MakeAddressTarget(std::map<int, std::wstring> items = {});

// The route plan: its targets, nothing else.
class FakeRoutePlan final : public testsupport::NullRouteManager {
public:
    int GetCount() override { return static_cast<int>(targets.size()); }
    ITargetPtr GetAt(unsigned index) override { return index < targets.size() ? targets[index] : nullptr; }
    int GetTotalLength() override { return totalLength; }

    std::vector<ITargetPtr> targets;
    int totalLength = -1;
};

// The route-calculation drawer, shown (in calculation mode) between Begin and EndCalculation.
class FakeCalculationDrawer final : public IRouteCalculationDrawer {
public:
    void ShowPlanArea() override {}
    void ZoomToPosition() override {}
    void Redraw() override {}
};

class MapScreenTest : public testsupport::FormatterKitTest {
protected:
    // The map screen's object IDs.
    static constexpr int32_t kMap = 159;
    static constexpr int32_t kCalcPanel = 207;
    static constexpr int32_t kStartButton = 499;
    static constexpr int32_t kRouteInfo = 209;
    static constexpr int32_t kAddressBlock = 1151;
    static constexpr int32_t kFirstDestLine = 1152;
    static constexpr int32_t kSecondDestLine = 1153;
    static constexpr int32_t kStatusLine = 997;
    static constexpr int32_t kRollMenu = 216;
    static constexpr int32_t kSchematicArea = 164;
    static constexpr int32_t kUpperSchematic = 177;
    static constexpr int32_t kCenterGPSButton = 192;
    static constexpr int32_t kBottomField = 193;
    static constexpr int32_t kSelectedButton = 194;
    static constexpr int32_t kToolboxButton = 155;
    // The guidance objects (GuidanceScreenObjects.cpp): the trip indicator with two infos,
    // the street footer's lines, the signpost header and the status indicator in the header
    // area, the speed field (speed line 1, direction line 2) in the info column with 169,
    // the block dialog with its buttons, option menus 214 and 215, the
    // objects the option filler greys, the traffic button and a volume bar.
    static constexpr int32_t kTripIndicator = 169;
    static constexpr int32_t kToStreetLine = 170;
    static constexpr int32_t kFromStreetLine = 171;
    static constexpr int32_t kSignPostHeader = 172;
    static constexpr int32_t kSpeedField = 173;
    static constexpr int32_t kBlockDialog = 182;
    static constexpr int32_t kFirstBlockButton = 197;
    static constexpr int32_t kRouteButton = 189;
    static constexpr int32_t kStartRouteButton = 208;
    static constexpr int32_t kNavigationOptions = 214;
    static constexpr int32_t kScrollingOptions = 215;
    static constexpr int32_t kStatusIndicator = 305;
    static constexpr int32_t kTmcButton = 666;
    static constexpr int32_t kVolumeBar = 805;

    // Builds the map screen, fills the probe slots, loads texts "T1" ... "T1200" (so text
    // 969 reads "T969").
    void SetUp() override;
    void TearDown() override;

    // --- the screen ---
    CNavMap& Map();
    CGUIObject* Object(int32_t id) { return root->GetObjectByID(id); }
    // The object, which must exist.
    CGUIObject& Obj(int32_t id);
    // The object goes from the screen (deleted).
    void Remove(int32_t id);
    // A plain object under the root (or the parent), for objects a test adds.
    CGUIObject* AddPlain(int32_t id, CGUICompositeObject* parent = nullptr);
    // The label text of a text field, button or schematic; "<none>" without a label.
    std::string LabelOf(int32_t id);
    std::string SecondLabelOf(int32_t id);
    // Child 1 and 2 of 209: the distance line and the arrival line.
    CGUIObject& DistanceLine();
    CGUIObject& ArrivalLine();
    std::string FirstTextOf(CGUIObject& textInfo);
    std::string SecondTextOf(CGUIObject& textInfo);
    // "i" invisible, "g" grayed out, "d" disabled, in this order; "-" for none of them.
    std::string Flags(int32_t id);
    std::string Flags(CGUIObject& object);

    // The whole screen as text: the tree with its flags, every label and text line, and the
    // map's values; two equal snapshots mean a run changed nothing a filler writes.
    std::string Snapshot();
    // The screen's invalidated area is forgotten; whether the object's area was
    // invalidated since.
    void ClearInvalidated();
    bool IsInvalidated(int32_t id);

    // The objects of the map mode and map control commands (the map areas 163 and 183 as
    // click-through composites over the whole screen, 162 and 156 hidden, the toolbox buttons
    // 41 and 22, the navigation views 242-245 and 252, the cancel button 205 with a probe
    // command "cancel clicked", 155 with "toolbox clicked", 154 with "scrolling clicked");
    // the map tests call it after SetUp.
    void BuildMapModeObjects();

    // --- the state the fillers read ---
    // Sets the map's mode twice when previous is given (previous, then mode).
    void SetMapMode(int32_t mode, int32_t previous = -1);
    void SetRouteModeFlag(bool on) { Map().SetRouteModeFlag(on); }
    // A route-calculation drawer in the map control manager (in calculation mode or not).
    FakeCalculationDrawer& UseDrawer(bool calculationMode);
    void SetCalculationRunning(bool running);
    // The controller's route plan becomes these targets.
    FakeRoutePlan& UsePlan(std::vector<ITargetPtr> targets);
    // A plan of count targets without address items.
    FakeRoutePlan& UsePlanOf(int count);
    void SetRouteResultStatus(int32_t status);

    // --- running ---
    // Queues the command and runs one pass of the command handler: what the command queues
    // waits afterwards. The handler owns the command (a finished filler is gone after).
    void RunOnce(CGUICommand* command);
    // What waits in the command handler, in order: probe commands by their names, other
    // commands by class (with arguments where the class tells them); " once" marks one
    // queued to run a single time.
    std::vector<std::string> Queued();
    // The fillers that the GPS-wait requester stub was handed (owned by the handler).
    const std::vector<CGUICommand*>& GpsWaitFollowUps() const { return gpsWaitFollowUps_; }

    // A formatter of scripted records: formatter(record) gives the filler one record;
    // formatter<Record>() gives none.
    template <class Record>
    static std::unique_ptr<testsupport::ScriptedFormatter<Record>> Scripted() {
        return std::make_unique<testsupport::ScriptedFormatter<Record>>();
    }
    template <class Record>
    static std::unique_ptr<testsupport::ScriptedFormatter<Record>> Scripted(Record record) {
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<Record>>();
        formatter->Push(std::move(record));
        return formatter;
    }

private:
    void BuildCalculatePanel();
    void BuildScreenControls();
    void BuildSchematics();
    void BuildScrollingMode();
    void BuildGuidanceObjects();
    void FillProbeSlots();

    CNavMap* map_ = nullptr;
    quor::RefCntPtr<FakeRoutePlan> plan_;
    std::vector<CGUICommand*> gpsWaitFollowUps_;
};

}  // namespace mapscreentest
