#pragma once
// One tree of a prefix tree file: hands out its root, decodes children on demand and walks
// the tree to find which characters may follow a typed key under attribute filters.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/addressdb/nameindex/Forward.h"
#include "engine/mapdb/namematch/NextLetterSet.h"

class PrefixTreeDecoder;

// Which attribute combinations a walk admits: each attribute value must be in its set (the
// third may also be 0 when includeNone is set); nameStartsOnly admits kind 0 only.
struct PrefixAttributeFilter {
    const NextLetterSet* first = nullptr;
    const NextLetterSet* second = nullptr;
    const NextLetterSet* third = nullptr;
    bool includeNone = false;
    bool nameStartsOnly = false;
};

class PrefixTreeSection {
public:
    // Whether to go deeper below a path; adds the characters that may follow the key.
    using PathTest = std::function<bool(std::string_view path, NextLetterSet* next)>;

    explicit PrefixTreeSection(quor::RefCntPtr<PrefixTreeDecoder> decoder);
    ~PrefixTreeSection();

    // Null when the root cannot be read.
    PrefixTreeNodeRefPtr GetRoot();
    const PrefixAlphabetPtr& GetAlphabet() const;
    const PrefixCombinationsPtr& GetCombinations() const;
    // The first child of a node with its siblings linked; null without children.
    PrefixTreeNodeRefPtr DecodeChildren(const PrefixTreeNodeRef& node);

    // Walks the nodes whose combinations pass the filter and whose path the test accepts.
    // True when the answer is complete; false without a root, at a truncated node, at an
    // unreadable children block or a tree that nests or repeats beyond what names can.
    [[nodiscard]] bool CollectNextCharacters(const PathTest& test, const PrefixAttributeFilter& filter,
                                             NextLetterSet& next);
    // The same with the stage test of the key at a strictness level (0 to 3; any other level
    // admits no path).
    [[nodiscard]] bool CollectNextCharacters(const std::string& key, const NextLetterSet& first,
                                             const NextLetterSet& second, const NextLetterSet& third,
                                             bool includeNone, int level, bool nameStartsOnly, NextLetterSet& next);

private:
    struct Walk;
    bool WalkChildren(Walk& walk, PrefixTreeNodeRef& parent);

    quor::RefCntPtr<PrefixTreeDecoder> decoder_;
};
