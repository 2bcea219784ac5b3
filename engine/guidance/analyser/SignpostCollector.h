#pragma once
// The signposts of a route whose target lies further along the route, and the choice of
// the signpost text announced at a junction. Texts are kept whole while signposts are
// joined and merged: the joined items must stay comparable one by one, so only the copy
// into an advice's signpost block is cut to the block's sizes.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/guidance/Forward.h"
#include "engine/guidance/rules/GuidanceMap.h"
#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/component/IAdvice.h"

// One destination of a signpost: the language code in front of the name, the text by which
// it was matched (empty until it was) and the name.
struct DestinationEntry {
    int32_t languageCode = 0;
    std::wstring key;
    std::wstring name;

    bool operator==(const DestinationEntry&) const = default;
};

using DestinationList = std::vector<DestinationEntry>;
using SignpostTextList = std::vector<std::wstring>;

class SignpostCollector {
public:
    // (element id, target element id), compared as unsigned numbers.
    using SignpostKey = std::pair<uint32_t, uint32_t>;

    SignpostCollector() = default;
    SignpostCollector(const SignpostCollector&) = default;
    SignpostCollector& operator=(const SignpostCollector&) = default;
    virtual ~SignpostCollector() = default;

    void Reset();
    // Collects the signposts of the cursor's item that point to an element further along
    // the route.
    void InsertSignposts(const GuidanceMapPtr& map, const RouteIteratorPtr& cursor, const ManoeuvreAnalyser& owner);
    // The signpost block for the junction at the cursor; language is written only when a
    // destination is announced.
    SignpostBlock FindSignpost(const GuidanceMapPtr& map, const RouteIteratorPtr& cursor, int32_t rejectLimit,
                               int32_t backwardLimit, int32_t& language);

    // --- destination matching of one search; true when the signpost matched
    bool MergeSignpost(SignpostEntry signpost, DestinationList& destinations, SignpostTextList& shortTexts,
                       SignpostTextList& extraTexts, bool& seed) const;
    static DestinationList ParseDestinations(const std::wstring& text);
    DestinationList MatchDestinations(const DestinationList& current, const DestinationList& fresh) const;
    DestinationList MatchLastDestination(const DestinationList& fresh) const;
    static SignpostTextList SplitShortText(const std::wstring& text);
    static SignpostTextList SplitExtraText(const std::wstring& text);
    static SignpostTextList IntersectShortTexts(const SignpostTextList& current, const SignpostTextList& fresh);
    static SignpostTextList IntersectExtraTexts(const SignpostTextList& current, const SignpostTextList& fresh);

    const std::map<SignpostKey, SignpostEntry>& SiMap() const { return siMap_; }
    const std::map<uint32_t, std::vector<uint32_t>>& ToIdMap() const { return toIdMap_; }
    const std::map<uint32_t, uint32_t>& UsedMap() const { return usedMap_; }
    const std::wstring& LastDestination() const { return lastDestination_; }
    void SetLastDestination(std::wstring destination) { lastDestination_ = std::move(destination); }

private:
    std::map<SignpostKey, SignpostEntry> siMap_;
    std::map<uint32_t, std::vector<uint32_t>> toIdMap_;
    std::map<uint32_t, uint32_t> usedMap_;
    std::wstring lastDestination_;
};
