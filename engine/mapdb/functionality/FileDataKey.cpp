/*
 * Feeds the start of a file to a running SHA-1 in fixed pieces and folds the digest into a 32-bit
 * key that is 0 only on a digest failure.
 */
#include "engine/mapdb/functionality/FileDataKey.h"

#include "foundation/crypto/Sha1.h"
#include "foundation/files/IDataFile.h"

namespace {
constexpr uint32_t kDigestPiece = 512;
}

uint32_t FileDataKey(IDataFile& file, uint32_t limit) {
    Sha1 digest;
    uint8_t piece[kDigestPiece];
    uint32_t total = 0;
    // The limit is tested before each read, so the last piece may pass it: with 2048, five full
    // reads hash 2560 bytes.
    while (total <= limit) {
        const uint32_t got = file.Read(piece, kDigestPiece);
        if (got == 0 || got > kDigestPiece) break;
        if (!digest.Update(piece, got)) return 0;
        total += got;
        if (got < kDigestPiece) break;
    }
    uint8_t out[Sha1::kDigestSize];
    if (!digest.Final(out)) return 0;
    uint32_t key = static_cast<uint32_t>(out[0]) | (static_cast<uint32_t>(out[1]) << 8) |
                   (static_cast<uint32_t>(out[2]) << 16) | (static_cast<uint32_t>(out[3]) << 24);
    if (key == 0) key = 1;
    if (key == 0xFFFFFFFFu) key = 0xFFFFFFFEu;
    return key;
}
