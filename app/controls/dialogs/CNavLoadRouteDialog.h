#pragma once
// The container of the load-route dialog: once read (or built in code) it queues the filler
// of its list of stored routes and keeps that filler registered for the controller's
// stored-routes event; destroyed, it stops those updates.
#include <cstdint>

#include "app/controls/dialogs/CNavDialogComposite.h"

class CNavLoadRouteDialog : public CNavDialogComposite {
public:
    // The dialog object the filler fills.
    static constexpr int32_t kFilledObject = 465;

    CNavLoadRouteDialog();
    CNavLoadRouteDialog(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                        CGUICompositeObject* parent, const int32_t& objectId);
    // Queues the stop of the filler's updates; the filler stays with the command handler.
    ~CNavLoadRouteDialog() override;

    // Version, the composite with its children, then the filler is queued.
    void ReadFromStream() override;
    // Owned by the command handler, which may have retired it: never dereferenced here.
    virtual CBaseFillerCmd* GetFillerCommand() const { return filler_; }

private:
    void SetUpFiller();

    CBaseFillerCmd* filler_ = nullptr;
};
