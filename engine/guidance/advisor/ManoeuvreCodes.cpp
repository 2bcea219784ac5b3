/*
 * Turns an advice's phrase key and text facts into a number by looking words up in two small
 * tables. The suffix of the key is tried first, then the decision module, then the next direction.
 * PictogramOf later picks the kind of picture by some of these numbers.
 */
#include "engine/guidance/advisor/ManoeuvreCodes.h"

#include <string_view>

#include "engine/guidance/advice/AdviceRecord.h"

namespace {

struct CodeOfWord {
    std::wstring_view word;
    int32_t code;
};

// Matching is exact and case-sensitive, and different words may share a code: both left-hand forks
// give 8.
constexpr CodeOfWord kSuffixCodes[] = {
    {L"highway_bifurcation_left", 8},      {L"highway_bifurcation_right", 9},
    {L"straight_ahead_not_right", 16},     {L"left_not_straight_ahead", 34},
    {L"right_not_straight_ahead", 35},     {L"straight_ahead_not_left", 17},
    {L"Left", 2},                          {L"Right", 4},
    {L"slight_left_not_slight_right", 8},  {L"slight_right_not_slight_left", 9},
    {L"approaching_destination", 36},
};

constexpr CodeOfWord kDirectionCodes[] = {
    {L"StraightAhead", 0}, {L"Left", 2},      {L"Right", 4},     {L"HardRight", 7},
    {L"HardLeft", 6},      {L"SlightRight", 3}, {L"SlightLeft", 1},
};

constexpr int32_t kRoundaboutBase = 20;
constexpr int32_t kLeftHandRoundabout = 200;
constexpr int32_t kMaxRoundaboutExit = 8;
constexpr int32_t kUTurnCode = 5;

int32_t Lookup(const CodeOfWord* begin, const CodeOfWord* end, std::wstring_view word) {
    for (const CodeOfWord* c = begin; c != end; ++c) {
        if (c->word == word) return c->code;
    }
    return -1;
}

}  // namespace

int32_t ManoeuvreCodeOf(std::wstring& phraseKey, const AdviceTextPart& text, bool leftHandTraffic) {
    const size_t plus = phraseKey.find(L'+');
    if (plus != std::wstring::npos) {
        const std::wstring suffix = phraseKey.substr(plus + 1);
        // The key is cut even when the suffix turns out to be unknown; the code then comes from
        // the module or direction.
        phraseKey.resize(plus);
        const int32_t code = Lookup(std::begin(kSuffixCodes), std::end(kSuffixCodes), suffix);
        if (code != -1) return code;
    }
    const std::wstring decision = text.decision.str();
    if (decision == L"Roundabouts") {
        // A missing exit number does not fall back to the direction.
        if (text.exitNumber < 1 || text.exitNumber > kMaxRoundaboutExit) return -1;
        // Exit 3 gives 23, or 223 where traffic keeps left.
        return kRoundaboutBase + text.exitNumber + (leftHandTraffic ? kLeftHandRoundabout : 0);
    }
    if (decision == L"UTurn") return kUTurnCode;
    return Lookup(std::begin(kDirectionCodes), std::end(kDirectionCodes), text.nextDirection.str());
}
