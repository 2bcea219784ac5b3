#pragma once
// The compact transfer form of one advice: the code byte of its phrase key, five texts as
// a 16-bit signed byte count and Windows-1252 bytes (characters outside the code page as
// "?"), the manoeuvre code, the destination and minor-road flags and the element ids where
// it applies. All integers little-endian.
#include <cstddef>
#include <cstdint>

#include "engine/guidance/advice/AdviceRecord.h"

class AdviceEncodeTable;
class ByteReader;

namespace advicetransfer {

inline constexpr size_t kCodeSize = 1;
inline constexpr size_t kLengthSize = 2;
inline constexpr size_t kIntSize = 4;
inline constexpr size_t kFlagSize = 1;

// A text takes one byte per character kept, never more than its field's units.
constexpr size_t TextSize(size_t capacity) { return kLengthSize + capacity - 1; }

}  // namespace advicetransfer

// The most bytes one advice can take: every field is bounded.
inline constexpr size_t kMaxEncodedAdviceSize =
    advicetransfer::kCodeSize + advicetransfer::TextSize(AdviceText::kCapacity) * 2 + advicetransfer::kIntSize +
    advicetransfer::TextSize(AdviceShortText::kCapacity) + advicetransfer::TextSize(AdviceText::kCapacity) * 2 +
    advicetransfer::TextSize(decltype(AdviceTextPart::streetType)::kCapacity) + advicetransfer::kFlagSize * 2 +
    advicetransfer::kIntSize * 2;

// Writes the record with the given code into buffer when all of it fits into capacity;
// returns the bytes written, or 0 (nothing written) when it does not fit.
size_t EncodeAdviceRecord(const AdviceRecord& record, uint8_t code, uint8_t* buffer, size_t capacity);

// Reads one advice at the reader's position into a fresh record (phrase key and decision
// from the table). False when the data end inside the advice or a text length is negative
// or runs past the data; out is then untouched.
[[nodiscard]] bool DecodeAdviceRecord(ByteReader& reader, const AdviceEncodeTable& table, AdviceRecord& out);

// The module part of a phrase key: between its first and second ".", after a single ".",
// or the whole key without one.
std::wstring DecisionOfPhraseKey(const std::wstring& key);
