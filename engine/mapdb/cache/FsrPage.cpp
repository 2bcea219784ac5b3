/*
 * Gives a page's data back to its file, if it has one.
 */
#include "engine/mapdb/cache/FsrPage.h"

#include "engine/mapdb/cache/CachedFile.h"

FsrPage::~FsrPage() {
    if (file_ != nullptr) file_->ReleaseBlock(data_, blockIndex_);
}
