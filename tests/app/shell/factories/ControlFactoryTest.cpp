/*
 * Checks how the two user factories turn a control ID into a control that has already read its
 * attributes, and how they report an ID they cannot serve. Tables pair IDs with class names, and
 * recording controls note when they are made, read and freed. Some tests call a factory directly;
 * others load a whole dialog, where the kit asks the user factory instance created before.
 * Controls loaded directly are kept by the fixture, those in a dialog belong to the dialog. After
 * a failed load, the freed list shows that nothing already made is left over.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "app/shell/factories/CUserFactory.h"
#include "app/shell/factories/CZorvatUserFactory.h"
#include "tests/app/shell/factories/FactoryFixture.h"

namespace {

// One expected result: the name must match both RecordedControl::Name and the single entry in the
// record of made controls.
struct ControlRow {
    int32_t id;
    const char* className;
};

// The IDs both factories must know. Here 0 is a valid ID, unlike with commands. The gaps at 13, 23
// and 45 are tested as invalid further down.
const ControlRow kGeneralControls[] = {
    {0, "CNavRollMenu"},
    {1, "CNavGenericButton"},
    {2, "CNavFadeRectangle"},
    {3, "CNavEnlargeMenu"},
    {4, "CNavComplexList"},
    {5, "CNavTextInfo"},
    {6, "CNavIconInfo"},
    {7, "CNavInfo"},
    {8, "CNavIntersection"},
    {9, "CNavTextFieldAndImageButton"},
    {10, "CNavTextField3"},
    {11, "CNavKeyboard"},
    {12, "CNavPageView"},
    {14, "CNavDbTextField"},
    {15, "CNavSearchInputField"},
    {16, "CNavScrollBar"},
    {17, "CNavExtended2LineTextField"},
    {18, "CNavMap"},
    {19, "CNavSchematic"},
    {20, "CNavGenericButtonExt"},
    {21, "CNavScrollableList"},
    {22, "CNavHorizontalCyclicControl"},
    {24, "CNavVolume"},
    {25, "CNavImage"},
    {26, "CNavSignPostControl"},
    {27, "CNavRepositionCompositeObject"},
    {28, "CNavToolToggle"},
    {29, "CNavGenericButtonToggle"},
    {30, "CNavExtended3LineTextField"},
    {31, "CNavSettingsControl"},
    {32, "CNavAnimatedPopup"},
    {33, "CNavSelectionControl"},
    {34, "CNavPictureAnimator"},
    {35, "CNavAbstractRouteControl"},
    {36, "CNavCountdown"},
    {37, "CNavKeyInputField"},
    {38, "CNavTextField"},
    {39, "CNavTMCEntryControl"},
    {40, "CNavTargetInputDialog"},
    {41, "CNav2LineTextFieldStore"},
    {42, "CNavLoadRouteDialog"},
    {43, "CNavRecentDestinationsDialog"},
    {44, "CNavAddressbookDialog"},
    {46, "CNavTextFieldAutoFontSize"},
};

// The device factory's own IDs run from 49 to 63 and then jump to 662, which is the entry at index
// 15. A later test picks entries by index, so the order matters.
const ControlRow kDeviceControls[] = {
    {49, "CZorvatCallVolume"},
    {50, "CZorvatVolume"},
    {51, "CZorvatTextField"},
    {52, "CZorvatPoiSearchDialog"},
    {53, "CZorvatPoiSearchCityDialog"},
    {54, "CZorvatTargetInputDialog"},
    {55, "CZorvatPhoneKeyboard"},
    {56, "CZorvatPoiSearchNearbyByNameDialog"},
    {57, "CZorvatImage"},
    {58, "CZorvatLevelIndicator"},
    {59, "CNavImageAnimator"},
    {60, "CZorvatCallTime"},
    {61, "CTimeTextField"},
    {62, "CZorvatTimerButton"},
    {63, "CZorvatDemoControl"},
    {662, "CZorvatindicatorBar"},
};

class ControlFactoryTest : public FactoryTest {
protected:
    // The control of the ID, read from a plain object's attributes with object ID 7000 + id.
    RecordedControl* Load(CGUIFactory& factory, int32_t id) {
        // 7000 + INT_MAX would overflow a signed integer, which is undefined, so that ID gets 0 as
        // its object ID. For the others the sum fits: ID 662 gives 7662, and INT_MIN moves away
        // from the limit.
        CGUIObject* made = LoadFromBytes(ObjectAttributes(id == INT_MAX ? 0 : 7000 + id, 1, 2, 3, 4),
                                         [&] { return factory.LoadControl(id); });
        // Stored before the cast, so an object of an unexpected type is freed too, although the
        // caller then gets null.
        owned.emplace_back(made);
        return dynamic_cast<RecordedControl*>(made);
    }
    // Keeps the loaded controls alive until the test object goes, so the pointers that Load
    // returns stay valid throughout a test.
    std::vector<std::unique_ptr<CGUIObject>> owned;
};

TEST_F(ControlFactoryTest, EveryTableIdMakesItsClassWhichReadsItselfBeforeItIsHandedOut) {
    CUserFactory general;
    CZorvatUserFactory device;
    const struct {
        CGUIFactory* factory;
        const ControlRow* begin;
        const ControlRow* end;
    } tables[] = {{&general, std::begin(kGeneralControls), std::end(kGeneralControls)},
                  {&device, std::begin(kGeneralControls), std::end(kGeneralControls)},
                  {&device, std::begin(kDeviceControls), std::end(kDeviceControls)}};
    for (const auto& table : tables) {
        for (const ControlRow* row = table.begin; row != table.end; ++row) {
            // Cleared for each row so that the comparison below can demand exactly one control
            // made per load.
            record.made.clear();
            RecordedControl* control = Load(*table.factory, row->id);
            ASSERT_NE(control, nullptr) << row->id;
            EXPECT_EQ(control->Name(), row->className) << row->id;
            EXPECT_EQ(record.made, std::vector<std::string>{row->className}) << row->id;
            EXPECT_TRUE(control->WasRead()) << row->id;
            // The object ID comes from the stream, so a match such as 7005 for ID 5 proves that
            // the control read its own attributes.
            EXPECT_EQ(control->GetID(), 7000 + row->id);
            EXPECT_EQ(control->GetHeight(), Px(4)) << "unscaled";
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ControlFactoryTest, IdsWithoutAClassAreInvalidControlIds) {
    CUserFactory general;
    CZorvatUserFactory device;
    // 49, 63 and 662 are refused by the general factory but valid for the device factory. For the
    // latter the neighbours of its ranges are tried: 48, 64, 661 and 663.
    const struct {
        CGUIFactory* factory;
        int32_t id;
    } cases[] = {{&general, 13},    {&general, 23},  {&general, 45}, {&general, 47},      {&general, 49},
                 {&general, 63},    {&general, 662}, {&general, -1}, {&general, INT_MIN}, {&general, INT_MAX},
                 {&device, 13},     {&device, 23},   {&device, 45},  {&device, 47},       {&device, 48},
                 {&device, 64},     {&device, 661},  {&device, 663}, {&device, -1},       {&device, INT_MIN},
                 {&device, INT_MAX}};
    for (const auto& c : cases) {
        errors.Clear();
        // The prefix is CMyFactory, while commands and behaviours use CUserFactory. The same text
        // is expected from both factories.
        const std::string message = "CMyFactory::LoadControl: Invalid control ID " + std::to_string(c.id) + ".\n";
        EXPECT_EQ(ThrownText([&] { Load(*c.factory, c.id); }), message);
        EXPECT_EQ(errors.Errors(), std::vector<std::string>{message});
    }
    EXPECT_TRUE(record.made.empty());
}

TEST_F(ControlFactoryTest, AnInvalidIdInADialogFileFailsTheLoad) {
    const struct {
        bool device;
        int32_t id;
    } cases[] = {{false, 13}, {false, 23}, {false, 45}, {false, -1}, {false, 662}, {true, 47}, {true, 48}, {true, -1}};
    for (const auto& c : cases) {
        // The cases switch between the two kinds of factory, so the previous instance has to go
        // before the next one is created.
        CGUIFactory::DeleteUserFactory();
        c.device ? CZorvatUserFactory::CreateInstance() : CUserFactory::CreateInstance();
        errors.Clear();
        record.freed.clear();
        // A good control before the bad one is freed with the dialog.
        EXPECT_NE(
            ThrownText([&] {
                LoadDialog(testsupport::GuiComposite(0, 0, 480, 272, 1, {UserControl(0, 2), UserControl(c.id, 3)}));
            }),
            "");
        EXPECT_TRUE(Logged("CMyFactory::LoadControl: Invalid control ID " + std::to_string(c.id) + ".\n")) << c.id;
        // One entry means that the good control was freed once and that no control was made for
        // the bad ID.
        EXPECT_EQ(record.freed, std::vector<std::string>{"CNavRollMenu"});
    }
}

TEST_F(ControlFactoryTest, ADialogFileGetsTheClassesOfItsControlIds) {
    CZorvatUserFactory::CreateInstance();
    // Five user controls with object IDs 10 to 14, followed by a plain object with 15. The control
    // IDs lie at the edges of both tables: 0, 46, 49, 63 and 662.
    std::unique_ptr<CGUIObject> dialog = LoadDialog(
        testsupport::GuiComposite(0, 0, 480, 272, 1,
                                  {UserControl(0, 10), UserControl(46, 11), UserControl(49, 12), UserControl(63, 13),
                                   UserControl(662, 14), testsupport::GuiPlain(0, 0, 1, 1, 15)}));
    auto* composite = static_cast<CGUICompositeObject*>(dialog.get());
    const char* expected[] = {"CNavRollMenu", "CNavTextFieldAutoFontSize", "CZorvatCallVolume", "CZorvatDemoControl",
                              "CZorvatindicatorBar"};
    ASSERT_EQ(composite->GetNumberOfChildren(), 6);
    for (int32_t i = 0; i < 5; ++i) {
        auto* control = dynamic_cast<RecordedControl*>(composite->GetChild(i));
        ASSERT_NE(control, nullptr) << i;
        EXPECT_EQ(control->Name(), expected[i]);
        // Object IDs rise with the index, so this also checks that the children keep the order of
        // the file.
        EXPECT_EQ(control->GetID(), 10 + i);
    }
    EXPECT_EQ(dynamic_cast<RecordedControl*>(composite->GetChild(5)), nullptr) << "the kit's own object";
}

TEST_F(ControlFactoryTest, AClassWithoutCreatorIsToldApartFromAnInvalidId) {
    CZorvatUserFactory device;
    // One slot of the general classes and one of the device classes; both IDs stay known, so the
    // message can still name the class.
    upper::navTextInfo.Clear();
    upper::zorvatindicatorBar.Clear();
    EXPECT_EQ(ThrownText([&] { Load(device, 5); }),
              "CMyFactory::LoadControl: Control ID 5 (CNavTextInfo) is not available.\n");
    EXPECT_EQ(ThrownText([&] { Load(device, 662); }),
              "CMyFactory::LoadControl: Control ID 662 (CZorvatindicatorBar) is not available.\n");
    // The slot for ID 0 is still filled, so this reaches the case of a creator that fails.
    record.creatorsFail = true;
    EXPECT_EQ(ThrownText([&] { Load(device, 0); }),
              "CMyFactory::LoadControl: Control ID 0 (CNavRollMenu) could not be created.\n");
    // The errors are not cleared in between, so three entries mean one report for each of the
    // three failures.
    EXPECT_EQ(errors.Errors().size(), 3u);
}

TEST_F(ControlFactoryTest, AControlThatFailsToReadIsFreedAndItsExceptionPassesUnchanged) {
    CZorvatUserFactory device;
    for (int32_t id : {0, 49, 662}) {
        // Takes the first general row and the first and last device rows; index 15 is the entry
        // for 662.
        const ControlRow& row = id == 0 ? kGeneralControls[0] : id == 49 ? kDeviceControls[0] : kDeviceControls[15];
        record.failingRead = row.className;
        record.freed.clear();
        errors.Clear();
        // The text starts with the control's class name, so it stems from the control's own
        // reading and was not replaced by the factory.
        EXPECT_EQ(ThrownText([&] { Load(device, id); }),
                  std::string(row.className) +
                      "::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n");
        EXPECT_EQ(record.freed, std::vector<std::string>{row.className});
        EXPECT_EQ(errors.Errors().size(), 1u);
    }
    // Through the kit the dialog fails to load and nothing is left behind.
    CUserFactory::CreateInstance();
    // Set again because the loop ended with the class of 662, which this dialog does not contain.
    record.failingRead = "CNavRollMenu";
    record.freed.clear();
    EXPECT_NE(ThrownText([&] { LoadDialog(testsupport::GuiComposite(0, 0, 480, 272, 1, {UserControl(0, 2)})); }), "");
    // The failed control was not yet handed out when reading threw, so the factory has to free it;
    // a second entry would mean that the dialog freed it again.
    EXPECT_EQ(record.freed, std::vector<std::string>{"CNavRollMenu"});
}

}  // namespace
