#pragma once
// The address view over one map folder's street files and the map database. The street file
// readers are made on first use and buffer a page each, so calls must not overlap.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/view/IAddressView.h"

class AreaRecordTable;
class IStreetResultOwner;
class MapDatabase;
class MapDatabaseAreaSource;
class PagedDataFile;
class StreetIndexTable;

class AddressViewImpl final : public IAddressView {
public:
    static constexpr int kNoRoom = 17;

    // mapDirectory ends with its backslash.
    AddressViewImpl(IStreetResultOwner& owner, std::wstring mapDirectory);
    ~AddressViewImpl() override;

    PlaceObjectPtr ResolvePlace(AddressEntryPtr city) override;
    [[nodiscard]] bool GetStreetInPlace(AddressEntryPtr street, AddressEntryPtr city, std::vector<int32_t>& elements,
                                        bool& found) override;
    [[nodiscard]] bool GetHouseNumberPositions(AddressEntryPtr street, AddressEntryPtr city, uint32_t houseNumber,
                                               std::vector<StreetPositionResultPtr>& positions,
                                               bool& found) override;
    [[nodiscard]] bool GetCrossingsInPlace(AddressEntryPtr street, AddressEntryPtr second, AddressEntryPtr city,
                                           std::vector<CrossingObject>& crossings, bool& found) override;
    [[nodiscard]] bool GetCrossings(AddressEntryPtr street, AddressEntryPtr second,
                                    std::vector<CrossingObject>& crossings, bool& found) override;

private:
    // Each opens its file on first use; false when it cannot be made or opened.
    bool OpenIndex();
    bool OpenList(std::unique_ptr<PagedDataFile>& reader, const wchar_t* name);
    bool ReadStreetRecord(const AddressEntryPtr& street, uint32_t fields[3]);
    bool FindCrossings(const AddressEntryPtr& street, const AddressEntryPtr& second, const AddressEntryPtr* city,
                       std::vector<CrossingObject>& crossings, bool& found);
    // The crossings of one element pair, one per meeting point.
    bool AddPairCrossings(int32_t x, int32_t y, const std::wstring& firstName, const std::wstring& secondName,
                          std::vector<CrossingObject>& crossings);

    std::unique_ptr<StreetIndexTable> index_;
    std::unique_ptr<PagedDataFile> areaLists_;
    std::unique_ptr<PagedDataFile> areaReps_;
    std::unique_ptr<PagedDataFile> crossLists_;
    std::unique_ptr<PagedDataFile> crossReps_;
    std::unique_ptr<PagedDataFile> houseNumbers_;
    std::unique_ptr<AreaRecordTable> noAreaTable_;
    std::unique_ptr<MapDatabaseAreaSource> areaSource_;
    std::wstring directory_;
    IStreetResultOwner& owner_;
    MapDatabase& database_;
};
