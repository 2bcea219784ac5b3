/*
 * Builds targets and storages that can be compared as text. MakeResultChain and ResultChainText
 * turn an address chain from text and back, FakeTarget adds validity and name around it, and
 * FakeTargetStorage keeps the resulting texts instead of target objects. A stored target is
 * therefore parsed anew on each GetAt, and later changes to the inserted object do not reach the
 * storage.
 */
#include "tests/app/shell/controller/FakeTargets.h"

#include <algorithm>

#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/pointers/RefCntPtr.h"
#include "tests/support/NullTarget.h"

namespace {

// Writing and reading a chain must use the same two keys, or the @ values are lost on the way back
// to text.
constexpr int32_t kCountryAttribute = 0;
constexpr int32_t kStateAttribute = 1;

// An empty text gives one empty part, not none, and MakeResultChain then refuses it for lack of
// '='.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) return parts;
        start = end + 1;
    }
}

// The text form carries validity, chain and name. Kind and position are not part of it, so they
// play no role in IsEqual and do not survive a trip through the storage.
class FakeTarget final : public testsupport::NullTarget {
public:
    void SetName(const wchar_t* text) override { name_ = text == nullptr ? L"" : text; }
    const wchar_t* GetName() const override { return name_.empty() ? nullptr : name_.c_str(); }
    bool SetKind(int kind, const GeoPoint* position) override {
        kind_ = kind;
        if (position != nullptr) {
            position_ = *position;
            hasPosition_ = true;
        }
        return true;
    }
    int GetKind() const override { return kind_; }
    void SetSearchResult(GeoResultPtr result) override {
        result_ = result;
        // Validity follows the result: setting null makes the target invalid again.
        valid_ = static_cast<bool>(result);
    }
    GeoResultPtr GetSearchResult(bool) override { return result_; }
    bool HasAncestor(int type) override { return static_cast<bool>(GeoResult::FindAncestor(result_, type)); }
    bool GetPosition(GeoPoint* out) override {
        if (!hasPosition_ || out == nullptr) return false;
        *out = position_;
        return true;
    }
    bool IsValid() override { return valid_; }
    std::wstring* ToString(std::wstring* out) const override {
        *out = (valid_ ? L"T:" : L"V:") + ResultChainText(result_);
        if (!name_.empty()) *out += L"#" + name_;
        return out;
    }
    // "T:0=DE/9=Home#My home" gives the chain 0=DE/9=Home, the name "My home" and a valid target.
    // A bare "V:", the text of a target without a result, is refused.
    bool FromString(const std::wstring& text) override {
        if (text.size() < 2 || (text.compare(0, 2, L"T:") != 0 && text.compare(0, 2, L"V:") != 0)) return false;
        std::wstring body = text.substr(2);
        std::wstring name;
        size_t hash = body.find(L'#');
        if (hash != std::wstring::npos) {
            name = body.substr(hash + 1);
            body.resize(hash);
        }
        // Parsed before any member changes, so a failed call leaves the target as it was.
        GeoResultPtr chain = MakeResultChain(body);
        if (!chain) return false;
        result_ = chain;
        name_ = name;
        valid_ = text[0] == L'T';
        return true;
    }
    ITargetPtr Clone() const override {
        quor::RefCntPtr<FakeTarget> copy(new FakeTarget(*this));
        return quor::MakeIntfPtr<ITarget>(copy);
    }
    bool IsEqual(ITargetPtr other) const override {
        if (!other) return false;
        std::wstring mine, theirs;
        ToString(&mine);
        other->ToString(&theirs);
        return mine == theirs;
    }

    FakeTarget() = default;
    FakeTarget(const FakeTarget&) = default;

private:
    std::wstring name_;
    int kind_ = kPlace;
    GeoPoint position_;
    bool hasPosition_ = false;
    bool valid_ = false;
    GeoResultPtr result_;
};

class FakeTargetStorage final : public ITargetStorage {
public:
    // Counts itself in the shared state, and the destructor counts it out, so a test can see
    // whether a handle is still open.
    explicit FakeTargetStorage(FakeStorageState& state) : state_(state) { ++state_.handles; }
    ~FakeTargetStorage() override { --state_.handles; }
    int GetCount() override { return static_cast<int>(state_.entries.size()); }
    // Duplicates are found by text. Mode 0 refuses one, kMoveDuplicate removes the old entry
    // first, and other modes keep both. Position -2 means the front; other negative or too large
    // positions mean the end.
    bool Insert(ITargetPtr target, int position, int duplicateMode) override {
        if (!target) return false;
        std::wstring text;
        target->ToString(&text);
        auto& entries = state_.entries;
        auto equal = std::find(entries.begin(), entries.end(), text);
        if (equal != entries.end()) {
            if (duplicateMode == 0) return false;
            // Erased before the position is applied, so the position counts in the shortened list:
            // moving A to 2 in A B C leaves B C, where 2 is past the end, and gives B C A.
            if (duplicateMode == kMoveDuplicate) entries.erase(equal);
        }
        if (position == -2) {
            entries.insert(entries.begin(), text);
        } else if (position < 0 || position >= static_cast<int>(entries.size())) {
            entries.push_back(text);
        } else {
            entries.insert(entries.begin() + position, text);
        }
        return true;
    }
    bool RemoveAt(unsigned index) override {
        if (index >= state_.entries.size()) return false;
        state_.entries.erase(state_.entries.begin() + index);
        return true;
    }
    bool Remove(ITargetPtr) override { return false; }
    ITargetIteratorPtr CreateIterator(const std::wstring*, bool, int, ITargetNameProvider*) override { return nullptr; }
    ITargetPtr GetAt(unsigned index) override {
        return index < state_.entries.size() ? MakeFakeTarget(state_.entries[index]) : nullptr;
    }
    void Clear() override { state_.entries.clear(); }
    bool Load(std::wstring*) override { return Load(); }
    // Only counts the call, so entries that a test put in beforehand stay.
    bool Load() override {
        ++state_.loads;
        return true;
    }
    bool Save(bool) override {
        ++state_.saves;
        return true;
    }

private:
    FakeStorageState& state_;
};

ITargetPtr MakeNewFakeTarget() {
    quor::RefCntPtr<FakeTarget> target(new FakeTarget());
    return quor::MakeIntfPtr<ITarget>(target);
}

}  // namespace

// Reads root first and makes each element the parent of the next, so "0=DE@7/9=Main" returns the
// street with the country above it. One malformed element makes the whole result null.
GeoResultPtr MakeResultChain(const std::wstring& elements) {
    GeoResultPtr parent;
    for (const std::wstring& element : Split(elements, L'/')) {
        size_t equals = element.find(L'=');
        if (equals == std::wstring::npos || equals == 0) return nullptr;
        int kind = 0;
        // std::stoi throws when the kind is not a number or does not fit an int; both count as
        // malformed.
        try {
            kind = std::stoi(element.substr(0, equals));
        } catch (...) {
            return nullptr;
        }
        std::wstring name = element.substr(equals + 1);
        std::wstring value;
        size_t at = name.find(L'@');
        if (at != std::wstring::npos) {
            value = name.substr(at + 1);
            name.resize(at);
        }
        GeoResultPtr result(new GeoResult(kind));
        result->SetName(name.c_str());
        // The value is stored under key 0 for a country and key 1 for any other kind, and dropped
        // when the result has no attributes.
        if (!value.empty() && result->GetAttributes() != nullptr) {
            result->GetAttributes()->SetInt(kind == GeoResult::kCountry ? kCountryAttribute : kStateAttribute,
                                            std::stoi(value));
        }
        if (parent) result->SetParent(parent);
        parent = result;
    }
    return parent;
}

std::wstring ResultChainText(const GeoResultPtr& result) {
    std::vector<std::wstring> parts;
    // Climbs from the leaf to the root, so each part goes in at the front to bring the root first.
    for (GeoResultPtr at = result; at; at = at->GetParent()) {
        std::wstring part = std::to_wstring(at->GetKind()) + L"=" + at->Name();
        int32_t value = 0;
        int32_t key = at->GetKind() == GeoResult::kCountry ? kCountryAttribute : kStateAttribute;
        if (at->GetAttributes() != nullptr && at->GetAttributes()->GetInt(key, value)) {
            part += L"@" + std::to_wstring(value);
        }
        parts.insert(parts.begin(), part);
    }
    std::wstring text;
    for (size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? L"" : L"/") + parts[i];
    return text;
}

ITargetPtr MakeFakeTarget() { return MakeNewFakeTarget(); }

// Returns null when the text does not parse.
ITargetPtr MakeFakeTarget(const std::wstring& text) {
    ITargetPtr target = MakeNewFakeTarget();
    if (!target->FromString(text)) return nullptr;
    return target;
}

std::wstring TextOf(const ITargetPtr& target) {
    std::wstring text;
    if (target) target->ToString(&text);
    return text;
}

// Each state lives in its own allocation, so references held by tests and storages stay valid when
// the vector grows.
FakeStorageState& FakeStorageFactory::StateOf(const std::wstring& path) {
    for (auto& [name, state] : states_) {
        if (name == path) return *state;
    }
    states_.emplace_back(path, std::make_unique<FakeStorageState>());
    return *states_.back().second;
}

// Storages opened for the same path share one state: what one inserts the other sees, and handles
// counts both.
ITargetStoragePtr FakeStorageFactory::Open(const std::wstring& path) {
    quor::RefCntPtr<FakeTargetStorage> storage(new FakeTargetStorage(StateOf(path)));
    return quor::MakeIntfPtr<ITargetStorage>(storage);
}
