#pragma once
// The address search facade's information on the open address database, which it hands to
// every search before a run. Each accessor reads the database's feature record anew through
// the core link; every byte is 0 without an address database.
#include <cstddef>
#include <cstdint>

#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"

class SearchDatabaseInfo {
public:
    explicit SearchDatabaseInfo(quor::IntfPtr<IRariDidCoreLink> link);
    virtual ~SearchDatabaseInfo();
    SearchDatabaseInfo(const SearchDatabaseInfo&) = delete;
    SearchDatabaseInfo& operator=(const SearchDatabaseInfo&) = delete;

    virtual uint8_t GetFeatureByte1();
    virtual uint8_t GetFeatureByte0();
    virtual uint8_t GetFeatureByte2();
    virtual uint8_t GetFeatureByte3();
    virtual uint8_t GetFeatureByte5();

private:
    uint8_t FeatureByte(size_t index);

    quor::IntfPtr<IRariDidCoreLink> link_;
};
