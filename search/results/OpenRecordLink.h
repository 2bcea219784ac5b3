#pragma once
// The record link of a result's source while the core is open; null otherwise, so that the
// result answers from what it holds.
#include "engine/routing/nearby/GeoResult.h"
#include "search/address/AddressRecordLink.h"
#include "search/address/CoreAddressRecords.h"

inline AddressRecordLink* OpenRecordLink(const GeoResult& result) {
    auto* link = AddressRecordsOf(result.GetSource().Get());
    return link != nullptr && link->IsCoreOpen() ? link : nullptr;
}
