/*
 * Applies reset, defaults and merging to the two CAN items, type and channel, and leaves the base
 * items to ConnectionRecord, so handling a whole record takes both classes' operations.
 */
#include "engine/positioning/config/CanConnectionRecord.h"

#include "engine/positioning/config/PosSysVocabulary.h"

CanConnectionRecord::CanConnectionRecord(const std::wstring& sectionName)
    : ConnectionRecord(sectionName, kConnectionCan), type(0, -2, 1001, 0, false, possys::kKeyType),
      channel(1, -2, 1001, 0, false, possys::kKeyChannel) {
    // Resolves to this class's own Reset, which touches only these two items.
    Reset();
}

void CanConnectionRecord::Reset() {
    type.Reset();
    channel.Reset();
}

void CanConnectionRecord::SetDefaults() {
    type.SetDefault();
    channel.SetDefault();
}

void CanConnectionRecord::MergeFrom(const CanConnectionRecord& other) {
    type.MergeFrom(other.type);
    channel.MergeFrom(other.channel);
}
