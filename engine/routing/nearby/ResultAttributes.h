#pragma once
// The attribute store of one search result: an ordered map from a key (0 to 13) to an entry
// of which each key uses one field. Reads first let the owning result prepare the key (a
// kind may compute an attribute on its first read); writes do not.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/routing/nearby/Forward.h"
#include "foundation/geo/GeoPoint.h"

class ResultAttributes {
public:
    static constexpr int32_t kCountryCode = 0;      // number
    static constexpr int32_t kFederalStateCode = 1; // number, a 16-bit value
    static constexpr int32_t kVehicleCode = 2;      // text
    static constexpr int32_t kLocalStateName = 3;   // text
    static constexpr int32_t kPosition = 4;         // point
    static constexpr int32_t kDistance = 5;         // number
    static constexpr int32_t kPoiOrigin = 6;        // number
    static constexpr int32_t kContactText = 7;      // text
    static constexpr int32_t kBitmapName = 8;       // text
    static constexpr int32_t kRouteSide = 9;        // number
    static constexpr int32_t kPoiStreet = 10;       // text
    static constexpr int32_t kSingleElement = 11;   // number
    static constexpr int32_t kCrossingKnown = 12;   // number
    static constexpr int32_t kPlaceFlags = 13;      // number
    static constexpr int32_t kKeyCount = 14;

    struct Entry {
        std::wstring text;
        GeoPoint point;
        int32_t number = 0;
        int32_t second = 0;
    };

    // The owner is asked to prepare every key before it is read; null asks nobody.
    explicit ResultAttributes(GeoResult* owner = nullptr) : owner_(owner) {}
    virtual ~ResultAttributes() = default;
    ResultAttributes(const ResultAttributes&) = delete;
    ResultAttributes& operator=(const ResultAttributes&) = delete;

    // Each getter is false for an absent key or one outside 0 to 13.
    virtual bool GetInt(int32_t key, int32_t& out);
    virtual bool GetPair(int32_t key, int32_t& number, int32_t& second);
    // Emptied when absent.
    virtual bool GetText(int32_t key, std::wstring& out);
    // (0, 0) when absent.
    virtual bool GetPoint(int32_t key, GeoPoint& out);
    // The present keys in ascending order; false when there are none.
    virtual bool GetKeys(std::vector<int32_t>& out);

    // Each creates the entry when it is missing and sets only its own field; a key outside
    // 0 to 13 is ignored.
    void SetInt(int32_t key, int32_t value);
    void SetText(int32_t key, const std::wstring& value);
    void SetPoint(int32_t key, const GeoPoint& value);
    // The number of entries removed (0 or 1).
    int Remove(int32_t key);
    bool Has(int32_t key) const;
    // Replaces every entry by other's.
    void CopyFrom(const ResultAttributes& other);

    static bool IsValidKey(int32_t key) { return key >= 0 && key < kKeyCount; }

private:
    // Null for an absent or invalid key; the owner prepares a valid key first.
    const Entry* Find(int32_t key);
    Entry* Slot(int32_t key);

    GeoResult* owner_;
    std::map<int32_t, Entry> entries_;
};
