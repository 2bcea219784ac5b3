#pragma once
// Road elements that a search found under one street name, listed as one entry. Resolving
// merges the elements that lie on one street: the street element file names them where it
// lists the area, else each street is assembled from the map. Built, possibly extended,
// resolved at most once; used by one thread at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/streetresults/IStreetGroup.h"

class IStreetResultOwner;
class MapDatabase;

class StreetGroup final : public IStreetGroup {
public:
    // Overmap element ids: bit 27 set, the overmap's index in bits 28 to 31.
    static constexpr uint32_t kOvermapBit = 0x8000000u;

    StreetGroup(IStreetResultOwner& owner, bool overmap, uint32_t overmapIndex, std::wstring name, int32_t firstId,
                int32_t area, uint32_t mode);
    StreetGroup(IStreetResultOwner& owner, std::wstring name, const std::vector<int32_t>& ids, int32_t area,
                uint32_t mode);
    StreetGroup(IStreetResultOwner& owner, std::wstring name, const std::vector<int32_t>& ids,
                std::wstring postalCode, int32_t area, uint32_t mode);

    // An overmap group stores the overmap form of the id; an id held already is not added.
    void AddElement(int32_t id);
    // Results keep only places of this postal code.
    void SetPostalCodeFilter(std::wstring postalCode) { postalCodeFilter_ = std::move(postalCode); }

    const std::vector<int32_t>& GetRepresentativeIds() override;
    const std::wstring& GetName() const override { return name_; }
    const std::vector<int32_t>& Resolve() override;
    const std::wstring& GetPostalCodeFilter() const override { return postalCodeFilter_; }
    int32_t GetArea() const override { return area_; }
    uint32_t GetMode() const { return mode_; }
    bool HasHouseNumbers(uint32_t variant) override;
    bool ListHouseNumbers(std::vector<std::wstring>& out, uint32_t variant) override;
    bool HasHouseNumber(const HouseNumber& number, uint32_t variant) override;
    std::vector<StreetPositionResultPtr>& LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                            const HouseNumber& number, uint32_t variant) override;
    std::vector<CrossingObjectPtr> GetCrossings() override;

private:
    bool ResolveFromFile();
    void ResolveFromMap();

    IStreetResultOwner& owner_;
    bool overmap_ = false;
    uint32_t overmapIndex_ = 0;
    MapDatabase& database_;
    std::unique_ptr<StreetQueryContext> context_;
    std::wstring name_;
    std::vector<int32_t> representativeIds_;
    std::vector<int32_t> resolvedIds_;
    bool needsResolving_ = true;
    std::wstring postalCodeFilter_;
    int32_t area_ = -1;
    uint32_t mode_ = 0;
};
