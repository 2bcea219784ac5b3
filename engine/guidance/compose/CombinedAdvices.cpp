// The step of the phrase composer that announces two close manoeuvres in one phrase.
#include <utility>

#include "engine/guidance/advice/AdviceRecord.h"
#include "engine/guidance/compose/PhraseComposer.h"

namespace {

// In a stage phrase, the mark and the text behind it are dropped and the advice is not combined.
// In the next advice's template its presence rules out combining.
constexpr wchar_t kCutMark = L'\u00A7';
const std::wstring kLeavingHighway = L"LeavingHighway";
const std::wstring kHighwayCrossings1 = L"HighwayCrossings1";

void CutFirst(std::wstring& text, const std::wstring& part) {
    if (part.empty()) return;
    const size_t at = text.find(part);
    if (at != std::wstring::npos) text.erase(at, part.size());
}

// The two A2 stages can always take a second manoeuvre. Of the others, a highway crossing allows
// A3 and other decisions allow A1.
bool StageMayBeExtended(const std::wstring& stage, bool highwayCrossing) {
    if (stage == L"A2a" || stage == L"A2b") return true;
    return stage == (highwayCrossing ? L"A3" : L"A1");
}

}  // namespace

// Appends the next manoeuvre to a stage phrase whose placeholders StageText has already replaced.
// The result is true when the two count as combined, even if no text was appended. Both records
// need a non-null manoeuvre.signpost, as it is dereferenced without a test. Changes to next stay
// in the caller's copy, while those to current are stored by Compose.
bool PhraseComposer::CombineWithNext(const std::wstring& letter, const std::wstring& fromStreet,
                                     const std::wstring& decision, AdviceRecord& current, AdviceRecord& next,
                                     std::wstring& stagePhrase, const std::wstring& stage) {
    const size_t cut = stagePhrase.find(kCutMark);
    if (cut != std::wstring::npos) {
        stagePhrase.erase(cut);
        return false;
    }
    if (next.phraseKey.empty()) return false;
    const auto nextTemplate = templates_.Phrases().find(next.phraseKey + L".A2b");
    if (nextTemplate == templates_.Phrases().end() || nextTemplate->second.find(kCutMark) != std::wstring::npos) {
        return false;
    }
    GuidanceTextMap nextValues;
    const auto nextPhraseOf = [&] {
        templates_.BuildAdviceValues(nextValues, next, nullptr, d1_, d2_, d3_);
        std::wstring phrase = nextTemplate->second;
        templates_.Substitute(nextValues, phrase);
        return phrase;
    };
    std::wstring nextPhrase = nextPhraseOf();

    const std::wstring pair = letter + L"2" + RoadLetterOf(next.text.streetType);
    const std::optional<int32_t> shortDistance = SodNumber(pair + L".ShortDBA");
    if (!shortDistance) return false;
    // With ShortDBA 100 and NormalDBA 300, a next distance of 80 or 100 takes the short connector,
    // 250 the normal one, and 400 leaves the connector empty, which ends the attempt.
    const int32_t n = next.manoeuvre.legDistance;
    std::wstring connect;
    if (*shortDistance < n) {
        const std::optional<int32_t> normalDistance = SodNumber(pair + L".NormalDBA");
        if (normalDistance && *normalDistance >= n) connect = templates_.Phrase(L"NormalCA");
    } else {
        connect = templates_.Phrase(L"ShortCA");
    }
    if (connect.empty()) return false;
    // Set before the test for an empty phrase, so a stage whose phrase was already handed out
    // still marks the advices as linked in Compose.
    combined_ = true;
    if (stagePhrase.empty()) return letter != L"A";

    if (next.signpostBlock.found) AttachSignpost(next);
    // The phrase and nextValues are built again because attaching the signpost may change what the
    // next advice's values contain.
    nextPhrase = nextPhraseOf();

    bool handedOver = false;
    // A current advice without a signpost borrows the next one's. currentFound is read after this,
    // so it is true for a borrowed signpost, and handedOver keeps the two cases apart.
    if (!current.manoeuvre.signpost->found && next.manoeuvre.signpost->found) {
        current.manoeuvre.signpost = next.manoeuvre.signpost;
        handedOver = true;
    }
    const bool currentFound = current.manoeuvre.signpost->found;
    const bool nextFound = next.manoeuvre.signpost->found;
    const std::wstring nextDecision = next.text.decision;

    // operator[] adds missing keys, so the lookups run on a copy and values_ stays unchanged.
    GuidanceTextMap currentValues = values_;
    std::wstring currentDirection = currentValues[L"DI"];
    // The phrases already have their placeholders replaced, so the direction must be resolved the
    // same way before CutFirst can find it in them.
    SubstituteKeys(values_, currentDirection);
    std::wstring nextDirection = nextValues[L"DI"];
    SubstituteKeys(nextValues, nextDirection);
    std::wstring currentSign = currentValues[L"SI"];
    std::wstring nextSign = nextValues[L"SI"];

    CutFirst(stagePhrase, currentDirection);
    // The current sign leaves the phrase when it would repeat the next one, when it does not come
    // from the current advice's own signpost, or when leaving a highway is followed by a
    // signposted manoeuvre of another kind.
    if (!currentSign.empty() &&
        ((!nextSign.empty() && nextSign == currentSign) || !currentFound || handedOver ||
         (nextFound && decision == kLeavingHighway && nextDecision != kLeavingHighway))) {
        CutFirst(stagePhrase, currentSign);
    }
    if (!nextSign.empty()) {
        if (nextPhrase.find(nextSign) != std::wstring::npos &&
            (nextDecision != kLeavingHighway || !currentSign.empty())) {
            // Cut here so that the sign is not said twice: nextSign keeps the text and is put back
            // at its final place below, unless a later rule clears it.
            CutFirst(nextPhrase, nextSign);
        } else if (nextDecision == kLeavingHighway && !currentSign.empty()) {
            nextSign.clear();
        }
        if (currentFound && nextFound && nextDecision == kLeavingHighway) {
            nextSign.clear();
        } else if (decision == kHighwayCrossings1 && !currentSign.empty() && currentSign != nextSign) {
            nextSign.clear();
        }
    }
    if (templates_.Params().tts && !nextFound) {
        if (fromStreet != next.manoeuvre.fromStreet.str() &&
            next.manoeuvre.fromStreet.str() != next.manoeuvre.toStreet.str()) {
            nextSign.clear();
        } else if (next.manoeuvre.manoeuvreCode == 36) {
            nextSign.clear();
        }
    }
    // Clearing comes after the cuts, so a road number already removed from the next phrase is not
    // added again.
    if (IsRoadNumberLike(currentSign)) currentSign.clear();
    if (IsRoadNumberLike(nextSign)) nextSign.clear();
    CutFirst(nextPhrase, nextDirection);
    if (!currentSign.empty() && nextSign.empty() && decision != kLeavingHighway && nextDecision != kLeavingHighway &&
        currentFound && !current.manoeuvre.signpost->text.empty()) {
        // With no sign for the next manoeuvre, the current one moves from the stage phrase to the
        // place of the next sign.
        CutFirst(stagePhrase, currentSign);
        nextSign = currentSign;
    }

    if (StageMayBeExtended(stage, decision == kHighwayCrossings1) && !nextPhrase.empty()) {
        const int32_t nextCode = next.manoeuvre.manoeuvreCode;
        // With stage S, connector C, next phrase N, direction D and sign X, these two codes give
        // "SXCN", without a direction. Other codes give "SCN DX".
        if (nextCode == kDestinationCode || nextCode == 36) {
            stagePhrase += nextSign + connect + nextPhrase;
        } else {
            stagePhrase += connect + nextPhrase + L" " + nextDirection + nextSign;
        }
    }
    return true;
}
