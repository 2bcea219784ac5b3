#pragma once
// The container of the destination-entry dialog. The command that opens the dialog asks it
// for its search filler (SetUpFiller); the dialog removes that filler from the command
// handler again when it goes.
#include <cstdint>

#include "app/controls/dialogs/CNavDialogComposite.h"

class CNavTargetInputDialog : public CNavDialogComposite {
public:
    // The dialog object the filler fills.
    static constexpr int32_t kFilledObject = 47;

    CNavTargetInputDialog();
    CNavTargetInputDialog(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                          CGUICompositeObject* parent, const int32_t& objectId);
    // Removes its filler from the command handler (by identity: a filler the handler no
    // longer knows is left alone).
    ~CNavTargetInputDialog() override;

    // Version, then the composite with its children.
    void ReadFromStream() override;
    // The federal-state mode with true, the normal mode with false. A filler queued by an
    // earlier call is removed first.
    void SetUpFiller(bool countryVariant);
    // Null before SetUpFiller; owned by the command handler: never dereferenced here.
    virtual CBaseFillerCmd* GetFillerCommand() const { return filler_; }

private:
    void RemoveFiller();

    CBaseFillerCmd* filler_ = nullptr;
};
