/*
 * Answers an entry's position through a link that its list can cut, and keeps the last answer in
 * the entry so that repeated calls need not reach the list.
 */
#include "engine/tmc/manager/TmcMessageEntry.h"

namespace {
constexpr float kEntryMicroDegrees = 1000000.0f;
}

int TmcEntryOwnerLink::GetEntryPosition(int32_t key) {
    // Shared, so queries run side by side; it is held across the owner's call, which makes Detach
    // wait until that call returns.
    std::shared_lock guard(mutex_);
    return owner_ == nullptr ? -1 : owner_->GetEntryPosition(key);
}

void TmcEntryOwnerLink::Detach() {
    std::unique_lock guard(mutex_);
    owner_ = nullptr;
}

// Written out because the atomic member cannot be copied; a field added to the class must be added
// here too, or copies get its default.
TmcMessageEntry::TmcMessageEntry(const TmcMessageEntry& other)
    : ITMCMessage(),
      group(other.group),
      key(other.key),
      country(other.country),
      headline(other.headline),
      countryCodeText(other.countryCodeText),
      flag(other.flag),
      kind(other.kind),
      number(other.number),
      texts(other.texts),
      value(other.value),
      textMap(other.textMap),
      extraText(other.extraText),
      area(other.area),
      found(other.found),
      textMode(other.textMode),
      owner(other.owner),
      cachedPosition_(other.cachedPosition_.load()) {}

std::wstring TmcMessageEntry::GetFullText() const { return headline + L'\n' + texts[kFurtherTexts - 1]; }

int TmcMessageEntry::GetPosition(bool refresh) {
    if (owner == nullptr) return -1;
    // The value -1 doubles as "nothing cached", so an unknown position is asked for again on the
    // next call.
    if (refresh || cachedPosition_.load() == -1) cachedPosition_.store(owner->GetEntryPosition(key));
    return cachedPosition_.load();
}

void TmcMessageEntry::GetLocationRect(float out[4]) const {
    // 8500000 becomes 8.5; a float holds about seven digits, so the last ones of a larger value
    // are rounded.
    for (size_t i = 0; i < area.size(); ++i) out[i] = static_cast<float>(area[i]) / kEntryMicroDegrees;
}
