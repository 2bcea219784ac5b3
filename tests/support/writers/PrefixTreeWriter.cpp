/*
 * Collects names into a byte tree, derives the alphabet and its successor sets, then lays the
 * nodes out and writes them as bits. Layout has to finish before any node is written, because an
 * inner node stores the file offset of its children's block. NodeBits and WriteNode must agree on
 * every field, and layout and writing must visit children in the same order, or the stored offsets
 * point to the wrong place.
 */
#include "tests/support/writers/PrefixTreeWriter.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

namespace {

// 5 bytes of magic, 1 of version and two 32-bit words.
constexpr uint32_t kHeaderSize = 14;
// Six 32-bit words per section.
constexpr uint32_t kSectionSize = 24;

struct Node {
    uint8_t c = 0;
    bool truncated = false;
    // One flag per table entry, set when a name with that combination passes through the node. A
    // child's flags are therefore a subset of its parent's.
    std::vector<bool> combinations;
    std::map<uint8_t, std::unique_ptr<Node>> children;  // ordered by byte; reordered when written
    uint32_t childrenOffset = 0;
};

class BitSink {
public:
    void Put(uint32_t value, uint32_t bits) {
        for (uint32_t i = bits; i-- > 0;) {
            // A zero byte is added at every eighth bit, so unused bits at the end stay 0. Put(5,
            // 3) on an empty sink gives 0xA0.
            if (pos_ % 8 == 0) bytes_.push_back(0);
            if ((value >> i) & 1u) bytes_.back() |= static_cast<uint8_t>(0x80u >> (pos_ % 8));
            ++pos_;
        }
    }
    std::vector<uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    uint64_t pos_ = 0;
};

// Bytes from 0x80 up come first: 0xE4 is -28 and sorts before 0x41, which is 65.
bool SignedLess(uint8_t a, uint8_t b) { return static_cast<int8_t>(a) < static_cast<int8_t>(b); }

struct Alphabet {
    std::vector<uint8_t> chars;                       // signed order
    std::map<uint8_t, std::vector<uint8_t>> follows;  // successors in signed order

    // The root's character 0 is not in the alphabet of names without zero bytes, so such a root
    // gets a child bit for every character.
    bool Has(uint8_t c) const { return std::find(chars.begin(), chars.end(), c) != chars.end(); }
    // Characters of the child bits of a node with character c.
    std::vector<uint8_t> ChildChars(uint8_t c) const { return Has(c) ? follows.at(c) : chars; }
};

bool IsLeaf(const Node& n) { return n.children.empty(); }

// Must count exactly what WriteNode puts. storedCombinations is the whole table at the root and
// the parent's set flags below it: with 3 of them a leaf takes 2 + 3 = 5 bits, and an inner node
// with 4 possible successors 2 + 3 + 32 + 4 = 41.
uint32_t NodeBits(const Node& n, uint32_t storedCombinations, const Alphabet& a) {
    uint32_t bits = 2 + storedCombinations;
    if (!IsLeaf(n)) bits += 32 + static_cast<uint32_t>(a.ChildChars(n.c).size());
    return bits;
}

uint32_t CountSet(const std::vector<bool>& v) { return static_cast<uint32_t>(std::count(v.begin(), v.end(), true)); }

void WriteNode(BitSink& out, const Node& n, const Node* parent, const Alphabet& a) {
    out.Put(IsLeaf(n) ? 1 : 0, 1);
    out.Put(n.truncated ? 1 : 0, 1);
    for (size_t i = 0; i < n.combinations.size(); ++i) {
        // A combination the parent lacks cannot occur below it, so its bit is left out; a reader
        // needs the parent's flags to place the remaining ones.
        if (parent == nullptr || parent->combinations[i]) out.Put(n.combinations[i] ? 1 : 0, 1);
    }
    if (IsLeaf(n)) return;
    // The offset goes low byte first, though each byte's bits go high bit first; the bytes need
    // not start on a byte boundary.
    for (int b = 0; b < 4; ++b) out.Put((n.childrenOffset >> (8 * b)) & 0xFF, 8);
    for (uint8_t c : a.ChildChars(n.c)) out.Put(n.children.count(c) != 0 ? 1 : 0, 1);
}

// Children in the order of the parent's child bits.
std::vector<Node*> OrderedChildren(const Node& n, const Alphabet& a) {
    // The map iterates in unsigned order, so the walk follows the child bits instead: the nth set
    // bit belongs to the nth node of the block.
    std::vector<Node*> out;
    for (uint8_t c : a.ChildChars(n.c)) {
        auto it = n.children.find(c);
        if (it != n.children.end()) out.push_back(it->second.get());
    }
    return out;
}

}  // namespace

PrefixTreeImage BuildPrefixTree(const std::vector<PrefixTreeName>& names, const PrefixTreeOptions& o) {
    const auto combinationCount = static_cast<uint32_t>(o.combinations.size());
    Node root;
    root.combinations.assign(combinationCount, false);
    Alphabet alphabet;
    std::set<uint8_t> chars;
    std::map<uint8_t, std::set<uint8_t>> follows;
    for (const PrefixTreeName& p : names) {
        Node* node = &root;
        // at() throws for an index beyond the table, which guards the unchecked access further
        // down. An empty name marks only the root.
        root.combinations.at(p.combination) = true;
        std::string path;
        for (size_t i = 0; i < p.name.size(); ++i) {
            const auto c = static_cast<uint8_t>(p.name[i]);
            // Characters and successors are collected for the whole name, even past a truncated
            // node, so the alphabet can hold characters that no stored node uses.
            chars.insert(c);
            if (i + 1 < p.name.size()) follows[c].insert(static_cast<uint8_t>(p.name[i + 1]));
            if (node->truncated) continue;
            auto& child = node->children[c];
            if (!child) {
                child = std::make_unique<Node>();
                child->c = c;
                child->combinations.assign(combinationCount, false);
            }
            node = child.get();
            node->combinations[p.combination] = true;
            path.push_back(static_cast<char>(c));
            // With "ab" listed, "abc" and "abd" both stop at the node for b, which keeps the
            // combinations of both.
            if (std::find(o.truncated.begin(), o.truncated.end(), path) != o.truncated.end()) node->truncated = true;
        }
    }
    // Truncated nodes keep their combinations but not their children.
    std::deque<Node*> pending{&root};
    while (!pending.empty()) {
        Node* n = pending.front();
        pending.pop_front();
        if (n->truncated) n->children.clear();
        for (auto& [c, child] : n->children) pending.push_back(child.get());
    }
    alphabet.chars.assign(chars.begin(), chars.end());
    std::sort(alphabet.chars.begin(), alphabet.chars.end(), SignedLess);
    for (uint8_t c : alphabet.chars) {
        std::vector<uint8_t> next;
        for (uint8_t x : alphabet.chars) {
            // follows[c] makes an empty set for a character that only ends names, so every
            // alphabet character gets an entry and the at() in ChildChars finds it.
            if (follows[c].count(x) != 0) next.push_back(x);
        }
        alphabet.follows[c] = next;
    }

    PrefixTreeImage image;
    image.alphabet = alphabet.chars;
    const auto a = static_cast<uint32_t>(alphabet.chars.size());
    ByteWriter alphabetBlock;
    alphabetBlock.U32(a);
    for (uint8_t c : alphabet.chars) {
        alphabetBlock.U8(c);
        std::vector<uint8_t> set((a + 7) / 8, 0);
        for (uint32_t j = 0; j < a; ++j) {
            const auto& f = alphabet.follows[c];
            // Bits run from the high end: of 10 characters, number 9 is bit 0x40 of the second
            // byte.
            if (std::find(f.begin(), f.end(), alphabet.chars[j]) != f.end()) set[j / 8] |= 0x80u >> (j % 8);
        }
        alphabetBlock.Bytes(set);
    }
    ByteWriter combinationTable;
    combinationTable.U32(combinationCount);
    for (const PrefixTreeCombination& c : o.combinations) combinationTable.U8(c.kind).U8(c.first).U8(c.second).U8(c.third);

    image.alphabetOffset = kHeaderSize + kSectionSize * o.sectionCount;
    image.alphabetLength = static_cast<uint32_t>(alphabetBlock.Size());
    image.combinationOffset = image.alphabetOffset + image.alphabetLength;
    image.rootOffset = image.combinationOffset + static_cast<uint32_t>(combinationTable.Size());

    // Offsets: root first, then children blocks breadth first, each on a byte boundary.
    uint32_t next = image.rootOffset + (NodeBits(root, combinationCount, alphabet) + 7) / 8;
    std::vector<Node*> order;
    pending.assign({&root});
    while (!pending.empty()) {
        Node* n = pending.front();
        pending.pop_front();
        // The visiting order is kept for the writing pass; offsets grow along it, so the file is
        // only ever extended.
        order.push_back(n);
        if (IsLeaf(*n)) continue;
        n->childrenOffset = next;
        uint32_t bits = 0;
        for (Node* child : OrderedChildren(*n, alphabet)) {
            bits += NodeBits(*child, CountSet(n->combinations), alphabet);
            pending.push_back(child);
        }
        // Rounding is per block, not per child: two 3-bit leaves share one byte.
        next += (bits + 7) / 8;
    }

    ByteWriter file;
    file.Str("PTRIE").U8(o.version).U32(o.sectionCount).U32(0);
    for (uint32_t s = 0; s < o.sectionCount; ++s) {
        // Every section points to the same combination table and root, which are stored once.
        file.U32(image.combinationOffset).U32(static_cast<uint32_t>(combinationTable.Size())).U32(image.rootOffset);
        file.U32(0).U32(0).U32(image.alphabetLength);
    }
    file.Bytes(alphabetBlock.Data()).Bytes(combinationTable.Data());
    BitSink rootBits;
    WriteNode(rootBits, root, nullptr, alphabet);
    file.Bytes(rootBits.Bytes());
    for (Node* n : order) {
        if (IsLeaf(*n)) continue;
        BitSink block;
        for (Node* child : OrderedChildren(*n, alphabet)) WriteNode(block, *child, n, alphabet);
        file.PadTo(n->childrenOffset).Bytes(block.Bytes());
    }
    image.bytes = file.Data();
    return image;
}

}  // namespace testsupport
