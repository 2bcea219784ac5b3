/*
 * Answers the address database interface with fixed replies, so a fake has to write just the
 * operations its test looks at. Nothing is stored and no argument is read: calls may come in any
 * order, repeat, or follow Close() with the same outcome.
 */
#pragma once
// An address database that finds nothing and makes no index or view; fakes derive from
// it and override what their tests watch.
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/database/AddressAvailability.h"
#include "engine/addressdb/database/IAddressDatabase.h"

namespace testsupport {

class NullAddressDatabase : public IAddressDatabase {
public:
    std::vector<RegionEntryPtr> ListRegionsOfCountry(int32_t) override { return {}; }
    std::vector<RegionEntryPtr> ListPostalRegionsOfCountry(int32_t, int32_t) override { return {}; }
    RegionEntryPtr GetRegion(uint16_t, int32_t) override { return {}; }
    RegionEntryPtr GetPostalRegion(int32_t, int32_t) override { return {}; }
    // The next-letter set stays as the caller passed it, here and in FindFullPostalCodes().
    PostalCodeCursorPtr FindPostalCodes(const std::wstring&, uint16_t, NextLetterSet*) override { return {}; }
    FullPostalCodeCursorPtr FindFullPostalCodes(const std::wstring&, uint16_t, NextLetterSet*) override { return {}; }
    GeoRect GetCityArea(uint16_t, const std::wstring&, int32_t) override { return {}; }
    PlaceObjectPtr GetPlace(int32_t) override { return {}; }
    // Fails while IsOpen() still says true, so code that asks IsOpen() first goes on to lookups
    // that find nothing. A test of the closed state has to override IsOpen().
    bool Open(const std::wstring&) override { return false; }
    bool IsOpen() override { return true; }
    void Close() override {}
    void ResetSearchCache() override {}
    AddressAvailability GetAvailability() override { return {}; }
    std::unique_ptr<IAddressIndex> CreateAddressIndex() override { return nullptr; }
    std::unique_ptr<IAddressView> CreateAddressView() override { return nullptr; }
};

}  // namespace testsupport
