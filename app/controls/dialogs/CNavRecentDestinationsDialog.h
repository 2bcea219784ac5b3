#pragma once
// The container of the recent-destinations dialog: once read (or built in code) it queues
// the filler of its list once; the list is not updated afterwards.
#include <cstdint>

#include "app/controls/dialogs/CNavDialogComposite.h"

class CNavRecentDestinationsDialog : public CNavDialogComposite {
public:
    // The dialog object the filler fills.
    static constexpr int32_t kFilledObject = 320;

    CNavRecentDestinationsDialog();
    CNavRecentDestinationsDialog(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 CGUICompositeObject* parent, const int32_t& objectId);

    // Version, the composite with its children, then the filler is queued.
    void ReadFromStream() override;
    // Owned by the command handler, which may have retired it: never dereferenced here.
    virtual CBaseFillerCmd* GetFillerCommand() const { return filler_; }

private:
    void SetUpFiller();

    CBaseFillerCmd* filler_ = nullptr;
};
