#pragma once
// A storage-card change ends the application: the maps and data on the card are gone.
#include "foundation/components/ICardListener.h"

class CNavCardListener final : public ICardListener {
public:
    static constexpr int kCardRemovedCode = -9999;
    void OnCardChanged() override;
};
