/*
 * Serves file pages from memory: GetPage looks a number up in its hash chain and, on a miss, takes
 * a new page while under the limit or else the least recent one, then fills it through LoadPage.
 * Hash chains and recency list hold plain pointers, while pages_ owns the pages. Buffer changes
 * are announced through a shared counter, so records pointing into a page can be recognised as
 * stale.
 */
#include "engine/mapdb/network/GraphPageCache.h"

#include <algorithm>
#include <cstring>

#include "engine/mapdb/network/UnpackGraphPage.h"
#include "platform/debug/DebugOutput.h"
#include "platform/time/Clock.h"

namespace {

constexpr uint32_t kBoxIconError = 0x10;
constexpr uint32_t kBoxTopmost = 0x40000;

}  // namespace

GraphPageCache::GraphPageCache(uint32_t pageSize, bool unpack) : pageSize_(pageSize), unpack_(unpack) {}

GraphPageCache::~GraphPageCache() {
    FreeAll();
    if (stream_ && stream_->IsOpen()) stream_->Close();
}

// The end position serves as the file size. Without a stream, or with a size that does not fit 32
// bits, it stays at UINT32_MAX, so LoadPage tries to read a page rather than treating it as new.
void GraphPageCache::Attach(std::unique_ptr<IMapFileStream> stream) {
    stream_ = std::move(stream);
    knownSize_ = UINT32_MAX;
    if (!stream_ || !stream_->Seek(0, 2)) return;
    const int64_t size = stream_->Tell();
    if (size >= 0 && size < UINT32_MAX) knownSize_ = static_cast<uint32_t>(size);
}

CachedPage* GraphPageCache::GetPage(uint16_t number) {
    CachedPage* page = buckets_[number & 0xFF].first;
    while (page && page->number_ != number) page = page->hashNext_;
    if (page && page->loaded_) {
        if (page == mostRecent_) return page;
        Unlink(page);
    } else if (page) {
        // A page whose read failed is read again.
        Unlink(page);
        LinkMostRecent(page);
        LoadPage(page, number);
        return page;
    } else {
        if (inUse_ < limit_) {
            ++inUse_;
            page = NewPage();
            if (!page) page = Reclaim();
        } else {
            page = Reclaim();
            if (!page) page = NewPage();
        }
        if (!page) {
            platform::MessageBox(L"No Memory", L"Error", kBoxIconError | kBoxTopmost);
            return nullptr;
        }
    }
    LinkMostRecent(page);
    // A page just created or reclaimed carries kNoPage, so it is hashed and loaded here; a hit
    // keeps its number and skips both.
    if (page->number_ != number) {
        page->number_ = number;
        HashInsert(page);
        LoadPage(page, number);
    }
    return page;
}

void GraphPageCache::SetPageLimit(uint16_t count) {
    limit_ = count;
    while (inUse_ > limit_ && leastRecent_) {
        CachedPage* page = Reclaim();
        Delete(page);
        --inUse_;
    }
}

// The destructor comes through here and counts a change even with no page left, so the counter
// given to CountChangesIn must outlive the cache.
void GraphPageCache::FreeAll() {
    while (leastRecent_) Delete(Reclaim());
    NoteChange();
    pages_.clear();
    inUse_ = 0;
}

void GraphPageCache::HashInsert(CachedPage* page) {
    // Pages 5 and 261 share bucket 5, as 261 & 0xFF is 5.
    Bucket& bucket = buckets_[page->number_ & 0xFF];
    page->hashPrevious_ = nullptr;
    page->hashNext_ = bucket.first;
    if (bucket.first) bucket.first->hashPrevious_ = page;
    else bucket.last = page;
    bucket.first = page;
}

void GraphPageCache::Evict(CachedPage* page) {
    if (page->number_ == CachedPage::kNoPage) return;
    Bucket& bucket = buckets_[page->number_ & 0xFF];
    if (page->hashPrevious_) page->hashPrevious_->hashNext_ = page->hashNext_;
    else if (bucket.first == page) bucket.first = page->hashNext_;
    if (page->hashNext_) page->hashNext_->hashPrevious_ = page->hashPrevious_;
    else if (bucket.last == page) bucket.last = page->hashPrevious_;
    page->hashNext_ = page->hashPrevious_ = nullptr;
    // Cleared only after the unhooking above, which needs the number to find the bucket.
    page->number_ = CachedPage::kNoPage;
    page->loaded_ = false;
}

bool GraphPageCache::ReadPage(CachedPage* page, uint64_t offset) {
    return stream_ && stream_->Seek(static_cast<int64_t>(offset), 0) && stream_->Read(page->Pointer(0), pageSize_);
}

void GraphPageCache::LoadPage(CachedPage* page, uint16_t number) {
    // Widened to 64 bits, as page number times page size can pass 32 bits.
    const uint64_t offset = static_cast<uint64_t>(number) * pageSize_;
    NoteChange();
    page->loaded_ = true;
    if (offset < knownSize_) {
        bool read = ReadPage(page, offset);
        // Three attempts in all, with a second's wait before each retry and another before the
        // message, so a failing file holds the caller for about three seconds.
        for (int attempt = 1; !read && attempt < kReadAttempts; ++attempt) {
            platform::Sleep(kRetryWaitMs);
            read = ReadPage(page, offset);
        }
        if (!read) {
            platform::Sleep(kRetryWaitMs);
            platform::MessageBox(L"ERROR: Reading data failed", L"Routing", kBoxIconError | kBoxTopmost);
            // Never hand out what the buffer held before (another page's records).
            std::memset(page->Pointer(0), 0, pageSize_);
            page->loaded_ = false;
            return;
        }
    } else {
        // A new page past the end: nothing to read.
        std::memset(page->Pointer(0), 0, pageSize_);
        // With 4096-byte pages and a 40960-byte file, page 10 starts at the end, is zeroed, and
        // raises the known size to 45056.
        const uint64_t size = (static_cast<uint64_t>(number) + 1) * pageSize_;
        knownSize_ = size < UINT32_MAX ? static_cast<uint32_t>(size) : UINT32_MAX;
    }
    // Failed reads have returned above, so unpacking works on newly read or zeroed bytes.
    if (unpack_) UnpackGraphPage(page->Pointer(0), pageSize_, number, scratch_);
}

void GraphPageCache::LinkMostRecent(CachedPage* page) {
    page->lruPrevious_ = nullptr;
    page->lruNext_ = mostRecent_;
    if (mostRecent_) mostRecent_->lruPrevious_ = page;
    else leastRecent_ = page;
    mostRecent_ = page;
}

void GraphPageCache::Unlink(CachedPage* page) {
    if (page->lruPrevious_) page->lruPrevious_->lruNext_ = page->lruNext_;
    else mostRecent_ = page->lruNext_;
    if (page->lruNext_) page->lruNext_->lruPrevious_ = page->lruPrevious_;
    else leastRecent_ = page->lruPrevious_;
    page->lruNext_ = page->lruPrevious_ = nullptr;
}

CachedPage* GraphPageCache::NewPage() {
    auto page = std::unique_ptr<CachedPage>(new (std::nothrow) CachedPage(pageSize_));
    if (!page || !page->HasBuffer()) return nullptr;
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

CachedPage* GraphPageCache::Reclaim() {
    CachedPage* page = leastRecent_;
    if (!page) return nullptr;
    Evict(page);
    Unlink(page);
    return page;
}

void GraphPageCache::Delete(CachedPage* page) {
    NoteChange();
    auto it = std::find_if(pages_.begin(), pages_.end(), [page](const auto& p) { return p.get() == page; });
    if (it != pages_.end()) pages_.erase(it);
}
