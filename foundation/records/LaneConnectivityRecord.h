#pragma once
// The lane record of one (from, to) pair of road elements: lane counts, the lanes each
// side describes, and which from-lane leads onto which to-lane. Built once by the map
// file set, then shared read-only through LaneConnectivityRecordPtr.
#include <cstdint>
#include <string>
#include <string_view>

class LaneConnectivityRecordPtr;

struct LaneConnectivityFields {
    uint32_t fromId = 0;
    uint32_t toId = 0;
    int16_t span = 0;
    int16_t fromLaneCount = 0;
    int16_t toLaneCount = 0;
    uint16_t fromLaneMask = 0;  // low 9 bits used
    uint16_t toLaneMask = 0;    // low 9 bits used
};

class LaneConnectivityRecord {
public:
    static constexpr int kMaxLanes = 9;

    // The record with its count at 1, held by the returned handle; the text is
    // "|LAC|" followed by "b/c" pairs separated by ";" (from-lane b onto to-lane c, each
    // 1 to 9 and not above its side's lane count). Null when memory is short.
    static LaneConnectivityRecordPtr Create(const LaneConnectivityFields& fields, std::string_view text);

    // False when the text did not parse; the pairs before the fault still count.
    bool IsValid() const { return valid_; }
    const LaneConnectivityFields& Fields() const { return fields_; }
    const std::string& Text() const { return text_; }
    // The to-lanes (bit c - 1 for lane c) that from-lane 1 to 9 leads onto; 0 otherwise.
    uint32_t Connections(int fromLane) const;

private:
    friend class LaneConnectivityRecordPtr;
    LaneConnectivityRecord(const LaneConnectivityFields& fields, std::string_view text);
    bool ParseConnections();

    LaneConnectivityFields fields_;
    std::string text_;
    uint32_t connections_[kMaxLanes] = {};
    bool valid_ = false;
    int32_t count_ = 1;
};

// Counted handle; the count lives in the record and changes with interlocked operations,
// so handles may be copied and released on any thread.
class LaneConnectivityRecordPtr {
public:
    LaneConnectivityRecordPtr() = default;
    LaneConnectivityRecordPtr(const LaneConnectivityRecordPtr& other);
    LaneConnectivityRecordPtr(LaneConnectivityRecordPtr&& other) noexcept;
    LaneConnectivityRecordPtr& operator=(LaneConnectivityRecordPtr other) noexcept;
    ~LaneConnectivityRecordPtr();

    explicit operator bool() const { return record_ != nullptr; }
    const LaneConnectivityRecord* operator->() const { return record_; }
    const LaneConnectivityRecord* Get() const { return record_; }

    // Accessors through the handle; a null handle reads as an empty record.
    uint32_t FromId() const { return record_ ? record_->fields_.fromId : 0; }
    uint32_t ToId() const { return record_ ? record_->fields_.toId : 0; }
    int16_t Span() const { return record_ ? record_->fields_.span : 0; }
    int16_t FromLaneCount() const { return record_ ? record_->fields_.fromLaneCount : 0; }
    int16_t ToLaneCount() const { return record_ ? record_->fields_.toLaneCount : 0; }
    uint32_t FromLaneMask() const { return record_ ? record_->fields_.fromLaneMask & 0x1FFu : 0; }
    uint32_t ToLaneMask() const { return record_ ? record_->fields_.toLaneMask & 0x1FFu : 0; }
    uint32_t Connections(int fromLane) const { return record_ ? record_->Connections(fromLane) : 0; }

    int32_t UseCount() const;

private:
    friend class LaneConnectivityRecord;
    explicit LaneConnectivityRecordPtr(LaneConnectivityRecord* adopted) : record_(adopted) {}

    LaneConnectivityRecord* record_ = nullptr;
};
