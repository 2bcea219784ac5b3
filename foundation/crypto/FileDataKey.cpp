#include "foundation/crypto/FileDataKey.h"

#include "foundation/crypto/Sha1.h"
#include "foundation/files/IDataFile.h"

namespace {
constexpr uint32_t kPieceSize = 512;
}

uint32_t FileDataKey(IDataFile* file, uint32_t limit) {
    if (file == nullptr || !file->IsOpen()) return 0;
    Sha1 sha;
    uint8_t piece[kPieceSize];
    uint64_t total = 0;
    for (;;) {
        uint32_t n = file->Read(piece, kPieceSize);
        if (n > kPieceSize) n = 0;  // a failed read reports as nothing read
        (void)sha.Update(piece, n);
        total += n;
        if (n < kPieceSize) break;
        if (limit != 0 && total > limit) break;
    }
    uint8_t digest[Sha1::kDigestSize];
    (void)sha.Final(digest);
    const uint32_t key = static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
                         static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24;
    if (key == 0) return 1;
    if (key == 0xFFFFFFFFu) return 0xFFFFFFFEu;
    return key;
}
