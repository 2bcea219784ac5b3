#pragma once
// Turns the phrase key the decision tables chose for an advice into the text the advice
// carries: on each position update the stage reached (first, second, final announcement or
// the idle-time phrase on a long stretch), on a driver request the "driverRequest" answer,
// and for the route list each advice's static text. Close manoeuvres are announced
// together (CombineWithNext). One composer per generator; no lock of its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/guidance/Forward.h"
#include "engine/guidance/compose/PhraseTemplates.h"
#include "engine/guidance/compose/ZiduvavParams.h"

class CountryRules;

class PhraseComposer {
public:
    static constexpr int32_t kDefaultIdleRange = 10000;  // metres
    // Manoeuvre codes the composer sets: the destination follows, and not yet announced.
    static constexpr int32_t kDestinationCode = 31;
    static constexpr int32_t kBeyondFirstStageCode = 37;

    // Takes the data set's current snapshot (tables and decision tables).
    void SetDataSet(const ZiduvavDataSet& data);
    void SetDataSet(std::shared_ptr<const ZiduvavTables> tables, std::shared_ptr<const DecisionTableList> decisions);
    void SetParams(const ZiduvavParams& params) { templates_.SetParams(params); }

    // Record 0 is the current advice, record 1 (when there is one) the next.
    void Compose(AdviceStore& store, bool driverRequest);
    // Once per composer; false for an empty store.
    bool ComposeStaticTexts(AdviceStore& store, const CountryRules& rules);
    // The record's static text with its successor's values (none: no successor).
    std::wstring StaticText(const AdviceRecord& record, const AdviceRecord* successor) const;
    int32_t Distance2() const { return d2_; }
    int32_t Distance3() const { return d3_; }
    void ResetLastAdvice() { lastAdvice_ = -1; }

    // Joins the stage phrase with the connecting phrase and the next advice's second
    // announcement when the two manoeuvres are close; true when joined (or, for an empty
    // stage phrase off highways, when they would have been).
    bool CombineWithNext(const std::wstring& letter, const std::wstring& fromStreet, const std::wstring& decision,
                         AdviceRecord& current, AdviceRecord& next, std::wstring& stagePhrase,
                         const std::wstring& stage);
    bool Combined() const { return combined_; }

private:
    void Prepare(const AdviceRecord& current, const AdviceRecord* next);
    void ComposeRequest(const AdviceRecord& current, const AdviceRecord* next, int32_t dist);
    // The stage's text, combined with the next advice; sets the record's link.
    std::wstring StageText(std::wstring phrase, const GuidanceTextMap& values, const wchar_t* stage,
                           AdviceRecord& current, AdviceRecord& next);
    std::optional<int32_t> SodNumber(const std::wstring& key) const;
    static void AttachSignpost(AdviceRecord& record);
    static bool RoadNumberChanges(const AdviceRecord& current, const AdviceRecord* next);

    PhraseTemplates templates_;
    std::shared_ptr<const DecisionTableList> decisions_;
    int32_t lastAdvice_ = -1;
    int32_t idleRange_ = kDefaultIdleRange;
    bool staticTextsDone_ = false;
    std::wstring a1_, a2a_, a2b_, a3_;
    std::wstring idlePhrase_;
    std::wstring requestText_;
    int32_t d1_ = 0, d2_ = 0, d3_ = 0;
    int32_t earlyA2_ = 0;
    GuidanceTextMap values_;
    bool combined_ = false;
};
