#include "app/formatters/map/CEditionObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUICommand.h"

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

class EditionObjectFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { CEditionObjectFactory::ResetForTesting(); }
    void TearDown() override {
        CEditionObjectFactory::SetCompassFormatterCreator(nullptr);
        CEditionObjectFactory::SetStartUpCommandCreator(nullptr);
        upper::zorvatSwitchDialogCommand.Clear();
        CEditionObjectFactory::ResetForTesting();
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
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());

    std::string passed;
    upper::zorvatSwitchDialogCommand.Fill([&](int32_t a, int32_t b, int32_t c, CGUICommand* followUp, bool flag) {
        passed = std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
                 (followUp != nullptr ? "then" : "none") + "," + std::to_string(flag);
        return new NullCommand();
    });
    NullCommand followUp;
    std::unique_ptr<CGUICommand> command(factory->CreateSwitchDialogCommand(8, 3, 20, &followUp, false));
    EXPECT_TRUE(command);
    EXPECT_EQ(passed, "8,3,20,then,0");
}

TEST_F(EditionObjectFactoryTest, AfterTheReleaseThereIsNoFactoryForTheRestOfTheRun) {
    CountedPtr<CEditionObjectFactory> held = CEditionObjectFactory::GetInstance();
    CEditionObjectFactory::ReleaseInstance();
    EXPECT_FALSE(CEditionObjectFactory::GetInstance());
    CountedPtr<CEditionObjectFactory> out = held;
    CEditionObjectFactory::GetInstance(out);
    EXPECT_FALSE(out);
    // A holder from before keeps its object.
    EXPECT_TRUE(held);
}

}  // namespace
