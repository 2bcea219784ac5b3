#pragma once
// Writer of the street element file ("LStreet.stre"): the index start word, one record per
// area (data start word, entry text "|key@count" per entry, the entries' word blocks) and
// the index of (area key, record offset) pairs, sorted by key.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct StreetElementEntry {
    std::string key;
    std::vector<uint32_t> words;  // the entry's count is their number

    // Number layout: the element numbers, then an unused word.
    static StreetElementEntry Numbered(uint32_t street, const std::vector<uint32_t>& elements);
    // Name layout: the main count, the main elements followed by the others, an unused word.
    static StreetElementEntry Named(const std::string& name, const std::vector<uint32_t>& mainElements,
                                    const std::vector<uint32_t>& others);
};

struct StreetElementArea {
    StreetElementArea(uint32_t k, std::vector<StreetElementEntry> e, std::optional<std::string> t = std::nullopt)
        : key(k), entries(std::move(e)), text(std::move(t)) {}

    uint32_t key = 0;
    std::vector<StreetElementEntry> entries;
    // Replaces the text made from the entries (damaged or unusual texts).
    std::optional<std::string> text;
    // Replaces the data start word.
    std::optional<uint32_t> statedDataStart;
};

class StreetElementFileWriter {
public:
    std::vector<StreetElementArea> areas;
    // Replaces the index start word.
    std::optional<uint32_t> statedIndexStart;

    static std::string EntryText(const std::vector<StreetElementEntry>& entries);
    std::vector<uint8_t> Build() const;
};

}  // namespace testsupport
