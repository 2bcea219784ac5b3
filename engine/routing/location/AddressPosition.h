#pragma once
// A position that the address database found for an address: its point, the link it lies
// on and the side of the road (1 right, 0 left, other values undecided). Until the address
// database lands, its sources answer through IAddressSource.
#include <cstdint>
#include <vector>

#include "foundation/geo/GeoPoint.h"
#include "foundation/pointers/RefCntPtr.h"

struct AddressPosition {
    static constexpr int32_t kRight = 1;
    static constexpr int32_t kLeft = 0;

    GeoPoint point;
    int32_t linkId = -1;
    int32_t side = -1;
};

using AddressPositionPtr = quor::RefCntPtr<AddressPosition>;

// A house-number key: its first word is 0 when no house number is given.
struct HouseNumberKey {
    uint32_t number = 0;
};

class IAddressSource {
public:
    virtual ~IAddressSource() = default;
    // Up to limit positions for the key, best first.
    virtual void GetPositions(const HouseNumberKey& key, int limit, std::vector<AddressPositionPtr>& out) = 0;
};

using IAddressSourcePtr = quor::RefCntPtr<IAddressSource>;
