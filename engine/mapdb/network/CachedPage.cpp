/*
 * Sets up a page over a zero-filled buffer, allocated without throwing.
 */
#include "engine/mapdb/network/CachedPage.h"

#include <new>

CachedPage::CachedPage(uint32_t pageSize) : buffer_(new (std::nothrow) uint8_t[pageSize]()), size_(pageSize) {}
