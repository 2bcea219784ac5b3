#pragma once
// The device edition's dialog of points of interest in a country (the nation search): its children all come from the
// dialog file; it queues its filler when built.
#include <cstdint>

#include "app/controls/dialogs/CZorvatSearchDialogBase.h"

class CZorvatPoiSearchDialog : public CZorvatSearchDialogBase {
public:
    CZorvatPoiSearchDialog();
    CZorvatPoiSearchDialog(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                           CGUICompositeObject* parent, const int32_t& objectId);

    // Version, then the composite with its children.
    void ReadFromStream() override;
};
