// libFuzzer entry for the location tables: the input is Tables.txt, Roads.txt and
// Points.txt separated by zero bytes. Every chain of the first table is then followed
// both ways as a message would, and must stay within its limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/service/TmcLocationChain.h"
#include "engine/tmc/tables/TmcLocationTable.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

constexpr unsigned kLongestExtent = 31;
constexpr uint16_t kLocationProbeCodes = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string copy(reinterpret_cast<const char*>(data), size);
    std::string_view rest(copy);
    TmcLocationTables tables;
    tables.ParseTables(fuzzinput::TakeZeroSeparated(rest));
    tables.ParseRoads(fuzzinput::TakeZeroSeparated(rest));
    tables.ParsePoints(fuzzinput::TakeZeroSeparated(rest));
    for (uint8_t cc = 1; cc <= 15; ++cc) {
        const TmcLocationTable* table = tables.Find(cc, 0);
        if (table == nullptr) continue;
        for (uint16_t code = 1; code <= kLocationProbeCodes; ++code) {
            const TmcPoint* point = table->FindPoint(code);
            if (point == nullptr) continue;
            if (point->positiveLinks.size() > tmc::kMaxLinksPerList || point->negativeLinks.size() > tmc::kMaxLinksPerList) {
                std::abort();
            }
            for (unsigned direction = 0; direction < 2; ++direction) {
                const TmcLocationChain chain = TmcLocationChain::Build(*table, *point, kLongestExtent, direction, true);
                if (chain.links.size() > tmc::kMaxBlockEntries || chain.points.size() > kLongestExtent + 1) std::abort();
                for (const RouteBlockEntry& e : chain.links) {
                    if (e.LinkId() == 0 || e.Direction() == 0) std::abort();
                }
            }
        }
    }
    return 0;
}
