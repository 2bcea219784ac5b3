#pragma once
// The map choice page (type 1): one row whose options are the installed maps under their
// display names. Leaving it queues the commit command, which writes the choice and opens
// the map.
#include <string>

#include "foundation/settings/CSettingsPage.h"

class CMapSettingsPage final : public CSettingsPage {
public:
    static constexpr int kPageType = 1;
    static constexpr int kLabelText = 196;
    static constexpr int kEntryId = 652;
    static constexpr const wchar_t* kCurrentMapKey = L"/Settings/Map/CurrentMap";
    static constexpr const wchar_t* kMapNamesFile = L"MapNames.xml";
    // The mode in which the commit command writes this page's choice.
    static constexpr int kCommitMode = 0;

    CMapSettingsPage();

    int GetPageType() const override { return kPageType; }
    bool UpdateRows(SettingsRowList& rows) override;
    // Queues the commit command for the current page; writes nothing itself.
    bool Save() override;

    // The name "MapNames.xml" gives the map's last path part, else that part up to its last
    // ".". A name that would change the key's path keeps the default.
    static std::wstring GetMapDisplayName(const std::wstring& path);
};
