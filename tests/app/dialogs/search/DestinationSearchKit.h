#pragma once
// The scripted record link behind a search's source, the map-data object with its feature
// bytes, and readers of what a search delivers.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "foundation/pointers/IntfPtr.h"
#include "tests/search/resultlists/ResultListFakes.h"

namespace destinationtest {

using resultlisttest::ScriptedRecordLink;

// Feature bytes 1 (second street query), 2 (usable) and 3 (detail query).
class MapData final : public SearchDatabaseInfo {
public:
    MapData(uint8_t usable, uint8_t secondQuery, uint8_t detailQuery)
        : SearchDatabaseInfo(quor::IntfPtr<IRariDidCoreLink>()),
          usable_(usable),
          second_(secondQuery),
          detail_(detailQuery) {}
    uint8_t GetFeatureByte1() override { return second_; }
    uint8_t GetFeatureByte2() override { return usable_; }
    uint8_t GetFeatureByte3() override { return detail_; }

private:
    uint8_t usable_;
    uint8_t second_;
    uint8_t detail_;
};

struct Delivered {
    int kind = -1;
    std::wstring name;
    // Kinds of the parent chain, nearest first.
    std::vector<int> chain;
    std::vector<std::wstring> chainNames;
};

inline Delivered Describe(const GeoResultPtr& result) {
    Delivered d;
    d.kind = result->GetKind();
    d.name = result->GetName() != nullptr ? result->GetName() : L"";
    for (GeoResultPtr up = result->GetParent(); up; up = up->GetParent()) {
        d.chain.push_back(up->GetKind());
        d.chainNames.emplace_back(up->GetName() != nullptr ? up->GetName() : L"");
    }
    return d;
}

// Everything from First to the end (at most limit results).
inline std::vector<Delivered> Walk(SearchBase& search, size_t limit = 100) {
    std::vector<Delivered> out;
    GeoResultPtr result;
    search.First(result);
    while (result && out.size() < limit) {
        out.push_back(Describe(result));
        search.Next(result);
    }
    return out;
}

inline std::vector<std::wstring> Names(const std::vector<Delivered>& delivered) {
    std::vector<std::wstring> names;
    for (const Delivered& d : delivered) names.push_back(d.name);
    return names;
}

// The link as a search's source.
class SourcedLink {
public:
    SourcedLink() : link_(new ScriptedRecordLink()) {}
    ScriptedRecordLink& operator*() { return *link_; }
    ScriptedRecordLink* operator->() { return link_.Get(); }
    quor::IntfPtr<IRariDidCoreLink> Handle() { return quor::MakeIntfPtr<IRariDidCoreLink>(link_); }

private:
    quor::RefCntPtr<ScriptedRecordLink> link_;
};

}  // namespace destinationtest
