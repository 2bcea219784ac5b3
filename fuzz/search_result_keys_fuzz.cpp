// libFuzzer entry for the chain texts of stored destinations read with the search services'
// own result kinds (UTF-8, else Windows-1252): the chain read must have falling kind codes
// and settle after one round of writing and reading; every result answers its attributes
// and its resolver answers without a link.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/IResultResolver.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "platform/text/TextConvert.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoPoiResult.h"

namespace {

std::vector<int> SearchKeyKinds(GeoResultPtr r) {
    std::vector<int> kinds;
    for (; r; r = r->GetParent()) {
        if (!kinds.empty() && r->GetKind() >= kinds.back()) std::abort();
        kinds.push_back(r->GetKind());
    }
    return kinds;
}

std::wstring SearchKeyRound(const std::wstring& text) {
    const GeoResultPtr leaf = GeoResult::ParseChain(nullptr, text.c_str(), 0);
    return leaf ? leaf->GetChainKey() : std::wstring();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        RegisterAddressResultKinds();
        return true;
    }();
    (void)registered;
    const std::wstring text = platform::Utf8OrCp1252ToWide(data, size);
    GeoResultPtr leaf = GeoResult::ParseChain(nullptr, text.c_str(), 0);
    const std::vector<int> kinds = SearchKeyKinds(leaf);
    if (!leaf) return 0;
    const std::wstring once = SearchKeyRound(leaf->GetChainKey());
    if (SearchKeyRound(once) != once) std::abort();
    for (GeoResultPtr r = leaf; r; r = r->GetParent()) {
        std::vector<int32_t> keys;
        (void)r->GetAttributes()->GetKeys(keys);
        (void)AsPoiResultInfo(r);
    }
    const std::unique_ptr<IResultResolver> resolver = leaf->CreateResolver();
    if (!resolver) std::abort();
    (void)resolver->Resolve(leaf);
    (void)resolver->Complete(leaf);
    if (SearchKeyKinds(leaf) != kinds) std::abort();
    return 0;
}
