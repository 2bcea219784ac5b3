#pragma once
// Packed id lists of the street files: a header byte (bits 0-1 base width - 1, bits 2-3
// delta width - 1, bits 4-5 count width 0 to 3, bits 6-7 mode), the count, the base and the
// deltas. Centred lists (0x40) hold the base minus the lower deltas, the base itself for an
// odd count, then the base plus the upper deltas; running lists (0x80) add each delta to the
// value before. The crossing and area lists are followed by a parallel value list of the same
// length (DecodePackedValue) holding offsets into the representative files.
// Every operation returns false after recording a failure: 18 a page that cannot be read or a
// record running past it, 17 no room for the output, 22 a key search in an empty list.
#include <cstdint>
#include <vector>

class AreaRecordTable;
class PagedDataFile;

// The street ids of the streets crossing one street, in list order.
[[nodiscard]] bool DecodeCrossings(PagedDataFile& reader, uint32_t offset, std::vector<uint32_t>& out);

// The city numbers of every area of one street, each area expanded through the area record
// table, sorted ascending with repeats kept; count receives the number of areas.
[[nodiscard]] bool DecodeStreetAreas(PagedDataFile& reader, AreaRecordTable& areas, uint32_t offset,
                                     std::vector<uint32_t>& out, uint32_t& count);

// The road elements of one street in one area, in list order. A file whose format byte is 0
// holds one value per record, the base, whatever its count says.
[[nodiscard]] bool DecodeAreaRepresentatives(PagedDataFile& reader, uint32_t offset, std::vector<uint32_t>& out);

// Looks the key up in the record's list; on a hit `value` is the parallel value at its
// position. A centred list with an even count does not hold its base.
[[nodiscard]] bool FindInList(PagedDataFile& reader, uint32_t offset, uint32_t key, uint32_t& value, bool& found);
