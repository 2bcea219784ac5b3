/*
 * Turns records into the name list and combination table that the prefix tree builder takes, with
 * each name pointing to its combination by index.
 */
#include "tests/support/writers/WordStartPrefixTree.h"

#include <map>
#include <tuple>

#include "tests/support/writers/PrefixTreeWriter.h"

namespace testsupport {

std::vector<uint8_t> WordStartPrefixTree(const std::vector<NameIndexRecord>& records) {
    PrefixTreeOptions tree;
    std::map<std::tuple<uint8_t, uint8_t, uint8_t, uint8_t>, uint32_t> combinations;
    std::vector<PrefixTreeName> names;
    auto add = [&](const std::string& name, uint8_t kind, const NameIndexRecord& r) {
        // A record without a third attribute shares the combination of one whose third is 0.
        const uint8_t third = r.noThird ? 0 : r.third;
        auto key = std::make_tuple(kind, r.first, r.second, third);
        // The proposed number is the table's current length; emplace drops it for a known key, so
        // map values stay equal to table indices.
        auto [it, added] = combinations.emplace(key, static_cast<uint32_t>(tree.combinations.size()));
        if (added) tree.combinations.push_back({kind, r.first, r.second, third});
        names.push_back({name, it->second});
    };
    for (const NameIndexRecord& r : records) {
        add(r.name, 0, r);
        for (size_t i = 1; i < r.name.size(); ++i) {
            // "Am Alten Hof" adds "Alten Hof" and "Hof"; a run of spaces gives one start.
            if (r.name[i - 1] == ' ' && r.name[i] != ' ') add(r.name.substr(i), 1, r);
        }
    }
    return BuildPrefixTree(names, tree).bytes;
}

}  // namespace testsupport
