#pragma once
// Result kinds for the tests, registered under the codes a test chooses for its own scope:
// a plain kind and a positioned one, both with duplicates, and a kind that counts the
// attribute preparations.
#include <cstdint>
#include <initializer_list>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/routing/nearby/GeoPositionedResult.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultKindRegistry.h"

namespace resultkinds {

template <class Base>
class TestKind : public Base {
public:
    explicit TestKind(int kind) : Base(kind) {}
    GeoResult* Duplicate() override {
        auto* copy = new (std::nothrow) TestKind(this->GetKind());
        if (copy != nullptr) copy->Assign(*this);
        return copy;
    }
};

using PlainKind = TestKind<GeoResult>;
using PositionedKind = TestKind<GeoPositionedResult>;

class CountingKind final : public GeoResult {
public:
    explicit CountingKind(int kind) : GeoResult(kind) {}
    void PrepareAttribute(int32_t key) override { prepared.push_back(key); }
    std::vector<int32_t> prepared;
};

inline GeoResult* MakePlain(int kind) { return new (std::nothrow) PlainKind(kind); }
inline GeoResult* MakePositioned(int kind) { return new (std::nothrow) PositionedKind(kind); }
inline GeoResult* MakeCounting(int kind) { return new (std::nothrow) CountingKind(kind); }

// Registers kinds for a test's scope and puts back what was registered before.
class ScopedKinds {
public:
    ScopedKinds() = default;
    ScopedKinds(std::initializer_list<int> plain, std::initializer_list<int> positioned) {
        for (const int kind : plain) Add(kind, &MakePlain);
        for (const int kind : positioned) Add(kind, &MakePositioned);
    }
    ~ScopedKinds() {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) RegisterResultKind(it->first, it->second);
    }
    ScopedKinds(const ScopedKinds&) = delete;
    ScopedKinds& operator=(const ScopedKinds&) = delete;

    ScopedKinds& Add(int kind, ResultKindMaker maker) {
        kept_.emplace_back(kind, RegisterResultKind(kind, maker));
        return *this;
    }

private:
    std::vector<std::pair<int, ResultKindMaker>> kept_;
};

// A chain from the leaf up; each element a plain result of the kind with the name. The
// parents are set straight, so a refused link shows as a shorter chain.
inline GeoResultPtr MakeChain(std::initializer_list<std::pair<int, const wchar_t*>> elements) {
    GeoResultPtr leaf;
    GeoResultPtr previous;
    for (const auto& [kind, name] : elements) {
        GeoResultPtr r(MakePlain(kind));
        r->SetName(name);
        if (previous) previous->SetParent(r);
        else leaf = r;
        previous = r;
    }
    return leaf;
}

// The kind codes from the result up to the root.
inline std::vector<int> KindsOf(GeoResultPtr r) {
    std::vector<int> kinds;
    for (; r; r = r->GetParent()) kinds.push_back(r->GetKind());
    return kinds;
}

inline std::wstring NameOf(const GeoResultPtr& r) {
    const wchar_t* name = r ? r->GetName() : nullptr;
    return name != nullptr ? name : L"";
}

}  // namespace resultkinds
