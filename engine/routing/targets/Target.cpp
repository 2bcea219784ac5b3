/*
 * Keeps the state of a destination and answers questions about it from one of two sources: the GPS
 * manager with a stored fallback point for the current position, or the search result and its
 * parent chain for the other kinds. Setting a search result drops the cached location and restarts
 * the check state; IsValid and GetSearchResult(true) then run their checks on demand and remember
 * the outcome in checkState_. Route data is written and read under routeLock_, apart from the rest
 * of the state.
 */
#include "engine/routing/targets/Target.h"

#include <new>

#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/ResultElementResolver.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/result/StoredRouteIterator.h"
#include "engine/routing/targets/TargetCoreLink.h"

namespace {

constexpr int kTypeCityPart = 9;
constexpr int32_t kValidityAttribute = 11;
constexpr int kFirstRoutableType = 5;

// The pointer leads into the string itself, so it holds only until that text is changed or the
// target is destroyed.
const wchar_t* TextOrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }
std::wstring TextOf(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

}  // namespace

Target::Target(const quor::IntfPtr<IRariDidCoreLink>& coreLink) : RariDidComponent(coreLink) {}

ITargetPtr Target::Create(const quor::IntfPtr<IRariDidCoreLink>& coreLink) {
    return quor::MakeIntfPtr<ITarget>(quor::RefCntPtr<Target>(new (std::nothrow) Target(coreLink)));
}

TargetCoreLink* Target::Link() const { return dynamic_cast<TargetCoreLink*>(CoreLink().Get()); }

void Target::SetName(const wchar_t* text) { name_ = TextOf(text); }
const wchar_t* Target::GetName() const { return TextOrNull(name_); }
void Target::SetComment(const wchar_t* text) { comment_ = TextOf(text); }
const wchar_t* Target::GetComment() const { return TextOrNull(comment_); }
void Target::SetExtraText(const wchar_t* text) { extraText_ = TextOf(text); }
const wchar_t* Target::GetExtraText() const { return TextOrNull(extraText_); }

bool Target::SetKind(int kind, const GeoPoint* position) {
    if (kind < kPlace || kind > kCurrentPosition) return false;
    kind_ = kind;
    // The current position has no search result, so the result, its location and its check state
    // go together. Changing back to another kind restores none of them, and IsValid stays false
    // until a result is set.
    if (kind == kCurrentPosition) {
        destination_ = nullptr;
        result_ = nullptr;
        checkState_ = kNoResult;
        position_ = position != nullptr ? *position : GeoPoint{};
    }
    return true;
}

void Target::SetSearchResult(GeoResultPtr result) {
    // Must come before the test of kNamedPlace: a former current position counts as a plain place
    // from here on and loses its name and comment.
    if (kind_ == kCurrentPosition) kind_ = kPlace;
    destination_ = nullptr;
    result_ = std::move(result);
    checkState_ = result_ ? kUnchecked : kNoResult;
    if (kind_ != kNamedPlace) {
        name_.clear();
        comment_.clear();
    }
    // Cleared even for a named place, so a place number that ExtendedTargetStorage keeps in this
    // text goes with it.
    extraText_.clear();
}

GeoResultPtr Target::GetSearchResult(bool verify) {
    if (kind_ == kCurrentPosition || !result_) return GeoResultPtr();
    // A basic verdict does not count as a full one: from kBasicPassed the full check still runs
    // and may end in kFullFailed, after which IsValid answers false. The result is returned either
    // way, so the caller has to look at the state.
    if (verify && checkState_ != kFullPassed && checkState_ != kFullFailed) {
        ResultElementResolver check(CoreLink());
        checkState_ = check.EvaluateSecond(result_) ? kFullPassed : kFullFailed;
    }
    return result_;
}

GeoResultPtr Target::Ancestor(int type) const {
    if (kind_ == kCurrentPosition || !result_) return GeoResultPtr();
    return GeoResult::FindAncestor(result_, type);
}

const wchar_t* Target::GetAncestorName(int type) {
    const GeoResultPtr ancestor = Ancestor(type);
    // The chain keeps the ancestor alive after the local handle goes.
    return ancestor ? ancestor->GetName() : nullptr;
}

const wchar_t* Target::GetAncestorSecondText(int type) {
    const GeoResultPtr ancestor = Ancestor(type);
    return ancestor ? ancestor->GetInfoText() : nullptr;
}

bool Target::GetAncestorPosition(int type, GeoPoint* out) {
    const GeoResultPtr ancestor = Ancestor(type);
    ResultAttributes* attributes = ancestor ? ancestor->GetAttributes() : nullptr;
    if (attributes == nullptr || out == nullptr) return false;
    return attributes->GetPoint(ResultAttributes::kPosition, *out);
}

bool Target::HasAncestor(int type) { return static_cast<bool>(Ancestor(type)); }

quor::IntfPtr<IGPSPosition> Target::FixedPosition() const {
    TargetCoreLink* link = Link();
    IGPSManager* manager = link != nullptr ? link->GetGPSManager() : nullptr;
    if (manager == nullptr) return {};
    quor::IntfPtr<IGPSPosition> position = manager->GetPositionObject();
    // Without a real fix the answer is an empty handle, which lets GetPosition read GetData
    // without testing it again and fall back to the stored point otherwise.
    if (!position || position->GetFixKind() != IGPSPosition::kFix || position->GetData() == nullptr) return {};
    return position;
}

bool Target::GetPosition(GeoPoint* out) {
    GeoPoint found{};
    bool ok = false;
    if (kind_ == kCurrentPosition) {
        if (const quor::IntfPtr<IGPSPosition> fix = FixedPosition()) {
            const GPSPositionData* data = fix->GetData();
            found = GeoPoint{data->longitude, data->latitude};
            ok = true;
        } else if (position_.x != 0.0f && position_.y != 0.0f) {
            found = position_;
            ok = true;
        }
    } else {
        // The nearest position wins: a result without one takes that of its parent, then of the
        // parent's parent, up to the end of the chain.
        for (GeoResultPtr r = result_; r && !ok; r = r->GetParent()) {
            ResultAttributes* attributes = r->GetAttributes();
            if (attributes != nullptr && attributes->GetPoint(ResultAttributes::kPosition, found)) ok = true;
        }
        // A failed GetPoint may have touched the point, and out is written even when the answer is
        // false.
        if (!ok) found = GeoPoint{};
    }
    if (out != nullptr) *out = found;
    return ok;
}

// The position object has no feature query of its own.
int Target::QueryFeature(int feature) {
    if (kind_ == kCurrentPosition || !result_) return 0;
    (void)IsValid();
    // The first nonzero answer going up the chain wins, and elements without a map object are
    // passed over; 0 therefore also means that no element could be asked.
    for (GeoResultPtr r = result_; r; r = r->GetParent()) {
        if (!r->GetMapObject()) continue;
        const int answer = r->QueryFeature(feature);
        if (answer != 0) return answer;
    }
    return 0;
}

bool Target::IsValid() {
    if (kind_ == kCurrentPosition) return true;
    if (checkState_ == kNoResult || !result_) return false;
    // Runs at most once for each result, since the verdict replaces kUnchecked; SetSearchResult
    // starts it over.
    if (checkState_ == kUnchecked) {
        ResultElementResolver check(CoreLink());
        checkState_ = check.EvaluateFirst(result_) ? kBasicPassed : kBasicFailed;
    }
    if (checkState_ != kBasicPassed && checkState_ != kFullPassed) return false;
    const int type = result_->GetKind();
    ResultAttributes* attributes = result_->GetAttributes();
    int32_t value = 0;
    // For a city part the attribute decides alone: with value 0 the target is invalid although
    // type 9 would pass the test below. Without the attribute that test applies, where type 4
    // fails and type 5 passes.
    if (type == kTypeCityPart && attributes != nullptr && attributes->GetInt(kValidityAttribute, value)) {
        return value == 1;
    }
    return type >= kFirstRoutableType;
}

int Target::GetRouteLength() const {
    std::lock_guard<std::mutex> guard(routeLock_);
    return route_.status == RouteResult::kRouteAvailable ? route_.length : -1;
}

int Target::GetRouteTime() const {
    std::lock_guard<std::mutex> guard(routeLock_);
    return route_.status == RouteResult::kRouteAvailable ? route_.duration : -1;
}

void Target::ResetRoute() {
    std::lock_guard<std::mutex> guard(routeLock_);
    route_ = RouteResult(RouteResult::kNoRoute);
    side_ = kSideUnknown;
}

ITargetPtr Target::Clone() const {
    quor::RefCntPtr<Target> copy(new (std::nothrow) Target(CoreLink()));
    if (!copy) return ITargetPtr();
    copy->kind_ = kind_;
    copy->position_ = position_;
    copy->name_ = name_;
    copy->comment_ = comment_;
    copy->result_ = result_;
    copy->destination_ = destination_;
    copy->extraText_ = extraText_;
    {
        // Only the source needs its lock, as no other thread knows the copy yet. The check state
        // is copied along with the result it belongs to, so the clone does not repeat a finished
        // check.
        std::lock_guard<std::mutex> guard(routeLock_);
        copy->route_ = route_;
    }
    copy->reached_ = reached_;
    copy->checkState_ = checkState_;
    copy->side_ = side_;
    return quor::MakeIntfPtr<ITarget>(copy);
}

bool Target::IsEqual(ITargetPtr other) const {
    if (!other) return false;
    // TextOf turns the null that a getter gives for an empty text back into an empty string, so
    // two empty texts compare equal. Route, reached flag and stored position play no part.
    if (other->GetKind() != kind_ || TextOf(other->GetName()) != name_ || TextOf(other->GetComment()) != comment_ ||
        TextOf(other->GetExtraText()) != extraText_) {
        return false;
    }
    const GeoResultPtr theirs = other->GetSearchResult(false);
    if (!result_ || !theirs) return !result_ && !theirs;
    return result_->IsEqual(*theirs);
}

void Target::SetRouteResult(const RouteResult& result, bool detach) {
    RouteResult kept = result;
    // The stored copy is made before the lock is taken, so readers of the route do not wait while
    // it is built; under the lock only the finished result is moved in.
    if (detach && result.route) {
        RouteIteratorPtr stored = StoredRouteIterator::Create(result.CreateIterator());
        kept = RouteResult(result.status, std::move(stored), result.length, result.duration, result.start,
                           result.destination);
    }
    std::lock_guard<std::mutex> guard(routeLock_);
    route_ = std::move(kept);
    side_ = kSideUnknown;
}

RouteResult* Target::GetRouteResult(RouteResult* out) const {
    if (out == nullptr) return out;
    std::lock_guard<std::mutex> guard(routeLock_);
    *out = route_;
    return out;
}

int Target::GetSearchResultType() const {
    if (kind_ == kCurrentPosition || !result_) return -1;
    return result_->GetKind();
}
