// libFuzzer entry for what the street searches do with an element's name text and house
// numbers as the card gives them: the input's first byte splits the rest into a name text and
// a searched name (8-bit characters), which go through the name-index and base-name matches;
// the same bytes, read as a house-number record (kind, schemes, positioned flag and numbers),
// go through matching and listing. Nothing may read outside the texts, hang or grow without
// bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/elements/ElementNameMatch.h"
#include "engine/addressdb/housenumbers/HouseNumberRanges.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "foundation/util/ByteReader.h"

namespace {

constexpr size_t kMaxAskedHouseNumbers = 16;

std::wstring Widen(const uint8_t* data, size_t size) {
    std::wstring text;
    for (size_t i = 0; i < size; ++i) text.push_back(static_cast<wchar_t>(data[i]));
    return text;
}

void MatchNames(const uint8_t* data, size_t size) {
    if (size < 1) return;
    const size_t split = 1 + (data[0] % size);
    const std::wstring nameText = Widen(data + 1, split - 1);
    const std::wstring searched = Widen(data + split, size - split);
    static_cast<void>(MatchNameWordInText(nameText, searched.c_str(), searched.size()));
    const std::wstring based = L"~" + searched;
    static_cast<void>(MatchNameWordInText(nameText, based.c_str(), based.size()));
    std::wstring qualifier;
    static_cast<void>(MatchBaseName(nameText, searched, qualifier));
}

void MatchNumbers(const uint8_t* data, size_t size) {
    ByteReader reader(data, size);
    uint8_t kind = 0;
    uint8_t left = 0;
    uint8_t right = 0;
    uint8_t positioned = 0;
    if (!reader.ReadU8(kind) || !reader.ReadU8(left) || !reader.ReadU8(right) || !reader.ReadU8(positioned)) return;
    HouseNumberRecord record;
    record.reserved = kind % 6;
    record.leftScheme = left % 16;
    record.rightScheme = right % 16;
    record.wide = positioned & 1u;
    int32_t number = 0;
    uint8_t suffix = 0;
    for (bool leftSide = true; reader.ReadI32LE(number) && reader.ReadU8(suffix); leftSide = !leftSide) {
        const HouseNumberListEntry entry{number, static_cast<int16_t>(static_cast<int8_t>(suffix))};
        (leftSide ? record.left : record.right).push_back(entry);
    }
    static_cast<void>(HouseNumberSpanOk(record.left, record.leftScheme, 100));
    static_cast<void>(HouseNumberSpanOk(record.right, record.rightScheme, 100));
    const HouseNumberRanges ranges = HouseNumberRanges::FromRecord(record);
    for (const uint32_t wanted : {1u, 2u, 7u, 12u, 0xFFFFFFFFu}) {
        HouseNumberPosition at;
        static_cast<void>(ranges.Match(HouseNumber{wanted, 0}, at));
        static_cast<void>(ranges.Match(HouseNumber{wanted, 'B'}, at));
    }
    // The numbers the street lists and their neighbours, as a user picks them from the list.
    size_t asked = 0;
    for (const std::vector<HouseNumber>* side : {&ranges.left, &ranges.right}) {
        for (const HouseNumber& n : *side) {
            if (++asked > kMaxAskedHouseNumbers) break;
            HouseNumberPosition at;
            static_cast<void>(ranges.Match(n, at));
            static_cast<void>(ranges.Match(HouseNumber{n.number + 1, 0}, at));
            static_cast<void>(ranges.Match(HouseNumber{n.number + 2, 'A'}, at));
        }
    }
    std::vector<std::wstring> texts;
    static_cast<void>(ranges.ListNumbers(texts));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MatchNames(data, size);
    MatchNumbers(data, size);
    return 0;
}
