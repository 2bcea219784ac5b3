/*
 * Steps the index's search and keeps the latest result, dropping it when Next fails.
 */
#include "engine/addressdb/nameindex/NameSearchCursorImpl.h"

#include "engine/addressdb/nameindex/NameSearchIndex.h"

bool NameSearchCursorImpl::Next() {
    NameSearchResultPtr next;
    if (!index_.Next(next)) {
        current_ = nullptr;
        return false;
    }
    current_ = next;
    return true;
}
