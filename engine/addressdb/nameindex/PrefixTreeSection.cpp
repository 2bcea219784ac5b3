/*
 * Finds the characters that may follow a key by walking the tree depth first. The filter is turned
 * once into a list of allowed combinations; below that, a branch is entered only if it has an
 * allowed combination and the path test accepts its path. The test adds the characters to the
 * caller's set, while the walk itself only reports whether it saw everything. Each walk decodes a
 * fresh root, so the nodes it decodes are released when it ends.
 */
#include "engine/addressdb/nameindex/PrefixTreeSection.h"

#include <algorithm>
#include <string>

#include "engine/addressdb/nameindex/PrefixCombinations.h"
#include "engine/addressdb/nameindex/PrefixTreeDecoder.h"
#include "engine/addressdb/nameindex/PrefixTreeNodeRef.h"
#include "engine/mapdb/namematch/IStageTest.h"
#include "engine/mapdb/namematch/StageMatcherFactory.h"

namespace {

// Names have at most 255 characters; deeper trees are malformed.
constexpr size_t kMaxPathLength = 256;

// A null set admits nothing, so a filter left at its defaults admits no combination.
bool AttributeAdmitted(const NextLetterSet* set, uint8_t v) { return set != nullptr && set->Contains(v); }

}  // namespace

// State shared by the whole recursion. WalkChildren pushes to path and ancestorBlocks on the way
// down and pops on the way up, so both describe the current branch only.
struct PrefixTreeSection::Walk {
    const PathTest& test;
    NextLetterSet& next;
    std::vector<bool> allowed;
    std::string path;
    std::vector<uint32_t> ancestorBlocks;
    // Every node takes at least two bits, so a well-formed tree has no more nodes than this.
    uint64_t budget = 0;
};

PrefixTreeSection::PrefixTreeSection(quor::RefCntPtr<PrefixTreeDecoder> decoder) : decoder_(std::move(decoder)) {}

PrefixTreeSection::~PrefixTreeSection() = default;

PrefixTreeNodeRefPtr PrefixTreeSection::GetRoot() { return decoder_->DecodeRoot(decoder_); }

const PrefixAlphabetPtr& PrefixTreeSection::GetAlphabet() const { return decoder_->Alphabet(); }

const PrefixCombinationsPtr& PrefixTreeSection::GetCombinations() const { return decoder_->Combinations(); }

PrefixTreeNodeRefPtr PrefixTreeSection::DecodeChildren(const PrefixTreeNodeRef& node) {
    return decoder_->DecodeChildren(node);
}

bool PrefixTreeSection::CollectNextCharacters(const PathTest& test, const PrefixAttributeFilter& filter,
                                              NextLetterSet& next) {
    if (!test) return false;
    PrefixTreeNodeRefPtr root = GetRoot();
    if (!root) return false;
    const PrefixCombinations& combinations = *decoder_->Combinations();
    // A byte holds 8 bits and so at most 4 nodes of two bits: a 100-byte file gives a budget of
    // 401, the extra one covering rounding.
    Walk walk{test, next, std::vector<bool>(combinations.Count()), {}, {}, uint64_t{decoder_->FileSize()} * 4 + 1};
    for (uint32_t i = 0; i < combinations.Count(); ++i) {
        const PrefixCombination& c = combinations.At(i);
        walk.allowed[i] = AttributeAdmitted(filter.first, c.first) && AttributeAdmitted(filter.second, c.second) &&
                          (AttributeAdmitted(filter.third, c.third) || (c.third == 0 && filter.includeNone)) &&
                          (!filter.nameStartsOnly || c.kind == 0);
    }
    return WalkChildren(walk, *root);
}

bool PrefixTreeSection::CollectNextCharacters(const std::string& key, const NextLetterSet& first,
                                              const NextLetterSet& second, const NextLetterSet& third,
                                              bool includeNone, int level, bool nameStartsOnly, NextLetterSet& next) {
    IStageTestPtr test = CreateStageTest(key, level);
    if (!test) return false;
    // Capturing the test by reference is enough, as the walk ends before this function returns.
    const PathTest accept = [&test](std::string_view path, NextLetterSet* set) { return test->Test(path, set); };
    return CollectNextCharacters(accept, {&first, &second, &third, includeNone, nameStartsOnly}, next);
}

bool PrefixTreeSection::WalkChildren(Walk& walk, PrefixTreeNodeRef& parent) {
    // Having no children is a complete answer, not a failure. Past this line a null first child
    // can therefore only mean an unreadable block.
    if (parent.ChildrenOffset() == 0 || parent.ChildCount() == 0) return true;
    // A children block that an ancestor already uses would walk in circles.
    if (std::find(walk.ancestorBlocks.begin(), walk.ancestorBlocks.end(), parent.ChildrenOffset()) !=
        walk.ancestorBlocks.end()) {
        return false;
    }
    if (walk.path.size() >= kMaxPathLength) return false;
    PrefixTreeNodeRefPtr node = parent.FirstChild();
    if (!node) return false;
    walk.ancestorBlocks.push_back(parent.ChildrenOffset());
    bool complete = true;
    for (; node && complete; node = node->NextSibling()) {
        // Once the budget is spent, complete stays false through every level and ends all the
        // loops, so the wrapped counter is not used again.
        if (walk.budget-- == 0) {
            complete = false;
            break;
        }
        bool admitted = false;
        for (uint32_t i = 0; i < walk.allowed.size() && !admitted; ++i) admitted = walk.allowed[i] && node->HasCombination(i);
        // A child has no combination its parent lacks, so skipping this node loses no admitted
        // name below it.
        if (!admitted) continue;
        walk.path.push_back(static_cast<char>(node->Character()));
        if (walk.test(walk.path, &walk.next)) {
            const bool hasChildren = !node->IsLeaf() && node->ChildrenOffset() != 0 && node->ChildCount() != 0;
            if (hasChildren) {
                complete = WalkChildren(walk, *node);
            } else if (node->IsTruncated()) {
                // The path was accepted but the stored tree stops here, so characters may be
                // missing from the set.
                complete = false;
            }
        }
        walk.path.pop_back();
    }
    walk.ancestorBlocks.pop_back();
    return complete;
}
