#pragma once
// A data file read through a one-page cache of 32 KB: consecutive records on the same
// page cost no file access. The file may lie inside a mounted archive. Failures of Open
// are recorded in the thread's error record (component 12; 17 no file object, 18 open,
// seek or read failed).
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/pointers/CountedPtr.h"

class IDataFile;

class PagedDataFile {
public:
    static constexpr uint32_t kPageSize = 32768;
    static constexpr int kErrorNoFileObject = 17;
    static constexpr int kErrorFileAccess = 18;

    PagedDataFile();
    virtual ~PagedDataFile();
    PagedDataFile(const PagedDataFile&) = delete;
    PagedDataFile& operator=(const PagedDataFile&) = delete;

    // Opens for reading and takes the first byte and the size.
    [[nodiscard]] bool Open(const std::wstring& path);
    // Brings the page holding the offset into the buffer; offsetInPage is the offset
    // within it. False for an offset at or past the end, and for a page that cannot be
    // read whole (the last, partial page of a file among them).
    [[nodiscard]] bool LoadPage(uint32_t offset, uint32_t& offsetInPage) {
        // Most records lie on the page already buffered: no call for those.
        if (offset < size_ && pageNumber_ >= 0 && offset / kPageSize == static_cast<uint32_t>(pageNumber_)) {
            offsetInPage = offset % kPageSize;
            return true;
        }
        return LoadOtherPage(offset, offsetInPage);
    }

    // The buffer, valid after LoadPage; always kPageSize bytes.
    const uint8_t* GetPage() const { return page_.get(); }
    uint32_t GetSize() const { return size_; }
    int32_t GetFirstByte() const { return firstByte_; }
    int32_t GetPageNumber() const { return pageNumber_; }

protected:
    // The file object to open; an archive-layer file here, another layer in tests.
    virtual CountedPtr<IDataFile> CreateFile();

private:
    bool LoadOtherPage(uint32_t offset, uint32_t& offsetInPage);

    CountedPtr<IDataFile> file_;
    uint32_t size_ = 0;
    int32_t firstByte_ = -1;
    std::unique_ptr<uint8_t[]> page_;
    int32_t pageNumber_ = -1;
};
