/*
 * Builds a map screen of real controls under the GUI root and gives filler tests the means to set
 * state, run a command and read back the result as text. SetUp creates the controls and fills the
 * upper-layer command slots with probes. A test then sets the map mode, plan or drawer, passes a
 * command to RunOnce, and reads labels, flags, a snapshot or the waiting queue. Controls are found
 * again through the root by object ID; besides the map, no pointer to them is kept. The slots live
 * outside the fixture and capture it, so TearDown must empty them.
 */
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/fields/CNavInfo.h"
#include "app/controls/fields/CNavTextField.h"
#include "app/controls/fields/CNavTextInfo.h"
#include "app/controls/guidance/CNavSchematic.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavClickedMapCtrlCommand.h"
#include "app/dialogs/commands/CNavMapModeChangeCommand.h"
#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/routing/CStartRouteCalculationCmd.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIRect.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/support/gui/framework/GuiTree.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace mapscreentest {

namespace {

// Coordinates are 16.16 fixed point: Pixels(480) is 480 * 65536 = 31457280. An int32_t holds whole
// pixels only up to 32767 this way.
constexpr int32_t Pixels(int32_t value) { return value << 16; }

std::string NarrowText(const std::wstring& text) { return WStringToGUIString(text).GetUtf8(); }

// typeid on a reference to a polymorphic class yields the dynamic type, so a command passed by its
// base class still reports its own class. A class inside a namespace comes out with its qualifier.
std::string ClassNameOf(const CGUICommand& command) {
    const char* mangled = typeid(command).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the mangled name when demangling fails. The text is copied into the string
    // here, before the buffer is freed.
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    // __cxa_demangle allocates with malloc, so free is the matching release; on failure the
    // pointer is null, which free accepts.
    std::free(demangled);
    return name;
}

std::string TextOrNone(const CGUIText* text) { return text == nullptr ? "<none>" : text->GetTextString().GetUtf8(); }

// Walks the tree depth first, parent before children, and appends one line per object that has
// texts, such as "#997 label=old status". The casts are separate ifs, not a chain, so an object
// that matches several types contributes each part.
void DescribeTexts(CGUIObject& object, std::string& out) {
    std::string texts;
    if (auto* field = dynamic_cast<CGUITextField*>(&object)) texts += " label=" + TextOrNone(field->GetLabel());
    if (auto* button = dynamic_cast<CGUIButton*>(&object)) texts += " label=" + TextOrNone(button->GetLabel());
    if (auto* generic = dynamic_cast<CNavGenericButton*>(&object)) {
        texts += " second=" + TextOrNone(generic->GetSecondLabel());
    }
    if (auto* info = dynamic_cast<CNavTextInfo*>(&object)) {
        texts += " first=" + TextOrNone(info->GetFirstText()) + " second=" + TextOrNone(info->GetSecondText());
    }
    if (auto* schematic = dynamic_cast<CNavSchematic*>(&object)) {
        texts += " bar=" + std::to_string(schematic->IsBarHidden()) + "/" + std::to_string(schematic->GetBarPercent());
    }
    if (!texts.empty()) out += "#" + std::to_string(object.GetID()) + texts + "\n";
    // This check is what makes the unchecked cast below valid; anything that is not a composite
    // ends the recursion.
    if (!object.IsCompositeObject()) return;
    auto& composite = static_cast<CGUICompositeObject&>(object);
    for (int32_t i = 0; i < composite.GetNumberOfChildren(); ++i) DescribeTexts(*composite.GetChild(i), out);
}

}  // namespace

// The pointer leads into the string held in items_, so it is valid only while this target lives.
// An absent type gives null, while a type stored with empty text gives a pointer to an empty
// string.
const wchar_t* AddressTarget::GetAncestorName(int type) {
    const auto found = items_.find(type);
    return found == items_.end() ? nullptr : found->second.c_str();
}

// The copy gets its own map of items, so texts obtained from the clone do not depend on the life
// of the original.
ITargetPtr AddressTarget::Clone() const {
    quor::RefCntPtr<AddressTarget> copy(new AddressTarget(items_));
    return quor::MakeIntfPtr<ITarget>(copy);
}

ITargetPtr MakeAddressTarget(std::map<int, std::wstring> items) {
    quor::RefCntPtr<AddressTarget> target(new AddressTarget(std::move(items)));
    return quor::MakeIntfPtr<ITarget>(target);
}

// The base SetUp comes first because the root and the controller used below come from it. The
// probe slots are filled before any test body runs, so a filler that asks a slot for a command
// gets a probe.
void MapScreenTest::SetUp() {
    FormatterKitTest::SetUp();
    testsupport::LanguageFileWriter texts;
    texts.NumberedLines("T", 1200);
    LoadLanguage(texts);
    map_ = new CNavMap(0, 0, Pixels(480), Pixels(272), root.get(), kMap, nullptr);
    BuildCalculatePanel();
    BuildScreenControls();
    BuildSchematics();
    BuildScrollingMode();
    BuildGuidanceObjects();
    FillProbeSlots();
    // Composites start disabled; the screen is in use. The information block stays
    // disabled, as it is built.
    root->SetDisabled(false, false);
    // Comes after the call on the root, so that 209 ends up disabled whatever that call does to
    // the objects below it.
    static_cast<CGUICompositeObject&>(Obj(kRouteInfo)).SetDisabled(true, true);
    // Drops whatever was captured while the screen was built, so a test sees only errors from its
    // own steps.
    errors.Clear();
}

// The slot functions capture this fixture, so they are cleared before it goes away. The controller
// lets go of the plan before plan_ is reset, and both happen before the base tears down the
// controller.
void MapScreenTest::TearDown() {
    upper::navMapModeChangeCommand.Clear();
    upper::navCheckGPSSignalRequester.Clear();
    upper::messageBoxRequest.Clear();
    upper::navClickedMapCtrlCommandFor.Clear();
    gpsWaitFollowUps_.clear();
    controller->SetRouteManager(nullptr);
    plan_ = nullptr;
    FormatterKitTest::TearDown();
}

// 207 with the start button, the route information block (header, distance line, arrival
// line) and the destination address block; the two destination lines and the status line
// sit under the root, where the filler looks for them.
void MapScreenTest::BuildCalculatePanel() {
    // 200 + 72 = 272, so the panel ends exactly at the lower edge of the 480 x 272 screen.
    auto* panel = new CGUICompositeObject(0, Pixels(200), Pixels(480), Pixels(72), root.get(), kCalcPanel);
    new CNavGenericButton(0, 0, 0, 0, Pixels(80), Pixels(40), CGUIString("Start"), CGUIString(""), panel,
                          kStartButton, nullptr, false);
    auto* info = new CNavInfo(Pixels(100), 0, Pixels(200), panel, kRouteInfo, CGUIString("Route"), Pixels(10), false);
    // This line and the next both have ID 0 and cannot be told apart by ID. DistanceLine() and
    // ArrivalLine() take them as children 1 and 2 of the block, so their order, and the header at
    // index 0, must be kept.
    new CNavTextInfo(0, 0, Pixels(200), Pixels(20), info, 0, CGUIString("old number"), CGUIString("old unit"), 0);
    new CNavTextInfo(0, 0, Pixels(200), Pixels(20), info, 0, CGUIString("old time"), CGUIString("old half"), 0);
    new CGUICompositeObject(Pixels(300), 0, Pixels(180), Pixels(40), panel, kAddressBlock);
    // The "old ..." texts serve as markers: a label that still reads "old first" after a run was
    // not replaced by the filler.
    new CNavTextField(Pixels(300), Pixels(200), Pixels(180), Pixels(20), CGUIString("old first"), root.get(),
                      kFirstDestLine, 0);
    new CNavTextField(Pixels(300), Pixels(220), Pixels(180), Pixels(20), CGUIString("old second"), root.get(),
                      kSecondDestLine, 0);
    new CNavTextField(0, Pixels(180), Pixels(480), Pixels(20), CGUIString("old status"), root.get(), kStatusLine, 0);
}

// The controls the calculate-route mode grays, hides and enables, the roll menu that holds
// the automatic start back while open, and the toolbox button.
void MapScreenTest::BuildScreenControls() {
    // 22 and 154 are plain objects here; BuildMapModeObjects() later replaces them with real
    // buttons.
    for (int32_t id : {150, 22, 152, 154, 661, 940, 941, 942, 943}) AddPlain(id);
    new CNavRollMenu(0, 0, Pixels(100), Pixels(100), root.get(), kRollMenu, CNavRollMenu::kFromAbove, 0, 0, 0);
    new CGUIButton(0, 0, Pixels(40), Pixels(40), CGUIString("Tools"), root.get(), kToolboxButton, nullptr);
}

// 164 with the upper schematic 177 and the lower objects 176 (plain), 175 and 174
// (schematic controls with a label).
void MapScreenTest::BuildSchematics() {
    auto* area = new CGUICompositeObject(Pixels(380), 0, Pixels(100), Pixels(200), root.get(), kSchematicArea);
    AddPlain(kUpperSchematic, area);
    AddPlain(176, area);
    // Both controls get the same rectangle in 164, so IsInvalidated() cannot tell 175 from 174.
    for (int32_t id : {175, 174}) {
        auto* schematic = new CNavSchematic();
        schematic->SetID(id);
        schematic->Create(0, Pixels(100), Pixels(100), Pixels(100), area);
        // IsInvalidated() compares absolute rectangles, so the absolute position has to match the
        // place given in Create.
        schematic->UpdateAbsolutePosition();
        schematic->SetLabelText(CGUIString("old distance"));
    }
}

// The centre-on-position button 192 and the bottom field 193 with its two-label button 194.
void MapScreenTest::BuildScrollingMode() {
    AddPlain(kCenterGPSButton);
    auto* field = new CGUICompositeObject(0, Pixels(232), Pixels(480), Pixels(40), root.get(), kBottomField);
    new CNavGenericButton(0, 0, 0, 0, Pixels(400), Pixels(40), CGUIString("old coordinates"), CGUIString("old name"),
                          field, kSelectedButton, nullptr, false);
    AddPlain(195, field);
}

// Relies on SetUp having run: it replaces 22 and 154 and gives a command to the existing 155. A
// second call would create objects with duplicate IDs.
void MapScreenTest::BuildMapModeObjects() {
    for (int32_t id : {163, 183}) {
        auto* area = new CGUICompositeObject(0, 0, Pixels(480), Pixels(272), root.get(), id);
        area->SetClickThrough(true);
        area->SetDisabled(false, false);
    }
    Obj(183).SetInvisible(true);
    auto* toolboxMenu = new CNavRollMenu(Pixels(380), 0, Pixels(100), Pixels(100), root.get(), 162,
                                         CNavRollMenu::kFromAbove, 0, 0, 0);
    toolboxMenu->SetInvisible(true);
    AddPlain(156)->SetInvisible(true);
    // The plain 22 must go first; otherwise two objects would share the ID and a lookup could
    // return the plain one.
    Remove(22);
    for (int32_t id : {41, 22}) {
        new CGUIButton(0, 0, Pixels(40), Pixels(40), CGUIString("Toolbox"), root.get(), id, nullptr);
    }
    for (int32_t id : {144, 145, 146, 147, 149, 153, 157, 158, 160, 161, 196, 242, 243, 245, 252, 659, 667, 954}) {
        AddPlain(id);
    }
    auto* background = new CNavSchematic();
    background->SetID(244);
    background->Create(Pixels(10), Pixels(20), Pixels(100), Pixels(50), root.get());
    background->UpdateAbsolutePosition();
    new CGUIButton(0, 0, Pixels(40), Pixels(40), CGUIString("Cancel"), root.get(), 205, probe.Make("cancel clicked"));
    // The cast is unchecked and needs 155 to be the button made in BuildScreenControls().
    static_cast<CGUIButton&>(Obj(kToolboxButton)).SetCommand(probe.Make("toolbox clicked"));
    Remove(154);
    new CGUIButton(0, 0, Pixels(40), Pixels(40), CGUIString("Scroll"), root.get(), 154, probe.Make("scrolling clicked"));
    // Repeats the enabling done in SetUp, now that further objects, the composites among them,
    // have joined the tree.
    root->SetDisabled(false, false);
}

// Each slot returns a probe whose name spells out the class and its arguments: mode 3 with
// parameter 0 gives "CNavMapModeChangeCommand(3,0)". Queued() writes a real command of that class
// in the same form, so expectations read alike for both.
void MapScreenTest::FillProbeSlots() {
    upper::navMapModeChangeCommand.Fill([this](int32_t mode, int32_t parameter) -> CGUICommand* {
        return probe.Make("CNavMapModeChangeCommand(" + std::to_string(mode) + "," + std::to_string(parameter) + ")");
    });
    upper::navCheckGPSSignalRequester.Fill([this](CGUICommand* followUp) -> CGUICommand* {
        // Recorded even when null, so the list has one entry per request and its size counts the
        // requests.
        gpsWaitFollowUps_.push_back(followUp);
        return probe.Make("CNavCheckGPSSignalRequester(" + (followUp ? ClassNameOf(*followUp) : "none") + ")");
    });
    upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) -> CGUICommand* {
        return probe.Make("CMessageBoxRequester(" + NarrowText(request.text) + "," + NarrowText(request.button) + ")");
    });
    upper::navClickedMapCtrlCommandFor.Fill([this](int32_t control) -> CGUICommand* {
        return probe.Make("CNavClickedMapCtrlCommand(" + std::to_string(control) + ")");
    });
}

CNavMap& MapScreenTest::Map() { return *map_; }

// Throws instead of returning null, so a wrong ID ends the test with the number in the message.
// Use Object() where absence is a valid outcome.
CGUIObject& MapScreenTest::Obj(int32_t id) {
    CGUIObject* object = Object(id);
    if (object == nullptr) throw std::runtime_error("no object " + std::to_string(id));
    return *object;
}

// An ID that is not on the screen is ignored. The object is detached from its parent before
// deletion, so the tree keeps no pointer to it.
void MapScreenTest::Remove(int32_t id) {
    CGUIObject* object = Object(id);
    if (object == nullptr) return;
    // After 159 is removed, Snapshot() leaves out the map line, and Map() and its callers must no
    // longer be used.
    if (object == map_) map_ = nullptr;
    if (CGUICompositeObject* parent = object->GetParent()) parent->RemoveObject(object);
    delete object;
}

// Plain objects sit at their parent's origin with 20 x 20 pixels, so siblings cover each other and
// IsInvalidated() answers the same for them.
CGUIObject* MapScreenTest::AddPlain(int32_t id, CGUICompositeObject* parent) {
    return new CGUIObject(0, 0, Pixels(20), Pixels(20), parent != nullptr ? parent : root.get(), id);
}

std::string MapScreenTest::LabelOf(int32_t id) {
    CGUIObject& object = Obj(id);
    if (auto* field = dynamic_cast<CGUITextField*>(&object)) return TextOrNone(field->GetLabel());
    if (auto* button = dynamic_cast<CGUIButton*>(&object)) return TextOrNone(button->GetLabel());
    return "<not a labelled object>";
}

std::string MapScreenTest::SecondLabelOf(int32_t id) {
    auto* button = dynamic_cast<CNavGenericButton*>(&Obj(id));
    return button == nullptr ? "<not a generic button>" : TextOrNone(button->GetSecondLabel());
}

CGUIObject& MapScreenTest::DistanceLine() {
    return *static_cast<CGUICompositeObject&>(Obj(kRouteInfo)).GetChild(1);
}

CGUIObject& MapScreenTest::ArrivalLine() {
    return *static_cast<CGUICompositeObject&>(Obj(kRouteInfo)).GetChild(2);
}

// The cast is unchecked: pass only a CNavTextInfo, such as DistanceLine() or ArrivalLine().
std::string MapScreenTest::FirstTextOf(CGUIObject& textInfo) {
    return TextOrNone(static_cast<CNavTextInfo&>(textInfo).GetFirstText());
}

std::string MapScreenTest::SecondTextOf(CGUIObject& textInfo) {
    return TextOrNone(static_cast<CNavTextInfo&>(textInfo).GetSecondText());
}

std::string MapScreenTest::Flags(int32_t id) { return Flags(Obj(id)); }

// The letters add up in a fixed order: an object that is invisible and disabled but not grayed
// gives "id".
std::string MapScreenTest::Flags(CGUIObject& object) {
    std::string flags;
    if (object.IsInvisible()) flags += "i";
    if (object.IsGrayedOut()) flags += "g";
    if (object.IsDisabled()) flags += "d";
    return flags.empty() ? "-" : flags;
}

std::string MapScreenTest::Snapshot() {
    std::string out = testsupport::DumpGuiTree(root.get());
    DescribeTexts(*root, out);
    if (map_ != nullptr) {
        out += "map mode=" + std::to_string(map_->GetMapMode()) + "/" + std::to_string(map_->GetPreviousMapMode()) +
               " focus=" + std::to_string(map_->GetFocusX()) + "," + std::to_string(map_->GetFocusY()) +
               " calc input=" + std::to_string(map_->GetCalcModeInput()) +
               " route flag=" + std::to_string(map_->GetRouteModeFlag()) +
               " image=" + std::to_string(map_->IsDrawMapImage()) + "\n";
    }
    return out;
}

// Stores an empty rectangle, which IsInvalidated() screens out through IsValid() before it tests
// for overlap.
void MapScreenTest::ClearInvalidated() { gfx->SetInvalidatedRect(CGUIRect()); }

// Tests overlap with one rectangle, so an object also counts as invalidated when something else
// covering its area was redrawn.
bool MapScreenTest::IsInvalidated(int32_t id) {
    const CGUIRect invalidated = gfx->GetInvalidatedRect();
    return invalidated.IsValid() && invalidated.Overlaps(Obj(id).GetAbsoluteRect());
}

void MapScreenTest::SetMapMode(int32_t mode, int32_t previous) {
    // Any negative value means no previous mode; 0 counts as a mode. SetMapMode(5, 2) sets 2 and
    // then 5, so the map arrives in 5 from 2.
    if (previous >= 0) Map().SetMapMode(previous);
    Map().SetMapMode(mode);
}

FakeCalculationDrawer& MapScreenTest::UseDrawer(bool calculationMode) {
    auto drawer = std::make_unique<FakeCalculationDrawer>();
    // Taken before the move below: moving the unique_ptr hands over the pointer, not the object,
    // so the reference holds for as long as the manager keeps the drawer.
    FakeCalculationDrawer& made = *drawer;
    if (calculationMode) made.BeginCalculation();
    mapControl->SetRouteCalculationDrawer(std::move(drawer));
    return made;
}

void MapScreenTest::SetCalculationRunning(bool running) {
    if (running) {
        mapControl->OnRouteCalculationStarted();
    } else {
        mapControl->OnRouteCalculationFinished();
    }
}

// The controller and plan_ share one plan object, so changes made through the returned reference,
// such as totalLength, reach the fillers. Use the reference only until the next UsePlan() or
// TearDown().
FakeRoutePlan& MapScreenTest::UsePlan(std::vector<ITargetPtr> targets) {
    plan_ = quor::RefCntPtr<FakeRoutePlan>(new FakeRoutePlan());
    plan_->targets = std::move(targets);
    controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan_));
    return *plan_;
}

FakeRoutePlan& MapScreenTest::UsePlanOf(int count) {
    std::vector<ITargetPtr> targets;
    // Each target is a separate object with an empty item map, so GetAncestorName() gives null for
    // every type. A count of 0 leaves the plan empty.
    for (int i = 0; i < count; ++i) targets.push_back(MakeAddressTarget());
    return UsePlan(std::move(targets));
}

void MapScreenTest::SetRouteResultStatus(int32_t status) { controller->SetRouteResultStatus(status); }

void MapScreenTest::RunOnce(CGUICommand* command) {
    Handler().AddCommand(command);
    Handler().Process();
}

// Only reads the queue, so calling it does not use up any command. The first matching cast decides
// the name, so a class derived from one listed here needs its branch ahead of its base.
std::vector<std::string> MapScreenTest::Queued() {
    std::vector<std::string> names;
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        std::string name;
        if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(command)) {
            name = probed->Name();
        } else if (auto* start = dynamic_cast<CStartRouteCalculationCmd*>(command)) {
            name = "CStartRouteCalculationCmd(" + std::to_string(start->IsRestart()) + ")";
        } else if (auto* adjust = dynamic_cast<CAdjustMapViewCmd*>(command)) {
            name = "CAdjustMapViewCmd(" + std::to_string(adjust->GetMode()) + ")";
        } else if (auto* change = dynamic_cast<CNavMapModeChangeCommand*>(command)) {
            name = "CNavMapModeChangeCommand(" + std::to_string(change->GetMapMode()) + "," +
                   std::to_string(change->GetAdjustView()) + ")";
        } else if (auto* click = dynamic_cast<CNavClickedMapCtrlCommand*>(command)) {
            name = "CNavClickedMapCtrlCommand(" + std::to_string(click->GetControlId()) + ")";
        } else if (auto* stopFillers = dynamic_cast<CStopFillerUpdatesCmd*>(command)) {
            name = "CStopFillerUpdatesCmd(" + std::to_string(stopFillers->GetObjectID()) + ")";
        } else if (auto* insert = dynamic_cast<CInsertTargetIntoRouteCmd*>(command)) {
            name = "CInsertTargetIntoRouteCmd(" + std::to_string(insert->GetPosition()) + ")";
        } else if (auto* stop = dynamic_cast<CStopNavigationCmd*>(command)) {
            name = std::string("CStopNavigationCmd(") + (stop->GetFollowUp() ? "follow-up" : "none") + ")";
        } else {
            name = ClassNameOf(*command);
        }
        // Applied after the name is chosen, so probes and real commands both carry it: a marked
        // probe named "toolbox clicked" reads "toolbox clicked once".
        if (command->IsMarkedForDeletion()) name += " once";
        names.push_back(name);
    }
    return names;
}

}  // namespace mapscreentest
