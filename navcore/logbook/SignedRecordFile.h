#pragma once
// The signed-record file: each entry is a 12-byte signature block and the record
// enciphered with a key taken from its own digest. The block carries that key and the
// record length through the signature key, so only the holder of the inverse exponent
// can read the file back, and any change to a record shows. The device only appends.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/crypto/RsaKey.h"

namespace platform {
class File;
}

inline constexpr size_t kSignatureBlockSize = 12;

// Bytes 0-1 zero, 2-9 the first digest bytes, 10-11 the length (little-endian), read as
// one big-endian number and raised to the key. False when it is not below the modulus.
[[nodiscard]] bool BuildSignatureBlock(const uint8_t* digest, uint16_t length, uint8_t* signature,
                                       const RsaKey& key);

// Digest of the padded record, the record enciphered in place (Blowfish ECB under the
// first 8 digest bytes), then its signature block. The length is a multiple of 8 that
// fits 16 bits.
[[nodiscard]] bool SignRecord(uint8_t* record, size_t length, uint8_t* signature, const RsaKey& key);

// Writes all the bytes or fails; tests replace it to fail an append halfway.
using SignedFileWrite = std::function<bool(platform::File& file, const uint8_t* bytes, size_t count)>;

// The backup that guards an append: the path without its extension, then ".bak".
std::wstring SignedRecordBackupPath(const std::wstring& signedPath);

// Appends signature and record. A backup left by an interrupted append first restores
// the file; the backup goes only once both writes are complete.
[[nodiscard]] bool AppendSignedRecord(const std::wstring& signedPath, const uint8_t* record, size_t length,
                                      const uint8_t* signature, const SignedFileWrite& write = {});

// Signs the record in place and appends it; false, nothing written, for an empty path,
// no record, a length of 0 or a failed signature.
[[nodiscard]] bool SignAndAppendRecord(const std::wstring& signedPath, uint8_t* record, size_t length,
                                       const RsaKey& key, const SignedFileWrite& write = {});
