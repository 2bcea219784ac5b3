#pragma once
// Looks at the route junction by junction for the advice generator: which decision module
// applies at a route item's junction, the values of that module's conditions, and the
// street names and road numbers of the advice. It keeps the state of the junction under
// analysis between those questions; the generator always analyses a junction first.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/guidance/analyser/RouteInfoCollectors.h"
#include "engine/guidance/analyser/TurnGeometry.h"
#include "engine/guidance/compose/ZiduvavParams.h"
#include "engine/guidance/rules/CountryRules.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/result/RouteResult.h"

// A route item or a branch record of a junction, as the analyser reads it.
using RouteItem = RouteElement;

class ManoeuvreAnalyser {
public:
    // Element ids are kept as the route stores them; -1 marks "none" where a rule needs one.
    static constexpr uint32_t kNoElement = 0xFFFFFFFFu;

    // The texts a decision table tests, written by the analysis of one junction.
    struct ConditionValues {
        std::wstring moduleName;
        std::wstring forkType;
        std::wstring highwayBifurcation;
        std::wstring kindOfTargetStreet;
        std::wstring relativeDirection;
        std::wstring secondRelativeDirection;
        std::wstring reserved;
        std::wstring streetType;
        std::wstring speedIndexComparison;
        std::wstring biggerAngle;
        std::wstring targetSlipRoad;
        std::wstring otherSlipRoad;
        std::wstring roundaboutExits;
        std::wstring targetInRoundabout;
        std::wstring deadEnd;
        std::wstring gs1Range;
        std::wstring gs2Range;
        std::wstring straightAhead;
        std::wstring priorityStreet;
        std::wstring approachKind;
    };

    // The junction under analysis.
    struct JunctionState {
        RouteItem current;
        RouteItem next;
        bool hasNext = false;
        std::vector<RouteItem> otherStreets;   // the first branch list
        std::vector<RouteItem> secondBranches; // the second branch list
        float turnAngle = 0.0f;
        std::wstring directionWord;
        std::wstring drivingSide;
        std::wstring roadNumber;  // of the first ordinary street ahead, for the highway rules
        ConditionValues values;
    };

    ManoeuvreAnalyser() = default;
    ManoeuvreAnalyser(const ManoeuvreAnalyser&) = default;
    ManoeuvreAnalyser& operator=(const ManoeuvreAnalyser&) = default;
    virtual ~ManoeuvreAnalyser() = default;

    // --- settings and route binding
    void LoadSettings(const CountryRules& rules);
    void SetParams(const ZiduvavParams& params) { params_ = params; }
    void SetRoute(const RouteResult& route);
    void PrecomputeRouteInfo(const RouteIteratorPtr& cursor);
    // The signpost behind the junction at the analyser's cursor; its found flag.
    bool FindSignpostsBehind(SignpostBlock& block, int32_t& language);
    SignpostCollector& Signposts() { return signposts_; }
    // The lanes of the next junction with lane data from the cursor on; true when the
    // result names a from element.
    bool GetLaneInfo(const RouteIteratorPtr& cursor, LaneInfo& out);
    LaneInfoCollector& Lanes() { return lanes_; }
    const LaneInfoCollector& Lanes() const { return lanes_; }
    const SignpostCollector& Signposts() const { return signposts_; }
    std::wstring GetConditionValue(const std::wstring& condition) const;
    // A named fact of the advice at the cursor's item; empty for an unknown name.
    std::wstring GetAttribute(RouteIteratorPtr cursor, std::wstring name) const;
    // The roundabout exit the route takes at the item: 0 off roundabouts, -1 when the route
    // stays in the roundabout or the item is not on the route.
    int32_t GetExitNumber(const RouteItem& item) const;
    bool HasStreetBranch(const std::list<SideRoadEntry>& branches) const;
    // Nothing in the route data fills the signpost texts; tests do.
    void SetSignpostTexts(uint32_t element, std::wstring first, std::wstring second, std::wstring key) {
        signpostTexts_[element] = SignpostTexts{std::move(first), std::move(second), std::move(key)};
    }

    const SectorBounds& Sectors() const { return sectors_; }
    bool SignPostInfo() const { return signPostInfo_; }
    float MinGS1() const { return gs_[0]; }
    float MaxGS1() const { return gs_[1]; }
    float MinGS2() const { return gs_[2]; }
    float MaxGS2() const { return gs_[3]; }
    // Read where they are used.
    int32_t GetTStreetAngle() const { return tStreetAngle_; }
    float GetMinIgnoreUTurnLength() const { return minIgnoreUTurnLength_; }
    int32_t GetMaxSignPostBackwardsSearchDistance() const;

    JunctionState& Junction() { return junction_; }
    const JunctionState& Junction() const { return junction_; }
    const RouteIteratorPtr& Cursor() const { return cursor_; }

    // --- geometry of one junction
    int ClassifyTurn(const RouteItem& arriving, const RouteItem& leaving, RouteIteratorPtr cursor, float& angle,
                     std::wstring& text, bool useCursor) const;
    bool IsWithinGS1Range() const;
    bool IsWithinGS2Range() const;
    bool IsTStreet(const RouteItem& item) const;
    int GetRelativeDirectionOfOtherStreet(const RouteItem& item);
    static std::wstring GetForkType(const RouteItem& item);
    std::wstring GetDirectionAgainstStreet(const RouteItem& item, const RouteItem& other) const;
    bool IsStraightAhead(std::wstring& word) const;
    bool IsStraightOrSlight(std::wstring& word) const;
    bool IsOnDestinationStreet(const RouteItem& item, const std::wstring& name) const;
    bool RefineStraightOrUTurn(const RouteItem& in, const RouteItem& out, const RouteIteratorPtr& iterator,
                               float& angle, std::wstring& word) const;
    // Takes the iterator by value: a reference held only by the call is read for the other
    // streets, a shared one (or none) means the junction already analysed.
    bool FindStraightAheadStreet(const std::wstring& routeWord, RouteIteratorPtr iterator, const RouteItem& in,
                                 RouteItem& street, float& angle) const;
    bool FindStraightAheadStreetAtCursor(const std::wstring& routeWord, const RouteItem& in, RouteItem& street,
                                         float& angle) const;
    void SetSlipRoadValues(const RouteItem& other);
    bool IsUTurn(const RouteIteratorPtr& iteratorA, const RouteIteratorPtr& iteratorB, const RouteItem& itemA,
                 const RouteItem& itemB, float& angle) const;
    static bool CountItemsToElement(int32_t element, const RouteIteratorPtr& iterator, bool& passedStart,
                                    int32_t& count);
    // Whether an item after the iterator's lies on the element: CountItemsToElement's
    // answer, from the route index where that decides it without a walk.
    bool IsElementAhead(int32_t element, const RouteIteratorPtr& iterator) const;
    bool IsIgnorableJunction() const;

    // --- module decision
    std::wstring AnalyseJunction(const RouteItem& item);
    bool CheckDestinationOrUTurn(const RouteItem& item);
    void SelectModule(const RouteItem& item, std::wstring& module);
    bool DecideHighway(const RouteItem& item, std::wstring& module);
    bool CheckHighwayCrossing(const RouteItem& item, std::wstring& module);
    bool DecideSpecialJunction(const RouteItem& item, std::wstring& module);
    bool DecideFromOtherStreet(const RouteItem& item, std::wstring& module);
    bool DecideGeometricSetting(const RouteItem& item, std::wstring& module);
    bool IsFork(const RouteItem& item);
    bool IsDeadEndTurn(const RouteItem& item) const;
    bool CompareSpeedIndex(const RouteItem& p, const RouteItem& q, int& code) const;
    bool GetSpeedIndex(const RouteItem& item, int& index) const;

    // --- street names, road numbers, destination street
    std::wstring GetItemStreetName(const RouteItem& item, bool lookAhead) const;
    void GetStreetTexts(std::wstring& name, std::wstring& street, std::wstring& roadNumber, int32_t& language,
                        std::wstring& intersectionName) const;
    void ComposeStreetName(const RouteItem& item, std::wstring& name, std::wstring& street, std::wstring& roadNumber,
                           int32_t& language, bool lookAhead, std::wstring& intersectionName) const;
    void PickNameByLanguage(const std::vector<GuidanceLanguageName>& names, std::wstring& name,
                            int32_t& code) const;
    std::wstring GetRoadNumber(const RouteItem& item) const;
    std::wstring GetRoadNumberAhead() const;
    std::wstring GetRoadNumberFor(const RouteItem& item, bool lookAhead) const;
    // A branch record of a junction read as a route item (position, element, attributes).
    static RouteItem ItemOfBranch(const SideRoadEntry& entry);
    static bool IsMinorRoadItem(const RouteItem& item) { return (item.attributes & RouteItemBits::MinorRoad) != 0; }
    std::wstring GetDestinationStreet(uint32_t& kind);
    void CollectDestinationStreetItems();
    // A cursor on the route's first item with the element; false (cursor invalid) when none.
    bool PositionCursor(RouteIteratorPtr& cursor, int32_t element) const;
    // Route index of the route's first item with the element; -1 when none.
    int RouteIndexOf(int32_t element) const {
        const auto found = firstIndex_.find(element);
        return found != firstIndex_.end() ? found->second : -1;
    }

    uint32_t DestinationKind() const { return destinationKind_; }
    // The next item lies on the destination street (as the last destination check found).
    bool NextOnDestination() const { return nextOnDestination_; }
    uint32_t DestinationElement() const { return destinationElement_; }
    uint32_t DestinationSide() const { return destinationSide_; }
    const std::wstring& DestinationStreetName() const { return destinationName_; }
    const std::vector<uint32_t>& DestinationStreetItems() const { return destinationItems_; }

    // The reference behaviour that places every new cursor by walking from the route's
    // first item and walks for every route test of a signpost; the benchmark and the
    // equivalence tests compare against it.
    void SetWalkFromRouteStart(bool on) { walkFromStart_ = on; }

private:
    GuidanceElementPtr FetchElement(int32_t id) const;
    // A text in brackets as a whole stays; otherwise its first bracketed block and the blank
    // that then takes its place go.
    static std::wstring WithoutBracketedBlock(std::wstring text);
    std::wstring NextDirection(const RouteItem& item) const;
    GuidanceElementPtr ElementOf(const RouteItem& item) const;
    const std::wstring* Property(const wchar_t* key) const;
    float PropertyDecimal(const wchar_t* key, float fallback) const;
    int Classify(const RouteItem& arriving, const RouteItem& leaving, const RouteIteratorPtr& cursor, float& angle,
                 std::wstring& text, bool useCursor, bool& measured) const;
    bool Shape(const RouteIteratorPtr& cursor, const RouteItem& item, std::vector<GeoPoint>& out) const;
    // The turn angle into another street; false (angle untouched) when it cannot be measured.
    bool AngleTo(const RouteItem& from, const RouteItem& to, float& angle) const;
    void SetLookLikeBifurcation(const RouteItem& street, float angle);
    bool DecideComplex(const RouteItem& item, std::wstring& module);
    bool DecideUnique(const RouteItem& item, std::wstring& module);
    void SetStraightAheadValue();
    // The driving side and dead-end values of a U-turn; false when the side is not known.
    bool SetUTurnValues(const RouteItem& item);
    void IndexRoute();
    // The element whose names are read, after a junction complex with look-ahead; null with
    // runOut set when the route ends inside the complex.
    GuidanceElementPtr NamedElement(const RouteItem& item, bool lookAhead, bool& runOut) const;

    SignpostCollector signposts_;
    LaneInfoCollector lanes_;
    RouteResult route_;
    RouteIteratorPtr cursor_;
    GuidanceElementPtr currentElement_;
    CountryRules rules_;
    GuidanceMapPtr map_;
    struct SignpostTexts {
        std::wstring first;
        std::wstring second;
        std::wstring key;
    };
    std::unordered_map<uint32_t, SignpostTexts> signpostTexts_;
    JunctionState junction_;
    uint32_t destinationKind_ = 0;
    uint32_t destinationElement_ = kNoElement;
    std::wstring destinationName_;
    std::vector<uint32_t> destinationItems_;
    bool nextOnDestination_ = false;
    bool signPostInfo_ = true;
    SectorBounds sectors_;
    float gs_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int32_t tStreetAngle_ = 30;
    float minIgnoreUTurnLength_ = 33.0f;
    float speedIndexTolerance_ = 0.0f;
    float bifurcationFrom_ = -40.0f;
    float bifurcationTo_ = 40.0f;
    float bifurcationInBetween_ = 30.0f;
    ZiduvavParams params_;
    uint32_t destinationSide_ = 0;
    // First route index of each element and a cursor at a known index, so that placing a
    // cursor needs no walk from the route start.
    std::unordered_map<int32_t, int> firstIndex_;
    std::unordered_map<int32_t, int> lastIndex_;
    mutable RouteIteratorPtr anchor_;
    mutable int anchorIndex_ = 0;
    bool walkFromStart_ = false;
};
