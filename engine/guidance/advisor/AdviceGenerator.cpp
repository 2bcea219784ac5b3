/*
 * Sets up an advisor for one route and serves its outer calls. The constructor loads the tables,
 * hands them to the rules, analyser and composer, precomputes the remaining lengths and runs the
 * first walk; hasData_ turns true only near its end, so an early return leaves the generator
 * without data. SetParams only notes a change under queryLock_, and the next CreateAdvices carries
 * it out. Encoding and decoding work on the same store_ that the position queries search.
 */
#include "engine/guidance/advisor/AdviceGenerator.h"

#include <new>
#include <utility>

#include "engine/guidance/advice/AdviceListImpl.h"
#include "engine/guidance/advice/AdviceTransfer.h"
#include "engine/guidance/dataset/ReportZiduvavError.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/guidance/decisions/DecisionTable.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"
#include "foundation/errors/ErrorInfo.h"

namespace {

constexpr const wchar_t* kCrossingsKey = L"Crossings";
constexpr int32_t kMinCrossings = 2;

}  // namespace

ZiduvavParams AdviceGenerator::ParamsOf(const AdviceParams& p) {
    ZiduvavParams out;
    out.mode = p.mode;
    out.language = p.languageCode;
    out.profile = p.routeProfile;
    out.altArchive = p.fse;
    out.footArchive = p.foot;
    out.destinationCheck = static_cast<uint8_t>(p.generatorArgs[0]);
    // Folded to 0 or 1, so that arguments such as 1 and 5 give the same parameters.
    out.tts = static_cast<uint8_t>(p.generatorArgs[1] != 0);
    out.announceFlags = static_cast<uint32_t>(p.generatorArgs[2]);
    return out;
}

AdviceGenerator::AdviceGenerator(GuidanceMapPtr map, const RouteResult& route, std::wstring archivePath,
                                 const ZiduvavParams& params, ZiduvavDataSet& data)
    : map_(std::move(map)), route_(route), data_(data) {
    ClearThreadErrorInfo();
    if (route_.status != RouteResult::kRouteAvailable) {
        ReportZiduvavError(kZiduvavErrRouteUnavailable, kZiduvavSeverity, L"", L"", __LINE__);
        return;
    }
    params_ = params;
    analyser_.SetParams(params_);
    archivePath_ = std::move(archivePath);
    std::wstring mountPath = archivePath_;
    if (!data_.LoadFor(mountPath, Selectors())) return;
    // Must come before the settings and the crossing limit below, which rely on the rules'
    // properties and on tables_.
    TakeTables();

    rules_.SetMapDatabase(map_ ? map_->Clone() : nullptr);
    analyser_.LoadSettings(rules_);
    analyser_.SetRoute(route_);
    walk_ = route_.CreateIterator();
    scan_ = route_.CreateIterator();
    std::vector<const RouteElement*> items;
    for (RouteIteratorPtr it = route_.CreateIterator(); it && it->IsValid(); it->Next()) items.push_back(it->Current());
    restLength_.assign(items.size() + 1, 0);
    restTime_.assign(items.size() + 1, 0);
    // Sums from the back: lengths 100, 50 and 30 give 180, 80, 30 and 0. The extra last entry is
    // the zero the first step adds to.
    for (size_t i = items.size(); i-- > 0;) {
        restLength_[i] = restLength_[i + 1] + items[i]->length;
        restTime_[i] = restTime_[i + 1] + items[i]->time;
    }

    crossings_ = 0;
    // In the two modes without a limit crossings_ stays 0; otherwise a missing, empty or smaller
    // value such as 1 is raised to 2.
    if (params_.mode != kRouteDescriptionMode && params_.mode != kUnlimitedMode) {
        const auto found = tables_->generalProperties->find(kCrossingsKey);
        if (found != tables_->generalProperties->end() && !found->second.empty()) {
            crossings_ = ParseInt(found->second.c_str());
        }
        if (crossings_ < kMinCrossings) crossings_ = kMinCrossings;
    }
    rebuild_ = true;
    composer_.SetParams(params_);
    // Set before the walk, since ExtendAdvices refuses to run without data.
    hasData_ = true;
    (void)ExtendAdvices();
}

AdviceGenerator::~AdviceGenerator() = default;

ZiduvavSelectors AdviceGenerator::Selectors() const {
    ZiduvavSelectors s;
    s.foot = params_.footArchive != 0;
    s.alt = params_.altArchive != 0;
    s.language = params_.language;
    s.profile = params_.profile;
    s.tts = params_.tts != 0;
    return s;
}

void AdviceGenerator::TakeTables() {
    tables_ = data_.Tables();
    decisions_ = data_.DecisionTables();
    // An empty list stands in for a missing one, so decisions_ is not null after this.
    if (!decisions_) decisions_ = std::make_shared<const DecisionTableList>();
    rules_.SetProperties(*tables_->generalProperties);
    composer_.SetDataSet(tables_, decisions_);
}

// The store is taken by value and moved on, so the list owns its copy and later walks do not
// change it.
std::shared_ptr<IAdviceList> AdviceGenerator::MakeList(AdviceStore store) const {
    return std::make_shared<AdviceListImpl>(std::move(store), tables_->phraseTexts, params_.language, params_.tts != 0);
}

void AdviceGenerator::SetParams(const ZiduvavParams& params) {
    std::lock_guard<std::recursive_mutex> lock(queryLock_);
    if (!hasData_ || !data_.IsLoaded()) return;
    // The same parameters again (handed on whenever any caller sets one of them) would
    // rebuild the store and repeat the coming announcement for nothing.
    if (params == params_) return;
    params_ = params;
    analyser_.SetParams(params_);
    composer_.SetParams(params_);
    // Runs after params_ is replaced because Selectors reads it. The tables in use stay until
    // CreateAdvices sees paramsChanged_.
    data_.RequestTableReload(Selectors());
    paramsChanged_ = true;
    composer_.ResetLastAdvice();
}

std::shared_ptr<IAdviceList> AdviceGenerator::GetAdvices(const void* position, const void* route, int request) {
    if (position == nullptr || route == nullptr) return nullptr;
    // The caller keeps its own count on the iterator; ours is a walk standing where it stands.
    RouteIteratorPtr current = const_cast<IRouteIterator*>(static_cast<const IRouteIterator*>(route))->Clone();
    return CreateAdvices(*static_cast<const PositionInfo*>(position), current, request);
}

int AdviceGenerator::EncodeNextAdvice(uint8_t* buffer) {
    (void)store_.LoadEncodeTable(archivePath_ + kEncodeTablePath);
    // transferIndex_ keeps its place between calls, so repeated calls go through the store in
    // order and 0 follows the last advice.
    if (static_cast<int>(transferIndex_) >= store_.Count()) return 0;
    // The interface passes no size: the caller's buffer holds the largest advice.
    const size_t written = store_.Encode(static_cast<int>(transferIndex_), buffer, kMaxEncodedAdviceSize);
    ++transferIndex_;
    return static_cast<int>(written);
}

bool AdviceGenerator::DecodeAdvices(const uint8_t* buffer, int length) {
    (void)store_.LoadEncodeTable(archivePath_ + kEncodeTablePath);
    // The sign is checked first because the cast to size_t would make a negative length huge.
    if (buffer == nullptr || length < 0) return false;
    return store_.Decode(buffer, static_cast<size_t>(length));
}
