/*
 * Resolving a result below a street first runs a street-level resolver over the same chain, then a
 * hook for the result's own step. Run passes the complete flag to both, and a false from the
 * street level ends the work. The crossing's hook depends on that order: it reads the crossings
 * from the street record that completing the street level puts into the chain.
 */
#include "search/resolvers/StreetChildResolver.h"

#include <memory>
#include <vector>

#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/resolvers/StreetResolvers.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"

bool StreetChildResolver::Run(GeoResultPtr& chain, bool complete) {
    if (OpenLink() == nullptr || !chain) return false;
    std::unique_ptr<StreetLevelResolver> street;
    if (GeoResult::FindAncestor(chain, GeoStreetResult::kKind)) street = std::make_unique<StreetResolver>(Link());
    else street = std::make_unique<StreetElementResolver>(Link());
    const bool resolved = complete ? street->Complete(chain) : street->Resolve(chain);
    return resolved && AfterStreet(chain, complete);
}

bool CrossingResolver::AfterStreet(GeoResultPtr& chain, bool complete) {
    if (!complete) return true;
    auto* crossing = dynamic_cast<GeoCrossingResult*>(chain.Get());
    if (crossing == nullptr) return false;
    // A record that is already set is kept, so completing the chain again starts no new search.
    if (crossing->GetCrossingRecord()) return true;

    std::vector<CrossingObjectPtr> crossings;
    if (const GeoResultPtr street = GeoResult::FindAncestor(chain, GeoStreetResult::kKind)) {
        if (const StreetRecordPtr record = static_cast<GeoStreetResult&>(*street).GetStreetRecord()) {
            // Without a street record the list stays empty, the loop below finds nothing and the
            // answer is false.
            crossings = record->GetCrossings();
        }
    } else if (const GeoResultPtr element = GeoResult::FindAncestor(chain, GeoStreetElementResult::kKind)) {
        if (const StreetRecordPtr& record = static_cast<GeoStreetElementResult&>(*element).GetRecord()) {
            crossings = record->GetCrossings();
        }
    } else {
        return false;
    }
    const wchar_t* name = crossing->GetName();
    if (name == nullptr) return false;
    for (const CrossingObjectPtr& candidate : crossings) {
        // The first candidate with an equal second name wins; null candidates are passed over.
        if (candidate && CompareNames(candidate->SecondName().c_str(), name) == 0) {
            crossing->SetCrossingRecord(candidate);
            return true;
        }
    }
    return false;
}
