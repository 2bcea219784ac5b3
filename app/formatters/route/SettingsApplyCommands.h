#pragma once
// Carrying the settings dialogs' values over: the confirmed page is stored (and when the POI
// warner's flash option has just been switched on, the warner's categories are chosen and
// shown on the map), and a settings list's entries are handed to the current page.
#include <string>
#include <vector>

#include "foundation/settings/Forward.h"
#include "gui/framework/CGUICommand.h"

namespace settings_apply {
constexpr int kMainPage = 2;
constexpr const wchar_t* kFlashKey = L"/Settings/POIWarner/Flash";
constexpr const wchar_t* kPoiWarnerKey = L"/Settings/POIWarner/PoiWarner";
constexpr const wchar_t* kShowPoiKey = L"/Settings/POI/ShowPOI";
// 1-based places in the address database's category list of the warner's three categories.
constexpr size_t kFirstWarnerCategory = 15;
constexpr size_t kWarnerCategoryCount = 3;
}  // namespace settings_apply

// The old entries that are none of the chosen ones, in order, then the chosen ones.
std::vector<std::wstring> WithChosenAtEnd(const std::vector<std::wstring>& entries,
                                          const std::vector<std::wstring>& chosen);

class CApplySettingsPageCmd final : public CGUICommand {
public:
    CApplySettingsPageCmd() : CGUICommand(0) {}
    void Do() override;
};

class CApplySettingsListCmd final : public CGUICommand {
public:
    // Copies of the entries, which go with the command.
    explicit CApplySettingsListCmd(const SettingsRowList& entries);
    ~CApplySettingsListCmd() override;
    void Do() override;

private:
    SettingsRowList entries_;
};
