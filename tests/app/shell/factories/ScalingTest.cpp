/*
 * Checks that factories created with scale factors multiply positions and sizes exactly once, and
 * that installing or removing factories keeps to its rules. Factors and expected results are 16.16
 * fixed-point numbers. The tests write an element into a byte stream, load it through a scaled kit
 * or user factory and compare the geometry of the result. The installed kit and user factories are
 * shared state which a later creation does not replace, so the fixture removes both before each
 * test, and a test that installs several in turn removes them in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "app/shell/factories/CScaledGUIFactory.h"
#include "app/shell/factories/CScaledUserFactory.h"
#include "app/shell/factories/CScaledZorvatUserFactory.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUIScrollableList.h"
#include "tests/app/shell/factories/FactoryFixture.h"
#include "tests/support/writers/GuiCompositeControlWriter.h"
#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/GuiImageWriter.h"

namespace {

// In 16.16 the upper 16 bits are the whole part, so 0x10000 is a factor of one.
constexpr int32_t kOne = 0x10000;
// 1.2 x 65536 is 78643.2, cut to 78643. Products therefore end slightly below the whole pixel: 10
// x 78643 is 786430, while 12 pixels would be 786432. That is why the vertical expectations are
// written as raw numbers and not with Px.
constexpr int32_t kTall = 0x13333;  // 1.2 in 16.16
// One half is exact in binary, so halved values can be compared with whole Px results.
constexpr int32_t kHalf = 0x8000;
// 10, 20 and 272 pixels times 0x13333, in 16.16.
constexpr int32_t kTen = 786430;
// 20 x 78643, four units short of 24 pixels.
constexpr int32_t kTwenty = 1572860;

class ScalingTest : public FactoryTest {
protected:
    // An already installed factory would win over the one a test creates, so the place is emptied
    // after the base set-up.
    void SetUp() override {
        FactoryTest::SetUp();
        RemoveFactories();
    }
    // Frees the texts that a test loaded with LoadLanguage before the base fixture is taken down.
    void TearDown() override {
        Localisation().FreeTexts();
        FactoryTest::TearDown();
    }
    // A control of the user factory from a plain object at (30, 10), 40 x 20 pixels.
    std::unique_ptr<CGUIObject> LoadPlaced(CGUIFactory& factory, int32_t id) {
        // The id chooses the class the factory makes, while 5 is the ID stored in the object's own
        // attributes. The reader is bound to the bytes only while LoadControl runs.
        return std::unique_ptr<CGUIObject>(
            LoadFromBytes(ObjectAttributes(5, 30, 10, 40, 20), [&] { return factory.LoadControl(id); }));
    }
    // One kit element through the installed kit factory.
    template <class Desc>
    std::unique_ptr<CGUIObject> LoadKitElement(const Desc& desc,
                                               void (*write)(testsupport::GuiStreamWriter&, const Desc&)) {
        // A kit factory has to be installed before the call, because the element is loaded through
        // GetInstance.
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        write(out, desc);
        return std::unique_ptr<CGUIObject>(
            LoadFromBytes(out.Bytes(), [] { return CGUIFactory::GetInstance()->LoadDialogFromStream(); }));
    }
};

// One factor other than 1 is enough for the scaled pair, which the last two rows show for each
// direction. The edition decides only on the user factory.
TEST_F(ScalingTest, InitInstallsPlainFactoriesOnlyWhenBothFactorsAreOne) {
    const struct {
        float scaleX, scaleY;
        FactoryEdition edition;
        const std::type_info& kit;
        const std::type_info& user;
    } cases[] = {
        {1.0f, 1.0f, FactoryEdition::General, typeid(CGUIFactory), typeid(CUserFactory)},
        {1.0f, 1.0f, FactoryEdition::Device, typeid(CGUIFactory), typeid(CZorvatUserFactory)},
        {1.0f, 1.2f, FactoryEdition::General, typeid(CScaledGUIFactory), typeid(CScaledUserFactory)},
        {1.0f, 1.2f, FactoryEdition::Device, typeid(CScaledGUIFactory), typeid(CScaledZorvatUserFactory)},
        {1.2f, 1.0f, FactoryEdition::Device, typeid(CScaledGUIFactory), typeid(CScaledZorvatUserFactory)},
    };
    for (const auto& c : cases) {
        ConfigureScale(c.scaleX, c.scaleY);
        InstallFactories(c.edition);
        ASSERT_NE(CGUIFactory::GetInstance(), nullptr);
        ASSERT_NE(CGUIFactory::GetUserFactory(), nullptr);
        // typeid compares the exact dynamic type. A dynamic_cast to CGUIFactory would accept a
        // scaled kit factory as well and miss the difference.
        EXPECT_EQ(typeid(*CGUIFactory::GetInstance()), c.kit) << c.scaleX << " " << c.scaleY;
        EXPECT_EQ(typeid(*CGUIFactory::GetUserFactory()), c.user) << c.scaleX << " " << c.scaleY;
        // Without this the first row's factories would stay installed and the following rows would
        // compare against them.
        RemoveFactories();
    }
    ConfigureScale(1.0f, 1.2f);
    InstallFactories(FactoryEdition::Device);
    const auto* kit = dynamic_cast<CScaledGUIFactory*>(CGUIFactory::GetInstance());
    const auto* user = dynamic_cast<CScaledZorvatUserFactory*>(CGUIFactory::GetUserFactory());
    ASSERT_TRUE(kit && user);
    // The float 1.2 arrives as 0x13333, the same cut value the expectations in this file are built
    // on.
    EXPECT_EQ(kit->GetScaleX(), kOne);
    EXPECT_EQ(kit->GetScaleY(), kTall);
    EXPECT_EQ(user->GetScaleX(), kOne);
    EXPECT_EQ(user->GetScaleY(), kTall);
}

TEST_F(ScalingTest, ASecondCreationLeavesTheFirstFactoryInstalled) {
    CScaledZorvatUserFactory::CreateInstance(kOne, kTall);
    CGUIFactory* user = CGUIFactory::GetUserFactory();
    // None of these four calls may replace the factory or change its factors, whether they ask for
    // a plain or a scaled one.
    CZorvatUserFactory::CreateInstance();
    CUserFactory::CreateInstance();
    CScaledUserFactory::CreateInstance(kOne, kOne);
    CScaledZorvatUserFactory::CreateInstance(kOne, kOne);
    EXPECT_EQ(CGUIFactory::GetUserFactory(), user);
    EXPECT_EQ(static_cast<CScaledZorvatUserFactory*>(user)->GetScaleY(), kTall);

    CScaledGUIFactory::CreateInstance(kOne, kTall);
    CGUIFactory* kit = CGUIFactory::GetInstance();
    EXPECT_EQ(CGUIFactory::CreateInstance(), kit);
    CScaledGUIFactory::CreateInstance(kOne, kOne);
    EXPECT_EQ(CGUIFactory::GetInstance(), kit);
    RemoveFactories();

    // The other way round: a plain kit factory is there first and survives InstallFactories with a
    // factor of 1.2. The user factory's place is still empty, so that one is installed scaled; the
    // two places are decided separately.
    CGUIFactory* plain = CGUIFactory::CreateInstance();
    CScaledGUIFactory::CreateInstance(kOne, kTall);
    EXPECT_EQ(CGUIFactory::GetInstance(), plain);
    ConfigureScale(1.0f, 1.2f);
    InstallFactories(FactoryEdition::Device);
    EXPECT_EQ(CGUIFactory::GetInstance(), plain);
    EXPECT_EQ(typeid(*CGUIFactory::GetUserFactory()), typeid(CScaledZorvatUserFactory));
}

TEST_F(ScalingTest, AtExitTheUserFactoryGoesBeforeTheKitFactory) {
    // Adds one at its destruction if the kit factory is still installed at that moment. A final
    // count of 0 would mean that the kit went first or that the probe was never destroyed.
    struct OrderProbe : CUserFactory {
        explicit OrderProbe(int& kitsAtExit) : kitsAtExit_(kitsAtExit) {}
        ~OrderProbe() override { kitsAtExit_ += CGUIFactory::GetInstance() != nullptr; }
        int& kitsAtExit_;
    };
    int kitsAtExit = 0;
    CGUIFactory::CreateInstance();
    // SetUserFactory takes over the raw pointer, and RemoveFactories then destroys the probe.
    CGUIFactory::SetUserFactory(std::make_unique<OrderProbe>(kitsAtExit).release());
    RemoveFactories();
    EXPECT_EQ(kitsAtExit, 1);
    EXPECT_EQ(CGUIFactory::GetInstance(), nullptr);
    EXPECT_EQ(CGUIFactory::GetUserFactory(), nullptr);
}

TEST_F(ScalingTest, ScaledUserFactoriesScaleEachControlOnce) {
    // The kit factory is the plain one, so the scaling seen below comes from the user factories
    // alone.
    CGUIFactory::CreateInstance();
    const struct {
        int32_t scaleX;
        int32_t expectedX, expectedWidth;
    } factors[] = {{kOne, Px(30), Px(40)}, {kHalf, Px(15), Px(20)}};
    for (const auto& f : factors) {
        // Both are locals that LoadPlaced calls directly; they are not installed.
        CScaledUserFactory general(f.scaleX, kTall);
        CScaledZorvatUserFactory device(f.scaleX, kTall);
        const std::pair<CGUIFactory*, int32_t> loads[] = {{&general, 0}, {&device, 0}, {&device, 49}, {&device, 662}};
        for (const auto& [factory, id] : loads) {
            std::unique_ptr<CGUIObject> control = LoadPlaced(*factory, id);
            EXPECT_EQ(control->GetRelativeX(), f.expectedX) << id;
            EXPECT_EQ(control->GetRelativeY(), kTen) << id;
            EXPECT_EQ(control->GetWidth(), f.expectedWidth) << id;
            EXPECT_EQ(control->GetHeight(), kTwenty) << id;
        }
        // Invalid IDs are reported as by the unscaled factories.
        EXPECT_EQ(ThrownText([&] { LoadPlaced(device, 47); }), "CMyFactory::LoadControl: Invalid control ID 47.\n");
    }
}

TEST_F(ScalingTest, AScaledDialogScalesKitAndUserControlsOnce) {
    ConfigureScale(1.0f, 1.2f);
    InstallFactories(FactoryEdition::Device);
    // The root and both children share y 10 and height 20, so one loop can check all three. A
    // child scaled by both factories would end near 14.4 pixels instead of 12.
    std::unique_ptr<CGUIObject> dialog = LoadDialog(testsupport::GuiComposite(
        0, 10, 480, 20, 1, {UserControl(0, 2, 30, 10, 40, 20), testsupport::GuiPlain(30, 10, 40, 20, 3)}));
    auto* composite = static_cast<CGUICompositeObject*>(dialog.get());
    for (CGUIObject* object : {dialog.get(), composite->GetChild(0), composite->GetChild(1)}) {
        EXPECT_EQ(object->GetRelativeY(), kTen) << object->GetID();
        EXPECT_EQ(object->GetHeight(), kTwenty) << object->GetID();
    }
    EXPECT_EQ(composite->GetChild(0)->GetRelativeX(), Px(30));
    EXPECT_EQ(composite->GetChild(0)->GetWidth(), Px(40));
}

TEST_F(ScalingTest, TheScaledKitFactoryScalesTextsLabelsAndLists) {
    CScaledGUIFactory::CreateInstance(kHalf, kTall);
    LoadLanguage(testsupport::LanguageFileWriter().Line("OK"));
    testsupport::GuiTextDesc text;
    text.x = 4, text.y = 5, text.width = 50, text.height = 12;

    testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
    testsupport::WriteGuiTextElement(out, text);
    std::unique_ptr<CGUIText> loaded(
        LoadFromBytes(out.Bytes(), [] { return CGUIFactory::GetInstance()->LoadTextFromStream(); }));
    ASSERT_NE(loaded, nullptr);
    // Different factors for x and y expose a mix-up: 4 x 0.5 is 2 pixels across, and 5 x 78643 is
    // 393215 down.
    EXPECT_EQ(loaded->GetXOffset(), Px(2));
    EXPECT_EQ(loaded->GetYOffset(), 393215);
    EXPECT_EQ(loaded->GetTextWidth(), Px(25));
    EXPECT_EQ(loaded->GetTextHeight(), 943716);

    // A button's label is a text of the stream, and the button scales its offsets again.
    testsupport::GuiImageButtonDesc button;
    button.button.label = text;
    button.button.object = testsupport::GuiPlain(30, 10, 40, 20, 9);
    std::unique_ptr<CGUIObject> image = LoadKitElement(button, &testsupport::WriteGuiImageButtonElement);
    const CGUIText* label = static_cast<CGUIImageButton*>(image.get())->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetXOffset(), Px(1));
    // Offsets are scaled twice: 393215 x 78643 / 65536 is 471856 after cutting, and x goes from 4
    // to 2 to 1. Width and height keep the single scaling.
    EXPECT_EQ(label->GetYOffset(), 471856);
    EXPECT_EQ(label->GetTextWidth(), Px(25));
    EXPECT_EQ(label->GetTextHeight(), 943716);
    EXPECT_EQ(image->GetRelativeX(), Px(15));
    EXPECT_EQ(image->GetRelativeY(), kTen);

    testsupport::GuiScrollableListDesc list;
    list.itemHeight = 20, list.visibleHeight = 10, list.gap = 2;
    list.composite = testsupport::GuiComposite(10, 10, 200, 10, 7);
    testsupport::GuiImageDesc background;
    background.object = testsupport::GuiPlain(0, 0, 180, 10, 0);
    // Background and scroll bar fill the list side by side, 180 + 20 = 200 pixels.
    list.composite.children = {testsupport::GuiControlChild(background, &testsupport::WriteGuiImageElement),
                               testsupport::GuiStandardScrollBarChild(180, 0, 20, 10, 50)};
    std::unique_ptr<CGUIObject> loadedList = LoadKitElement(list, &testsupport::WriteGuiScrollableListElement);
    auto* scrollable = static_cast<CGUIScrollableList*>(loadedList.get());
    EXPECT_EQ(scrollable->GetItemHeight(), kTwenty);
    EXPECT_EQ(scrollable->GetVisibleHeight(), kTen);
    // The gap follows the vertical factor as the heights do: 2 x 78643.
    EXPECT_EQ(scrollable->GetGap(), 157286);
    EXPECT_EQ(scrollable->GetRelativeX(), Px(5));
    EXPECT_EQ(scrollable->GetWidth(), Px(100));
    EXPECT_EQ(scrollable->GetRelativeY(), kTen);
}

}  // namespace
