// libFuzzer entry for the per-area POI index: the input is one area's block (first byte:
// bit 0 short header, bit 1 category filter, bit 2 base-name codes only, bit 3 no
// alternates, bits 4-5 the searched name, bits 6-7 the match mode), so that counts, name
// lengths and cut-off entries all reach the entry walk. The results are then ordered and
// matched against the searched name level by level, as the POI search does with them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/poisearch/AreaPoiIndexTable.h"
#include "engine/mapdb/poisearch/PoiCategory.h"
#include "engine/mapdb/poisearch/PoiMatchView.h"
#include "engine/mapdb/poisearch/PoiQuery.h"
#include "engine/mapdb/poisearch/PoiResult.h"
#include "engine/mapdb/poisearch/PoiResultCompare.h"
#include "engine/mapdb/poisearch/PoiResultList.h"
#include "foundation/text/CharTables.h"

namespace {

constexpr const wchar_t* kSearchedPoiNames[] = {L"", L"CAFE", L"ST RD", L"MUSEUM CENTRAL"};

void MatchPoiResults(uint8_t control, std::vector<PoiResult>& results) {
    static const bool tables = [] {
        CharTables::Init();
        return true;
    }();
    (void)tables;
    std::sort(results.begin(), results.end(), PoiResultCompare);
    PoiQuery query;
    query.baseNameCodes = (control & 4) != 0;
    query.excludeAlternates = (control & 8) != 0;
    query.name = kSearchedPoiNames[(control >> 4) & 3];
    query.matchMode = control >> 6;
    NextLetterSet next;
    PoiMatchView view;
    view.Init(query, &next);
    view.EvaluateAll(results);
    // A refined text re-evaluates from the level each result reached.
    for (int first = 0; first < view.LevelCount(); ++first) {
        view.SetWindow(first, view.LevelCount());
        NextLetterSet details;
        for (PoiResult& r : results) (void)view.Evaluate(r, &details);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    PoiCategory filter;
    if ((control & 2) != 0) {
        filter.lowestCode = 0;
        filter.endCode = 1000;
    }
    PoiResultList pool;
    std::vector<PoiResult> results;
    ParseAreaPoiBlock(data + 1, size - 1, (control & 1) != 0, filter, pool, results);
    MatchPoiResults(control, results);
    return 0;
}
