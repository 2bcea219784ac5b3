/*
 * Reads a whole archive entry into memory, with its size checked before the buffer grows.
 */
#include "app/qelmo/ArchiveImageReader.h"

#include "foundation/files/SfsFile.h"

namespace {

constexpr uint32_t kRead = 0;
constexpr uint32_t kShareRead = 1;
constexpr uint32_t kOpenExisting = 2;
constexpr uint32_t kNoAttributes = 0;

}  // namespace

bool ArchiveImageReader::ReadWhole(const std::wstring& devicePath, std::vector<uint8_t>& out) {
    SfsFile file;
    if (!file.Open(devicePath, kRead, kShareRead, kOpenExisting, kNoAttributes)) return false;
    const uint32_t size = file.GetSize();
    if (size > kMaxImageBytes) return false;
    out.resize(size);
    // An empty entry succeeds without a read. After a short read the result is false, though out
    // has already been resized.
    return size == 0 || file.Read(out.data(), size) == size;
}
