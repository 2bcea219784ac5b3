#pragma once
// The container of the address-book dialog (favourites and recent destinations): once read
// it queues the search dialog filler that fills its parts; the filler then belongs to the
// command handler.
#include <cstdint>

#include "app/controls/dialogs/CNavDialogComposite.h"

class CNavAddressbookDialog : public CNavDialogComposite {
public:
    // The dialog object the filler fills.
    static constexpr int32_t kFilledObject = 134;

    CNavAddressbookDialog();
    CNavAddressbookDialog(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                          CGUICompositeObject* parent, const int32_t& objectId);

    // Version, the composite with its children, then the filler is queued.
    void ReadFromStream() override;
    // Makes and queues a new filler; each call makes another one.
    void CreateFiller();
    // Owned by the command handler, which may have retired it: never dereferenced here.
    virtual CBaseFillerCmd* GetFillerCommand() const { return filler_; }

private:
    CBaseFillerCmd* filler_ = nullptr;
};
