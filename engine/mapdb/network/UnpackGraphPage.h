#pragma once
// Expands a packed ("DeFrag") graph page in place into consecutive unpacked node records.
#include <cstdint>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"

// page: pageSize bytes holding the packed page, replaced by its unpacked form (zeros after
// the last record, or the 0xCD end marker when a record with link count 0 ended the page).
// scratch is work space kept by the caller between pages. Input that runs out, or a record
// that would not fit the unpacked page, ends the page there.
void UnpackGraphPage(uint8_t* page, uint32_t pageSize, uint16_t pageNumber, std::vector<uint8_t>& scratch);

// The target of a packed link: distance bytes from the unpacked record's absolute position;
// no address when that lies before the file or beyond the last page number.
GraphAddress PackedLinkTarget(uint64_t recordPosition, int16_t distance, uint32_t pageSize);
