#pragma once
// A filler that writes into a requester's popup through a pointer it was given. The
// requester goes after its popup; before it goes it detaches the filler, which must not
// touch the popup from then on, because a search may still queue it.
#include <cstdint>
#include <memory>
#include <utility>

#include "app/shell/CBaseFillerCmd.h"

class PopupBoundFiller : public CBaseFillerCmd {
public:
    PopupBoundFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter)
        : CBaseFillerCmd(targetId, std::move(formatter)) {}

    // Forgets the popup (and whatever it held of it).
    virtual void DetachPopup() = 0;
};
