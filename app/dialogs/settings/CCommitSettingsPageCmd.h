#pragma once
// Stores the values of a confirmed settings page and switches the map the page chose. A
// map switch drops a running navigation and the route plan, so with either the command
// asks or clears the plan first and runs again: mode 0 decides, mode 1 commits and opens
// the map screen (a map that does not open ends the program), mode 2 commits and goes
// back to the previous map when the new one does not open.
#include <cstdint>
#include <string>

#include "foundation/pointers/CountedPtr.h"
#include "gui/framework/CGUICommand.h"

class CSettingsPage;

class CCommitSettingsPageCmd : public CGUICommand {
public:
    static constexpr int32_t kConfirm = 0;
    static constexpr int32_t kCommitAndOpenMap = 1;
    static constexpr int32_t kCommitAndCheckMap = 2;

    static constexpr const wchar_t* kCurrentMapKey = L"/Settings/Map/CurrentMap";
    static constexpr int32_t kStopNavigationText = 347;
    static constexpr int32_t kNoText = 127;
    static constexpr int32_t kYesText = 126;
    static constexpr int32_t kMapFailedText = 597;
    static constexpr int32_t kMapNotOpenedText = 598;
    static constexpr int32_t kOkText = 357;
    static constexpr int32_t kTargetSelectionRoot = 14;
    static constexpr int32_t kTargetSelectionDialog = 8;

    CCommitSettingsPageCmd(int32_t mode, CountedPtr<CSettingsPage> page);
    ~CCommitSettingsPageCmd() override;

    // It leaves the command handler after each run.
    void Do() override;

    int32_t GetMode() const { return mode_; }
    const CountedPtr<CSettingsPage>& GetPage() const { return page_; }

private:
    void Confirm();
    void CommitAndOpenMap();
    void CommitAndCheckMap();

    int32_t mode_;
    CountedPtr<CSettingsPage> page_;
};
