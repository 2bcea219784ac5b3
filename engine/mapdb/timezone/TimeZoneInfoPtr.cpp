/*
 * Implements an intrusive counted pointer to a record parsed from raw bytes. A new record starts
 * with a count of one, owned by the pointer that parsed it; copies add one, Release takes one off,
 * and the pointer that takes the last one deletes the record. The counts change atomically, so
 * copies in different threads can share a record, but a single pointer object has no such
 * protection.
 */
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"

#include <atomic>
#include <new>

namespace {
constexpr size_t kTextOffset = 6;
}

TimeZoneInfoPtr::TimeZoneInfoPtr(const TimeZoneInfoPtr& other) : info_(other.info_) {
    if (info_ != nullptr) std::atomic_ref<int32_t>(info_->refCount).fetch_add(1, std::memory_order_relaxed);
}

TimeZoneInfoPtr& TimeZoneInfoPtr::operator=(const TimeZoneInfoPtr& other) {
    // Covers self-assignment and two null pointers as well; the count stays as it is.
    if (info_ == other.info_) return *this;
    TimeZoneInfo* info = other.info_;
    if (info != nullptr) std::atomic_ref<int32_t>(info->refCount).fetch_add(1, std::memory_order_relaxed);
    Release();
    info_ = info;
    return *this;
}

void TimeZoneInfoPtr::Release() {
    TimeZoneInfo* info = info_;
    info_ = nullptr;
    // fetch_sub returns the count before the subtraction, so 1 means this was the last holder.
    if (info != nullptr && std::atomic_ref<int32_t>(info->refCount).fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete info;
    }
}

bool TimeZoneInfoPtr::AssignFromRecord(const uint8_t* record, size_t length) {
    // The old record goes first, so each failure below leaves the pointer null.
    Release();
    if (record == nullptr || length < kTextOffset) return false;
    auto* info = new (std::nothrow) TimeZoneInfo;
    if (info == nullptr) return false;
    info->value = record[4];
    info->subdivided = record[5] != 0;
    size_t end = kTextOffset;
    while (end < length && record[end] != 0) ++end;
    info->name.assign(reinterpret_cast<const char*>(record + kTextOffset), end - kTextOffset);
    info_ = info;
    return true;
}

const char* TimeZoneInfoPtr::GetName() const { return info_ != nullptr ? info_->name.c_str() : ""; }

uint8_t TimeZoneInfoPtr::GetValue() const { return info_ != nullptr ? static_cast<uint8_t>(info_->value) : 0; }

bool TimeZoneInfoPtr::IsSubdivided() const { return info_ != nullptr && info_->subdivided; }

int32_t TimeZoneInfoPtr::UseCount() const {
    return info_ != nullptr ? std::atomic_ref<int32_t>(info_->refCount).load(std::memory_order_acquire) : 0;
}
