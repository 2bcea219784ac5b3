/*
 * Turns phrase templates and an advice record into guidance text. BuildAdviceValues gathers an
 * advice's numbers, directions, road number and sign phrase into a map; Substitute runs a template
 * through such a map and then through the phrase table, before it works out the products,
 * distances and groups left in the text. SignPhrase chooses between signpost, street name and road
 * number, and fills its "#<...>#" placeholders through ReplacePlaceholder, apart from the
 * Substitute passes. These steps share the tables and parameters and only read them, so both have
 * to be set before the calls that depend on them.
 */
#include "engine/guidance/compose/PhraseTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/guidance/advice/AdviceRecord.h"
#include "engine/guidance/text/DistanceTextFormatter.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"

namespace {

// A product of table numbers past the int range, or not a number at all, is clamped rather
// than converted out of range.
int32_t ProductValue(float product) {
    if (std::isnan(product)) return 0;
    // INT32_MAX has no exact float, so the bound is 2^31 itself. What gets past both range tests
    // fits the cast, which drops the fraction (2.5 becomes 2).
    if (product >= 2147483648.0f) return INT32_MAX;
    if (product <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(product);
}

bool IsDecimalDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool HasDigit(const std::wstring& text) { return std::any_of(text.begin(), text.end(), IsDecimalDigit); }

void ReplaceAll(std::wstring& text, wchar_t from, wchar_t to) { std::replace(text.begin(), text.end(), from, to); }

void RemoveAll(std::wstring& text, wchar_t c) { text.erase(std::remove(text.begin(), text.end(), c), text.end()); }

// Compared with the whole lower-cased name: "e st" keeps its first word as it is, while "e st
// james" still goes through ExpandFirstWord.
const wchar_t* const kUsaStreetsKeptWhole[] = {L"e st", L"n st", L"s st", L"w st"};

}  // namespace

std::wstring RoadLetterOf(const std::wstring& streetType) {
    if (streetType.find(L'A') != std::wstring::npos) return L"A";
    if (streetType.find(L'B') != std::wstring::npos) return L"B";
    return L"S";
}

void SubstituteKeys(const GuidanceTextMap& map, std::wstring& text) {
    int replacements = 0;
    size_t pos = 0;
    while ((pos = text.find(L'<', pos)) != std::wstring::npos) {
        const size_t close = text.find(L'>', pos + 1);
        // An unclosed "<" takes the whole rest of the text as its key.
        const size_t end = close == std::wstring::npos ? text.size() : close + 1;
        const size_t keyEnd = close == std::wstring::npos ? text.size() : close;
        const auto it = map.find(text.substr(pos + 1, keyEnd - pos - 1));
        if (it == map.end()) {
            // Only the "<" is passed, so a reference further in is still found: in "<a<b>" the key
            // "a<b" is missing, and the next round tries "b".
            ++pos;
            continue;
        }
        // A value that refers to itself (or a cycle) would grow or repeat for ever.
        if (replacements == kMaxTemplateReplacements ||
            text.size() - (end - pos) + it->second.size() > kMaxTemplateLength) {
            // Replacements made so far stay in the text, and the reference that would break the
            // budget remains as markup.
            return;
        }
        // pos stays at the start of the inserted text; that is how references inside it get
        // resolved.
        text.replace(pos, end - pos, it->second);
        ++replacements;
    }
}

bool IsRoadNumberLike(const std::wstring& text) {
    const size_t digit = std::find_if(text.begin(), text.end(), IsDecimalDigit) - text.begin();
    // Without a digit the index equals the text's length, which for "abc" is 3 and within the
    // range, so the size test has to reject it.
    if (digit < 1 || digit > 3 || digit >= text.size()) return false;
    return IsDecimalDigit(text.back()) && text.find(L' ') == std::wstring::npos;
}

bool MatchStreetDirection(const StreetDirectionList& directions, const std::wstring& candidate, std::wstring& phrase) {
    // List order decides: a "*" entry matches any name, so entries after it are not reached. A
    // pattern with no "*" at either end matches nothing, and phrase is written only on a match.
    for (const auto& [pattern, text] : directions) {
        bool match = false;
        if (pattern == L"*") {
            match = true;
        } else if (pattern.size() > 1 && pattern.back() == L'*') {
            match = candidate.starts_with(std::wstring_view(pattern).substr(0, pattern.size() - 1));
        } else if (pattern.size() > 1 && pattern.front() == L'*') {
            match = candidate.ends_with(std::wstring_view(pattern).substr(1));
        }
        if (match) {
            phrase = text;
            return true;
        }
    }
    return false;
}

PhraseTemplates::PhraseTemplates() = default;

std::wstring PhraseTemplates::Phrase(const std::wstring& key) const { return PhraseOr(key, L""); }

std::wstring PhraseTemplates::PhraseOr(const std::wstring& key, const std::wstring& fallback) const {
    const auto it = Phrases().find(key);
    return it != Phrases().end() ? it->second : fallback;
}

// The order of the passes matters. Advice values go first, so a value may itself hold a phrase key
// for the second pass. Products come before braces, because a brace needs a finished number: "{in
// $600*0.5$}" becomes "{in 300}" and only then a distance with its unit. Each key pass has its own
// replacement budget.
void PhraseTemplates::Substitute(GuidanceTextMap values, std::wstring& text) const {
    SubstituteKeys(values, text);
    SubstituteKeys(Phrases(), text);
    ReplaceProducts(text);
    ReplaceBraces(text);
    ReplaceParentheses(text);
}

void PhraseTemplates::ReplaceProducts(std::wstring& text) const {
    for (int i = 0; i < kMaxTemplateReplacements; ++i) {
        const size_t open = text.find(L'$');
        if (open == std::wstring::npos) return;
        const size_t close = text.find(L'$', open + 1);
        if (close == std::wstring::npos) return;
        const std::wstring inner = text.substr(open + 1, close - open - 1);
        const size_t star = inner.find(L'*');
        const std::wstring left = inner.substr(0, star);
        const std::wstring right = star == std::wstring::npos ? L"" : inner.substr(star + 1);
        const float product = static_cast<float>(ParseInt(left.c_str())) * ParseFloat(right.c_str());
        // The inserted number holds no "$", so each round uses up one pair and the next search
        // finds the following product.
        text.replace(open, close - open + 1, std::to_wstring(ProductValue(product)));
    }
}

void PhraseTemplates::ReplaceBraces(std::wstring& text) const {
    // A distance's phrase text may hold braces of its own; the budget ends such chains.
    for (int i = 0; i < kMaxTemplateReplacements; ++i) {
        const size_t open = text.find(L'{');
        if (open == std::wstring::npos) return;
        // Searched from the start of the text, so a "}" standing before the first "{" ends the
        // pass.
        const size_t close = text.find(L'}');
        if (close == std::wstring::npos || close < open) return;
        const std::wstring inner = text.substr(open + 1, close - open - 1);
        std::wstring replacement;
        // "{in 300}" asks for a distance with its unit and the number is read from the fourth
        // character on; "{300}" gives the number alone.
        if (inner.find(L"in") != std::wstring::npos) {
            const std::wstring number = inner.size() > 3 ? inner.substr(3) : L"";
            replacement = DistanceTextFormatter::FormatWithUnit(ParseInt(number.c_str()), params_.Imperial());
            // The formatted distance doubles as a phrase key, so the table can replace it with
            // spoken wording; without an entry it is used as formatted.
            replacement = PhraseOr(replacement, replacement);
        } else {
            replacement = DistanceTextFormatter::FormatNumber(ParseInt(inner.c_str()), params_.Imperial());
        }
        if (text.size() - (close - open + 1) + replacement.size() > kMaxTemplateLength) return;
        text.replace(open, close - open + 1, replacement);
    }
}

void PhraseTemplates::ReplaceParentheses(std::wstring& text) const {
    size_t pos = 0;
    while ((pos = text.find(L'(', pos)) != std::wstring::npos) {
        const size_t close = text.find(L')', pos + 1);
        if (close == std::wstring::npos) return;
        const std::wstring inner = text.substr(pos + 1, close - pos - 1);
        // A group of digits is formatted as a distance number and keeps its parentheses; a group
        // with other characters loses them and keeps its content.
        if (std::all_of(inner.begin(), inner.end(), IsDecimalDigit)) {
            text.replace(pos + 1, inner.size(),
                         DistanceTextFormatter::FormatNumber(ParseInt(inner.c_str()), params_.Imperial()));
        } else {
            // The closing one goes first, since erasing at pos would shift close by one.
            text.erase(close, 1);
            text.erase(pos, 1);
        }
        ++pos;
    }
}

bool PhraseTemplates::ReplacePlaceholder(std::wstring& text, const std::wstring& placeholder, std::wstring value,
                                         const PlaceholderOptions& options) const {
    // An empty value counts as a failure and leaves the text untouched, which lets SignPhrase fall
    // back to another phrase. Only the first occurrence of the placeholder is filled.
    const size_t at = placeholder.empty() || value.empty() ? std::wstring::npos : text.find(placeholder);
    if (at == std::wstring::npos) return false;
    // Parentheses next to a digit mark a road number; the sign form speaks "#" groups so.
    if (HasDigit(value)) {
        // Has to run before the removal below: "Hamburg (A7)" becomes "Hamburg #A7#", while "Ulm
        // (Nord)", which has no digit, becomes "Ulm Nord".
        ReplaceAll(value, L'(', L'#');
        ReplaceAll(value, L')', L'#');
    }
    RemoveAll(value, L'(');
    RemoveAll(value, L')');
    if (options.lowerCase) ToLowerLatin1(value);
    if (options.streetForm) {
        SpeechTextFormatter::CleanStreetText(value);
    } else {
        const bool usa = options.country == L"USA";
        SpeechTextFormatter::CleanSignText(value, usa);
        speech_.ExpandRoadNumbers(value, &Phrases(), usa, options.voice, true);
    }
    text.replace(at, placeholder.size(), value);
    return true;
}

// Looks for the exact distance first, then makes the key more general from the left, one character
// at a time: for the number "12" in metric it tries "12km", "v2km" and "vvkm". The unit is left
// alone, and the result is empty when no form is in the table.
std::wstring PhraseTemplates::FollowDistance(int32_t stretch) const {
    const bool imperial = params_.Imperial();
    const std::wstring number = DistanceTextFormatter::FormatNumber(stretch, imperial);
    std::wstring key = number + (imperial ? L"mls" : L"km");
    for (size_t i = 0;; ++i) {
        const auto it = Phrases().find(key);
        if (it != Phrases().end()) return it->second;
        if (i == number.size()) return L"";
        key[i] = L'v';
    }
}

void PhraseTemplates::ExpandFirstWord(std::wstring& text) const {
    const size_t blank = std::min(text.find(L' '), text.size());
    std::wstring word = text.substr(0, blank);
    speech_.ExpandDirection(word);
    text = word + text.substr(blank);
}

std::wstring PhraseTemplates::FilledPhrase(const wchar_t* key, const wchar_t* placeholder, const std::wstring& value,
                                           const PlaceholderOptions& options) const {
    std::wstring text = Phrase(key);
    if (!ReplacePlaceholder(text, placeholder, value, options)) return L"";
    return text;
}

// Returns the signpost or street phrase and may also replace roadNumber, which comes in with the
// number known so far. Without text-to-speech the phrase is empty and roadNumber stays as it came.
std::wstring PhraseTemplates::SignPhrase(const AdviceRecord& advice, const AdviceRecord* successor,
                                         std::wstring& roadNumber) const {
    if (!params_.tts) return L"";
    const uint32_t flags = params_.announceFlags;
    std::wstring candidate = advice.manoeuvre.toRoadNumber;
    ToLowerLatin1(candidate);
    if ((flags & (ZiduvavParams::kReadStreetNames | ZiduvavParams::kStreetNamesInVoiceLanguage)) != 0) {
        // The voice-language bit is the stricter one: when both bits are set, a name in a language
        // the voice does not speak is still dropped.
        if ((flags & ZiduvavParams::kStreetNamesInVoiceLanguage) != 0 &&
            !VoiceSpeaksNameLanguage(params_.language, advice.manoeuvre.toStreetLanguage)) {
            candidate.clear();
        }
        const std::wstring nextType = successor ? successor->text.streetType.str() : L"";
        const bool minorNext = nextType.find_first_of(L"cS") != std::wstring::npos;
        // Before a successor whose street type holds "c" or "S", a number-like target is dropped
        // altogether instead of becoming the road number.
        if (minorNext && IsRoadNumberLike(candidate)) {
            candidate.clear();
        } else if (IsRoadNumberLike(candidate)) {
            // A filled roadNumber also keeps the candidate from being spoken as a street name
            // below.
            roadNumber = candidate;
        } else if (advice.manoeuvre.sameStreet) {
            // Staying on the same street needs no name; road numbers were dealt with above and are
            // not affected.
            candidate.clear();
        }
    } else {
        candidate.clear();
    }

    const std::wstring country = advice.manoeuvre.country;
    const bool usa = country == L"USA";
    PlaceholderOptions lower{true, false, country, params_.language};
    std::wstring phrase;
    const SignpostBlock& block = advice.signpostBlock;
    // A signpost that was found rules out the street name, even when the flags keep the signpost
    // from being read.
    if (block.found) {
        const bool read = (flags & ZiduvavParams::kSignpostsInVoiceLanguage) != 0
                              ? VoiceSpeaksNameLanguage(params_.language, advice.signpostLanguage)
                              : (flags & ZiduvavParams::kReadSignposts) != 0;
        if (read) {
            std::wstring sign = block.text;
            if (usa) ExpandFirstWord(sign);
            if (advice.text.decision.str() == L"LeavingHighway") {
                phrase = Phrase(L"SI_Exit_No");
                const PlaceholderOptions exact{false, false, country, params_.language};
                // The exit number keeps its case. If either fill fails, the half-filled phrase is
                // thrown away and the plain exit phrase is built afresh.
                if (!ReplacePlaceholder(phrase, L"#<HwyExitNo>#", block.extraText, exact) ||
                    !ReplacePlaceholder(phrase, L"#<Sign>#", sign, lower)) {
                    phrase = FilledPhrase(L"SI_Exit", L"#<Sign>#", sign, lower);
                }
            } else {
                phrase = FilledPhrase(L"SI_RealSignpost", L"#<Sign>#", sign, lower);
            }
        }
    } else if (!candidate.empty() && roadNumber.empty()) {
        // The patterns see the name before its first word is expanded. Without a match the bare
        // placeholder is the phrase, so the name is spoken alone.
        if (!MatchStreetDirection(*tables_->streetDirections, candidate, phrase)) phrase = L"#<ToStreet>#";
        if (usa) {
            const bool keepWhole = std::any_of(std::begin(kUsaStreetsKeptWhole), std::end(kUsaStreetsKeptWhole),
                                               [&](const wchar_t* s) { return candidate == s; });
            if (!keepWhole) ExpandFirstWord(candidate);
            SpeechTextFormatter::SpaceWords(candidate);
        }
        // A matched phrase without the placeholder fails here too and ends up empty.
        if (!ReplacePlaceholder(phrase, L"#<ToStreet>#", candidate, {true, true, country, params_.language})) {
            phrase.clear();
        }
    }
    if (usa || country == L"Canada") ToLowerLatin1(roadNumber);
    return phrase;
}

void PhraseTemplates::BuildAdviceValues(GuidanceTextMap& values, const AdviceRecord& advice,
                                        const AdviceRecord* successor, int32_t d1, int32_t d2, int32_t d3) const {
    // The caller's map may still hold the previous advice's values.
    values.clear();
    const AdviceTextPart& text = advice.text;
    values[L"distance1"] = std::to_wstring(d1);
    values[L"distance2"] = std::to_wstring(d2);
    values[L"distance3"] = std::to_wstring(d3);
    values[L"exit_number"] = std::to_wstring(text.exitNumber);
    values[L"distance_of_next_action"] = std::to_wstring(text.stretchDistance);

    values[L"Advice2b for next action"] = Phrase(advice.phraseKey + L".A2b");
    const auto priority = Phrases().find(L"Priority");
    // The direction is appended to the priority phrase as it is, without a lookup of its own;
    // without that phrase the value is empty.
    values[L"priority_next_direction"] = priority != Phrases().end() ? priority->second + text.nextDirection.str() : L"";
    values[L"next_direction"] = PhraseOr(text.nextDirection, text.nextDirection);
    values[L"roundabout_direction"] = PhraseOr(text.analyserText2, text.analyserText2);
    values[L"follow_distance"] = FollowDistance(text.stretchDistance);

    // The signpost's short text takes precedence over the advice's own road number.
    std::wstring roadNumber = advice.signpostBlock.shortText;
    if (roadNumber.empty()) roadNumber = text.roadNumber;
    // Judged on the number before SignPhrase may replace it: "A7" after "A7" takes the stay
    // phrase, "A8" after "A7" the onto phrase.
    values[L"DI"] = roadNumber.empty() ? L"" : Phrase(roadNumber != text.prevRoadNumber.str() ? L"DI_onto" : L"DI_stay");
    // Must come before "RN", which takes the road number as SignPhrase leaves it.
    values[L"SI"] = SignPhrase(advice, successor, roadNumber);
    values[L"RN"] = roadNumber;

    const std::wstring& side = text.destSide;
    values[L"DS"] = Phrase(side == L"DestLeft"    ? L"Destination.Left"
                           : side == L"DestRight" ? L"Destination.Right"
                                                  : L"Destination.Unknown");
}
