#pragma once
// The area names of a record link for the by-name area picks; no names without a link.
#include <string>

#include "engine/routing/nearby/IAreaNameSource.h"
#include "search/address/AddressRecordLink.h"

class LinkAreaNames final : public IAreaNameSource {
public:
    explicit LinkAreaNames(AddressRecordLink* link) : link_(link) {}
    std::wstring GetAreaName(AreaId id) override { return link_ != nullptr ? link_->GetAreaName(id) : std::wstring(); }
    // Null without a link, so that the picks take their first id.
    IAreaNameSource* Source() { return link_ != nullptr ? this : nullptr; }

private:
    AddressRecordLink* link_;
};
