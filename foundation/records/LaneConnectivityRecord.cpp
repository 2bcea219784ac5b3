/*
 * Parses a lane text into one bit mask per from-lane and manages the record's lifetime through
 * counted handles. Create builds and parses the record in one step, and the last handle to go
 * deletes it.
 */
#include "foundation/records/LaneConnectivityRecord.h"

#include <atomic>
#include <new>
#include <utility>

namespace {

constexpr std::string_view kTextTag = "|LAC|";

// Takes a single digit and moves pos past it. As the digit is 1 to 9, lane - 1 always fits the
// nine entries of connections_.
bool ReadLane(std::string_view text, size_t& pos, int limit, int& lane) {
    if (pos >= text.size() || text[pos] < '1' || text[pos] > '9') return false;
    lane = text[pos++] - '0';
    return lane <= limit;
}

}  // namespace

LaneConnectivityRecord::LaneConnectivityRecord(const LaneConnectivityFields& fields, std::string_view text)
    : fields_(fields), text_(text) {
    valid_ = ParseConnections();
}

LaneConnectivityRecordPtr LaneConnectivityRecord::Create(const LaneConnectivityFields& fields, std::string_view text) {
    // The handle adopts the count of 1 that the record starts with, so nothing is added here.
    return LaneConnectivityRecordPtr(new (std::nothrow) LaneConnectivityRecord(fields, text));
}

bool LaneConnectivityRecord::ParseConnections() {
    const std::string_view text = text_;
    if (text.substr(0, kTextTag.size()) != kTextTag) return false;
    size_t pos = kTextTag.size();
    while (pos < text.size()) {
        int from = 0, to = 0;
        if (!ReadLane(text, pos, fields_.fromLaneCount, from)) return false;
        if (pos >= text.size() || text[pos++] != '/') return false;
        if (!ReadLane(text, pos, fields_.toLaneCount, to)) return false;
        // Pairs accumulate: "|LAC|1/2;1/3" sets bits 1 and 2 of the first entry, giving 6. A
        // closing ";" is accepted.
        connections_[from - 1] |= 1u << (to - 1);
        if (pos < text.size() && text[pos++] != ';') return false;
    }
    return true;
}

uint32_t LaneConnectivityRecord::Connections(int fromLane) const {
    return fromLane >= 1 && fromLane <= kMaxLanes ? connections_[fromLane - 1] : 0;
}

LaneConnectivityRecordPtr::LaneConnectivityRecordPtr(const LaneConnectivityRecordPtr& other) : record_(other.record_) {
    if (record_) std::atomic_ref<int32_t>(record_->count_).fetch_add(1, std::memory_order_relaxed);
}

LaneConnectivityRecordPtr::LaneConnectivityRecordPtr(LaneConnectivityRecordPtr&& other) noexcept
    : record_(std::exchange(other.record_, nullptr)) {}

// The by-value parameter already holds its own reference; after the swap its destructor releases
// the old record, which also makes self-assignment work.
LaneConnectivityRecordPtr& LaneConnectivityRecordPtr::operator=(LaneConnectivityRecordPtr other) noexcept {
    std::swap(record_, other.record_);
    return *this;
}

LaneConnectivityRecordPtr::~LaneConnectivityRecordPtr() {
    // Acquire-release ordering makes the other threads' use of the record happen before the
    // delete.
    if (record_ && std::atomic_ref<int32_t>(record_->count_).fetch_sub(1, std::memory_order_acq_rel) == 1) delete record_;
}

int32_t LaneConnectivityRecordPtr::UseCount() const {
    return record_ ? std::atomic_ref<int32_t>(record_->count_).load(std::memory_order_relaxed) : 0;
}
