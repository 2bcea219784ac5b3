#pragma once
// Every step of demo mode: entering the demo dialog with the map dialog moved into it, the
// drives along the stored demo route, pausing with the question whether to leave, and
// leaving back to the dialog demo mode was entered from or to the map. The demo dialog's
// controls, the demo control and the switches into the demo dialog queue it with the
// step they need.
#include <cstdint>
#include <string>

#include "gui/framework/CGUICommand.h"

class CGUICompositeObject;
class CZorvatDemoControl;

class CZorvatDemoManagerCommand final : public CGUICommand {
public:
    enum DemoAction : int32_t {
        RestartIntro = 0,
        StartDriving = 1,
        Enter = 2,
        Leave = 3,
        Continue = 4,
        PauseAndAsk = 5,
        LeaveToMap = 6,
    };

    static constexpr int32_t kDemoDialog = 87;
    static constexpr int32_t kDemoDialogDevice1 = 108;
    static constexpr int32_t kDemoContainer = 1018;
    static constexpr int32_t kDemoContainerDevice1 = 1159;
    static constexpr int32_t kDemoControl = 1019;
    static constexpr int32_t kMapDialog = 3;
    static constexpr int32_t kMapDialogRoot = 149;
    static constexpr int32_t kMapControl = 159;
    static constexpr int32_t kMainSchematic = 174;
    static constexpr int32_t kSecondarySchematic = 177;
    static constexpr int32_t kReturnParent = 1032;
    // The dialogs added to the map dialog's root, in this order.
    static constexpr int32_t kMapPartDialogs[] = {66, 63};
    static constexpr int32_t kQuestionText = 844;
    static constexpr int32_t kContinueText = 127;
    static constexpr int32_t kLeaveText = 126;
    static constexpr int32_t kLeaveToMapSubMode = 4;
    // The position source gets this many waits of this length to start.
    static constexpr int kSourceWaits = 5;
    static constexpr uint32_t kSourceWaitMs = 1000;
    static constexpr const wchar_t* kAutoStartSimulationKey = L"/Settings/GPS/AutoStartSimulation";

    explicit CZorvatDemoManagerCommand(int32_t action) : CGUICommand(0), action_(action) {}
    CZorvatDemoManagerCommand() : CGUICommand(0) {}

    // Version (1), action. A command read so is its holder's and never removes itself.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }

    static void SetReturnDialog(int32_t dialogId);
    static int32_t GetReturnDialog();
    // Tests: the state demo mode keeps between its commands, as at start-up.
    static void ResetForTesting();

private:
    void Run(CGUICompositeObject& container, CZorvatDemoControl& control);
    void DoRestartIntro(CZorvatDemoControl& control);
    void DoStartDriving(CGUICompositeObject& container, CZorvatDemoControl& control);
    void DoEnter(CGUICompositeObject& container, CZorvatDemoControl& control);
    // Leave and LeaveToMap: everything up to the switch.
    void EndDemo(CZorvatDemoControl& control);
    void DoLeave(CZorvatDemoControl& control);
    void DoLeaveToMap(CZorvatDemoControl& control);
    void DoContinue(CZorvatDemoControl& control);
    void DoPauseAndAsk(CZorvatDemoControl& control);

    static bool FindDemoFiles();
    static void StartDemoRoute();
    static void StopDemoRoute();
    static void AddAdditionalControls();
    static void RemoveAdditionalControls();
    static void SetMapHidden(bool hidden);
    static void RestartAutoSimulation();
    static void QueueSwitchFromDemo(int32_t targetDialogId, int32_t parentObjectId);

    int32_t action_ = -1;
    bool heldByOwner_ = false;
};
