/*
 * Checks and stores one text item. Set applies the marker and length rules, and MergeFrom goes
 * through it; Reset and SetDefault bypass it and leave valid_ as it was.
 */
#include "engine/positioning/config/ConfigStringParam.h"

ConfigStringParam::ConfigStringParam(const wchar_t* defaultValue, const wchar_t* undefined, int32_t maxLength,
                                     int32_t minLength, bool valid, const wchar_t* key)
    : undefined_(undefined), default_(defaultValue), key_(key), valid_(valid), maxLength_(maxLength),
      minLength_(minLength) {}

bool ConfigStringParam::Set(const std::wstring& value) {
    if (value == undefined_) {
        active_ = false;
        return false;
    }
    const auto length = static_cast<int64_t>(value.size());
    if (length < minLength_ || length > maxLength_) {
        active_ = false;
        return false;
    }
    value_ = value;
    valid_ = true;
    active_ = true;
    return true;
}

void ConfigStringParam::Reset() {
    value_ = undefined_;
    active_ = false;
}

// The default is not checked here: an empty default that equals an empty marker still becomes
// active, while Set would refuse it.
void ConfigStringParam::SetDefault() {
    value_ = default_;
    active_ = true;
}

void ConfigStringParam::MergeFrom(const ConfigStringParam& other) {
    if (other.active_ && other.valid_) (void)Set(other.value_);
}
