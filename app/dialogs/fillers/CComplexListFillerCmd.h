#pragma once
// Feeds a search result list (CNavComplexList) with every record queued in its formatter in
// one run: result records become entries with their matched characters highlighted (a new
// result set clears the list first), control records reset the header or end a batch, and
// an end record lets the list open itself. The list opens by itself once the typed text is
// long enough and only one (three-line header) or two results are listed. An auto-updated
// filler takes a long queue in over several passes.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CNavComplexList;
struct SearchListRow;

class CComplexListFillerCmd final : public CBaseFillerCmd {
public:
    // Match bits cover this many characters; longer lines wrap round.
    static constexpr uint32_t kMatchBits = 256;
    static constexpr int32_t kEndId = -1;
    static constexpr int32_t kFewEntries = 5;
    // Results one pass of an auto-updated filler takes in: a search hands over pages of
    // hundreds, and the list's entries are costly enough that a page would hold up a
    // frame. The rest waits in the queue for the following passes.
    static constexpr int32_t kResultsPerPass = 50;

    CComplexListFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

    // The highlight range of line 1 from the match bits: the first matched run, [0, 0)
    // without one.
    static void MatchRange(const SearchListRow& row, uint32_t& start, uint32_t& end);

private:
    void Fill();
    static void AddResult(CNavComplexList& list, const SearchListRow& row);
    static void ResetHeader(CNavComplexList& list);
    static void EndBatch(CNavComplexList& list);
};
