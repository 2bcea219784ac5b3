#pragma once
// Writes the per-language text files of POI overmaps ("Lang_<n>.dat"): the count, one
// (offset, length) row per text, then the UTF-8 texts in the order added. The stated count
// and rows can be overridden to make damaged files.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class LocalisedTextFileWriter {
public:
    // Text n is the n-th added (from 1); bytes as given, no terminator.
    LocalisedTextFileWriter& Add(const std::string& utf8);
    // The count field says this instead of the number of texts.
    LocalisedTextFileWriter& StateCount(int32_t count);
    // Row n (1 ... texts added) says this offset and length; std::invalid_argument for
    // another n.
    LocalisedTextFileWriter& StateRow(int32_t n, int32_t offset, int32_t length);
    // Only the first size bytes of the file (for files cut short).
    LocalisedTextFileWriter& CutTo(size_t size);
    std::vector<uint8_t> Build() const;

private:
    std::vector<std::string> texts_;
    std::optional<int32_t> count_;
    std::map<int32_t, std::pair<int32_t, int32_t>> rows_;
    std::optional<size_t> cut_;
};

}  // namespace testsupport
