/*
 * Compares each reported hardware key with the stored key code and, on a match, writes the main
 * window to a numbered BMP file. The pixels are copied before the file lock is taken; choosing the
 * number, writing the bitmap and updating the index then run as one step under it. The next number
 * is kept in memory and in a four-byte index file, and the larger of the two wins. Bitmap and
 * index both go through the same write-and-rename routine.
 */
#include "navcore/gui/ScreenshotKeyListener.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/settings/SettingsStore.h"
#include "navcore/gui/ScreenGrab.h"
#include "platform/files/File.h"

namespace {

constexpr wchar_t kFolderName[] = L"NaviShots";
constexpr wchar_t kIndexFileName[] = L"ShotIndex.bin";
constexpr wchar_t kTempSuffix[] = L".tmp";
constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint16_t kBmpMagic = 0x4D42;  // "BM"
constexpr uint32_t kIndexBytes = 4;

// Numbering and writing share the folder with every listener of the process.
std::mutex& FileMutex() {
    // A function-local static is built on first use, and C++ makes that initialisation
    // thread-safe.
    static std::mutex mutex;
    return mutex;
}

// Low byte first, as BMP requires: 0x4D42 becomes the bytes 42 4D, which read "BM" in the file.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// File header, info header and palette of a bottom-up bitmap with padded rows.
std::vector<uint8_t> BmpHeaders(const ScreenGrab& grab) {
    const uint32_t paletteBytes = static_cast<uint32_t>(grab.Palette().size() * 4);
    // Where the pixels begin: 14 + 40 = 54 without a palette, 54 + 256 * 4 = 1078 with 256
    // colours.
    const uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes + paletteBytes;
    std::vector<uint8_t> out;
    out.reserve(offset);
    PutU16(out, kBmpMagic);
    PutU32(out, offset + static_cast<uint32_t>(grab.PixelBytes()));
    PutU32(out, 0);
    PutU32(out, offset);
    PutU32(out, kInfoHeaderBytes);
    PutU32(out, static_cast<uint32_t>(grab.Width()));
    // A positive height declares bottom-up rows, the order in which the grab holds them, so the
    // pixels are written unchanged.
    PutU32(out, static_cast<uint32_t>(grab.Height()));
    PutU16(out, 1);
    PutU16(out, static_cast<uint32_t>(grab.BitsPerPixel()));
    for (int i = 0; i < 4; ++i) PutU32(out, 0);  // compression, image size, resolutions
    PutU32(out, static_cast<uint32_t>(grab.Palette().size()));
    PutU32(out, 0);
    for (const auto& c : grab.Palette()) {
        out.push_back(c.rgbBlue);
        out.push_back(c.rgbGreen);
        out.push_back(c.rgbRed);
        out.push_back(c.rgbReserved);
    }
    return out;
}

// Borrows its bytes: the buffer must outlive the WriteReplacing call.
struct Chunk {
    const uint8_t* data;
    size_t size;
};

bool WriteAll(platform::File& file, const Chunk& chunk) {
    size_t done = 0;
    while (done < chunk.size) {
        // At most 1 GiB goes into one call, so the size fits 32 bits. A write of zero bytes counts
        // as failure, since the loop would otherwise never end.
        const auto part = static_cast<uint32_t>(std::min<size_t>(chunk.size - done, 1u << 30));
        uint32_t written = 0;
        if (!file.Write(chunk.data + done, part, &written) || written == 0) return false;
        done += written;
    }
    return true;
}

// Writes a temporary file and renames it over the path, so that a failure leaves no
// partial file behind.
bool WriteReplacing(const std::wstring& path, const std::vector<Chunk>& chunks) {
    const std::wstring temp = path + kTempSuffix;
    bool ok = false;
    {
        // Opened without sharing, hence the inner scope: the file has to be closed before the
        // rename.
        auto file = platform::File::Open(temp, platform::kGenericWrite, 0, platform::Creation::CreateAlways);
        if (!file) return false;
        ok = std::all_of(chunks.begin(), chunks.end(), [&](const Chunk& c) { return WriteAll(*file, c); });
        ok = ok && file->Flush();
    }
    ok = ok && platform::MoveFile(temp, path);
    if (!ok) platform::DeleteFile(temp);
    return ok;
}

std::wstring ShotName(const std::wstring& folder, int32_t number) {
    wchar_t name[32];
    // Three digits are a minimum: 7 gives NaviShot007.bmp, 1234 gives NaviShot1234.bmp. Even ten
    // digits make 22 characters, which fit the buffer.
    std::swprintf(name, 32, L"NaviShot%03d.bmp", number);
    return folder + L"\\" + name;
}

// The stored next number; 1 when the index exists but is short.
bool ReadIndex(const std::wstring& path, int32_t* number) {
    auto file = platform::File::Open(path, platform::kGenericRead, platform::kShareRead,
                                     platform::Creation::OpenExisting);
    // False means only that the index could not be opened; the caller then creates the folder.
    if (!file) return false;
    uint8_t b[kIndexBytes] = {};
    uint32_t read = 0;
    if (!file->Read(b, kIndexBytes, &read) || read != kIndexBytes) {
        *number = 1;
        return true;
    }
    *number = static_cast<int32_t>(uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) |
                                   (uint32_t{b[3]} << 24));
    return true;
}

}  // namespace

ScreenshotKeyListener& ScreenshotKeyListener::GetInstance() {
    static ScreenshotKeyListener instance;
    return instance;
}

// Selectors without a case, such as 1 or 99, give 7; selector 4 gives 16.
void ScreenshotKeyListener::SetKeyCode(int32_t selector) {
    int32_t code = 7;
    switch (selector) {
        case 2: code = 6; break;
        case 3: code = 5; break;
        case 4: code = 16; break;
        case 5: code = 13; break;
        case 6: code = 8; break;
        case 7: code = 4; break;
        default: break;
    }
    keyCode_.store(code);
}

void ScreenshotKeyListener::OnHardwareKey(const eHardwareKey& key) {
    const int32_t code = keyCode_.load();
    // The sign test keeps the initial -1 from being compared as 0xFFFFFFFF.
    if (code >= 0 && static_cast<uint32_t>(key) == static_cast<uint32_t>(code)) TakeScreenshot();
}

int32_t ScreenshotKeyListener::GetNextNumber() const {
    std::lock_guard<std::mutex> lock(FileMutex());
    return nextNumber_;
}

void ScreenshotKeyListener::SetNextNumberForTesting(int32_t number) {
    std::lock_guard<std::mutex> lock(FileMutex());
    nextNumber_ = number;
}

bool ScreenshotKeyListener::TakeScreenshot() {
    ScreenGrab grab;
    if (!grab.Take()) return false;

    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    const std::wstring base = store ? store->GetBasePath() : std::wstring();
    // A missing store and an empty path end alike; going on would put the folder relative to the
    // current directory.
    if (base.empty()) return false;
    const std::wstring folder = base + kFolderName;
    const std::wstring indexPath = folder + L"\\" + kIndexFileName;

    std::lock_guard<std::mutex> lock(FileMutex());
    int32_t stored = 0;
    if (ReadIndex(indexPath, &stored)) nextNumber_ = std::max(nextNumber_, stored);
    else platform::CreateDirectory(folder);
    // Lifts a zero or negative number from a damaged index to the first valid one.
    nextNumber_ = std::max(nextNumber_, 1);

    // A lost index or another writer must not cost an existing screenshot.
    int32_t number = nextNumber_;
    while (number < INT32_MAX && platform::FileExists(ShotName(folder, number))) ++number;
    // INT32_MAX itself is given up so that number + 1 below cannot overflow.
    if (number == INT32_MAX) return false;

    const std::vector<uint8_t> headers = BmpHeaders(grab);
    if (!WriteReplacing(ShotName(folder, number), {{headers.data(), headers.size()}, {grab.Pixels(), grab.PixelBytes()}}))
        return false;
    // Counts on from the number used, not the one tried first: with 5 and 6 taken, 7 is saved and
    // 8 stored. A failed write returns earlier and leaves the number as it was.
    nextNumber_ = number + 1;
    uint8_t index[kIndexBytes];
    // Low byte first, as ReadIndex puts it together: 300 is stored as 2C 01 00 00.
    for (uint32_t i = 0; i < kIndexBytes; ++i) index[i] = static_cast<uint8_t>(static_cast<uint32_t>(nextNumber_) >> (8 * i));
    // The screenshot is saved even when the index is not: the next one skips its number.
    WriteReplacing(indexPath, {{index, kIndexBytes}});
    return true;
}
