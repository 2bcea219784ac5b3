#pragma once
// One element of a packed value list: a header byte (bits 0-1 width of the first value
// minus 1, bits 2-3 width of each difference minus 1, bits 4-7 the kind), the first value
// and the differences, all little-endian and unsigned.
//   kind 4, centred: the first value is the middle element; element i of N is it minus
//     difference i below the middle, itself at the middle of an odd N, and plus
//     difference i - (N mod 2) above.
//   kind 8, chained: element 0 is the first value; each next one adds the next
//     difference, and a difference of 0 escapes: the difference after it is subtracted.
// The element count is not stored; the caller knows it.
#include <cstddef>
#include <cstdint>

constexpr uint8_t kPackedListCentred = 4;
constexpr uint8_t kPackedListChained = 8;

// Element `index` of the list at `position` in the bytes [page, page + pageSize). out is
// first set to the first value. False for another kind, an index not below the count, or
// a list that runs past the bytes (nothing outside them is read).
[[nodiscard]] bool DecodePackedValue(const uint8_t* page, size_t pageSize, size_t position, uint32_t count,
                                     uint32_t index, uint32_t& out);
