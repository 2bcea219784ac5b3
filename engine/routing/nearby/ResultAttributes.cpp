/*
 * Reads go through Find, which lets the owner fill in the key before the map is searched; writes
 * go through Slot, which creates a missing entry and does not call the owner. Both reject a key
 * out of range, so the map holds valid keys only. GetKeys and Has look at the map alone and so
 * miss an attribute that is computed on its first read and has not been read yet.
 */
#include "engine/routing/nearby/ResultAttributes.h"

#include "engine/routing/nearby/GeoResult.h"

const ResultAttributes::Entry* ResultAttributes::Find(int32_t key) {
    if (!IsValidKey(key)) return nullptr;
    // Must come before the lookup, as the owner may add or change the entry during this call.
    if (owner_ != nullptr) owner_->PrepareAttribute(key);
    const auto it = entries_.find(key);
    return it != entries_.end() ? &it->second : nullptr;
}

ResultAttributes::Entry* ResultAttributes::Slot(int32_t key) {
    if (!IsValidKey(key)) return nullptr;
    return &entries_[key];
}

// True means that the entry exists, not that its number was set: after SetText(7, ...) alone,
// GetInt(7) returns true with 0.
bool ResultAttributes::GetInt(int32_t key, int32_t& out) {
    const Entry* entry = Find(key);
    out = entry != nullptr ? entry->number : 0;
    return entry != nullptr;
}

bool ResultAttributes::GetPair(int32_t key, int32_t& number, int32_t& second) {
    const Entry* entry = Find(key);
    number = entry != nullptr ? entry->number : 0;
    second = entry != nullptr ? entry->second : 0;
    return entry != nullptr;
}

bool ResultAttributes::GetText(int32_t key, std::wstring& out) {
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        out.clear();
        return false;
    }
    out = entry->text;
    return true;
}

bool ResultAttributes::GetPoint(int32_t key, GeoPoint& out) {
    const Entry* entry = Find(key);
    out = entry != nullptr ? entry->point : GeoPoint{};
    return entry != nullptr;
}

bool ResultAttributes::GetKeys(std::vector<int32_t>& out) {
    out.clear();
    for (const auto& [key, entry] : entries_) out.push_back(key);
    return !out.empty();
}

void ResultAttributes::SetInt(int32_t key, int32_t value) {
    if (Entry* entry = Slot(key)) entry->number = value;
}

void ResultAttributes::SetText(int32_t key, const std::wstring& value) {
    if (Entry* entry = Slot(key)) entry->text = value;
}

void ResultAttributes::SetPoint(int32_t key, const GeoPoint& value) {
    if (Entry* entry = Slot(key)) entry->point = value;
}

int ResultAttributes::Remove(int32_t key) { return static_cast<int>(entries_.erase(key)); }

bool ResultAttributes::Has(int32_t key) const { return entries_.count(key) != 0; }

// The owner is not taken over, so later reads still ask this store's own result.
void ResultAttributes::CopyFrom(const ResultAttributes& other) {
    if (this != &other) entries_ = other.entries_;
}
