// The scrollable list's entry management on result lists of thousands of rows: appending
// 1,000 and 5,000 rows, inserting 1,000 at the front, removing every row, and finding the
// index of the last and of the middle row. The peer is a std::vector of the rows doing the
// same moves (see Peer).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "gui/framework/CGUIImageButton.h"
#include "bench/RatioReporter.h"
#include "gui/framework/CGUIObject.h"

namespace {

// 16.16 fixed point: Px(44), the distance from one row's top to the next, is 44 * 65536 =
// 2,883,584.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
constexpr int32_t kRowHeight = 40;
constexpr int32_t kGap = 4;
// Row tops lie at 0, 44, 88, 132 and 176, so a window of 200 holds four whole rows and the upper
// 24 pixels of a fifth.
constexpr int32_t kVisible = 200;

// The list gets no parent; the returned unique_ptr is its owner.
std::unique_ptr<CNavScrollableList> MakeList() {
    return std::make_unique<CNavScrollableList>(0, 0, Px(480), Px(kVisible), Px(kGap), nullptr, 0, false, 100, false,
                                                false, false);
}

// The caller must hand the raw pointer on at once: the list side passes it to AddEntry, the peer
// side wraps it in a unique_ptr. Both sides use this function, so their rows start out identical.
CGUIObject* MakeRow() { return new CGUIObject(0, 0, Px(400), Px(kRowHeight), nullptr, 0); }

void Fill(CNavScrollableList& list, int64_t rows) {
    for (int64_t i = 0; i < rows; ++i) list.AddEntry(MakeRow(), -1, 0);
}

// The peer: the same row objects in a vector doing what the list must: placed and hidden
// with the same calls, kept in a second order (the list's drawing order), the down button's
// state and the entries per page followed on each append, the window's state set at the end
// of a removal. CheckSameState shows that both end alike.
struct Peer {
    // Owns the rows, in list order from top to bottom.
    std::vector<std::unique_ptr<CGUIObject>> rows;
    // Borrowed pointers in order of insertion. After inserts at the front this is the reverse of
    // rows.
    std::vector<CGUIObject*> drawingOrder;
    bool upGrayed = true;
    bool downGrayed = true;
    // -1 while there are no rows and 0 afterwards, as the peer never scrolls.
    int32_t firstVisible = -1;
    // 0 until the rows first reach the bottom of the window, then fixed; removing the rows does
    // not reset it.
    int32_t entriesPerPage = 0;
};

// The position just below the row. The next row starts one gap further down: 0 + 40 + 4 = 44 for
// the second.
int32_t Bottom(const CGUIObject& row) { return row.GetRelativeY() + row.GetHeight(); }

// Needs at least one row, because it reads the last one. Rows one to four end at 40, 84, 128 and
// 172 and change nothing; the fifth ends at 216, which enables the down button and sets the
// entries per page to 5 - 1 = 4.
void PeerFollowEnd(Peer& peer) {
    const CGUIObject& last = *peer.rows.back();
    if (Bottom(last) > Px(kVisible)) peer.downGrayed = false;
    // Here a row ending exactly at the window's edge counts, while the button test above needs one
    // that passes it. The check for 0 keeps the first value found.
    if (peer.entriesPerPage == 0 && Bottom(last) >= Px(kVisible)) {
        peer.entriesPerPage = static_cast<int32_t>(peer.rows.size()) - 1;
    }
}

void PeerAppend(Peer& peer) {
    auto row = std::unique_ptr<CGUIObject>(MakeRow());
    row->SetRelativeX(0);
    // The first row stays at the 0 that MakeRow gave it.
    if (!peer.rows.empty()) row->SetRelativeY(Bottom(*peer.rows.back()) + Px(kGap));
    // A row is hidden once its top reaches the window's end: the fifth, at 176, stays shown
    // although it is cut off, the sixth, at 220, is hidden.
    if (row->GetRelativeY() >= Px(kVisible)) row->SetInvisible(true);
    // The raw pointer has to be taken before the next line moves the row away and leaves the local
    // pointer null.
    peer.drawingOrder.push_back(row.get());
    peer.rows.push_back(std::move(row));
    peer.firstVisible = 0;
    PeerFollowEnd(peer);
}

// Puts the new row where the first one was and pushes all others down by 44 pixels, so one
// insertion costs time in proportion to the rows already present.
void PeerInsertFront(Peer& peer) {
    auto row = std::unique_ptr<CGUIObject>(MakeRow());
    row->SetRelativeX(0);
    if (!peer.rows.empty()) row->SetRelativeY(peer.rows.front()->GetRelativeY());
    const int32_t shift = row->GetHeight() + Px(kGap);
    for (auto& later : peer.rows) {
        later->SetRelativeY(later->GetRelativeY() + shift);
        // A row that slides from 176 to 220 is hidden here. Rows hidden earlier are skipped, which
        // saves a second SetInvisible call.
        if (later->GetRelativeY() >= Px(kVisible) && !later->IsInvisible()) later->SetInvisible(true);
    }
    peer.drawingOrder.push_back(row.get());
    // The insertion comes after the loop; otherwise the new row would be shifted along with the
    // others.
    peer.rows.insert(peer.rows.begin(), std::move(row));
    peer.firstVisible = 0;
    // The last row has just moved down, so its bottom runs through the same values as with
    // appending: 40, 84, 128 and so on.
    PeerFollowEnd(peer);
}

// From the last row down, as the list does.
void PeerRemoveAll(Peer& peer) {
    // Both flags are worked out before the loop, as they read the front row, which is gone
    // afterwards. For a filled peer that row spans 0 to 40, so both are true; with one row or none
    // both are false and the buttons keep their state.
    const bool upAtTop = peer.rows.size() > 1 && peer.rows.front()->GetRelativeY() >= 0;
    const bool downAtEnd = peer.rows.size() > 1 && Bottom(*peer.rows.front()) <= Px(kVisible);
    while (!peer.rows.empty()) {
        // This destroys the row, and its pointer is dropped on the next line without being read.
        // Popping both ends matches only when the rows were appended, which holds for both
        // callers.
        peer.rows.pop_back();
        peer.drawingOrder.pop_back();
    }
    peer.firstVisible = -1;
    // The OR can gray a button but never enable it. After 200 appended rows the down button goes
    // from enabled back to grayed.
    peer.upGrayed = peer.upGrayed || upAtTop;
    peer.downGrayed = peer.downGrayed || downAtEnd;
}

// Compares the count first, so the loop below can index both sides up to n. Order, position and
// visibility are compared row by row; the drawing order is merely checked for having a child at
// each place.
bool SameState(CNavScrollableList& list, Peer& peer) {
    const auto n = static_cast<int32_t>(peer.rows.size());
    if (list.GetNumberOfEntries() != n || list.GetFirstVisibleIndex() != peer.firstVisible) return false;
    if (list.GetEntriesPerPage() != peer.entriesPerPage) return false;
    if (list.GetScrollBar()->GetUpButton()->IsGrayedOut() != peer.upGrayed) return false;
    if (list.GetScrollBar()->GetDownButton()->IsGrayedOut() != peer.downGrayed) return false;
    for (int32_t i = 0; i < n; ++i) {
        CGUIObject* ours = list.GetEntry(i);
        CGUIObject& theirs = *peer.rows[static_cast<size_t>(i)];
        if (ours->GetRelativeX() != theirs.GetRelativeX() || ours->GetRelativeY() != theirs.GetRelativeY() ||
            ours->IsInvisible() != theirs.IsInvisible()) {
            return false;
        }
        // Child 0 in drawing order is the scroll bar.
        if (list.GetChildInDrawingOrder(i + 1) == nullptr) return false;
    }
    return true;
}

// Both sides after each kind of work, checked before anything is timed.
bool CheckSameState() {
    // 200 rows overrun the window of 200 pixels many times, so hidden rows, the enabled down
    // button and the entries per page are all covered.
    constexpr int kRows = 200;
    auto appended = MakeList();
    Peer appendPeer;
    auto inserted = MakeList();
    Peer insertPeer;
    for (int i = 0; i < kRows; ++i) {
        appended->AddEntry(MakeRow(), -1, 0);
        PeerAppend(appendPeer);
        inserted->AddEntry(MakeRow(), 0, 0);
        PeerInsertFront(insertPeer);
    }
    // The filled state has to be compared before the removal below empties the first pair. The
    // pair filled from the front is not compared again.
    const bool filled = SameState(*appended, appendPeer) && SameState(*inserted, insertPeer);
    appended->RemoveAllEntries();
    PeerRemoveAll(appendPeer);
    return filled && SameState(*appended, appendPeer);
}

// The list is destroyed at the end of the loop body, so its teardown is timed too, as is the
// peer's in BM_VectorAppend.
void BM_ListAppend(benchmark::State& state) {
    for (auto _ : state) {
        auto list = MakeList();
        Fill(*list, state.range(0));
        benchmark::DoNotOptimize(list->GetNumberOfEntries());
    }
}

void BM_VectorAppend(benchmark::State& state) {
    for (auto _ : state) {
        Peer peer;
        for (int64_t i = 0; i < state.range(0); ++i) PeerAppend(peer);
        benchmark::DoNotOptimize(peer.rows.size());
    }
}

void BM_ListInsertFront(benchmark::State& state) {
    for (auto _ : state) {
        auto list = MakeList();
        for (int64_t i = 0; i < state.range(0); ++i) list->AddEntry(MakeRow(), 0, 0);
        benchmark::DoNotOptimize(list->GetNumberOfEntries());
    }
}

void BM_VectorInsertFront(benchmark::State& state) {
    for (auto _ : state) {
        Peer peer;
        // The insertions shift 0 + 1 + ... + 999 = 499,500 rows for 1,000 rows, so the time grows
        // with the square of the count.
        for (int64_t i = 0; i < state.range(0); ++i) PeerInsertFront(peer);
        benchmark::DoNotOptimize(peer.rows.size());
    }
}

void BM_ListRemoveAll(benchmark::State& state) {
    for (auto _ : state) {
        // Building and filling are kept out of the measurement; the removal and the destruction of
        // the emptied list are in it.
        state.PauseTiming();
        auto list = MakeList();
        Fill(*list, state.range(0));
        state.ResumeTiming();
        list->RemoveAllEntries();
        benchmark::DoNotOptimize(list->GetNumberOfEntries());
    }
}

void BM_VectorRemoveAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Peer peer;
        for (int64_t i = 0; i < state.range(0); ++i) PeerAppend(peer);
        state.ResumeTiming();
        PeerRemoveAll(peer);
        benchmark::DoNotOptimize(peer.rows.size());
    }
}

// The row looked up: the last one, or the one in the middle (where a search from either
// end takes longest).
int64_t LookedUp(const benchmark::State& state) { return state.range(1) == 0 ? state.range(0) - 1 : state.range(0) / 2; }

void BM_ListIndexOf(benchmark::State& state) {
    auto list = MakeList();
    Fill(*list, state.range(0));
    CGUIObject* row = list->GetEntry(static_cast<int32_t>(LookedUp(state)));
    // The row is fetched before the loop, so the search for its index is all that is timed.
    for (auto _ : state) benchmark::DoNotOptimize(list->IndexOfEntry(row));
}

void BM_VectorIndexOf(benchmark::State& state) {
    Peer peer;
    for (int64_t i = 0; i < state.range(0); ++i) PeerAppend(peer);
    const CGUIObject* wanted = peer.rows[static_cast<size_t>(LookedUp(state))].get();
    for (auto _ : state) {
        // Searches from the front by pointer: 5,000 comparisons for the last row, 2,501 for the
        // middle one at index 2,500.
        const auto found = std::find_if(peer.rows.begin(), peer.rows.end(),
                                        [wanted](const std::unique_ptr<CGUIObject>& row) { return row.get() == wanted; });
        benchmark::DoNotOptimize(found - peer.rows.begin());
    }
}

// The argument names become part of the benchmark's name, as in BM_ListAppend/rows:1000, and the
// table in main relies on that spelling.
BENCHMARK(BM_ListAppend)->ArgName("rows")->Arg(1000)->Arg(5000);
BENCHMARK(BM_VectorAppend)->ArgName("rows")->Arg(1000)->Arg(5000);
BENCHMARK(BM_ListInsertFront)->ArgName("rows")->Arg(1000);
BENCHMARK(BM_VectorInsertFront)->ArgName("rows")->Arg(1000);
BENCHMARK(BM_ListRemoveAll)->ArgName("rows")->Arg(1000)->Arg(5000);
BENCHMARK(BM_VectorRemoveAll)->ArgName("rows")->Arg(1000)->Arg(5000);
BENCHMARK(BM_ListIndexOf)->ArgNames({"rows", "middle"})->Args({5000, 0})->Args({5000, 1});
BENCHMARK(BM_VectorIndexOf)->ArgNames({"rows", "middle"})->Args({5000, 0})->Args({5000, 1});

}  // namespace

int main(int argc, char** argv) {
    // When the two sides differ, their times would not describe the same work, so nothing is run
    // and the exit code is 1.
    if (!CheckSameState()) {
        std::fprintf(stderr, "The list and the vector peer end in different states.\n");
        return 1;
    }
    std::vector<bench::Comparison> comparisons;
    const struct {
        const char* label;
        const char* ours;
        const char* peer;
        const char* args;
    } rows[] = {{"append, 1000 rows", "BM_ListAppend", "BM_VectorAppend", "/rows:1000"},
                {"append, 5000 rows", "BM_ListAppend", "BM_VectorAppend", "/rows:5000"},
                {"insert at the front, 1000 rows", "BM_ListInsertFront", "BM_VectorInsertFront", "/rows:1000"},
                {"remove all, 1000 rows", "BM_ListRemoveAll", "BM_VectorRemoveAll", "/rows:1000"},
                {"remove all, 5000 rows", "BM_ListRemoveAll", "BM_VectorRemoveAll", "/rows:5000"},
                {"index of the last of 5000", "BM_ListIndexOf", "BM_VectorIndexOf", "/rows:5000/middle:0"},
                {"index of the middle of 5000", "BM_ListIndexOf", "BM_VectorIndexOf", "/rows:5000/middle:1"}};
    for (const auto& row : rows) {
        // The first name is the list's run and the second the vector's. Both must equal registered
        // names exactly, for example BM_ListIndexOf/rows:5000/middle:1.
        comparisons.push_back({std::string(row.label) + ": list / vector", std::string(row.ours) + row.args,
                               std::string(row.peer) + row.args});
    }
    return bench::RunWithRatios(argc, argv, comparisons);
}
