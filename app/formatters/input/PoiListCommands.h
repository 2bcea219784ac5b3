#pragma once
// The POI list of the POI-search-in-a-city dialog: the button command that opens it (or
// says that there are no POIs around the selected place) and the command the list box
// runs when it closes. The button command stays with its button.
#include <cstdint>

#include "app/formatters/input/CSearchResultCallbackCmd.h"

class CPoiNearbyPopupCmd final : public CGUICommand {
public:
    static constexpr int32_t kListTitleText = 1000;
    static constexpr const wchar_t* kListText = L"Abort Button";
    static constexpr uint32_t kListPageSize = 100;
    static constexpr int32_t kPoiByNameMode = 2;
    static constexpr int32_t kNoPoisText = 1037;
    static constexpr int32_t kNoPoisMode = 0;

    CPoiNearbyPopupCmd() : CGUICommand(0) {}
    void Do() override;
};

// A chosen POI is committed and the dialog refilled; cancelling refills it and, with
// closeOnCancel, takes the list's search away.
class CPoiListResultCmd final : public CSearchResultCallbackCmd {
public:
    static constexpr int32_t kRefillStep = 8;

    explicit CPoiListResultCmd(int32_t closeOnCancel) : closeOnCancel_(closeOnCancel) {}
    void Do() override;
    int32_t GetCloseOnCancel() const { return closeOnCancel_; }

private:
    int32_t closeOnCancel_;
};
