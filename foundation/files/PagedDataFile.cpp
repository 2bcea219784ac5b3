/*
 * Serves a file in pages of 32768 bytes from a single buffer. Open resets the cache, opens the
 * file and takes its first byte and size; LoadPage answers hits inline and sends the rest to
 * LoadOtherPage. pageNumber_ says which page the buffer holds, with -1 for none, and must change
 * together with the buffer.
 */
#include "foundation/files/PagedDataFile.h"
#include "foundation/files/DataFileSelectors.h"

#include <new>

#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/SfsFile.h"

namespace {

constexpr int kPagedDataFileSeverityError = 2;

// The address database's readers report under component 12.
bool PagedDataFileFail(int code) {
    SetThreadErrorInfo(errc::kNameMatching, code, kPagedDataFileSeverityError, L"", L"", -1);
    return false;
}

}  // namespace

PagedDataFile::PagedDataFile() : page_(std::make_unique<uint8_t[]>(kPageSize)) {}

PagedDataFile::~PagedDataFile() = default;

CountedPtr<IDataFile> PagedDataFile::CreateFile() { return CountedPtr<IDataFile>(new (std::nothrow) SfsFile()); }

bool PagedDataFile::Open(const std::wstring& path) {
    // Cleared before anything can fail: after a failed Open the size of 0 makes LoadPage refuse
    // every offset, and no page of the previous file passes for one of the new.
    pageNumber_ = -1;
    size_ = 0;
    firstByte_ = -1;
    file_ = CreateFile();
    if (!file_) return PagedDataFileFail(kErrorNoFileObject);
    // An empty file fails here, as it has no first byte to read.
    uint8_t first = 0;
    if (!file_->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess) || file_->Seek(0, 0) != 0 ||
        file_->Read(&first, 1) != 1) {
        file_ = nullptr;
        return PagedDataFileFail(kErrorFileAccess);
    }
    firstByte_ = first;
    const uint32_t size = file_->GetSize();
    size_ = size == kDataFileSizeFailed ? 0 : size;
    return true;
}

bool PagedDataFile::LoadOtherPage(uint32_t offset, uint32_t& offsetInPage) {
    if (!file_ || offset >= size_) return false;
    // Offset 70000 lies on page 2, which starts at 65536, at 4464 within it.
    offsetInPage = offset % kPageSize;
    const auto page = static_cast<int32_t>(offset / kPageSize);
    if (page == pageNumber_) return true;
    const uint32_t start = static_cast<uint32_t>(page) * kPageSize;
    if (file_->Seek(static_cast<int32_t>(start), 0) != start || file_->Read(page_.get(), kPageSize) != kPageSize) {
        // Read again next time.
        pageNumber_ = -1;
        // The failed read may have overwritten part of the buffer, so the page held before can no
        // longer be claimed.
        return false;
    }
    pageNumber_ = page;
    return true;
}
