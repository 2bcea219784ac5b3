/*
 * Writes small prefix trees to files, opens them and checks the characters that can follow a typed
 * key. BuildPrefixTree turns names and attribute combinations into bytes, the fixture stores them
 * as a file, PrefixTree loads that file, and a PrefixTreeSection walks the nodes. The walk asks a
 * path test where to descend, and the characters land in a NextLetterSet, which Members turns into
 * a comparable set. Damaged trees are made by changing bytes or bits of a good image at offsets
 * the writer reports.
 */
#include "engine/addressdb/nameindex/PrefixTree.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/addressdb/nameindex/PrefixAlphabet.h"
#include "engine/addressdb/nameindex/PrefixCombinations.h"
#include "engine/addressdb/nameindex/PrefixTreeNodeRef.h"
#include "engine/addressdb/nameindex/PrefixTreeSection.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/Win32File.h"
#include "tests/engine/addressdb/nameindex/NameIndexTestBase.h"
#include "tests/support/writers/PrefixTreeWriter.h"

using testsupport::BuildPrefixTree;
using testsupport::PrefixTreeImage;
using testsupport::PrefixTreeName;
using testsupport::PrefixTreeOptions;

namespace {

// Descends while the path is a prefix of the key (or equals it); one character past the key
// adds that character and stops.
PrefixTreeSection::PathTest KeyPrefix(std::string key) {
    // The key is captured by value, so the test stays usable after the caller's string is gone.
    // With "BER" the paths "", "B", "BE" and "BER" return true, "BERL" adds L and returns false,
    // and "BX" returns false without adding anything.
    return [key](std::string_view path, NextLetterSet* next) {
        // The length is checked before the text, so "BERLI" is refused for "BER" although it
        // begins with it. Both sides are cut to the shorter length, which lets a path shorter than
        // the key match.
        if (path.size() > key.size() + 1 || path.substr(0, std::min(path.size(), key.size())) !=
                                                std::string_view(key).substr(0, std::min(path.size(), key.size()))) {
            return false;
        }
        if (path.size() <= key.size()) return true;
        // Here the path is exactly one character longer than the key. The cast keeps a character
        // such as 0xC4 from turning negative where char is signed.
        next->Add(static_cast<uint8_t>(path.back()));
        return false;
    };
}

NextLetterSet SetOf(std::initializer_list<uint8_t> values) {
    NextLetterSet s;
    for (uint8_t v : values) s.Add(v);
    return s;
}

std::set<uint8_t> Members(const NextLetterSet& s) {
    std::set<uint8_t> out;
    // The counter is wider than a byte because a uint8_t would wrap from 255 to 0 and the loop
    // would not end.
    for (uint32_t c = 0; c < 256; ++c) {
        if (s.Contains(c)) out.insert(static_cast<uint8_t>(c));
    }
    return out;
}

// Overwrites `count` bits at a bit position, most significant bit first.
void PatchBits(std::vector<uint8_t>& bytes, uint64_t bit, uint32_t value, uint32_t count) {
    // Writing 101 (count 3) at bit 6 sets bit 6, clears bit 7 and sets the top bit of the next
    // byte. Zeros are written too, so the old contents do not show through, and at() throws on a
    // position past the image.
    for (uint32_t i = 0; i < count; ++i, ++bit) {
        const uint8_t mask = static_cast<uint8_t>(0x80u >> (bit % 8));
        if ((value >> (count - 1 - i)) & 1u) {
            bytes.at(bit / 8) |= mask;
        } else {
            bytes.at(bit / 8) &= static_cast<uint8_t>(~mask);
        }
    }
}

// A children offset as the nodes store it: four bytes, low byte first, each bit by bit.
void PatchOffset(std::vector<uint8_t>& bytes, uint64_t bit, uint32_t offset) {
    // Offset 0x123 is written as the bytes 23, 01, 00, 00. The position need not be a multiple of
    // 8, which is why whole bytes cannot simply be assigned.
    for (int b = 0; b < 4; ++b) PatchBits(bytes, bit + 8 * b, (offset >> (8 * b)) & 0xFF, 8);
}

class PrefixTreeTest : public NameIndexTestBase {
protected:
    // Combinations: 0 = kind 0 of attributes (1, 10, 0), 1 = kind 1 (1, 10, 5), 2 = kind 0 (2, 11, 5).
    static PrefixTreeOptions ThreeCombinations() {
        PrefixTreeOptions o;
        o.combinations = {{0, 1, 10, 0}, {1, 1, 10, 5}, {0, 2, 11, 5}};
        return o;
    }
    // The number after a name is its index in the combinations. BERLIN therefore has no third
    // attribute, BERN is the one name of kind 1, and BREMEN is the one with first attribute 2, so
    // a filter on one property separates one name from the others.
    static std::vector<PrefixTreeName> Cities() { return {{"BERLIN", 0}, {"BERN", 1}, {"BREMEN", 2}}; }

    CountedPtr<IDataFile> WriteAndOpen(const std::vector<uint8_t>& bytes) {
        // A file of its own each time: earlier trees may still hold theirs open.
        const std::wstring path = kFolder + L"Tree" + std::to_wstring(files_++) + L".trie";
        root_.WriteFile(path, bytes);
        CountedPtr<IDataFile> file(new Win32File());
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(file->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess));
        return file;
    }
    // Gives null both when the file does not load and when section 0 does not open. A further call
    // replaces the tree held in tree_.
    PrefixTreeSectionPtr Section(const std::vector<uint8_t>& bytes) {
        tree_ = std::make_unique<PrefixTree>();
        if (!tree_->Load(WriteAndOpen(bytes))) return nullptr;
        return tree_->OpenSection(0);
    }

    std::unique_ptr<PrefixTree> tree_;
    int files_ = 0;
};

TEST_F(PrefixTreeTest, LoadChecksMagicVersionAndSections) {
    PrefixTreeOptions o = ThreeCombinations();
    // Two sections make 0 and 1 valid indices, and 2 the first one past the end.
    o.sectionCount = 2;
    const PrefixTreeImage image = BuildPrefixTree(Cities(), o);
    PrefixTree tree;
    ASSERT_TRUE(tree.Load(WriteAndOpen(image.bytes)));
    EXPECT_EQ(tree.SectionCount(), 2u);
    EXPECT_TRUE(tree.OpenSection(1));
    EXPECT_FALSE(tree.OpenSection(2));
    EXPECT_FALSE(tree.Load(WriteAndOpen(image.bytes)));  // already loaded

    std::vector<uint8_t> version2 = image.bytes;
    // The version is the byte after the five letters PTRIE. Load still accepts the file; the
    // unknown version is refused when a section is opened.
    version2[5] = 2;
    PrefixTree other;
    ASSERT_TRUE(other.Load(WriteAndOpen(version2)));
    EXPECT_FALSE(other.OpenSection(0));

    std::vector<uint8_t> badMagic = image.bytes;
    badMagic[0] = 'Q';
    EXPECT_FALSE(PrefixTree().Load(WriteAndOpen(badMagic)));
    // The section count takes four bytes from byte 6, and this file ends after two of them.
    EXPECT_FALSE(PrefixTree().Load(WriteAndOpen({'P', 'T', 'R', 'I', 'E', 1, 1, 0})));
}

TEST_F(PrefixTreeTest, AlphabetSortsAsSignedBytes) {
    // As a signed byte 0xC4 is -60 and sorts before A, which is 65. Sorting by unsigned value
    // would swap the two entries and all the indices checked below.
    const PrefixTreeImage image = BuildPrefixTree({{"A\xC4", 0}, {"\xC4", 0}}, ThreeCombinations());
    EXPECT_EQ(image.alphabet, (std::vector<uint8_t>{0xC4, 0x41}));
    auto section = Section(image.bytes);
    ASSERT_TRUE(section);
    const PrefixAlphabet& a = *section->GetAlphabet();
    EXPECT_EQ(a.Find(0xC4), 0);
    EXPECT_EQ(a.Find(0x41), 1);
    EXPECT_EQ(a.Find('B'), -1);
    EXPECT_EQ(a.SuccessorCount(0x41), 1u);  // only 0xC4 follows A
    EXPECT_EQ(a.ChildCharacter(0x41, 0), 0xC4);
    EXPECT_EQ(a.SuccessorCount(0xC4), 0u);
    EXPECT_EQ(a.SuccessorCount('B'), 2u);  // not in the alphabet: one bit per entry
    EXPECT_EQ(a.ChildCharacter('B', 1), 0x41);
    NextLetterSet next;
    const NextLetterSet firsts = SetOf({1, 2});
    const NextLetterSet seconds = SetOf({10, 11});
    // The filter holds the allowed first, second and third attributes, then whether names without
    // a third attribute pass, then whether only kind 0 passes. The third set can be null here
    // because both names have third attribute 0.
    const PrefixAttributeFilter all{&firsts, &seconds, nullptr, true, false};
    EXPECT_TRUE(section->CollectNextCharacters(KeyPrefix(""), all, next));
    EXPECT_EQ(Members(next), (std::set<uint8_t>{0x41, 0xC4}));
    // Cleared so that the A found for the empty key cannot show up in the answer for the second
    // key.
    next.Clear();
    EXPECT_TRUE(section->CollectNextCharacters(KeyPrefix("A"), all, next));
    EXPECT_EQ(Members(next), (std::set<uint8_t>{0xC4}));
}

TEST_F(PrefixTreeTest, NodesCarryTheCombinationsOfTheirParents) {
    PrefixTreeOptions o;
    // The ten combinations differ in their first attribute alone, so a wrong index in a node shows
    // up as a different combination.
    for (uint8_t i = 0; i < 10; ++i) o.combinations.push_back({0, i, 0, 0});
    // B holds combinations 2, 5 and 7; its children store three bits each.
    const std::vector<PrefixTreeName> names = {{"BA", 2}, {"BO", 5}, {"BOX", 7}, {"C", 1}, {"CA", 9}};
    auto section = Section(BuildPrefixTree(names, o).bytes);
    ASSERT_TRUE(section);
    auto root = section->GetRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->ChildBits().size(), section->GetAlphabet()->Size());  // character 0 is no entry
    // The five names use combinations 1, 2, 5, 7 and 9, and the root holds all of them.
    EXPECT_EQ(root->SetCombinationCount(), 5u);
    auto b = root->FirstChild();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Character(), 'B');
    EXPECT_EQ(b->SetCombinationCount(), 3u);
    auto c = b->NextSibling();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Character(), 'C');
    EXPECT_TRUE(c->HasCombination(1) && c->HasCombination(9) && !c->HasCombination(2));
    auto ba = b->FirstChild();
    ASSERT_TRUE(ba);
    EXPECT_EQ(ba->Character(), 'A');
    EXPECT_TRUE(ba->IsLeaf());
    // The node stores its bits relative to B's three combinations, while HasCombination takes the
    // index in the whole table. Reading the stored bits as table indices would fail here.
    EXPECT_TRUE(ba->HasCombination(2) && !ba->HasCombination(5));
    EXPECT_EQ(ba->ChildrenOffset(), 0u);
    auto bo = ba->NextSibling();
    ASSERT_TRUE(bo);
    // BO has 5 from its own name and 7 from BOX below it. A node thus answers for its whole
    // subtree, which lets a walk skip a branch without reading its children.
    EXPECT_TRUE(bo->HasCombination(5) && bo->HasCombination(7) && !bo->HasCombination(2));
    auto box = bo->FirstChild();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Character(), 'X');
    EXPECT_TRUE(box->HasCombination(7) && !box->HasCombination(5));
    EXPECT_FALSE(box->NextSibling());
    EXPECT_EQ(c->FirstChild()->Character(), 'A');  // after B's subtree, C's block still decodes
}

TEST_F(PrefixTreeTest, NextCharactersFollowTheKeyUnderTheFilters) {
    const PrefixTreeImage image = BuildPrefixTree(Cities(), ThreeCombinations());
    auto section = Section(image.bytes);
    ASSERT_TRUE(section);
    const NextLetterSet firsts = SetOf({1, 2});
    const NextLetterSet seconds = SetOf({10, 11});
    const NextLetterSet thirds = SetOf({5});
    const NextLetterSet onlyFirst2 = SetOf({2});
    const NextLetterSet none;
    // After BER come L from BERLIN and N from BERN. Restricting to name starts drops BERN for its
    // kind 1, and an empty third set drops it for its attribute 5. Refusing names without a third
    // attribute drops BERLIN instead. For B with first attribute 2, BREMEN alone remains and gives
    // R.
    const struct {
        const char* name;
        std::string key;
        PrefixAttributeFilter filter;
        std::set<uint8_t> expected;
    } cases[] = {
        {"all", "BER", {&firsts, &seconds, &thirds, true, false}, {'L', 'N'}},
        {"name starts only", "BER", {&firsts, &seconds, &thirds, true, true}, {'L'}},
        {"third set excludes BERN", "BER", {&firsts, &seconds, &none, true, false}, {'L'}},
        {"no third attribute excluded", "BER", {&firsts, &seconds, &thirds, false, false}, {'N'}},
        {"empty key", "", {&firsts, &seconds, &thirds, true, false}, {'B'}},
        {"key equals a name", "BERN", {&firsts, &seconds, &thirds, true, false}, {}},
        {"B then", "B", {&onlyFirst2, &seconds, &thirds, true, false}, {'R'}},
        {"nothing allowed", "BER", {&none, &seconds, &thirds, true, false}, {}},
        {"no match", "X", {&firsts, &seconds, &thirds, true, false}, {}},
    };
    for (const auto& c : cases) {
        NextLetterSet next;
        // An empty result is still a complete answer: a key that matches nothing and a key that
        // equals a whole name both return true.
        EXPECT_TRUE(section->CollectNextCharacters(KeyPrefix(c.key), c.filter, next)) << c.name;
        EXPECT_EQ(Members(next), c.expected) << c.name;
    }
    NextLetterSet next;
    // A missing path test is refused with false, unlike a search that finds nothing.
    EXPECT_FALSE(section->CollectNextCharacters(nullptr, {&firsts, &seconds, &thirds, true, false}, next));
}

TEST_F(PrefixTreeTest, StageTestOfTheKeyGivesTheNextCharacters) {
    auto section = Section(BuildPrefixTree(Cities(), ThreeCombinations()).bytes);
    ASSERT_TRUE(section);
    const NextLetterSet firsts = SetOf({1, 2});
    const NextLetterSet seconds = SetOf({10, 11});
    const NextLetterSet thirds = SetOf({5});
    const NextLetterSet none;
    // These cases use the overload that takes the typed key and a level and needs no path test
    // from the caller. A level outside the range returns true and adds nothing, so the return
    // value alone does not reveal it.
    const struct {
        const char* name;
        std::string key;
        int level;
        bool startsOnly;
        const NextLetterSet* third;
        bool complete;
        std::set<uint8_t> expected;
    } cases[] = {
        {"typed in lower case", "ber", 0, false, &thirds, true, {'L', 'N'}},
        {"name starts only", "BER", 0, true, &thirds, true, {'L'}},
        {"third set excludes BERN", "BER", 0, false, &none, true, {'L'}},
        {"level 3", "BR", 3, false, &thirds, true, {'E'}},
        {"level outside 0 to 3", "BER", 4, false, &thirds, true, {}},
    };
    for (const auto& c : cases) {
        NextLetterSet next;
        EXPECT_EQ(section->CollectNextCharacters(c.key, firsts, seconds, *c.third, true, c.level, c.startsOnly, next),
                  c.complete)
            << c.name;
        EXPECT_EQ(Members(next), c.expected) << c.name;
    }
}

TEST_F(PrefixTreeTest, TruncatedNodeOnTheWayMakesTheAnswerIncomplete) {
    PrefixTreeOptions o = ThreeCombinations();
    o.truncated = {"BERL"};
    auto section = Section(BuildPrefixTree(Cities(), o).bytes);
    ASSERT_TRUE(section);
    const NextLetterSet firsts = SetOf({1, 2});
    const NextLetterSet seconds = SetOf({10, 11});
    const PrefixAttributeFilter filter{&firsts, &seconds, nullptr, true, false};
    NextLetterSet next;
    EXPECT_TRUE(section->CollectNextCharacters(KeyPrefix("BER"), filter, next));
    // N is absent because BERN has third attribute 5 and the filter gives no third set. L is
    // present because its character can be read without going below the cut node.
    EXPECT_EQ(Members(next), (std::set<uint8_t>{'L'}));
    // This key leads into the cut node itself. The false tells the caller that characters may be
    // missing from the set.
    EXPECT_FALSE(section->CollectNextCharacters(KeyPrefix("BERL"), filter, next));
}

TEST_F(PrefixTreeTest, MalformedTreesStopTheOpenOrTheWalk) {
    const PrefixTreeImage image = BuildPrefixTree(Cities(), ThreeCombinations());
    const NextLetterSet firsts = SetOf({1, 2});
    const NextLetterSet seconds = SetOf({10, 11});
    const PrefixAttributeFilter filter{&firsts, &seconds, nullptr, true, false};

    // Each change is made on a fresh copy of the good image, so a case fails for its own damage
    // alone.
    auto patched = [&](auto change) {
        std::vector<uint8_t> bytes = image.bytes;
        change(bytes);
        return bytes;
    };
    // For fields on byte boundaries, low byte first. The section entry starts at byte 14, with the
    // combination table at +0, its size at +4, the root at +8 and the alphabet index at +16. Node
    // fields start at arbitrary bits and need PatchOffset instead.
    auto setU32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
    };
    // Sections that do not open.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } unopenable[] = {
        {"alphabet count past its block", patched([&](auto& b) { setU32(b, image.alphabetOffset, 8); })},
        {"alphabet block past the file", patched([&](auto& b) { setU32(b, 14 + 20, 0x7FFFFFF0); })},
        {"alphabet index out of range", patched([&](auto& b) { setU32(b, 14 + 16, 1); })},
        {"combination table too short", patched([&](auto& b) { setU32(b, 14 + 4, 4); })},
        {"combination count too large", patched([&](auto& b) { setU32(b, image.combinationOffset, 9); })},
        {"combination table past the file", patched([&](auto& b) { setU32(b, 14, 0xFFFFFF00); })},
    };
    for (const auto& c : unopenable) EXPECT_FALSE(Section(c.bytes)) << c.name;
    // A section count far larger than the file can hold is refused by Load already, before a
    // section is asked for.
    EXPECT_FALSE(PrefixTree().Load(WriteAndOpen(patched([&](auto& b) { setU32(b, 6, 0x10000000); }))));

    // Walks that cannot complete: the root's first child points back at its own block; a root
    // past the end of the file.
    auto section = Section(image.bytes);
    ASSERT_TRUE(section);
    // The block offset counts bytes, while PatchOffset takes a bit position. The first child's own
    // offset follows two bits and its three combination bits, so a block at byte 100 has it at bit
    // 805. The uint64_t keeps the multiplication from overflowing 32 bits.
    const uint32_t rootBlock = section->GetRoot()->ChildrenOffset();
    const uint32_t stored = 3;  // the root holds all three combinations
    auto looped = Section(patched([&](auto& b) { PatchOffset(b, uint64_t{rootBlock} * 8 + 2 + stored, rootBlock); }));
    ASSERT_TRUE(looped);
    NextLetterSet next;
    // The key test already turns down the path BB, so the false has to come from the backward
    // offset and not from an endless descent.
    EXPECT_FALSE(looped->CollectNextCharacters(KeyPrefix("BERLIN"), filter, next));
    // The file size is the first offset past the last byte. The section still opens, because the
    // root is not read until it is asked for.
    auto rootless = Section(patched([&](auto& b) { setU32(b, 14 + 8, static_cast<uint32_t>(image.bytes.size())); }));
    ASSERT_TRUE(rootless);
    EXPECT_FALSE(rootless->GetRoot());
    EXPECT_FALSE(rootless->CollectNextCharacters(KeyPrefix("B"), filter, next));
}

TEST_F(PrefixTreeTest, NestingDeeperThanANameIsRefused) {
    // Both names use combination 0, with attributes 1 and 10, so single-value sets admit them. The
    // second name gives the long chain a sibling at its second level.
    const std::string deep(300, 'A');
    auto section = Section(BuildPrefixTree({{deep, 0}, {"AB", 0}}, ThreeCombinations()).bytes);
    ASSERT_TRUE(section);
    const NextLetterSet firsts = SetOf({1});
    const NextLetterSet seconds = SetOf({10});
    const PrefixAttributeFilter filter{&firsts, &seconds, nullptr, true, false};
    NextLetterSet next;
    // A short key in the same tree is answered normally, so the depth matters only when a walk
    // really goes that far down.
    EXPECT_TRUE(section->CollectNextCharacters(KeyPrefix("AA"), filter, next));
    EXPECT_EQ(Members(next), (std::set<uint8_t>{'A'}));
    EXPECT_FALSE(section->CollectNextCharacters(KeyPrefix(deep), filter, next));
}

}  // namespace
