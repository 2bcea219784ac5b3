/*
 * Turns composed advice texts into what the voice speaks. ExpandRoadNumbers trims the text and has
 * ExpandGroups replace the "#" groups first, then the parentheses. RoadNumberText splits a group
 * into prefix, digits, suffix and letters, and NumberPattern turns the digits into a phrase.
 * StripMarkup removes the delimiters that the expansion and CleanSignText look for, so it must
 * come after both. The compass table, filled by the constructor, is the only state, and the
 * methods shown only read it.
 */
#include "engine/guidance/text/SpeechTextFormatter.h"

#include <string_view>

#include "engine/guidance/text/GuidanceTextHelpers.h"

namespace {

constexpr std::wstring_view kHighwayToken = L"[Highway]";
constexpr std::wstring_view kInterstateToken = L"[Interstate]";
// Starts with a blank because it is put straight before a closing bracket: "[7]" becomes "[7
// geschlossen]".
constexpr std::wstring_view kClosingWord = L" geschlossen";
constexpr std::wstring_view kUsRoutePrefix = L"US-";
// Characters of a spoken number pattern that are not digit placeholders.
constexpr std::wstring_view kPatternKeep = L"[]0 o";

bool IsSpeechDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// A number part read character by character: digits into the pattern, a "-" part into
// the suffix, anything else into the letters.
struct NumberPattern {
    explicit NumberPattern(wchar_t placeholder) : mode(placeholder) {}

    // Stands in the pattern for a digit from 1 to 9, so that numbers of the same shape share one
    // phrase.
    wchar_t mode;
    bool inSuffix = false;
    std::wstring pattern;
    // Non-zero digits only, in reading order; zeros are kept in the pattern itself.
    std::wstring digits;
    std::wstring suffix;
    std::wstring letters;

    // Digits are tested before the suffix state, so they reach the pattern even after a "-". With
    // mode "x", "405" gives pattern "x0x" and digits "45"; "95-A" gives "xx", "95" and suffix
    // "-A"; "7 a" gives "x", "7" and letters "a". A blank ends the suffix, and what follows counts
    // as letters again.
    void Read(std::wstring_view number) {
        for (wchar_t c : number) {
            if (c == L'0') {
                pattern += L'0';
            } else if (IsSpeechDigit(c)) {
                pattern += mode;
                digits += c;
            } else if (!inSuffix && c == L' ') {
            } else if (!inSuffix && c == L'-') {
                inSuffix = true;
                suffix += c;
            } else if (inSuffix) {
                if (c == L' ') {
                    inSuffix = false;
                } else {
                    suffix += c;
                }
            } else {
                letters += c;
            }
        }
    }

    // The phrase text of the pattern (or the pattern) with its placeholders replaced by
    // the digits in order; placeholders beyond the last digit are dropped.
    std::wstring Spoken(const GuidanceTextMap* phrases) const {
        // Without a phrase the pattern serves as its own text, so "x0x" with digits "45" becomes
        // the bare "405". A phrase "[x0x]" becomes "[405]".
        std::wstring text = pattern;
        if (phrases != nullptr) {
            const auto found = phrases->find(pattern);
            if (found != phrases->end()) text = found->second;
        }
        std::wstring out;
        size_t next = 0;
        for (wchar_t c : text) {
            if (kPatternKeep.find(c) != std::wstring_view::npos) {
                // Zeros, brackets, blanks and "o" pass through; another character is a placeholder
                // and uses up one digit, whatever letter the phrase has there.
                out += c;
            } else if (next < digits.size()) {
                out += digits[next++];
            }
        }
        return out;
    }
};

}  // namespace

// The keys are lower case because ExpandDirection lower-cases the word before the lookup. The
// words bring their own trailing blank.
SpeechTextFormatter::SpeechTextFormatter()
    : directions_{{L"n", L"north "},         {L"s", L"south "},         {L"e", L"east "},
                  {L"w", L"west "},          {L"nw", L"northwest "},    {L"sw", L"southwest "},
                  {L"ne", L"northeast "},    {L"se", L"southeast "}} {}

void SpeechTextFormatter::ExpandRoadNumbers(std::wstring& text, const GuidanceTextMap* phrases, bool usa, int voice,
                                            bool tts) const {
    if (text.empty()) return;
    const bool usEnglish = usa && voice == kUsEnglishVoice;
    const size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) {
        text.clear();
        return;
    }
    // Trailing blanks must go before the groups are expanded: a group counts as the last one only
    // when its closing delimiter is the final character.
    text = text.substr(first, text.find_last_not_of(L' ') - first + 1);
    ExpandGroups(text, L'#', L'#', kRoadNumberMode, L" ", phrases, usEnglish, tts);
    ExpandGroups(text, L'(', L')', kBracketNumberMode, L"", phrases, usEnglish, tts);
}

void SpeechTextFormatter::ExpandGroups(std::wstring& text, wchar_t open, wchar_t close, wchar_t mode,
                                       const wchar_t* lead, const GuidanceTextMap* phrases, bool usEnglish,
                                       bool tts) const {
    size_t at = text.find(open);
    while (at != std::wstring::npos) {
        const size_t end = text.find(close, at + 1);
        // A group without its partner: the rest stays as it is.
        if (end == std::wstring::npos) return;
        // Taken before the replacement, which changes the size that end is compared with.
        const bool last = end + 1 == text.size();
        const std::wstring replacement =
            lead + RoadNumberText(text.substr(at + 1, end - at - 1), phrases, last, mode, usEnglish, tts);
        text.replace(at, end - at + 1, replacement);
        // After the replacement: a shorter one must not make the scan start inside the next group.
        at = text.find(open, at + replacement.size());
    }
}

std::wstring SpeechTextFormatter::RoadNumberText(const std::wstring& group, const GuidanceTextMap* phrases, bool last,
                                                 wchar_t mode, bool usEnglish, bool tts) const {
    // The prefix is what stands before the first digit: "A7" splits into "A" and "7". A group
    // without digits is all prefix. For numbers in parentheses the prefix is not spoken.
    size_t digit = 0;
    while (digit < group.size() && !IsSpeechDigit(group[digit])) ++digit;
    const std::wstring prefix = group.substr(0, digit);
    NumberPattern number(mode);
    number.Read(std::wstring_view(group).substr(digit));

    std::wstring result;
    if (mode == kRoadNumberMode && !prefix.empty()) {
        if (usEnglish && !tts) {
            // The state highway test comes first, so a group that passes both tests becomes
            // "[Highway]".
            if (IsStateHighwayNumber(group)) {
                result = kHighwayToken;
            } else if (IsInterstateNumber(group)) {
                result = kInterstateToken;
            }
        }
        // A bare "US-" does not count as a route, since something must follow the prefix.
        const bool usRoute = group.starts_with(kUsRoutePrefix) && group.size() > kUsRoutePrefix.size();
        if (!usEnglish || tts || usRoute) {
            // Without tts the letters become single tokens, "US-" giving "[U][S]". With tts they
            // stay plain and keep the hyphen, so "I-95" is still spoken as "I-95".
            for (wchar_t c : prefix) {
                if (!IsAsciiLetter(c) && !(tts && c == L'-')) continue;
                if (tts) {
                    result += c;
                } else {
                    result += L'[';
                    result += c;
                    result += L']';
                }
            }
        }
    }
    // A United States voice speaks no road number it cannot name.
    if (mode == kRoadNumberMode && usEnglish && result.empty()) return {};
    result += number.Spoken(phrases);

    std::wstring letters = number.letters;
    if (letters.empty()) {
        if (tts) {
            result += number.suffix;
        } else if (last && !result.empty() && result.back() == L']') {
            // The closing word goes into the last spoken token; a number spoken as bare
            // digits (no phrase for its pattern) has no token to take it.
            result.insert(result.size() - 1, kClosingWord);
        }
    } else if (tts && usEnglish) {
        // "I-95 N" has the letters "N", which become "north ", and the result is "I-95 north ".
        ExpandDirection(letters);
        result += number.suffix + L" " + letters;
    } else if (tts) {
        result += letters;
    } else {
        // Letters after the number form one token of their own, which then takes the closing word
        // in place of the number: a final "7a" ends in "[a geschlossen]".
        result += L"[" + letters;
        if (last) result += kClosingWord;
        result += L"]";
    }
    return result;
}

void SpeechTextFormatter::StripMarkup(std::wstring& text) {
    std::erase_if(text, [](wchar_t c) { return std::wstring_view(L"[]$#()").find(c) != std::wstring_view::npos; });
}

void SpeechTextFormatter::FinishSpeechText(std::wstring& text) {
    // An empty text stays empty, so that no lone full stop reaches the voice.
    if (text.empty()) return;
    for (wchar_t& c : text) {
        if (c == L'[' || c == L']') c = L' ';
    }
    if (text.back() != L'.') text += L" .";
}

// One scan whose index must follow the edits: after an erase it steps back to the first character
// behind the gap, after a blank it moves on. Short words before "-" or "." are dropped with the
// mark, as "Dr. X" becomes " X"; longer ones keep their letters, and the mark turns into a blank.
void SpeechTextFormatter::CleanSignText(std::wstring& text, bool usa) {
    size_t i = 0;
    while ((i = text.find_first_of(L"/-.#", i)) != std::wstring::npos) {
        const wchar_t c = text[i];
        if (c == L'#') {
            // Road numbers stay as they are; an unmatched "#" ends the scan.
            const size_t close = text.find(L'#', i + 1);
            if (close == std::wstring::npos) break;
            i = close + 1;
            continue;
        }
        if (c == L'/') {
            text[i++] = L' ';
            continue;
        }
        if (i == 0) {
            // Nothing before it to judge by: a leading "-" goes, a leading "." stays.
            if (c == L'-') {
                text.erase(0, 1);
            } else {
                ++i;
            }
            continue;
        }
        // A dot after a digit belongs to a number such as "3.5".
        if (c == L'.' && IsSpeechDigit(text[i - 1])) {
            ++i;
            continue;
        }
        // The bounds are tested first so that text[i - 2] and text[i - 3] are never read before
        // the start of the text.
        const bool oneCharWord = i < 2 || text[i - 2] == L' ';
        const bool twoCharWord = i < 3 || text[i - 3] == L' ';
        if (oneCharWord) {
            text.erase(i - 1, 2);
            // An index of at least 2 is certain here, because a smaller one took the branch above.
            // "St." fails the letter test through its "t", so it stays and only its dot becomes a
            // blank.
            i -= 1;
        } else if (twoCharWord && (c == L'-' || (text[i - 2] != L's' && text[i - 1] != L't'))) {
            text.erase(i - 2, 3);
            i -= 2;
        } else {
            text[i++] = L' ';
        }
    }
    // Must follow the scan, which would erase a leading "-" again. "N Main" becomes "-N Main".
    if (usa && text.size() >= 2 && text[1] == L' ') text.insert(0, 1, L'-');
}

void SpeechTextFormatter::CleanStreetText(std::wstring& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'/') {
            // Characters are overwritten and none removed, so the index stays right. "E. Main"
            // loses its dot, while "St. Main" and "3.5" keep theirs.
            text[i] = L' ';
        } else if (text[i] == L'.' && i > 0 && !IsSpeechDigit(text[i - 1]) && (i < 2 || text[i - 2] == L' ')) {
            text[i] = L' ';
        }
    }
}

void SpeechTextFormatter::ExpandDirection(std::wstring& word) const {
    ToLowerLatin1(word);
    const auto found = directions_.find(word);
    // A word that is not in the table stays, but in lower case.
    if (found != directions_.end()) word = found->second;
}

// "a bc d" becomes " a bc  d ". The last word gets a single blank whatever its length, and an
// empty text stays empty.
void SpeechTextFormatter::SpaceWords(std::wstring& text) {
    if (text.empty()) return;
    std::wstring out = L" ";
    size_t start = 0;
    for (size_t blank = text.find(L' '); blank != std::wstring::npos; blank = text.find(L' ', start)) {
        const size_t length = blank - start;
        out.append(text, start, length);
        out += length >= 2 ? L"  " : L" ";
        start = blank + 1;
    }
    out.append(text, start, std::wstring::npos);
    out += L' ';
    text = std::move(out);
}
