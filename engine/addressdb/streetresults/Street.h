#pragma once
// A street result of the main map: one road element and one of its names. Built from an
// element found under a name, it moves to the street's representative element, so that every
// segment of one street gives the same id. Names, postal code, area, type name and element
// ids are read on first use and kept; used by one thread at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/streetresults/IStreet.h"

class IStreetResultOwner;
class MapDatabase;
class StreetElementFile;

class Street final : public IStreet {
public:
    // Expansion modes: which neighbours belong to the street (see StreetExpander); the street
    // element file is asked only in the area mode.
    static constexpr uint32_t kAreaMode = 1;
    // Elements of lower type codes are streets without a name of their own when none matches.
    static constexpr uint16_t kFirstNamedStreetCode = 1000;
    static constexpr uint16_t kNoKind = 0xFFFF;

    // A street found at an element under a name (null: any name); nameKind -1 for none.
    Street(IStreetResultOwner& owner, int32_t elementId, const wchar_t* name, int32_t nameKind, int32_t area,
           uint32_t mode);
    // A street whose id is known; nothing is looked up.
    Street(IStreetResultOwner& owner, uint32_t streetId, int32_t nameKind, int32_t area, uint32_t mode);

    // The name of the element that equals text (collation order; null counts as equal), the
    // one of the street's kind first, else the last: its index, -1 for none.
    struct NameChoice {
        int index = -1;
        std::wstring name;
        std::wstring firstName;
        uint16_t kind = 0;
    };
    static NameChoice FindNameIndex(MapDatabase& database, int32_t elementId, const wchar_t* text, uint16_t kind);

    // A street cursor knows the name and the elements already: nothing is read again.
    void SetName(std::wstring name) { name_ = std::move(name); }
    void SetElementIds(std::vector<int32_t> ids) {
        elementIds_ = std::move(ids);
        elementIdsLoaded_ = true;
    }

    uint32_t GetId() override { return id_; }
    const wchar_t* GetName() override;
    const wchar_t* GetFirstName() override;
    uint16_t GetNameKind() override;
    const wchar_t* GetPostalCode() override;
    const wchar_t* GetTypeName() override;
    uint16_t GetTypeCode() override;
    void GetAreaIds(std::vector<int32_t>& out, int level) override;
    bool IsListedStreet() override;
    const std::vector<int32_t>& GetElementIds() override;
    std::vector<CrossingObjectPtr> GetCrossings() override;
    bool HasHouseNumbers(uint32_t variant) override;
    bool HasHouseNumber(const HouseNumber& number, uint32_t variant) override;
    bool GetHouseNumberRange(StreetHouseNumberRange& out, uint32_t variant) override;
    bool ListHouseNumbers(std::vector<std::wstring>& out, uint32_t variant) override;
    std::vector<StreetPositionResultPtr>& LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                            const HouseNumber& number, uint32_t variant) override;
    bool GetAreaNames(int level, std::vector<std::wstring>& out) override;

private:
    int32_t ElementId() const { return static_cast<int32_t>(id_ & kElementMask); }
    bool HasName() const { return id_ < kNoName; }
    void Take(const NameChoice& choice);
    // The representative of the street at the element; -1 and no choice when none is found.
    int32_t FindRepresentative(int32_t elementId, const wchar_t* name, NameChoice& choice);
    void LoadNames();
    // The street element file with the street's area loaded; null when it is not to be asked.
    StreetElementFile* ListedFile();

    uint32_t id_ = kNoName;
    std::vector<int32_t> elementIds_;
    bool elementIdsLoaded_ = false;
    std::wstring name_;
    std::wstring firstName_;
    std::wstring typeName_;
    std::wstring postalCode_ = L"@";
    int32_t areaId_ = 0;
    uint16_t nameKind_ = kNoKind;
    IStreetResultOwner& owner_;
    MapDatabase& database_;
    std::unique_ptr<StreetQueryContext> context_;
    int32_t area_ = -1;
    uint32_t mode_ = 0;
};
