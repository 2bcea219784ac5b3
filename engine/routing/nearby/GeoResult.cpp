/*
 * Implements the data common to all search results and the parent links that join them into a
 * chain from leaf to root. Comparison and the chain key follow those links upwards, and SetParent
 * keeps the kind codes falling along them. GetKey writes the base fields that ParseKey reads back;
 * ParseKey expects the text behind the "[kind]" prefix, so the kind must already be known.
 */
#include "engine/routing/nearby/GeoResult.h"

#include <string_view>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/KeyText.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/ResultKindRegistry.h"

namespace {

constexpr wchar_t kKeyBar = L'|';

// A string_view must not be built from a null pointer; this way null and empty names also compare
// as equal.
std::wstring_view TextOf(const wchar_t* text) { return text != nullptr ? std::wstring_view(text) : std::wstring_view(); }

}  // namespace

GeoResult::GeoResult(int kind, int32_t reserved)
    : kind_(kind), reserved_(reserved), attributes_(std::make_unique<ResultAttributes>(this)) {}

// Defined here because the header only forward-declares ResultAttributes, and unique_ptr needs the
// complete type to delete it.
GeoResult::~GeoResult() = default;

bool GeoResult::IsEqual(ISearchResult& other) {
    if (&other == this) return true;
    const GeoResultPtr mine = GetParent();
    const GeoResultPtr theirs = other.GetParent();
    if (static_cast<bool>(mine) != static_cast<bool>(theirs)) return false;
    if (GetKind() != other.GetKind() || TextOf(GetName()) != TextOf(other.GetName())) return false;
    // Both parents exist or neither does at this point, so theirs can be dereferenced whenever
    // mine is set.
    return !mine || mine->IsEqual(*theirs);
}

void GeoResult::Assign(GeoResult& other) {
    if (&other == this) return;
    kind_ = other.kind_;
    name_ = other.name_;
    infoText_ = other.infoText_;
    // Copied without SetParent's check: the kind comes from the same object, so the order of codes
    // holds. The parent is shared, not duplicated.
    parent_ = other.parent_;
    reserved_ = other.reserved_;
    mapObject_ = other.mapObject_;
    source_ = other.source_;
    // Only the entries are copied; the store itself was constructed for this result and stays with
    // it.
    attributes_->CopyFrom(*other.attributes_);
}

void GeoResult::SetName(const wchar_t* name) { name_ = TextOf(name); }

void GeoResult::SetInfoText(const wchar_t* text) { infoText_ = TextOf(text); }

void GeoResult::SetParent(GeoResultPtr parent) {
    if (!parent) {
        parent_ = nullptr;
        return;
    }
    // Codes fall from the leaf to the root; this also keeps a chain free of cycles.
    if (parent->GetKind() < GetKind()) parent_ = std::move(parent);
}

void GeoResult::SetMapObject(const IMapElementPtr& element) { mapObject_ = element; }

void GeoResult::SetSource(quor::IntfPtr<IRariDidCoreLink> source) { source_ = std::move(source); }

std::wstring GeoResult::GetChainKey() {
    std::wstring chain;
    std::wstring key;
    GetKey(key);
    chain += key;
    for (GeoResultPtr r = GetParent(); r; r = r->GetParent()) {
        // GetKey overwrites key, so one buffer serves the whole chain. With base fields only,
        // "Elm" (9) under "Ohio" (2) gives "[9]|Elm|[2]|Ohio|".
        r->GetKey(key);
        chain += key;
    }
    return chain;
}

void GeoResult::GetKey(std::wstring& out) {
    out = L"[" + std::to_wstring(kind_) + L"]";
    out += kKeyBar;
    AppendKeyText(out, name_);
    out += kKeyBar;
    AppendKeyText(out, infoText_);
}

const wchar_t* GeoResult::ParseKey(const wchar_t* text) {
    name_.clear();
    infoText_.clear();
    if (text == nullptr || text[0] != kKeyBar) return nullptr;
    std::wstring name;
    const wchar_t* at = ExtractDelimited(text, name, kKeyBar, kKeyBar);
    // A name without a closing bar is malformed and leaves name_ empty.
    if (at == nullptr) return nullptr;
    name_ = std::move(name);
    // Null here can still be success: "|Elm|44101" sets both texts and has nothing after them.
    return ExtractDelimited(at, infoText_, kKeyBar, kKeyBar);
}

GeoResultPtr GeoResult::Create(int kind, int variant) {
    if (variant != 0) return GeoResultPtr();
    const ResultKindMaker maker = FindResultKind(kind);
    if (maker == nullptr) return GeoResultPtr();
    return GeoResultPtr(maker(kind));
}
