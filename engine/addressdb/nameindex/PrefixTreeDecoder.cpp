/*
 * Unpacks tree nodes from a bit stream whose layout depends on context: the parent's combinations
 * decide which combination bits are present, and the alphabet decides how many child bits follow.
 * DecodeRoot and DecodeChildren first compute an upper bound of the bits they need, fetch that
 * many with ReadBlock and then decode from the buffer. Nodes copy what they need, so the buffers
 * can be reused by the next call. Each node also holds a counted pointer to the decoder, which
 * keeps it alive as long as the node.
 */
#include "engine/addressdb/nameindex/PrefixTreeDecoder.h"

#include <algorithm>
#include <new>

#include "engine/addressdb/nameindex/PrefixAlphabet.h"
#include "engine/addressdb/nameindex/PrefixCombinations.h"
#include "engine/addressdb/nameindex/PrefixTreeNodeRef.h"
#include "foundation/files/IDataFile.h"
#include "foundation/util/BitCursor.h"

namespace {

constexpr uint32_t kNodeFlagBits = 2;
constexpr uint32_t kChildrenOffsetBits = 32;

// One node at the cursor; the parent's combinations say which bits are stored.
PrefixTreeNodeRefPtr DecodePackedNode(BitCursor& in, uint8_t character, const PrefixTreeNode* parent,
                                const PrefixAlphabet& alphabet, uint32_t combinationCount,
                                const quor::RefCntPtr<PrefixTreeDecoder>& decoder) {
    uint32_t leaf = 0;
    uint32_t truncated = 0;
    if (!in.Read(1, leaf) || !in.Read(1, truncated)) return nullptr;
    PrefixTreeNodePtr node(new (std::nothrow) PrefixTreeNode(character, combinationCount));
    if (!node) return nullptr;
    node->SetLeaf(leaf != 0);
    node->SetTruncated(truncated != 0);
    for (uint32_t i = 0; i < combinationCount; ++i) {
        // A combination the parent lacks cannot occur below it, so no bit is stored and the
        // child's stays clear. If the parent has combinations 0 and 2 of 3, the child stores two
        // bits, for 0 and 2. Reading a bit for 1 would shift everything after it.
        if (parent != nullptr && !parent->HasCombination(i)) continue;
        uint32_t bit = 0;
        if (!in.Read(1, bit)) return nullptr;
        if (bit != 0) node->SetCombination(i);
    }
    uint32_t childrenOffset = 0;
    std::vector<bool> childBits;
    // A leaf ends here: it stores neither an offset nor child bits, and its zero offset reads as
    // having no children.
    if (leaf == 0) {
        uint32_t bytes[4] = {};
        for (uint32_t& b : bytes) {
            if (!in.Read(8, b)) return nullptr;
        }
        // The offset is little-endian but need not start on a byte boundary, so it is read as four
        // 8-bit groups.
        childrenOffset = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
        childBits.resize(alphabet.SuccessorCount(character));
        for (size_t j = 0; j < childBits.size(); ++j) {
            uint32_t bit = 0;
            if (!in.Read(1, bit)) return nullptr;
            childBits[j] = bit != 0;
        }
    }
    return PrefixTreeNodeRefPtr(new (std::nothrow) PrefixTreeNodeRef(node, decoder, childrenOffset, std::move(childBits)));
}

}  // namespace

PrefixTreeDecoder::PrefixTreeDecoder(CountedPtr<IDataFile> file, uint32_t rootOffset, PrefixAlphabetPtr alphabet,
                                     PrefixCombinationsPtr combinations)
    : file_(std::move(file)), rootOffset_(rootOffset), alphabet_(std::move(alphabet)),
      combinations_(std::move(combinations)) {
    if (file_) {
        const uint32_t size = file_->GetSize();
        fileSize_ = size == kDataFileSizeFailed ? 0 : size;
    }
}

PrefixTreeDecoder::~PrefixTreeDecoder() = default;

bool PrefixTreeDecoder::ReadBlock(uint32_t offset, uint64_t bits, std::vector<uint8_t>& buffer) {
    if (!file_ || offset >= fileSize_ || offset > 0x7FFFFFFFu) return false;
    const uint64_t wanted = (bits + 7) / 8;
    // The wanted size is an upper bound, so a block near the file end may be shorter; the rest of
    // the buffer stays zero.
    const uint32_t available = static_cast<uint32_t>(std::min<uint64_t>(wanted, fileSize_ - offset));
    buffer.assign(wanted, 0);
    if (file_->Seek(static_cast<int32_t>(offset), 0) != offset) return false;
    return file_->Read(buffer.data(), available) == available;
}

PrefixTreeNodeRefPtr PrefixTreeDecoder::DecodeRoot(const quor::RefCntPtr<PrefixTreeDecoder>& self) {
    const uint32_t c = combinations_->Count();
    // The root has character 0 and no parent, so it stores a bit for every combination. With 3
    // combinations and 5 successors that is 2 + 3 + 32 + 5 = 42 bits, read as 6 bytes.
    const uint64_t bits = kNodeFlagBits + c + kChildrenOffsetBits + alphabet_->SuccessorCount(0);
    if (!ReadBlock(rootOffset_, bits, rootBuffer_)) return nullptr;
    BitCursor in(rootBuffer_.data(), rootBuffer_.size() * 8);
    return DecodePackedNode(in, 0, nullptr, *alphabet_, c, self);
}

PrefixTreeNodeRefPtr PrefixTreeDecoder::DecodeChildren(const PrefixTreeNodeRef& parent) {
    if (parent.ChildrenOffset() == 0) return nullptr;
    const PrefixTreeNode& node = parent.Node();
    const uint32_t stored = node.SetCombinationCount();
    childChars_.clear();
    uint64_t bits = 0;
    uint32_t j = 0;
    for (bool set : parent.ChildBits()) {
        if (set) {
            // The position of a set bit picks the successor, so j also counts clear bits: with
            // bits 0, 1, 1 the children are successors 1 and 2.
            const uint8_t c = alphabet_->ChildCharacter(node.Character(), j);
            childChars_.push_back(c);
            // Sized as if no child were a leaf, because the leaf flags are not known until the
            // block is read.
            bits += kNodeFlagBits + stored + kChildrenOffsetBits + alphabet_->SuccessorCount(c);
        }
        ++j;
    }
    if (childChars_.empty() || !ReadBlock(parent.ChildrenOffset(), bits, childBuffer_)) return nullptr;
    BitCursor in(childBuffer_.data(), childBuffer_.size() * 8);
    // Children share the decoder of their parent.
    const quor::RefCntPtr<PrefixTreeDecoder>& self = parent.Decoder();
    PrefixTreeNodeRefPtr first;
    PrefixTreeNodeRef* last = nullptr;
    // Siblings are packed without padding, so they must be decoded in this order with one cursor,
    // and one failure discards the whole chain.
    for (uint8_t c : childChars_) {
        PrefixTreeNodeRefPtr child = DecodePackedNode(in, c, &node, *alphabet_, combinations_->Count(), self);
        if (!child) return nullptr;
        if (last == nullptr) {
            first = child;
        } else {
            last->SetNextSibling(child);
        }
        last = child.Get();
    }
    return first;
}
