// The route walk: one decision per route item, one advice per item whose phrase key asks
// for one, the route description's texts and pictograms, and the re-anchoring of advices
// inside junction complexes.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/guidance/advisor/AdviceGenerator.h"
#include "engine/guidance/advisor/ManoeuvrePictograms.h"
#include "engine/guidance/advisor/ManoeuvreCodes.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/guidance/decisions/DecisionTable.h"
#include "engine/guidance/rules/ZiduvavKeywords.h"

namespace {

namespace KW = ZiduvavKeywords;

// A junction-complex item longer than this is where the advice is heard, not its end.
constexpr int32_t kLongPluralItem = 30;
// An item shorter than this right behind the complex takes over the advice; one of exactly 10 does
// not.
constexpr int32_t kShortFollowItem = 10;
// Cosine above which the complex and the road after it run on in one direction.
constexpr double kReanchorCosine = -0.51;

// An empty key, from a table without a matching row, is as silent as an explicit NoAdvice.
bool IsAdviceKey(const std::wstring& key) { return !key.empty() && key != KW::NoAdvice; }

// Cosine between the last segment of a (reversed) and the first segment of b.
double JoinCosine(const std::vector<GeoPoint>& a, const std::vector<GeoPoint>& b) {
    // Too few points, or a zero-length segment below, gives 0. That lies above kReanchorCosine, so
    // a missing shape does not keep an advice from being re-anchored.
    if (a.size() < 2 || b.size() < 2) return 0.0;
    // This vector points back along a while the next one points forward along b. A straight
    // continuation therefore gives -1, a right angle 0 and a doubling back 1; the limit of -0.51
    // is passed once the road bends by more than about 59 degrees.
    const double d1x = a[a.size() - 2].x - a.back().x;
    const double d1y = a[a.size() - 2].y - a.back().y;
    const double d2x = b[1].x - b[0].x;
    const double d2y = b[1].y - b[0].y;
    const double norm = std::sqrt(d1x * d1x + d1y * d1y) * std::sqrt(d2x * d2x + d2y * d2y);
    if (norm <= 0.0) return 0.0;
    return (d1x * d2x + d1y * d2y) / norm;
}

}  // namespace

std::shared_ptr<IAdviceList> AdviceGenerator::GetRouteAdvices() {
    if (!ExtendAdvices()) return nullptr;
    return MakeList(store_);
}

bool AdviceGenerator::ExtendAdvices() {
    // Nothing has been changed at this point, so a pending rebuild_ survives a failed call and
    // takes effect on the next one that succeeds.
    if (!hasData_ || !data_.IsLoaded() || route_.status != RouteResult::kRouteAvailable) return false;
    decisionName_.clear();
    // Without a rebuild the walk carries on from where the previous call stopped and appends to
    // the same store. The block resets sums, index and lists, but leaves walk_ and walkRouteIndex_
    // as they are.
    if (rebuild_) {
        rebuild_ = false;
        itemIndex_ = 0;
        legDistance_ = legTime_ = totalDistance_ = totalTime_ = 0;
        store_.Clear();
        results_.Clear();
    }
    Walk();
    if (params_.mode == kRouteDescriptionMode) {
        (void)composer_.ComposeStaticTexts(store_, rules_);
        AddRoutePictograms();
    }
    // Runs over the whole store on each call, in either mode. It changes only the element ids of
    // an advice, while the pictograms start from its cursor, so they do not depend on this step.
    ReanchorPluralJunctions();
    return true;
}

void AdviceGenerator::Walk() {
    // A single advice already in the store counts towards the limit: with crossings_ at 2, one
    // more advising item ends the walk. With crossings_ at 0 there is no limit, and the walk runs
    // to the destination or the end of the route.
    int32_t count = store_.Count() == 1 ? 1 : 0;
    bool stop = false;
    while (walk_ && walk_->IsValid() && !stop) {
        const RouteItem item = *walk_->Current();
        decisionName_ = analyser_.AnalyseJunction(item);
        if (!decisionName_.empty()) {
            if (decisionName_ == KW::IgnoreJunction) {
                results_.Append(DecisionResult{decisionName_, {}, L"", -1});
            } else {
                // A module without conditions still takes its place, so that the list stays
                // indexed by item.
                conditions_.clear();
                // Only the conditions that the module's table names are asked of the analyser, and
                // they are stored with the result so that MakeAdvice can evaluate the same row
                // again.
                for (const std::wstring& name : FindConditions(*decisions_, decisionName_)) {
                    conditions_[name] = analyser_.GetConditionValue(name);
                }
                results_.Append(DecisionResult{decisionName_, conditions_, L"", -1});
                if (const DecisionResult* entry = results_.At(itemIndex_)) {
                    if (EvaluateDecisionTable(*decisions_, entry->module, entry->conditions) != KW::NoAdvice) ++count;
                    // Puts the count past the limit, so the equality test below cannot fire; the
                    // destination ends the walk at the foot of the loop instead.
                    if (decisionName_ == KW::Destination) count = crossings_ + 1;
                }
            }
            MakeAdvice(itemIndex_, item);
            if (crossings_ != 0 && count == crossings_) stop = true;
        }
        // The iterator and its counters move together, also for the item that ends the walk, so
        // the next call starts on a fresh item. walkCount_ also bounds how far UpdateJunctionView
        // may scan for pictures.
        walk_->Next();
        ++walkRouteIndex_;
        ++itemIndex_;
        ++walkCount_;
        if (decisionName_ == KW::Destination) stop = true;
    }
}

// The leg sums restart after each stored advice, the totals only on a rebuild.
void AdviceGenerator::AddLegSums(const RouteItem& item) {
    legDistance_ += item.length;
    totalDistance_ += item.length;
    legTime_ += item.time;
    totalTime_ += item.time;
}

void AdviceGenerator::MakeAdvice(uint32_t index, const RouteItem& item) {
    const DecisionResult* entry = results_.At(index);
    if (entry == nullptr) return;
    if (entry->module == KW::IgnoreJunction) {
        AddLegSums(item);
        rawDistance_ += item.length;
        rawTime_ += item.time;
        return;
    }
    // The arrival is advised even when its table row says nothing.
    const bool destination = analyser_.NextOnDestination() || entry->module == KW::Destination;
    // Kept as a modifiable copy because ManoeuvreCodeOf cuts a "+" suffix off it further down.
    std::wstring key = EvaluateDecisionTable(*decisions_, entry->module, entry->conditions);
    AddLegSums(item);
    const bool advises = IsAdviceKey(key);
    if (!advises) {
        // An item advised only for its destination is counted once, from itself on.
        if (!destination) {
            rawDistance_ += item.length;
            rawTime_ += item.time;
            return;
        }
    }

    AdviceRecord record;
    AdviceManoeuvre& m = record.manoeuvre;
    AdviceTextPart& t = record.text;
    m.fromStreet = analyser_.GetAttribute(walk_, L"FromStreet");
    std::wstring comparison;
    std::wstring street;
    std::wstring roadNumber;
    std::wstring intersection;
    int32_t language = -1;
    analyser_.GetStreetTexts(comparison, street, roadNumber, language, intersection);
    m.toStreet = street;
    m.toRoadNumber = roadNumber;
    m.toStreetName = comparison;
    m.toStreetLanguage = language;
    const RouteElement* following = walk_->PeekNext();
    const bool hasFollowing = following != nullptr && following->linkId != 0;
    // Runs after toStreetName has been set, so the name of the following element serves the
    // sameStreet comparison alone and is not stored as the target street.
    if (comparison.empty() && hasFollowing) {
        std::wstring followingName;
        if (rules_.GetStreetName(following->linkId, followingName)) comparison = followingName;
    }
    m.sameStreet = comparison == m.toStreet.str() ? 1 : 0;
    // For an ignored item of 100, a silent one of 50 and an advised one of 200, the leg is 350.
    // rawDistance_ is then 150, as the advised item itself is not added to it, and distanceToGo is
    // 150 plus the rest length at this route index.
    m.legDistance = legDistance_;
    t.stretchDistance = legDistance_;
    m.legTime = static_cast<float>(legTime_);
    t.stretchTime = legTime_;

    const size_t at = std::min(static_cast<size_t>(walkRouteIndex_), restLength_.size() - 1);
    m.distanceToGo = static_cast<int32_t>(rawDistance_ + restLength_[at]);
    m.timeToGo = static_cast<float>(rawTime_ + restTime_[at]);

    std::wstring name;
    if (rules_.GetStreetName(item.linkId, name)) m.streetName = name;
    (void)rules_.GetIntersectionName(item.linkId, m.intersectionName);
    if (!item.polyline.empty()) m.position = item.polyline.back();
    // The advice needs its own iterator: walk_ moves on, while the pictograms later step forwards
    // and backwards from this item.
    m.cursor = walk_->Clone();
    m.elementId = item.linkId;
    m.nextElementId = hasFollowing ? following->linkId : -1;

    t.exitNumber = static_cast<int16_t>(analyser_.GetExitNumber(item));
    t.decision = entry->module;
    t.SetStreetType(analyser_.GetAttribute(walk_, L"StreetType").substr(0, 2));
    if (ManoeuvreAnalyser::IsMinorRoadItem(item)) t.flags |= kAdviceMinorRoadFlag;

    SignpostBlock signpost;
    int32_t signpostLanguage = -1;
    (void)analyser_.FindSignpostsBehind(signpost, signpostLanguage);
    record.AssignSignpost(signpost, signpostLanguage);
    // Must follow the sameStreet comparison, which needs the plain street text. A signpost
    // "Centre" with road number "N201" turns toStreet into "Centre N201".
    if (signpost.found && signpost.shortText.str() != m.toStreetName.str()) {
        m.toStreet = signpost.shortText.str() + L" " + m.toRoadNumber.str();
    }
    t.nextDirection = analyser_.GetAttribute(walk_, L"NextDirection");
    t.roadNumber = analyser_.GetRoadNumberAhead().substr(0, AdviceShortText::kCapacity);
    t.destSide = analyser_.GetConditionValue(std::wstring(KW::DestSide));
    // Steps back on a clone, since moving walk_ would upset the route walk and the calls that read
    // from it.
    RouteIteratorPtr before = walk_->Clone();
    if (before->Previous() && before->IsValid()) {
        t.prevRoadNumber = analyser_.GetRoadNumber(*before->Current()).substr(0, AdviceShortText::kCapacity);
    }
    std::wstring side;
    const bool leftHand = rules_.GetDrivingSide(item.linkId, side) && side == L"Left";
    // Has to come before phraseKey is stored, because the call shortens the key to the part before
    // the "+".
    m.manoeuvreCode = ManoeuvreCodeOf(key, t, leftHand);
    t.itemIndex = index;
    if (destination) t.flags |= kAdviceDestinationFlag;
    record.phraseKey = key;

    store_.Append(record);
    legDistance_ = 0;
    legTime_ = 0;
    // An advice given only for the destination keeps the raw sums, so the distance since the last
    // spoken advice goes on growing.
    if (advises) {
        rawDistance_ = 0;
        rawTime_ = 0;
    }
}

void AdviceGenerator::AddRoutePictograms() {
    // Each advice is paired with its successor, so the last one gets no pictograms here. GetAt
    // fills local records, hence the SetAt to write the result back.
    for (int i = 0; i + 1 < store_.Count(); ++i) {
        AdviceRecord record;
        AdviceRecord next;
        if (!store_.GetAt(i, record) || !store_.GetAt(i + 1, next)) break;
        record.manoeuvre.pictograms = PictogramsOfPair(record, &next, analyser_, map_.get());
        store_.SetAt(i, record);
    }
}

void AdviceGenerator::ReanchorPluralJunctions() {
    RouteIteratorPtr it = route_.CreateIterator();
    if (!it) return;
    // One iterator serves all advices and is not rewound, so they must be in route order; an
    // element that is not found ends the whole pass.
    for (int i = 0; i < store_.Count(); ++i) {
        AdviceRecord record;
        if (!store_.GetAt(i, record)) break;
        while (it->IsValid() && it->Current()->linkId != record.manoeuvre.elementId) it->Next();
        if (!it->IsValid()) return;
        const RouteItem plural = *it->Current();
        if ((plural.attributes & RouteItemBits::PluralJunction) == 0 || plural.length <= kLongPluralItem) continue;
        it->Next();
        int32_t shortItem = -1;
        if (it->IsValid() && it->Current()->length < kShortFollowItem) {
            shortItem = it->Current()->linkId;
            it->Next();
        }
        if (it->IsValid()) {
            const RouteItem after = *it->Current();
            if (JoinCosine(plural.polyline, after.polyline) > kReanchorCosine) {
                // With a complex of 45, an item of 6 and then a bend, the advice moves to the item
                // of 6. A repeated pass finds that short item, sees a length below the limit and
                // leaves the advice alone.
                record.manoeuvre.elementId = shortItem != -1 ? shortItem : plural.linkId;
                record.manoeuvre.nextElementId = after.linkId;
                store_.SetAt(i, record);
            }
        }
        // Goes back one item so that an advice anchored at the short item can still be found by
        // the next search.
        it->Previous();
    }
}
