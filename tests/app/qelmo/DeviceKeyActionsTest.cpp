// The program's start installs the key listeners' hook into the shell.
#include <gtest/gtest.h>

#include <vector>

#include "app/qelmo/UpperLibraries.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "navcore/gui/IDeviceKeyActions.h"
#include "navcore/gui/MemoryInfoKeyListener.h"

namespace {

class KeyCmd : public CGUICommand {
public:
    KeyCmd(int32_t code, std::vector<int32_t>& runs) : code_(code), runs_(runs) {}
    void Do() override { runs_.push_back(code_); }

private:
    int32_t code_;
    std::vector<int32_t>& runs_;
};

TEST(DeviceKeyActionsTest, TheDeviceButtonsQueueTheKeyCommandOfTheirSlot) {
    RegisterUpperLibraries();
    ASSERT_NE(IDeviceKeyActions::Installed(), nullptr);
    CGUICommandHandler::CreateInstance();
    std::vector<int32_t> runs;
    upper::zorvatHardwareKeyCmd.Fill([&runs](int32_t code) { return new KeyCmd(code, runs); });
    // No controller: no developer mode, so the second button goes to the command as well.
    EXPECT_FALSE(IDeviceKeyActions::Installed()->IsDeveloperMode());
    MemoryInfoKeyListener::GetInstance().OnHardwareKey(static_cast<eHardwareKey>(22));
    MemoryInfoKeyListener::GetInstance().OnHardwareKey(static_cast<eHardwareKey>(23));
    CGUICommandHandler::GetInstance()->Process();
    EXPECT_EQ(runs, (std::vector<int32_t>{22, 23}));
    // Without the command's class the key is refused.
    upper::zorvatHardwareKeyCmd.Clear();
    EXPECT_EQ(IDeviceKeyActions::Installed()->CreateKeyCommand(22), nullptr);
    CGUICommandHandler::DeleteInstance();
    IDeviceKeyActions::Install(nullptr);
}

}  // namespace
