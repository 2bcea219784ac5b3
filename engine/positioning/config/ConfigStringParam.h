#pragma once
// One text of a configuration record with its accepted length, default, "no value" marker
// and key; Active and Valid as for numbers.
#include <cstdint>
#include <string>

class ConfigStringParam {
public:
    ConfigStringParam(const wchar_t* defaultValue, const wchar_t* undefined, int32_t maxLength, int32_t minLength,
                      bool valid, const wchar_t* key = L"");

    bool IsActive() const { return active_; }
    bool IsValid() const { return valid_; }
    void SetValid(bool valid) { valid_ = valid; }
    std::wstring GetValue() const { return value_; }
    std::wstring GetDefault() const { return default_; }
    std::wstring GetUndefined() const { return undefined_; }
    std::wstring GetKey() const { return key_; }
    int32_t GetMaxLength() const { return maxLength_; }
    int32_t GetMinLength() const { return minLength_; }

    // The marker or a length outside the bounds leaves the item inactive with its old
    // value (false); else the value is taken, active and valid.
    bool Set(const std::wstring& value);
    void Reset();
    void SetDefault();
    // Only an active and valid item of the other record is taken, through Set.
    void MergeFrom(const ConfigStringParam& other);

private:
    std::wstring value_;
    std::wstring undefined_;
    std::wstring default_;
    std::wstring key_;  // empty: never read or written
    bool valid_;
    int32_t maxLength_;
    int32_t minLength_;
    bool active_ = false;
};
