#pragma once
// The time zone of an area, from a record of the map's time-zone file, shared through an
// intrusive counted pointer. The text is never changed after creation.
#include <cstddef>
#include <cstdint>
#include <string>

struct TimeZoneInfo {
    uint32_t value = 0;       // record byte 4, kept, not interpreted
    bool subdivided = false;  // smaller areas inside carry zones of their own
    std::string name;         // the zone description text
    int32_t refCount = 1;
};

class TimeZoneInfoPtr {
public:
    TimeZoneInfoPtr() = default;
    TimeZoneInfoPtr(const TimeZoneInfoPtr& other);
    TimeZoneInfoPtr& operator=(const TimeZoneInfoPtr& other);
    ~TimeZoneInfoPtr() { Release(); }

    void Release();
    // Replaces the held record by a new one read from the record bytes: area id (4),
    // value (1), subdivided flag (1), zero-terminated text. The text ends at the record's
    // end when no terminator comes first. False (pointer null) when the record is shorter
    // than 6 bytes or cannot be allocated.
    [[nodiscard]] bool AssignFromRecord(const uint8_t* record, size_t length);

    bool IsNull() const { return info_ == nullptr; }
    // "" when null.
    const char* GetName() const;
    uint8_t GetValue() const;
    bool IsSubdivided() const;
    int32_t UseCount() const;

private:
    TimeZoneInfo* info_ = nullptr;
};
