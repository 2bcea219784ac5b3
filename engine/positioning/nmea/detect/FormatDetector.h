#pragma once
// Finds out which of several sentence formats a receiver speaks: every received byte goes
// to each candidate format in turn; the first that completes its cycle is chosen, unless
// a preferred candidate is still waiting and no unpreferred one has completed yet. One
// detector per detection run, used on the reader's thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/positioning/nmea/detect/FormatCandidate.h"

class FormatDetector {
public:
    // The candidates named by ParserFormat1, ParserFormat2, ... of the parser section, or
    // the two built-in ones when ParserFormat1 is empty; false when only ParserFormat1 is
    // given.
    [[nodiscard]] bool LoadCandidates(const std::wstring& profilePath);
    // True when these bytes made a candidate the selected one.
    [[nodiscard]] bool Feed(const uint8_t* bytes, size_t count);
    // The selected candidate's format (shared, not copied); false when none is selected.
    [[nodiscard]] bool GetDetected(CountedPtr<ParserFormat>& format) const;

    // GGA + VTG, and RMC + GGA with the speed from knots.
    void BuildDefaultFormats();
    void AddCandidate(const FormatCandidate& candidate);

    const std::vector<FormatCandidate>& GetCandidates() const { return candidates_; }
    int32_t GetSelectedIndex() const { return selected_; }
    bool IsPreferencePending() const { return preferencePending_; }

private:
    std::vector<FormatCandidate> candidates_;
    int32_t selected_ = -1;
    bool preferencePending_ = false;
};
