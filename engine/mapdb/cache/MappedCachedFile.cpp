/*
 * Serves a whole file as one cache unit. The constructor maps the file once, which proves that it
 * can be mapped and fixes the unit length. After that LoadBlock() makes a fresh view for each load
 * and ReleaseBlock() destroys it, with views_ tying the two together by data address.
 */
#include "engine/mapdb/cache/MappedCachedFile.h"

#include <cwchar>

#include "engine/mapdb/cache/BlockCache.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "engine/mapdb/cache/OpenSelectors.h"
#include "platform/debug/DebugOutput.h"
#include "platform/files/File.h"

MappedCachedFile::MappedCachedFile(BlockCache& cache, const std::wstring& name, uint32_t shareSelector,
                                   uint32_t blockSize)
    : CachedFile(cache, name, blockSize) {
    uint32_t share = 0;
    if (!SelectShareFlags(shareSelector, share)) return;
    file_ = platform::File::Open(name, platform::kGenericRead, share, platform::Creation::OpenExisting);
    if (!file_) return;
    const int64_t size = file_->Size();
    fileSize_ = size > 0 ? static_cast<uint64_t>(size) : 0;
    // Only whole blocks count: 1000 bytes at a block size of 300 give 3. A block size of 0 gives 0
    // instead of a division by zero.
    blockCount_ = blockSize != 0 ? static_cast<uint32_t>(fileSize_ / blockSize) : 0;
    // A unit length is 32 bits: larger files are not served as one unit.
    if (fileSize_ <= UINT32_MAX) mapping_ = platform::FileMapping::Map(name);
    if (!mapping_) {
        wchar_t text[600];
        std::swprintf(text, sizeof text / sizeof text[0], L"Error code %ld File name: %ls, file size: %d bytes",
                      static_cast<long>(platform::GetLastError()), name.c_str(), static_cast<int>(fileSize_));
        platform::MessageBox(text, L"", 0);
        // Without the file IsOpen() is false, which makes FileCache::Open() turn this object away.
        file_.reset();
        fileSize_ = 0;
        return;
    }
    unitLength_ = static_cast<uint32_t>(fileSize_);
}

MappedCachedFile::~MappedCachedFile() { Close(); }

bool MappedCachedFile::Close() {
    // Views handed out by LoadBlock() are not touched: they stay in views_ until their pages are
    // released.
    mapping_.reset();
    file_.reset();
    return true;
}

bool MappedCachedFile::IsOpen() const { return file_ != nullptr && mapping_ != nullptr; }

FsrPagePtr MappedCachedFile::GetBlock(uint32_t) { return Cache().Get(*this, 0); }

uint8_t* MappedCachedFile::LoadBlock(uint32_t blockIndex) {
    uint8_t* data = nullptr;
    if (IsOpen()) {
        std::unique_ptr<platform::FileMapping> view = platform::FileMapping::Map(GetName());
        // The view must cover the unit the readers were told about.
        if (view && view->Size() >= GetUnitLength() && view->MutableData() != nullptr) {
            data = view->MutableData();
            viewsLock_.Enter();
            views_.emplace(data, std::move(view));
            viewsLock_.Leave();
        } else {
            platform::MessageBox(L"The view of the file could not be mapped.", L"", 0);
        }
    }
    // Observers hear of a failed load too, with null data.
    NotifyLoad(data, blockIndex);
    return data;
}

void MappedCachedFile::ReleaseBlock(uint8_t* data, uint32_t blockIndex) {
    // The observer comes first, while the view is still mapped and its bytes can be read.
    NotifyRelease(data, blockIndex);
    if (data == nullptr) return;
    // The view is moved out under the lock but destroyed when the function ends, after Leave(), so
    // that unmapping does not hold up other threads.
    std::unique_ptr<platform::FileMapping> view;
    viewsLock_.Enter();
    auto found = views_.find(data);
    if (found != views_.end()) {
        view = std::move(found->second);
        views_.erase(found);
    }
    viewsLock_.Leave();
}
