// libFuzzer entry for the chain texts that targets store: the input is a chain text (UTF-8,
// else Windows-1252), read with a kind for every code (the positioned kinds where the kinds
// of the search services carry a position). The chain read must have falling kind codes;
// its chain text, read and written again, must settle after one round; a duplicate of the
// chain keeps its kinds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "platform/text/TextConvert.h"
#include "tests/engine/routing/nearby/ResultKindsFixture.h"

namespace {

bool RegisterChainFuzzKinds() {
    static resultkinds::ScopedKinds kinds{{0, 1, 2, 3, 4, 5, 7, 13, 14, 16}, {6, 8, 9, 10, 11, 12, 15, 17}};
    return true;
}

std::vector<int> ChainFuzzKinds(GeoResultPtr r) {
    std::vector<int> kinds;
    for (; r; r = r->GetParent()) {
        if (!kinds.empty() && r->GetKind() >= kinds.back()) std::abort();
        kinds.push_back(r->GetKind());
        if (kinds.size() > static_cast<size_t>(GeoResult::kKindCount)) std::abort();
    }
    return kinds;
}

std::wstring ChainFuzzKey(const std::wstring& text) {
    const GeoResultPtr leaf = GeoResult::ParseChain(nullptr, text.c_str(), 0);
    return leaf ? leaf->GetChainKey() : std::wstring();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = RegisterChainFuzzKinds();
    (void)registered;
    const std::wstring text = platform::Utf8OrCp1252ToWide(data, size);
    const GeoResultPtr leaf = GeoResult::ParseChain(nullptr, text.c_str(), 0);
    const std::vector<int> kinds = ChainFuzzKinds(leaf);
    if (!leaf) return 0;
    const std::wstring once = ChainFuzzKey(leaf->GetChainKey());
    if (ChainFuzzKey(once) != once) std::abort();
    if (ChainFuzzKinds(GeoResult::ParseChain(nullptr, once.c_str(), 0)) != kinds) std::abort();
    const GeoResultPtr copy = GeoResult::DuplicateChain(leaf, leaf->GetKind());
    if (copy && ChainFuzzKinds(copy) != kinds) std::abort();
    return 0;
}
