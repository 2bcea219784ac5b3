// libFuzzer entry for the name search query. The input is split by its first 4 bytes
// (little-endian length) into an index file ".stb" and the bytes every data file ".stc_0" to
// ".stc_9" gets; the index is opened and searched in each block with a few keys, stage masks,
// filters and a candidate list, walking the results (bounded).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/addressdb/nameindex/NameSearchIndex.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_nameSearchSfs;
constexpr int kMaxResults = 200;
const wchar_t* const kSearchKeys[] = {L"", L"B", L"BER", L"A B", L"ZZ TOP Q"};
constexpr uint32_t kSearchMasks[] = {0x1, 0x9, 0x40, 0xFFF};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzinput::WriteNameIndexInput(data, size)) return 0;
    auto index = NameSearchIndex::Create();
    if (!index || !index->OpenPlain(L"\\map\\Idx")) return 0;
    NextLetterSet all;
    for (uint32_t v = 0; v < 256; ++v) all.Add(v);
    NextLetterSet some;
    some.Add(1);
    some.Add(2);
    const uint32_t blocks = index->GetBlockCount() == 0 ? 1 : index->GetBlockCount();
    for (uint32_t b = 0; b < blocks && b < 3; ++b) {
        if (index->HasBlocks()) (void)index->SelectBlock(b);
        for (size_t k = 0; k < std::size(kSearchKeys); ++k) {
            const uint32_t mask = kSearchMasks[k % std::size(kSearchMasks)];
            (void)index->SetFilters(k % 2 == 0 ? all : some, all, k % 3 == 0 ? NextLetterSet() : all, k % 2 == 0);
            (void)index->SetMatchModes(mask, mask, k % 2 == 1);
            if (k == 3) {
                (void)index->SetCandidateList({0, 5, 3, 3, 40, 1000000});
            } else {
                (void)index->ClearCandidateList();
            }
            NextLetterSet next;
            if (!index->Search(kSearchKeys[k], &next)) continue;
            NameSearchResultPtr result;
            for (int n = 0; n < kMaxResults && index->Next(result) && result; ++n) {
            }
        }
    }
    return 0;
}
