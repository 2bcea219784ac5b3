/*
 * Moves single configuration items between their parameter objects and a section of a profile
 * file. Reads hand the item's undefined value, or its default, to the profile call as the
 * fallback; values then go through the item's own Accept or Set, whose result is ignored. Writes
 * skip items that are inactive or not valid.
 */
#include "engine/positioning/config/ConfigItemIo.h"

#include "engine/positioning/config/ConfigStringParam.h"
#include "foundation/profile/Profile.h"

namespace {

// Getting the undefined value back means no usable entry, so the default applies. An entry that
// literally holds that value is treated the same way: with -1 as undefined, a stored -1 gives the
// default.
template <class T>
void TakeRead(ConfigNumberParam<T>& item, T v) {
    if (v == item.undefined) {
        item.SetDefault();
        return;
    }
    (void)item.Accept(v);
}

}  // namespace

void ReadAsInt(ConfigIntParam& item, const std::wstring& section, const std::wstring& file) {
    if (!item.active) return;
    TakeRead(item, ProfileGetInt(section, item.key, file, item.undefined));
}

void ReadAsFlag(ConfigIntParam& item, const std::wstring& section, const std::wstring& file) {
    if (!item.active) return;
    int32_t v = ProfileGetInt(section, item.key, file, item.undefined);
    // Any nonzero number becomes 1, so 5 reads as 1. The undefined value is kept out of this, or
    // TakeRead could no longer recognise it.
    if (v != item.undefined) v = v != 0 ? 1 : 0;
    TakeRead(item, v);
}

void ReadAsFloat(ConfigFloatParam& item, const std::wstring& section, const std::wstring& file) {
    if (!item.active) return;
    TakeRead(item, ProfileGetFloat(section, item.key, file, item.undefined));
}

// Unlike the other reads, this one does not test for an active item, and the default itself passes
// through Set.
void ReadByDefault(ConfigStringParam& item, const std::wstring& section, const std::wstring& file) {
    const std::wstring fallback = item.GetDefault();
    std::wstring value;
    ProfileGetString(value, section, item.GetKey(), file, fallback.c_str());
    (void)item.Set(value);
}

void ReadByMarker(ConfigStringParam& item, const std::wstring& section, const std::wstring& file) {
    if (!item.IsActive()) return;
    const std::wstring marker = item.GetUndefined();
    std::wstring value;
    ProfileGetString(value, section, item.GetKey(), file, marker.c_str());
    if (value == marker) {
        item.SetDefault();
        return;
    }
    (void)item.Set(value);
}

// True also when nothing was written, so false only reports a failed profile write.
bool WriteItem(const ConfigIntParam& item, const std::wstring& section, const std::wstring& file) {
    if (!item.active || !item.valid) return true;
    return ProfileSetInt(section, item.key, item.value, file);
}

bool WriteItem(const ConfigFloatParam& item, const std::wstring& section, const std::wstring& file) {
    if (!item.active || !item.valid) return true;
    return ProfileSetFloat(section, item.key, item.value, file);
}

bool WriteItem(const ConfigStringParam& item, const std::wstring& section, const std::wstring& file) {
    if (!item.IsActive() || !item.IsValid()) return true;
    return ProfileSetString(section, item.GetKey(), item.GetValue(), file);
}
