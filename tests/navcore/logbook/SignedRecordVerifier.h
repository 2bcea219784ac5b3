#pragma once
// Reads a signed-record file back the way its owner would: the inverse exponent recovers
// each block's key and length, the record is deciphered and its digest compared. Built on
// OpenSSL alone, so it checks our digest, cipher and exponentiation independently.
#include <cstdint>
#include <string>
#include <vector>

namespace logbooktest {

// The default pair's inverse exponent, and a second pair for the setting tests.
inline constexpr const char* kDefaultInverse = "400051BB86F8B57E3E8DBDB9";
inline constexpr const char* kDefaultModulus = "BD4E4C3B1E332764BCB66E97";
inline constexpr const char* kOtherExponent = "000000010001";
inline constexpr const char* kOtherModulus = "BFE864DF710945CD4A23CD51";
inline constexpr const char* kOtherInverse = "0FAC02D0DC8228CFAA9EFAA1";

struct VerifiedEntry {
    bool valid = false;  // digest matches
    std::vector<uint8_t> record;  // deciphered, padding included
};

// Every entry in file order; stops (ok false) where a block does not decode to a
// length that fits what is left.
struct VerifiedFile {
    bool ok = true;
    std::vector<VerifiedEntry> entries;
};

VerifiedFile VerifySignedFile(const std::vector<uint8_t>& file, const char* inverseHex,
                              const char* modulusHex = kDefaultModulus);

// OpenSSL's SHA-1 and Blowfish ECB, for comparing with ours.
std::vector<uint8_t> OpenSslSha1(const std::vector<uint8_t>& data);
std::vector<uint8_t> OpenSslBlowfishEcb(const std::vector<uint8_t>& data, const uint8_t* key8, bool encrypt);

}  // namespace logbooktest
