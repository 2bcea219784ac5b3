/*
 * Sets up the calculator and prepares its label store for a search. SetMapDatabase drops
 * everything tied to the old map, then SetLevelBudgets empties the heaps, sizes the tables and
 * creates or updates the label cursors. The cursors hold plain pointers to the network and the
 * tables, so they must be dropped when the map changes. SetCurrentNode then names the node being
 * expanded for the cost methods.
 */
#include "engine/routing/search/RouteCalculator.h"

#include <algorithm>
#include <new>

#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/result/NetworkRoadGraph.h"
#include "engine/routing/RoutingOptions.h"
#include "engine/routing/search/CostArithmetic.h"

static_assert(RouteCalculator::kImpassable == searchcost::kImpassable);

namespace {

constexpr uint32_t kNodeCountMask = 0x1FFFFFFF;
// Levels 0 to 2 always get a table; level 3 only on a map with four levels.
constexpr int kAlwaysInitialised = 3;
constexpr size_t kRouteCapacity = 4096;
constexpr size_t kScratchCapacity = 512;
constexpr size_t kStartScratchCapacity = 64;

}  // namespace

RouteCalculatorPtr RouteCalculator::Create() {
    RouteCalculator* calculator = new (std::nothrow) RouteCalculator();
    if (calculator == nullptr) return nullptr;
    for (LabelHeap& heap : calculator->heaps_) {
        // The constructor has already tried this; the call tries again if the array is missing and
        // reports whether the heap is usable.
        if (!heap.Create()) {
            delete calculator;
            return nullptr;
        }
    }
    return RouteCalculatorPtr(calculator);
}

// The iterators look up their label cursors by level at the time of use, since none exist yet; a
// level outside 0 to 3 gives null.
RouteCalculator::RouteCalculator()
    : first_([this](int level) { return level >= 0 && level < kLevels ? Cursor(level) : nullptr; }),
      second_([this](int level) { return level >= 0 && level < kLevels ? SpareCursor(level) : nullptr; }) {
    current_.elements.reserve(kRouteCapacity);
    working_.elements.reserve(kRouteCapacity);
    scratch_.elements.reserve(kScratchCapacity);
    startScratch_.elements.reserve(kStartScratchCapacity);
    params_.SetDefaults();
    storedParams_ = params_;
    for (LabelHeap& heap : heaps_) (void)heap.Create();  // a missing array refuses every push
}

// Members are destroyed in reverse order of declaration, so labels_ would go before heaps_ if the
// heaps were not emptied here.
RouteCalculator::~RouteCalculator() {
    // Labels go back to the pool before it goes.
    for (LabelHeap& heap : heaps_) heap.Destroy();
}

RouteSearchParams RouteCalculator::ParamsFromOptions(const RoutingOptions& options) {
    return RouteSearchParams::FromOptions(options);
}

RoutingOptions RouteCalculator::ParamsToOptions(const RouteSearchParams& params) { return params.ToOptions(); }

void RouteCalculator::SetMapDatabase(std::shared_ptr<RoutingNetwork> network) {
    if (network == network_) return;
    // Cursors and cached segments are dropped before network_ is replaced, because the assignment
    // may destroy the old network they refer to. Setting the same network again keeps everything.
    stale_ = 1;
    roadGraph_.reset();
    currentNode_.reset();
    for (auto& cursor : cursors_) cursor.reset();
    for (auto& cursor : spareCursors_) cursor.reset();
    for (auto& cursor : heldCursors_) cursor.reset();
    segmentMemo_.clear();
    segmentPool_.clear();
    network_ = std::move(network);
    first_.Bind(network_.get());
    second_.Bind(network_.get());
    storedLevels_ = 0;  // the stored destination side belongs to the old map
}

void RouteCalculator::SetCurrentNode(const NodeRef& key, LabelEntry* entry) {
    // Counts one settled node per call, even without a network.
    if (key.level < kLevels) ++settledPerLevel_[key.level];
    currentEntry_ = entry;
    if (!network_) {
        currentNode_.reset();
        return;
    }
    if (currentNode_) {
        // Moving the existing cursor avoids an allocation for every node settled.
        currentNode_->MoveTo(key);
    } else {
        currentNode_ = std::make_unique<NodeCursor>(network_.get(), key);
    }
}

void RouteCalculator::SetStartLink(const LinkPosition& start, float linkLength, uint16_t linkAttributes) {
    start_ = start;
    startLinkLength_ = linkLength;
    startLinkAttributes_ = linkAttributes;
}

// Budgets are in KB. With three levels and 100000 nodes on the top one, they are 384, 512 and
// 100000 / 64 = 1562. Init makes 390 pages of the last, room for 199680 entries. Levels above the
// top keep 0, which Init raises to one page.
std::array<uint16_t, RouteCalculator::kLevels> RouteCalculator::LevelBudgetsFor(
    int levels, const std::array<uint32_t, kLevels>& nodeCounts) {
    std::array<uint16_t, kLevels> budgets{};
    if (levels < 1 || levels > kLevels) return budgets;
    const int top = levels - 1;
    for (int k = 0; k < top; ++k) budgets[k] = kLowerBudgets[k];
    // Taken on 16-bit values, as the budgets are stored.
    const uint16_t share = static_cast<uint16_t>((nodeCounts[top] & kNodeCountMask) / 64);
    budgets[top] = std::min(share, kTopBudgetCap);
    return budgets;
}

bool RouteCalculator::SetLevelBudgets(int levels) {
    // Done for every value of levels, so a call with 0 just empties the heaps and succeeds.
    for (LabelHeap& heap : heaps_) heap.Clear();
    if (levels <= 0 || levels > kLevels) return true;
    std::array<uint32_t, kLevels> counts{};
    const int mapLevels = network_ ? network_->GetLevelCount() : 0;
    for (int k = 0; k < kLevels; ++k) {
        counts[k] = network_ ? static_cast<uint32_t>(network_->GetCrossingCount(k)) & kNodeCountMask : 0;
    }
    budgets_ = LevelBudgetsFor(levels, counts);
    bool ok = true;
    for (int k = 0; k < kLevels; ++k) {
        if (k < kAlwaysInitialised || mapLevels > kAlwaysInitialised) {
            // Init stands before ok so that the remaining tables are still set up after one has
            // failed.
            ok = tables_[k].Init(budgets_[k], counts[k]) && ok;
        }
        if (!cursors_[k]) {
            cursors_[k] = std::make_unique<LabelCursor>(network_.get(), &tables_[k], AccessMode());
        } else {
            // The vehicle type may have changed since the cursor was made, and the access mode
            // follows from it.
            cursors_[k]->SetAccessMode(AccessMode());
        }
        // Restrictions gathered by the previous search must not carry over into this one.
        cursors_[k]->GetRestrictionMap().clear();
        if (spareCursors_[k]) spareCursors_[k]->SetAccessMode(AccessMode());
    }
    return ok;
}
