#pragma once
// The template language of the guidance phrases ("<key>" references, "$n*f$" products,
// "{...}" distances, "(...)" groups, the sign placeholders) and the advice values that fill
// it. Malformed markup never loops: a reference chain has a budget of replacements and of
// text length, and a "$", "{" or "(" without its partner ends its scan with the rest of the
// text unchanged.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/guidance/Forward.h"
#include "engine/guidance/compose/ZiduvavParams.h"
#include "engine/guidance/dataset/ZiduvavTables.h"
#include "engine/guidance/text/SpeechTextFormatter.h"

struct AdviceRecord;

// Most replacements of one reference pass, and the longest text it may grow to.
inline constexpr int kMaxTemplateReplacements = 64;
inline constexpr size_t kMaxTemplateLength = 4096;

// The "<key>" pass for one map; references inside inserted texts are resolved too, within
// the budget. A key the map lacks stays as it is.
void SubstituteKeys(const GuidanceTextMap& map, std::wstring& text);
// First decimal digit at position 1 to 3, a digit last, no blank ("A7", "I-95").
bool IsRoadNumberLike(const std::wstring& text);
// The phrase of the first pattern ("*", "word*", "*word") that matches; false when none.
bool MatchStreetDirection(const StreetDirectionList& directions, const std::wstring& candidate, std::wstring& phrase);

// Options of ReplacePlaceholder.
struct PlaceholderOptions {
    bool lowerCase = false;
    bool streetForm = false;
    std::wstring country;
    int voice = 0;
};

class PhraseTemplates {
public:
    PhraseTemplates();

    void SetTables(std::shared_ptr<const ZiduvavTables> tables) { tables_ = std::move(tables); }
    void SetParams(const ZiduvavParams& params) { params_ = params; }
    const ZiduvavParams& Params() const { return params_; }

    const GuidanceTextMap& Phrases() const { return *tables_->phraseTexts; }
    const GuidanceTextMap& Sod() const { return *tables_->sodTexts; }
    const GuidanceTextMap& General() const { return *tables_->generalProperties; }
    // The key's phrase text; empty when missing.
    std::wstring Phrase(const std::wstring& key) const;
    // The key's phrase text, or the fallback when missing.
    std::wstring PhraseOr(const std::wstring& key, const std::wstring& fallback) const;

    void Substitute(GuidanceTextMap values, std::wstring& text) const;
    [[nodiscard]] bool ReplacePlaceholder(std::wstring& text, const std::wstring& placeholder, std::wstring value,
                                          const PlaceholderOptions& options) const;
    // Stage distances d1 to d3 go in as they are; successor may be null.
    void BuildAdviceValues(GuidanceTextMap& values, const AdviceRecord& advice, const AdviceRecord* successor,
                           int32_t d1, int32_t d2, int32_t d3) const;

private:
    std::wstring FollowDistance(int32_t stretch) const;
    std::wstring SignPhrase(const AdviceRecord& advice, const AdviceRecord* successor, std::wstring& roadNumber) const;
    // A phrase with one placeholder filled; empty when the phrase is missing or the fill fails.
    std::wstring FilledPhrase(const wchar_t* key, const wchar_t* placeholder, const std::wstring& value,
                              const PlaceholderOptions& options) const;
    // The first word (up to the first blank) lower-cased, a compass abbreviation spelled out.
    void ExpandFirstWord(std::wstring& text) const;
    void ReplaceProducts(std::wstring& text) const;
    void ReplaceBraces(std::wstring& text) const;
    void ReplaceParentheses(std::wstring& text) const;

    std::shared_ptr<const ZiduvavTables> tables_ = std::make_shared<const ZiduvavTables>();
    ZiduvavParams params_;
    SpeechTextFormatter speech_;
};

// "A" when the street type holds an "A", else "B" when it holds a "B", else "S".
std::wstring RoadLetterOf(const std::wstring& streetType);
