/*
 * Each accessor passes a fixed index to FeatureByte, which goes from the core link to the service
 * link, the database and its availability record. Nothing is cached, so a change of database shows
 * at the next call.
 */
#include "engine/routing/nearby/SearchDatabaseInfo.h"

#include <utility>

#include "engine/addressdb/database/AddressAvailability.h"
#include "engine/addressdb/database/IAddressDatabase.h"
#include "foundation/components/IRariDidServiceLink.h"

SearchDatabaseInfo::SearchDatabaseInfo(quor::IntfPtr<IRariDidCoreLink> link) : link_(std::move(link)) {}

SearchDatabaseInfo::~SearchDatabaseInfo() = default;

uint8_t SearchDatabaseInfo::GetFeatureByte1() { return FeatureByte(1); }
uint8_t SearchDatabaseInfo::GetFeatureByte0() { return FeatureByte(0); }
uint8_t SearchDatabaseInfo::GetFeatureByte2() { return FeatureByte(2); }
uint8_t SearchDatabaseInfo::GetFeatureByte3() { return FeatureByte(3); }
uint8_t SearchDatabaseInfo::GetFeatureByte5() { return FeatureByte(5); }

// The index is not checked, so callers must keep it within the record's bytes. A link that is null
// or offers no service link fails the cast and gives 0.
uint8_t SearchDatabaseInfo::FeatureByte(size_t index) {
    auto* link = dynamic_cast<IRariDidServiceLink*>(link_.Get());
    if (link == nullptr) return 0;
    const quor::RefCntPtr<IAddressDatabase> database = link->GetAddressDatabase();
    if (!database) return 0;
    return SearchFeatureRecord(database->GetAvailability()).bytes[index];
}
