/*
 * Walks a file of signed entries with OpenSSL alone. VerifySignedFile raises each 12-byte block to
 * the inverse exponent, which yields two zero bytes, eight bytes used both as Blowfish key and as
 * expected digest start, and a length. OpenSslBlowfishEcb then deciphers that many bytes and
 * OpenSslSha1 checks them. Broken framing ends the walk, while a wrong digest marks just its own
 * entry.
 */
#define OPENSSL_SUPPRESS_DEPRECATED
#include "tests/navcore/logbook/SignedRecordVerifier.h"

#include <openssl/blowfish.h>
#include <openssl/bn.h>
#include <openssl/sha.h>

#include <cstring>
#include <memory>

namespace logbooktest {

namespace {

using BnPtr = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

// BN_hex2bn allocates the number because value starts out null; the returned pointer owns and
// frees it.
BnPtr FromHex(const char* hex) {
    BIGNUM* value = nullptr;
    BN_hex2bn(&value, hex);
    return BnPtr(value, &BN_free);
}

}  // namespace

std::vector<uint8_t> OpenSslSha1(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> digest(SHA_DIGEST_LENGTH);
    SHA1(data.data(), data.size(), digest.data());
    return digest;
}

std::vector<uint8_t> OpenSslBlowfishEcb(const std::vector<uint8_t>& data, const uint8_t* key8, bool encrypt) {
    BF_KEY key;
    BF_set_key(&key, 8, key8);
    std::vector<uint8_t> out = data;
    // Whole blocks are transformed in place; a shorter tail stays as copied. Of 20 bytes, the last
    // 4 remain unchanged.
    for (size_t at = 0; at + 8 <= out.size(); at += 8) {
        BF_ecb_encrypt(out.data() + at, out.data() + at, &key, encrypt ? BF_ENCRYPT : BF_DECRYPT);
    }
    return out;
}

VerifiedFile VerifySignedFile(const std::vector<uint8_t>& file, const char* inverseHex, const char* modulusHex) {
    VerifiedFile result;
    BnPtr d = FromHex(inverseHex);
    BnPtr n = FromHex(modulusHex);
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), &BN_CTX_free);
    size_t at = 0;
    while (at < file.size()) {
        if (file.size() - at < 12) {
            result.ok = false;
            break;
        }
        BnPtr s(BN_bin2bn(file.data() + at, 12, nullptr), &BN_free);
        BnPtr m(BN_new(), &BN_free);
        BN_mod_exp(m.get(), s.get(), d.get(), n.get(), ctx.get());
        uint8_t block[12] = {};
        // Padding to 12 bytes restores the leading zeros a number drops, so the offsets below
        // hold.
        if (BN_num_bytes(m.get()) > 12 || BN_bn2binpad(m.get(), block, 12) != 12) {
            result.ok = false;
            break;
        }
        // Low byte first: 10 01 in hex means 272 bytes.
        const size_t length = block[10] | (static_cast<size_t>(block[11]) << 8);
        at += 12;
        // The block is already skipped here, so length is held against the bytes behind it.
        if (block[0] != 0 || block[1] != 0 || length == 0 || length % 8 != 0 || file.size() - at < length) {
            result.ok = false;
            break;
        }
        VerifiedEntry entry;
        entry.record = OpenSslBlowfishEcb(std::vector<uint8_t>(file.begin() + at, file.begin() + at + length),
                                          block + 2, false);
        const std::vector<uint8_t> digest = OpenSslSha1(entry.record);
        entry.valid = std::memcmp(digest.data(), block + 2, 8) == 0;
        result.entries.push_back(std::move(entry));
        at += length;
    }
    return result;
}

}  // namespace logbooktest
