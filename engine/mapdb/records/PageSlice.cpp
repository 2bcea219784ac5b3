#include "engine/mapdb/records/PageSlice.h"

#include "engine/mapdb/cache/CachedFile.h"

bool LoadPageSlice(CachedFile& file, uint32_t pageNumber, uint32_t pageSize, PageSlice& out) {
    out = PageSlice();
    if (pageSize == 0) return false;
    const uint64_t unit = file.GetUnitLength();
    uint64_t pagesPerUnit = 1;
    if (unit > pageSize) pagesPerUnit = unit / pageSize + (unit % pageSize != 0 ? 1 : 0);
    const uint64_t offset = (pageNumber % pagesPerUnit) * pageSize;
    if (offset >= unit) return false;
    FsrPagePtr page = file.GetBlock(static_cast<uint32_t>(pageNumber / pagesPerUnit));
    if (!page || page->Data() == nullptr) return false;
    out.page = page;
    out.data = page->Data() + offset;
    out.length = static_cast<size_t>(unit - offset < pageSize ? unit - offset : pageSize);
    return true;
}
