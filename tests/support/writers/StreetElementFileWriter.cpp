/*
 * Builds the file in one forward pass: a placeholder word, a record for each area, then the index.
 * The entry factories make the word blocks and EntryText states their sizes, so text and data
 * agree unless an area supplies its own text. The index position is known only after the last
 * record, so the first word is filled in at the end.
 */
#include "tests/support/writers/StreetElementFileWriter.h"

#include <algorithm>
#include <utility>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

StreetElementEntry StreetElementEntry::Numbered(uint32_t street, const std::vector<uint32_t>& elements) {
    StreetElementEntry entry{std::to_string(street), elements};
    // This word counts too: Numbered(12, {5, 6}) has three words and appears in the text as
    // "|12@3".
    entry.words.push_back(0xFFFFFFFFu);
    return entry;
}

StreetElementEntry StreetElementEntry::Named(const std::string& name, const std::vector<uint32_t>& mainElements,
                                             const std::vector<uint32_t>& others) {
    StreetElementEntry entry{name, {static_cast<uint32_t>(mainElements.size())}};
    entry.words.insert(entry.words.end(), mainElements.begin(), mainElements.end());
    entry.words.insert(entry.words.end(), others.begin(), others.end());
    entry.words.push_back(0xFFFFFFFFu);
    return entry;
}

std::string StreetElementFileWriter::EntryText(const std::vector<StreetElementEntry>& entries) {
    std::string text;
    for (const StreetElementEntry& e : entries) text += "|" + e.key + "@" + std::to_string(e.words.size());
    return text;
}

std::vector<uint8_t> StreetElementFileWriter::Build() const {
    ByteWriter w;
    w.U32(0);
    std::vector<std::pair<uint32_t, uint32_t>> index;
    for (const StreetElementArea& area : areas) {
        const auto record = static_cast<uint32_t>(w.Size());
        index.emplace_back(area.key, record);
        const std::string text = area.text ? *area.text : EntryText(area.entries);
        // Counted from the start of the file, past this word and the text: a record at 4 with a
        // 5-byte text gives 13.
        w.U32(area.statedDataStart ? *area.statedDataStart : record + 4 + static_cast<uint32_t>(text.size()));
        w.Str(text);
        for (const StreetElementEntry& e : area.entries) {
            for (uint32_t word : e.words) w.U32(word);
        }
    }
    // Pairs compare by key, then by offset, so areas with equal keys stay in file order.
    std::sort(index.begin(), index.end());
    const auto indexStart = static_cast<uint32_t>(w.Size());
    for (const auto& [key, record] : index) w.U32(key).U32(record);
    w.PatchU32(0, statedIndexStart ? *statedIndexStart : indexStart);
    return w.Data();
}

}  // namespace testsupport
