#include "navcore/logbook/RecordSignatureKey.h"

#include <cwchar>
#include <cwctype>
#include <string>

#include "foundation/errors/CGUITrace.h"
#include "foundation/profile/Profile.h"

namespace {

bool IsHexDigits(const std::wstring& text, size_t digits) {
    if (text.size() != digits) return false;
    for (wchar_t c : text) {
        if (c > 0x7F || !std::iswxdigit(static_cast<wint_t>(c))) return false;
    }
    return true;
}

// Empty when the key is absent; false (after logging) when it is present but malformed.
bool ReadHexSetting(const std::wstring& iniPath, const wchar_t* key, size_t digits, std::string& out) {
    std::wstring value;
    ProfileGetString(value, RecordSignatureKey::kSection, key, iniPath, L"");
    out.clear();
    if (value.empty()) return true;
    if (!IsHexDigits(value, digits)) {
        const std::string name(key, key + std::wcslen(key));
        const std::string message = "Logbook: " + name + " must be " + std::to_string(digits) +
                                    " hexadecimal digits; the built-in signature key is used";
        (void)CGUITrace::GetInstance().LogError("ERROR: ", message.c_str());
        return false;
    }
    out.assign(value.begin(), value.end());
    return true;
}

}  // namespace

RsaKey RecordSignatureKey::Default() {
    return RsaKey{BigNum::FromHex(kDefaultExponent), BigNum::FromHex(kDefaultModulus)};
}

RsaKey RecordSignatureKey::Load(const std::wstring& iniPath) {
    std::string exponent;
    std::string modulus;
    const bool exponentOk = ReadHexSetting(iniPath, kExponentKey, kExponentDigits, exponent);
    const bool modulusOk = ReadHexSetting(iniPath, kModulusKey, kModulusDigits, modulus);
    if (!exponentOk || !modulusOk) return Default();
    return RsaKey{BigNum::FromHex(exponent.empty() ? kDefaultExponent : exponent),
                  BigNum::FromHex(modulus.empty() ? kDefaultModulus : modulus)};
}
