#pragma once
// One number of a configuration record with its own range, default, "no value" marker and
// key. Active: the item holds a usable value. Valid: the value is passed on (written back,
// taken over by merges). Floats compare exactly.
#include <cstdint>
#include <string>

template <class T>
struct ConfigNumberParam {
    T value;
    T undefined;
    T max;
    T min;
    T defaultValue;
    std::wstring key;  // empty: never read or written
    bool valid;
    bool active = false;

    ConfigNumberParam(T defaultValue_, T undefined_, T max_, T min_, bool valid_, const wchar_t* key_ = L"")
        : value(undefined_), undefined(undefined_), max(max_), min(min_), defaultValue(defaultValue_), key(key_),
          valid(valid_) {}

    void Reset() {
        value = undefined;
        active = false;
    }
    void SetDefault() {
        value = defaultValue;
        active = true;
    }
    bool InRange(T v) const { return v != undefined && min <= v && v <= max; }
    // An accepted value becomes active and valid; a rejected one leaves the item inactive
    // with its old value.
    bool Accept(T v) {
        if (!InRange(v)) {
            active = false;
            return false;
        }
        value = v;
        valid = true;
        active = true;
        return true;
    }
    // Only an active and valid item of the other record is taken, through this item's range.
    void MergeFrom(const ConfigNumberParam& other) {
        if (other.active && other.valid) (void)Accept(other.value);
    }
};

using ConfigIntParam = ConfigNumberParam<int32_t>;
using ConfigFloatParam = ConfigNumberParam<float>;
