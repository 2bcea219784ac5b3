#pragma once
// A list of address entries walked one at a time.
#include "engine/addressdb/Forward.h"

class IAddressResultList {
public:
    virtual ~IAddressResultList() = default;
    // Moves to the next entry; false at the end or on a failure (then there is no current entry).
    [[nodiscard]] virtual bool Next() = 0;
    // Null when there is none.
    virtual AddressEntryPtr Current() const = 0;
    virtual bool HasCurrent() const = 0;
};
