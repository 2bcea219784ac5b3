/*
 * Produces the text to speak for the first advice of the store as the distance to its manoeuvre
 * shrinks. Prepare caches the stage distances, templates and values when a new advice arrives;
 * later Compose calls pick the stage that fits the distance and use up its phrase, so it is not
 * spoken again. CombineWithNext may extend that phrase with the following advice. A driver's
 * request takes a separate path through the decision table and leaves the stage phrases unspent.
 * Results replace phraseKey in the stored record, which until then holds the template key.
 */
#include "engine/guidance/compose/PhraseComposer.h"

#include <cmath>
#include <utility>

#include "engine/guidance/advice/AdviceStore.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/guidance/decisions/DecisionTable.h"
#include "engine/guidance/rules/CountryRules.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"

namespace {

// Metres before the end of a stretch within which the idle phrase may start.
constexpr int32_t kIdleLead = 200;

// trunc(part / whole x 100) in single precision. The stage rows before it keep the window
// wide and the part within it; a window without width counts as done.
int16_t StageFraction(int32_t part, int32_t whole) {
    if (whole <= 0) return 100;
    // With 400 of 800 metres done this gives 50; 1 of 3 gives 33.
    return static_cast<int16_t>(std::trunc(static_cast<float>(part) / static_cast<float>(whole) * 100.0f));
}

void EraseFirst(std::wstring& text, const std::wstring& part) {
    const size_t at = text.find(part);
    if (at != std::wstring::npos) text.erase(at, part.size());
}

}  // namespace

void PhraseComposer::SetDataSet(const ZiduvavDataSet& data) { SetDataSet(data.Tables(), data.DecisionTables()); }

void PhraseComposer::SetDataSet(std::shared_ptr<const ZiduvavTables> tables,
                                std::shared_ptr<const DecisionTableList> decisions) {
    // Null tables are replaced by an empty set so that lookups find nothing instead of
    // dereferencing null. Null decisions are kept, and ComposeRequest tests for them.
    templates_.SetTables(tables ? std::move(tables) : std::make_shared<const ZiduvavTables>());
    decisions_ = std::move(decisions);
}

// A missing or empty entry is kept apart from a stored 0: Prepare turns it into 0, while
// CombineWithNext treats it as a pair that cannot be combined.
std::optional<int32_t> PhraseComposer::SodNumber(const std::wstring& key) const {
    const auto it = templates_.Sod().find(key);
    if (it == templates_.Sod().end() || it->second.empty()) return std::nullopt;
    return ParseInt(it->second.c_str());
}

void PhraseComposer::AttachSignpost(AdviceRecord& record) {
    // A new block is made from a copy, so records sharing the previous pointer keep their
    // signpost.
    record.manoeuvre.signpost = std::make_shared<const SignpostBlock>(record.signpostBlock);
}

bool PhraseComposer::RoadNumberChanges(const AdviceRecord& current, const AdviceRecord* next) {
    // Without a next advice the number is compared with an empty one, so a last advice with a road
    // number counts as a change.
    return current.text.roadNumber.str() != (next ? next->text.roadNumber.str() : std::wstring());
}

// Runs once when the item index changes. It must read phraseKey before Compose overwrites it with
// spoken text, which is why the four templates are kept in members.
void PhraseComposer::Prepare(const AdviceRecord& current, const AdviceRecord* next) {
    const AdviceTextPart& text = current.text;
    lastAdvice_ = static_cast<int32_t>(text.itemIndex);
    values_.clear();
    combined_ = false;

    const std::wstring sod = L"SOD." + text.decision.str() + L"." + text.streetType.str();
    d1_ = SodNumber(sod + L".d1").value_or(0);
    d2_ = SodNumber(sod + L".d2").value_or(0);
    d3_ = SodNumber(sod + L".d3").value_or(0);

    a1_ = templates_.Phrase(current.phraseKey + L".A1");
    a2a_ = templates_.Phrase(current.phraseKey + L".A2a");
    a2b_ = templates_.Phrase(current.phraseKey + L".A2b");
    a3_ = templates_.Phrase(current.phraseKey + L".A3");

    // An advice that also carries the destination flag gets the destination phrase added to its A2
    // stages, and the signpost placeholder is removed there. Whether a2a_ is empty decides between
    // the standalone and the appending wording for both.
    if ((text.flags & kAdviceDestinationFlag) != 0 && text.decision.str() != L"Destination") {
        const std::wstring destination =
            templates_.Phrase(a2a_.empty() ? L"DestinationAdvice" : L"AppendingDestinationAdvice");
        EraseFirst(a2a_, L"<SI>");
        EraseFirst(a2b_, L"<SI>");
        a2a_ += destination;
        a2b_ += destination;
    }

    const bool roadNumberChanges = RoadNumberChanges(current, next);
    // The values depend on the three stage distances, so those have to be read first.
    templates_.BuildAdviceValues(values_, current, next, d1_, d2_, d3_);

    const wchar_t* idleKey = roadNumberChanges || text.roadNumber.empty() ? L"SOA.IdleTime.NoRN"
                                                                          : L"SOA.IdleTime.TypeAB.NoChangeOfRN";
    idlePhrase_ = templates_.PhraseOr(idleKey, idleKey);
    templates_.Substitute(values_, idlePhrase_);

    const auto idle = templates_.General().find(L"IdleTime" + RoadLetterOf(text.streetType));
    // Where the table has no entry for the road letter, the previous range stays in force.
    if (idle != templates_.General().end() && !idle->second.empty()) idleRange_ = ParseInt(idle->second.c_str());
}

void PhraseComposer::Compose(AdviceStore& store, bool driverRequest) {
    AdviceRecord current;
    if (!store.GetAt(0, current)) return;
    AdviceRecord next;
    const bool hasNext = store.GetAt(1, next);
    const AdviceRecord* successor = hasNext ? &next : nullptr;
    const int32_t dist = current.manoeuvre.legDistance;
    const int32_t leg = current.text.stretchDistance;

    // Has to come before the lines below, which compare against the d1_ to d3_ of this advice.
    if (static_cast<int32_t>(current.text.itemIndex) != lastAdvice_) Prepare(current, successor);
    if (current.signpostBlock.found && dist < d1_) AttachSignpost(current);
    if (dist > d1_) current.manoeuvre.manoeuvreCode = kBeyondFirstStageCode;
    // Returning here skips SetAt, so the changes made to the local copy above do not reach the
    // store. A driver's request gets no answer in this case either.
    if (a1_.empty() && a2a_.empty() && a2b_.empty() && a3_.empty()) return;
    // A leg that starts inside the A2 window gets a window of its own length. With d2 1000 and d3
    // 200, a leg of 600 gives 600, while legs of 1500 or 200 give 0.
    earlyA2_ = d3_ < leg && leg < d2_ ? leg : 0;

    if (driverRequest) {
        templates_.BuildAdviceValues(values_, current, successor, d1_, d2_, d3_);
        ComposeRequest(current, successor, dist);
        current.phraseKey = requestText_;
        store.SetAt(0, current);
        // Cleared so that a later request without a matching phrase does not repeat this answer.
        requestText_.clear();
        return;
    }

    std::wstring text;
    const std::wstring& decision = current.text.decision;
    // The idle phrase is due once 200 m of the leg are covered: on a leg of 5000, from a distance
    // of 4800 down. It is tested before the stages, and a stage due at the same time keeps its
    // phrase for the next call.
    if (leg > idleRange_ && !idlePhrase_.empty() && dist <= leg - kIdleLead) {
        text = std::move(idlePhrase_);
        idlePhrase_.clear();
    } else if (dist <= d3_) {
        // Taking the phrase out with exchange makes the stage speak once. Further calls in the
        // same range pass an empty phrase but still update the fraction.
        text = StageText(std::exchange(a3_, L""), values_, L"A3", current, next);
        current.manoeuvre.fraction = 100;
        if (decision == L"Destination") current.manoeuvre.manoeuvreCode = kDestinationCode;
    } else if (earlyA2_ != 0 && dist <= earlyA2_) {
        const auto distance2 = values_.find(L"distance2");
        // The text must name the distance at which this short leg starts, not the regular d2_, so
        // the value is replaced before StageText substitutes it.
        if (distance2 != values_.end()) distance2->second = std::to_wstring(earlyA2_);
        text = StageText(std::exchange(a2a_, L""), values_, L"A2b", current, next);
        if (text.find(L'@') != std::wstring::npos) current.manoeuvre.manoeuvreCode = kDestinationCode;
        // With earlyA2_ 600 and d3_ 200, a distance of 500 gives 100 of 400, or 25.
        current.manoeuvre.fraction = d3_ < earlyA2_ ? StageFraction(earlyA2_ - dist, earlyA2_ - d3_) : 100;
    } else if (dist <= d2_ && leg >= d2_) {
        text = StageText(std::exchange(a2a_, L""), values_, L"A2a", current, next);
        current.manoeuvre.fraction = StageFraction(d2_ - dist, d2_ - d3_);
    } else if (dist > 2 * static_cast<int64_t>(d2_) && dist <= d1_ && leg >= d1_) {
        text = StageText(std::exchange(a1_, L""), values_, L"A1", current, next);
    }
    // combined_ lasts until the next Prepare, so calls after the combined phrase keep the link
    // set.
    if (combined_) current.manoeuvre.linkedNext = 1;
    // When no stage is due the text is empty, and storing it clears what the previous call left.
    current.phraseKey = text;
    store.SetAt(0, current);
}

std::wstring PhraseComposer::StageText(std::wstring phrase, const GuidanceTextMap& values, const wchar_t* stage,
                                       AdviceRecord& current, AdviceRecord& next) {
    // Substitution comes first because CombineWithNext looks for the finished direction and sign
    // texts inside the phrase.
    templates_.Substitute(values, phrase);
    const std::wstring decision = current.text.decision;
    if (CombineWithNext(RoadLetterOf(current.text.streetType), current.manoeuvre.fromStreet, decision, current, next,
                        phrase, stage) &&
        decision != L"UTurn") {
        current.manoeuvre.linkedNext = 1;
    }
    return phrase;
}

// Answers a request from the decision table: road letter, change of road number and distance
// beyond the idle range select a phrase key. Without a table the answer is empty.
void PhraseComposer::ComposeRequest(const AdviceRecord& current, const AdviceRecord* next, int32_t dist) {
    if (!decisions_ || decisions_->empty()) {
        requestText_.clear();
        return;
    }
    const GuidanceTextMap conditions = {
        {L"StreetType", RoadLetterOf(current.text.streetType)},
        {L"RN_Changes", RoadNumberChanges(current, next) ? L"Yes" : L"No"},
        {L"IsDistanceMoreThanRange", idleRange_ < dist ? L"Yes" : L"No"},
    };
    const std::wstring result = EvaluateDecisionTable(*decisions_, L"driverRequest", conditions);
    const auto phrase = templates_.Phrases().find(result);
    if (phrase != templates_.Phrases().end()) requestText_ = phrase->second;

    const auto distance = values_.find(L"distance_of_next_action");
    // Prepared values carry no current distance for this purpose, so the remaining one is written
    // in before substitution.
    if (distance != values_.end()) distance->second = std::to_wstring(dist);
    const auto nextAction = values_.find(L"Advice2b for next action");
    // With no usable text for the next action, or one containing '@', the answer switches to the
    // destination phrase, which is not substituted here.
    if (nextAction == values_.end() || nextAction->second.empty() ||
        nextAction->second.find(L'@') != std::wstring::npos) {
        requestText_ = templates_.PhraseOr(L"DestinationAdvice", requestText_);
    } else {
        templates_.Substitute(values_, requestText_);
    }
}

// Replaces the template key of each stored record with its static text. That works once, since a
// second run would take the finished text for a key, so staticTextsDone_ guards it. An empty store
// returns false without setting the flag, and a later call can still do the work.
bool PhraseComposer::ComposeStaticTexts(AdviceStore& store, const CountryRules& rules) {
    if (store.Count() == 0) return false;
    if (staticTextsDone_) return true;
    for (int i = 0; i < store.Count(); ++i) {
        AdviceRecord record;
        if (!store.GetAt(i, record)) break;
        AdviceRecord successor;
        // The successor is read before its own turn in the loop, so its phraseKey is still the
        // template key.
        const bool hasSuccessor = store.GetAt(i + 1, successor);
        std::wstring side;
        const bool known = rules.GetDrivingSide(record.manoeuvre.elementId, side);
        ToLowerLatin1(side);
        // An unknown driving side is stored as 0, the same as driving on the left. Lower-casing
        // beforehand makes the comparison independent of the rules' spelling.
        record.manoeuvre.rightHandTraffic = known && side == L"right" ? 1 : 0;
        record.phraseKey = StaticText(record, hasSuccessor ? &successor : nullptr);
        store.SetAt(i, record);
    }
    staticTextsDone_ = true;
    return true;
}

// Builds its own values and leaves values_ alone, but uses the d1_ to d3_ held at the time rather
// than distances looked up for this record.
std::wstring PhraseComposer::StaticText(const AdviceRecord& record, const AdviceRecord* successor) const {
    std::wstring text = templates_.Phrase(record.phraseKey + L".Static");
    GuidanceTextMap values;
    templates_.BuildAdviceValues(values, record, successor, d1_, d2_, d3_);
    templates_.Substitute(std::move(values), text);
    return text;
}
