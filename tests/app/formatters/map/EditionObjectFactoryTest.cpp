/*
 * Checks that the edition factory makes objects through creators installed from outside, gives
 * null where none is installed, and stays gone once it has been released. The creators, the dialog
 * switch slot and the factory instance are shared by the whole process, so the fixture resets the
 * factory before a test and clears creators, slot and factory after it.
 */
#include "app/formatters/map/CEditionObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/shell/CFormatter.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUICommand.h"
#include "tests/app/formatters/map/MapTestKit.h"

namespace {

class NullFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};

class NullCommand final : public CGUICommand {
public:
    NullCommand() : CGUICommand(0) {}
    void Do() override {}
};

class EditionObjectFactoryTest : public maptest::MapKitTest {
protected:
    void SetUp() override {
        MapKitTest::SetUp();
        CEditionObjectFactory::ResetForTesting();
    }
    void TearDown() override {
        CEditionObjectFactory::SetCompassFormatterCreator(nullptr);
        CEditionObjectFactory::SetStartUpCommandCreator(nullptr);
        // The test's lambda holds its local string by reference; left in the slot, it could be
        // called after that string is gone.
        upper::zorvatSwitchDialogCommand.Clear();
        CEditionObjectFactory::ResetForTesting();
        MapKitTest::TearDown();
    }
};

TEST_F(EditionObjectFactoryTest, CreatesThroughTheEditionsCreatorsAndNullWithoutOne) {
    CountedPtr<CEditionObjectFactory> factory = CEditionObjectFactory::GetInstance();
    ASSERT_TRUE(factory);
    EXPECT_EQ(CEditionObjectFactory::GetInstance().Get(), factory.Get());
    EXPECT_EQ(factory->CreateCompassFormatter(), nullptr);
    EXPECT_EQ(factory->CreateStartUpCommand(), nullptr);
    EXPECT_EQ(factory->CreateMainSettingsModel(), nullptr);
    EXPECT_EQ(factory->CreateSwitchDialogCommand(8, 3, 20, nullptr, false), nullptr);

    CEditionObjectFactory::SetCompassFormatterCreator([] { return new NullFormatter(); });
    std::unique_ptr<CFormatter> first(factory->CreateCompassFormatter());
    std::unique_ptr<CFormatter> second(factory->CreateCompassFormatter());
    // Each call must make a new object: both results are owned and deleted separately, so a shared
    // one would be deleted twice.
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());

    std::string passed;
    upper::zorvatSwitchDialogCommand.Fill([&](int32_t a, int32_t b, int32_t c, CGUICommand* followUp, bool flag) {
        passed = std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
                 (followUp != nullptr ? "then" : "none") + "," + std::to_string(flag);
        return new NullCommand();
    });
    CGUICommand* followUp = new NullCommand();
    CGUICommand* command = factory->CreateSwitchDialogCommand(8, 3, 20, followUp, false);
    EXPECT_NE(command, nullptr);
    EXPECT_EQ(passed, "8,3,20,then,0");
    RemoveFromCommandHandler(command);
    RemoveFromCommandHandler(followUp);
}

TEST_F(EditionObjectFactoryTest, AfterTheReleaseThereIsNoFactoryForTheRestOfTheRun) {
    CountedPtr<CEditionObjectFactory> held = CEditionObjectFactory::GetInstance();
    CEditionObjectFactory::ReleaseInstance();
    EXPECT_FALSE(CEditionObjectFactory::GetInstance());
    // Starts as a valid handle, so the check shows that the overload with an out parameter empties
    // it when there is no factory.
    CountedPtr<CEditionObjectFactory> out = held;
    CEditionObjectFactory::GetInstance(out);
    EXPECT_FALSE(out);
    // A holder from before keeps its object.
    EXPECT_TRUE(held);
}

}  // namespace
