#pragma once
// The exponent and modulus that sign the logbook's records. They come from the
// "Logbook" section of the core's configuration file; a device whose file lacks them
// signs with the built-in pair, as before the keys became settings.
#include <string>

#include "foundation/crypto/RsaKey.h"

struct RecordSignatureKey {
    static constexpr const wchar_t* kSection = L"Logbook";
    static constexpr const wchar_t* kExponentKey = L"SignatureExponent";
    static constexpr const wchar_t* kModulusKey = L"SignatureModulus";
    static constexpr size_t kExponentDigits = 12;
    static constexpr size_t kModulusDigits = 24;
    static constexpr const char* kDefaultExponent = "000000010001";
    // The product of two 48-bit primes.
    static constexpr const char* kDefaultModulus = "BD4E4C3B1E332764BCB66E97";

    static RsaKey Default();
    // Missing keys give the default pair; a value that is not exactly its number of
    // hexadecimal digits logs an error and the default pair holds.
    static RsaKey Load(const std::wstring& iniPath);
};
