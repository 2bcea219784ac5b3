#pragma once
// The advisor of one calculated route: walks the route into advices (stretch by stretch
// while the vehicle drives, or whole for the route description), answers which two advices
// lie ahead of the vehicle, and keeps the junction picture of the road ahead. The guidance
// tables come from the process-wide data set, loaded once and held here as a snapshot, so
// a reload for another generator never changes texts this one is reading.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/guidance/Forward.h"
#include "engine/guidance/advice/AdviceStore.h"
#include "engine/guidance/advice/DecisionResultList.h"
#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "engine/guidance/compose/PhraseComposer.h"
#include "engine/guidance/compose/ZiduvavParams.h"
#include "engine/guidance/rules/CountryRules.h"
#include "engine/mapdb/advice/IAdviceGenerator.h"
#include "engine/routing/component/JunctionViewRecord.h"
#include "engine/routing/result/RouteResult.h"

struct PositionInfo;

class AdviceGenerator final : public IAdviceGenerator {
public:
    static constexpr const wchar_t* kVersion = L"6.2.16";
    // The route description: no crossing limit, static texts and pictograms.
    static constexpr int32_t kRouteDescriptionMode = 3;
    // No crossing limit either.
    static constexpr int32_t kUnlimitedMode = 5;
    static constexpr const wchar_t* kEncodeTablePath = L"/ConfigFiles/encode.properties";

    // Builds the generator and runs the first walk. A route that is not available (error 2
    // recorded) or data that do not load leave it without data: both queries then give null.
    AdviceGenerator(GuidanceMapPtr map, const RouteResult& route, std::wstring archivePath,
                    const ZiduvavParams& params, ZiduvavDataSet& data);
    ~AdviceGenerator() override;
    AdviceGenerator(const AdviceGenerator&) = delete;
    AdviceGenerator& operator=(const AdviceGenerator&) = delete;

    // The map component's parameters in guidance terms (the generator arguments are the
    // destination check, tts and the announcement flags).
    static ZiduvavParams ParamsOf(const AdviceParams& params);

    // IAdviceGenerator: position is a PositionInfo, route an IRouteIterator (cloned here).
    std::shared_ptr<IAdviceList> GetAdvices(const void* position, const void* route, int request) override;
    void SetParams(const AdviceParams& params) override { SetParams(ParamsOf(params)); }
    std::wstring GetVersion() const override { return kVersion; }
    std::shared_ptr<IAdviceList> GetRouteAdvices() override;
    int EncodeNextAdvice(uint8_t* buffer) override;
    bool DecodeAdvices(const uint8_t* buffer, int length) override;

    std::shared_ptr<IAdviceList> CreateAdvices(const PositionInfo& position, const RouteIteratorPtr& current,
                                               int request);
    void SetParams(const ZiduvavParams& params);

    bool HasData() const { return hasData_; }
    int32_t Crossings() const { return crossings_; }
    const AdviceStore& Store() const { return store_; }
    const JunctionViewRecord& JunctionView() const { return junctionView_; }
    int32_t TriggerDistance() const { return triggerDistance_; }
    const ManoeuvreAnalyser& Analyser() const { return analyser_; }

    // Distance and time along the route from the position on the iterator's item to the
    // target element (its end when includeTarget, else its start); -1 and -1 when the
    // route ends before it.
    struct Measure {
        int32_t distance = -1;
        int32_t time = -1;
    };
    static Measure MeasureTo(const GeoPoint& position, const RouteIteratorPtr& at, int32_t target,
                             bool includeTarget);
    // The lanes are held from their from element on, or from just past it when that was short.
    static bool LaneHoldStarts(const RouteElement& here, const RouteElement* previous, const LaneInfo& lanes);

private:
    // Walks on from where the last walk stopped (from the start after a rebuild); false
    // without data. GetRouteAdvices hands the store out as a list; the position queries
    // only need it extended.
    bool ExtendAdvices();
    void Walk();
    void MakeAdvice(uint32_t index, const RouteItem& item);
    void AddLegSums(const RouteItem& item);
    void ReanchorPluralJunctions();
    void TakeTables();
    std::shared_ptr<IAdviceList> MakeList(AdviceStore store) const;
    // The route description's pictograms of every stored advice with the one after it.
    void AddRoutePictograms();
    bool SearchCurrent(const RouteIteratorPtr& current, AdviceRecord& found, AdviceRecord& next);
    void FillLanes(const RouteIteratorPtr& current, LaneInfo& lanes);
    void MeasureLanes(const PositionInfo& position, const RouteIteratorPtr& current, const LaneInfo& lanes,
                      AdviceManoeuvre& d);
    void HoldLanes(const RouteIteratorPtr& current, LaneInfo lanes, AdviceManoeuvre& d);
    void UpdateJunctionView(const PositionInfo& position, const RouteIteratorPtr& current, int32_t nextElement);
    ZiduvavSelectors Selectors() const;

    GuidanceMapPtr map_;
    RouteResult route_;
    std::wstring archivePath_;
    ZiduvavDataSet& data_;
    ManoeuvreAnalyser analyser_;
    CountryRules rules_;
    std::wstring decisionName_;
    AdviceStore store_;
    PhraseComposer composer_;
    RouteIteratorPtr walk_;
    RouteIteratorPtr scan_;
    std::shared_ptr<const ZiduvavTables> tables_;
    std::shared_ptr<const DecisionTableList> decisions_;

    int32_t legDistance_ = 0;
    int32_t legTime_ = 0;
    int32_t totalDistance_ = 0;
    int32_t totalTime_ = 0;
    int32_t rawDistance_ = 0;
    int32_t rawTime_ = 0;
    DecisionResultList results_;
    GuidanceTextMap conditions_;
    bool rebuild_ = false;
    uint32_t itemIndex_ = 0;
    int32_t scanIndex_ = 0;
    // Route position of the walk iterator's item, and the length and time from each route
    // position to the end, so that an advice's distance to go takes no walk.
    int32_t walkRouteIndex_ = 0;
    std::vector<int64_t> restLength_;
    std::vector<int64_t> restTime_;
    int32_t walkCount_ = 0;
    uint32_t transferIndex_ = 0;
    int32_t crossings_ = 0;
    ZiduvavParams params_;
    std::recursive_mutex queryLock_;
    bool paramsChanged_ = false;
    bool laneHold_ = false;
    int32_t laneHoldElement_ = -1;
    JunctionViewRecord junctionView_;
    int32_t triggerDistance_ = 0;  // metres
    bool hasData_ = false;
};
