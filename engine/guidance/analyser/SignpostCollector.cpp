/*
 * Keeps, per route element, the signposts that point further along the route, and picks the one to
 * announce at a junction. InsertSignposts fills siMap_ (signpost per element and target) and
 * toIdMap_ (targets per element), so it has to run for the route's items before FindSignpost can
 * find anything. FindSignpost walks back from the junction to a collected element, then forward
 * again, narrowing the destinations with MergeSignpost. An announced signpost moves from those two
 * maps to usedMap_, and the key of the chosen destination stays in lastDestination_ to steer later
 * searches until Reset.
 */
#include "engine/guidance/analyser/SignpostCollector.h"

#include <list>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "foundation/errors/DebugTrace.h"

namespace {

// Elements looked at behind a junction at most.
constexpr int kSignpostBackwardSteps = 10;

// 0 and -1 name no element; the map is never asked for them.
bool IsSignpostElement(int32_t id) { return id != 0 && id != -1; }

// Whole metres, the fraction dropped; 0 where the map has no element.
int32_t SignpostElementLength(const GuidanceMapPtr& map, int32_t id) {
    if (!map || !IsSignpostElement(id)) return 0;
    const GuidanceElementPtr element = map->GetElement(id);
    return element ? static_cast<int32_t>(element->GetLength()) : 0;
}

// An item equal to the whole joined text is skipped, so joining "A" to "A" leaves "A". The
// comparison is with the full text, not with its single items.
void JoinSignpostItem(std::wstring& joined, const std::wstring& item, const wchar_t* separator) {
    if (item.empty() || item == joined) return;
    joined += separator;
    joined += item;
}

}  // namespace

// siMap_ and toIdMap_ have to be emptied together, because the targets in one are looked up as
// keys in the other. Dropping lastDestination_ lets the next route start without a preferred
// destination.
void SignpostCollector::Reset() {
    siMap_.clear();
    toIdMap_.clear();
    usedMap_.clear();
    lastDestination_.clear();
}

void SignpostCollector::InsertSignposts(const GuidanceMapPtr& map, const RouteIteratorPtr& cursor,
                                        const ManoeuvreAnalyser& owner) {
    if (!map || !cursor) return;
    // The work is done on a clone, so the caller's cursor keeps its position.
    const RouteIteratorPtr walk = cursor->Clone();
    if (!walk) return;
    const int32_t element = walk->Current()->linkId;
    if (!IsSignpostElement(element)) return;
    const GuidanceElementPtr mapElement = map->GetElement(element);
    if (!mapElement) return;
    std::list<SignpostEntry> signposts;
    (void)mapElement->GetSignposts(signposts);

    const auto elementKey = static_cast<uint32_t>(element);
    // An empty destination text leaves its separator pending, for the whole call.
    bool separatorPending = false;
    std::vector<uint32_t> accepted;
    for (const SignpostEntry& signpost : signposts) {
        // A signpost whose target is not ahead on the route is left out of both maps.
        if (!owner.IsElementAhead(signpost.toId, walk)) continue;
        DebugTrace(L"trying to insert sign post for %d: toid %d, text %ls", element, signpost.toId,
                   signpost.text.c_str());
        // The first signpost for an element and target is stored whole. Later ones with the same
        // pair do not replace it but are joined to its texts.
        const auto [it, inserted] =
            siMap_.try_emplace(SignpostKey{elementKey, static_cast<uint32_t>(signpost.toId)}, signpost);
        if (inserted) {
            DebugTrace(L" - insertion successful\n");
        } else {
            SignpostEntry& stored = it->second;
            JoinSignpostItem(stored.shortText, signpost.shortText, L";");
            JoinSignpostItem(stored.extraText, signpost.extraText, L"/");
            // For one target, the texts "1;A", "" and "2;B" become "1;A;2;B": the empty one adds
            // the separator and leaves it pending, so the third adds none of its own.
            if (!stored.text.empty() && !separatorPending) stored.text += L";";
            if (!signpost.text.empty()) {
                stored.text += signpost.text;
                separatorPending = false;
            } else {
                separatorPending = true;
            }
            DebugTrace(L"\nreplacing sign post for %d: toid %d, text %ls\n", element, stored.toId,
                       stored.text.c_str());
        }
        accepted.push_back(static_cast<uint32_t>(signpost.toId));
    }
    // An element enters toIdMap_ only with at least one target, which is what lets FindSignpost
    // call back() on the list unchecked. A later call for the same element keeps the list already
    // there.
    if (!accepted.empty()) toIdMap_.try_emplace(elementKey, std::move(accepted));
}

SignpostBlock SignpostCollector::FindSignpost(const GuidanceMapPtr& map, const RouteIteratorPtr& cursor,
                                              int32_t rejectLimit, int32_t backwardLimit, int32_t& language) {
    SignpostBlock block;
    if (!cursor) return block;
    const RouteIteratorPtr c = cursor->Clone();
    if (!c) return block;
    const auto elementOf = [&c] { return c->Current()->linkId; };

    // Backwards to the nearest element with collected signposts; the distance tested before
    // each step is the length of the elements strictly between the junction's and the last
    // one looked at.
    int32_t distance = c->IsValid() ? -SignpostElementLength(map, elementOf()) : 0;
    bool inToIdMap = false;
    bool inUsedMap = false;
    // The walk also stops at an element whose signpost was already announced. Without that stop it
    // would go on to an older signpost further back.
    for (int step = 0; !inToIdMap && !inUsedMap && step < kSignpostBackwardSteps && elementOf() != 0 &&
                       distance <= backwardLimit;
         ++step) {
        if (c->IsValid()) distance += SignpostElementLength(map, elementOf());
        // The step back comes before the lookup, so the junction's own element is not tested here.
        // The forward pass can still reach it.
        c->Previous();
        const auto id = static_cast<uint32_t>(elementOf());
        DebugTrace(L"looking for signposts on branch %d\n", elementOf());
        inToIdMap = toIdMap_.count(id) != 0;
        inUsedMap = usedMap_.count(id) != 0;
    }
    // The limit is tested again because the last step may have gone past it. Stopping on a used
    // element without new targets also ends here, with the block still empty.
    if (elementOf() == 0 || distance > backwardLimit || !inToIdMap) return block;

    // Forwards from there, merging every signpost met, past the junction if need be.
    DestinationList destinations;
    SignpostTextList shortTexts;
    SignpostTextList extraTexts;
    bool seed = true;
    int32_t rejectsLeft = rejectLimit;
    int32_t firstElement = -1;
    bool done = false;
    while (c->IsValid() && !done) {
        const int32_t element = elementOf();
        const auto targets = toIdMap_.find(static_cast<uint32_t>(element));
        if (targets != toIdMap_.end()) {
            // Of several accepted targets, the one accepted last represents the element.
            const uint32_t target = targets->second.back();
            DebugTrace(L"found signpost with toId %d\n", static_cast<int32_t>(target));
            const auto stored = siMap_.find(SignpostKey{static_cast<uint32_t>(element), target});
            if (stored != siMap_.end()) {
                const SignpostEntry signpost = stored->second;
                // The id and element of the first signpost merged are remembered, since that is
                // the one consumed below, whichever signpost settles the destination.
                if (block.id == -1) {
                    block.id = signpost.toId;
                    firstElement = element;
                }
                if (!MergeSignpost(signpost, destinations, shortTexts, extraTexts, seed)) --rejectsLeft;
            }
            // The test comes after a merge, so a limit of 0 ends the walk at the first element
            // with targets, 2 ends it at the second rejected signpost, and a negative limit lets
            // it run to the route's end.
            done = rejectsLeft == 0;
        }
        c->Next();
    }

    if (!destinations.empty()) {
        const DestinationEntry* chosen = nullptr;
        // A destination matched to the one announced before wins over the order of the list, so
        // successive junctions keep naming the same place.
        if (!lastDestination_.empty()) {
            for (const DestinationEntry& entry : destinations) {
                if (entry.key == lastDestination_) {
                    chosen = &entry;
                    break;
                }
            }
        }
        if (chosen == nullptr) {
            chosen = &destinations.front();
            // The key is still empty if the entry was never matched against another signpost.
            // lastDestination_ then stays empty and the next search starts without a preference.
            lastDestination_ = chosen->key;
        }
        block.text = chosen->name;
        language = chosen->languageCode;
        block.found = true;
        // Consumption depends on a destination having been chosen. A search that yields just short
        // or extra texts leaves the maps as they are.
        if (firstElement != -1) {
            // The signpost announced is consumed, so that the next advice does not repeat it.
            const auto first = static_cast<uint32_t>(firstElement);
            DebugTrace(L"deleting from toId map: %d\n", firstElement);
            toIdMap_.erase(first);
            DebugTrace(L"deleting from SI map: branch %d, toId %d\n", firstElement, block.id);
            siMap_.erase(SignpostKey{first, static_cast<uint32_t>(block.id)});
            usedMap_.try_emplace(first, static_cast<uint32_t>(block.id));
        }
    }
    // Splitting returns at least one item even for an empty text, so one merged signpost is enough
    // to set found.
    if (!shortTexts.empty()) {
        block.shortText = shortTexts.front();
        block.found = true;
    }
    if (!extraTexts.empty()) {
        block.extraText = extraTexts.front();
        block.found = true;
    }
    return block;
}
