// The chain operations of GeoResult: reading a chain text, finding, inserting and
// duplicating ancestors.
#include <string>
#include <string_view>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/KeyText.h"

namespace {

// The kinds that have a duplicate.
constexpr uint32_t kDuplicableKinds = (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 9) |
                                      (1u << 11) | (1u << 16) | (1u << 17);

// The range check comes first because shifting by a negative count, or by 32 or more, is
// undefined. Kind 10 has no bit in the mask, so a chain copied through it fails.
bool IsDuplicable(int kind) {
    return kind >= 0 && kind < GeoResult::kKindCount && (kDuplicableKinds & (1u << kind)) != 0;
}

}  // namespace

// Reads elements of the form [kind]text from the leaf upwards and links each as the parent of the
// one before it. An unclosed bracket, an unknown kind or an empty element ends the reading, and
// what was built so far is returned; that is null if not even the first element was made.
GeoResultPtr GeoResult::ParseChain(quor::IntfPtr<IRariDidCoreLink> link, const wchar_t* text, int variant) {
    if (text == nullptr) return GeoResultPtr();
    const std::wstring_view all(text);
    GeoResultPtr leaf;
    GeoResultPtr previous;
    size_t at = 0;
    for (;;) {
        const size_t open = all.find(L'[', at);
        if (open == std::wstring_view::npos) break;
        const size_t close = all.find(L']', open + 1);
        if (close == std::wstring_view::npos || close == open + 1) break;
        const int kind = ReadKindCode(all.substr(open + 1, close - open - 1));
        if (kind < 0 || kind >= kKindCount) break;
        const size_t next = all.find(L'[', close + 1);
        const size_t end = next == std::wstring_view::npos ? all.size() : next;
        if (end == close + 1) break;
        GeoResultPtr result = Create(kind, variant);
        if (!result) break;
        result->SetSource(link);
        // The copy supplies the terminating null that a slice of the text lacks.
        const std::wstring element(all.substr(close + 1, end - close - 1));
        (void)result->ParseKey(element.c_str());
        if (previous) {
            previous->SetParent(result);
            // Refused: the codes do not fall, and the chain ends here.
            if (!(previous->GetParent() == result)) break;
        } else {
            leaf = result;
        }
        previous = std::move(result);
        if (next == std::wstring_view::npos) break;
        at = next;
    }
    return leaf;
}

// The result itself is tested first, so it can be its own match.
GeoResultPtr GeoResult::FindAncestor(const GeoResultPtr& result, int kind) {
    for (GeoResultPtr r = result; r; r = r->GetParent()) {
        if (r->GetKind() == kind) return r;
    }
    return GeoResultPtr();
}

// Keeps the kind codes falling towards the top. With a chain 9, 6, 4 and an ancestor of kind 5,
// the walk stops at 6 and the chain becomes 9, 6, 5, 4; an ancestor of kind 6 would replace the
// old 6. One whose kind is not below the leaf's is ignored.
void GeoResult::InsertAncestor(GeoResultPtr leaf, GeoResultPtr ancestor) {
    if (!leaf || !ancestor) return;
    const int kind = ancestor->GetKind();
    if (kind >= leaf->GetKind()) return;
    GeoResultPtr stop = leaf;
    for (GeoResultPtr parent = stop->GetParent(); parent && parent->GetKind() > kind; parent = stop->GetParent()) {
        stop = parent;
    }
    GeoResultPtr above = stop->GetParent();
    // One of the same kind is replaced: the ancestor takes over its parent.
    if (above && above->GetKind() == kind) above = above->GetParent();
    ancestor->SetParent(above);
    stop->SetParent(ancestor);
}

// Copies from the result upwards while the kind is at least lowestKind: for 11, 6, 4 and a lowest
// kind of 6, it copies 11 and 6. It is all or nothing, as one ancestor that cannot be duplicated
// makes the whole call return null.
GeoResultPtr GeoResult::DuplicateChain(GeoResultPtr result, int lowestKind) {
    if (!result || result->GetKind() < lowestKind) return GeoResultPtr();
    GeoResultPtr first;
    GeoResultPtr previous;
    for (GeoResultPtr r = std::move(result); r && r->GetKind() >= lowestKind; r = r->GetParent()) {
        if (!IsDuplicable(r->GetKind())) return GeoResultPtr();
        GeoResultPtr copy(r->Duplicate());
        if (!copy) return GeoResultPtr();
        if (previous) previous->SetParent(copy);
        else first = copy;
        previous = std::move(copy);
    }
    return first;
}
