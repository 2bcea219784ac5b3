/*
 * Matches a stored name in its own spelling against a typed key that was folded beforehand, with
 * cursor i in the name and j in the typed text. Each matcher runs over the equal pairs first and
 * decides at the first difference. When the typed text ends, the prefix has matched, and the
 * characters that could follow go into the set; when the name ends first, acceptShort decides. On
 * kNoMatch neither length nor the set is touched. The character tables must be initialized before
 * the first lookup, so the matchers do that on entry.
 */
#include "engine/mapdb/namematch/NameKey8.h"

#include <algorithm>

#include "engine/mapdb/namematch/NextLetterSet.h"
#include "foundation/text/CharTables.h"
#include "foundation/text/NameKeyFold.h"

namespace {

constexpr uint8_t kE = 'E';

// Reading past the end gives 0, which serves as the end mark throughout and lets callers look one
// character ahead without a bounds check.
uint8_t At(std::string_view s, size_t i) { return i < s.size() ? static_cast<uint8_t>(s[i]) : 0; }

// Knows only the upper-case codes and ß, so callers pass characters that are already folded.
bool IsUmlaut(uint8_t c) { return c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF; }
// S is left out, so the transcription of ß does not lead into the E run handling.
bool IsVowelBase(uint8_t c) { return c == 'A' || c == 'O' || c == 'U'; }

void AddTo(NextLetterSet* set, uint32_t c) {
    if (set != nullptr) set->Add(c);
}

// Advances over the pairs in which the typed character is the stored one's fold.
void CommonRun(std::string_view name, std::string_view typed, size_t& i, size_t& j) {
    // Only the name is folded here, as the typed side is a key already. The test for 0 ends the
    // loop with the typed text; without it two ended texts could go on matching.
    for (uint8_t t = At(typed, j); t != 0 && t == CharTables::KeyUpper[At(name, i)]; t = At(typed, j)) {
        ++i;
        ++j;
    }
}

// The typed text goes on where the pair differs: only a name that has ended may pass,
// and only when short names are accepted.
int MismatchRule(uint8_t c, size_t i, bool acceptShort, int& length, NextLetterSet* set, int result) {
    // Name "Main" with typed "MAINZ" stops at i = 4 with c = 0: accepted with length 4 if short
    // names are, else no match. The 0 added to the set stands for the end of the name.
    if (c != 0 || !acceptShort) return NameKey8::kNoMatch;
    length = static_cast<int>(i);
    AddTo(set, 0);
    return result;
}

// After an A, O or U transcription: E pairs go together, a typed E alone is loose.
// True when the typed text ended inside that run.
bool EatExtraEs(std::string_view name, std::string_view typed, size_t& i, size_t& j, int& result) {
    bool any = false;
    // With stored "Ä" and typed "AEE", the transcription uses up "AE"; the last E has no partner
    // in the name, so the second loop takes it and lowers the result to kLoose.
    while (CharTables::KeyPlain[At(typed, j)] == kE && CharTables::KeyPlain[At(name, i)] == kE) {
        ++i;
        ++j;
        any = true;
    }
    while (CharTables::KeyPlain[At(typed, j)] == kE) {
        ++j;
        result = NameKey8::kLoose;
        any = true;
    }
    return any && At(typed, j) == 0;
}

// Offers what may be typed next at name position i. A stored umlaut can also be typed as its base
// letter, and a stored base letter followed by its expansion, such as "ue", can also be typed as
// the umlaut.
void AddAtEndUmlaut(std::string_view name, size_t i, NextLetterSet* set) {
    const uint8_t s = At(name, i);
    const uint8_t c = CharTables::KeyUpper[s];
    AddTo(set, CharTables::UpperMap[s]);
    AddTo(set, c);
    if (IsUmlaut(c)) AddTo(set, CharTables::UmlautPartner[c]);
    if (IsUmlaut(CharTables::UmlautPartner[c]) && CharTables::UpperMap[At(name, i + 1)] == CharTables::Expansion[c]) {
        AddTo(set, CharTables::UmlautPartner[c]);
    }
    if (c != 0 && At(name, i + 1) == 0) AddTo(set, 0);
}

// Differs from the strict form by offering the KeyPlain letter, which already covers the base
// letter of a stored umlaut; hence the early return unless the partner is itself an umlaut.
void AddAtEndLoose(std::string_view name, size_t i, NextLetterSet* set) {
    const uint8_t s = At(name, i);
    const uint8_t c = CharTables::KeyUpper[s];
    AddTo(set, CharTables::UpperMap[s]);
    AddTo(set, CharTables::KeyPlain[s]);
    const uint8_t partner = CharTables::UmlautPartner[c];
    if (!IsUmlaut(partner)) return;
    const uint8_t after = At(name, i + 1);
    if (after == 0) {
        AddTo(set, 0);
    } else if (CharTables::UpperMap[after] == CharTables::Expansion[c]) {
        AddTo(set, partner);
    }
}

// Each round skips equal pairs, then settles one difference. Typed "MÜLLER" against "Mueller": M
// agrees, Ü meets "ue", so i moves by 2 and j by 1, the rest agrees, and the result is
// kTranscribed with length 7.
int MatchTranscribing(std::string_view name, std::string_view typed, int& length, NextLetterSet* set, bool acceptShort,
                      bool loose) {
    CharTables::Init();
    int result = NameKey8::kPlain;
    bool endedInERun = false;
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        CommonRun(name, typed, i, j);
        const uint8_t s = At(name, i);
        const uint8_t c = CharTables::KeyUpper[s];
        const uint8_t t = At(typed, j);
        if (t == 0) {
            length = static_cast<int>(i);
            if (loose) {
                AddAtEndLoose(name, i, set);
                if (endedInERun) {
                    AddTo(set, CharTables::UpperMap[s]);
                    // A run of E's is open-ended, since a further typed E is accepted loosely, so
                    // E stays a possible next character whatever the name holds.
                    AddTo(set, kE);
                }
            } else {
                AddAtEndUmlaut(name, i, set);
            }
            return result;
        }
        const uint8_t partner = CharTables::UmlautPartner[c];
        // A transcription moves the side that spells the umlaut out by two characters.
        bool transcribed = false;
        size_t nameStep = 1;
        size_t typedStep = 1;
        uint8_t base = 0;
        if (c != 0 && IsUmlaut(t) && t == partner) {
            // Typed umlaut, stored base letter: the name must spell it out.
            const uint8_t after = At(name, i + 1);
            // The name ends on the base letter, as "Mu" does against typed "MÜLLER". It counts as
            // a short name of length 2, and the rest of the typed text is not looked at.
            if (after == 0 && acceptShort) {
                length = static_cast<int>(i + 1);
                AddTo(set, 0);
                return std::max(result, static_cast<int>(NameKey8::kTranscribed));
            }
            transcribed = after != 0 && CharTables::KeyUpper[after] == CharTables::Expansion[c];
            nameStep = 2;
            base = c;
        } else if (IsUmlaut(c) && t == partner) {
            // Typed base letter, stored umlaut: the typed text must spell it out.
            const uint8_t typedAfter = At(typed, j + 1);
            // Typed "MU" against "Müller" ends halfway through a possible "UE": length 2 takes in
            // the ü, and E is offered as the character that completes it.
            if (typedAfter == 0) {
                length = static_cast<int>(i + 1);
                AddTo(set, CharTables::Expansion[c]);
                return std::max(result, static_cast<int>(NameKey8::kTranscribed));
            }
            transcribed = typedAfter == CharTables::Expansion[c];
            typedStep = 2;
            base = t;
        } else if (!(loose && s != 0 && CharTables::KeyPlain[s] == CharTables::KeyPlain[t])) {
            return MismatchRule(c, i, acceptShort, length, set, result);
        }
        if (transcribed) {
            i += nameStep;
            j += typedStep;
            // The maximum keeps the weakest step so far: a transcription after a loose pair must
            // not raise the result back to kTranscribed.
            result = std::max(result, static_cast<int>(NameKey8::kTranscribed));
            if (loose && IsVowelBase(base)) endedInERun = EatExtraEs(name, typed, i, j, result);
            continue;
        }
        // Loosely, one character for one.
        if (!loose) return NameKey8::kNoMatch;
        ++i;
        ++j;
        result = NameKey8::kLoose;
    }
}

}  // namespace

void NameKey8::FromText(std::string_view text) { key_ = FoldNameKey8(text); }

void NameKey8::FromWideRef(const std::wstring& text) { *this = MakeSearchKey8(text); }

NameKey8 MakeSearchKey8(std::wstring_view text) {
    CharTables::Init();
    NameKey8 out;
    std::string narrow;
    narrow.reserve(text.size());
    // Latin-1 characters keep their code; of others only the low byte is left, so U+0141 becomes
    // 0x41.
    for (wchar_t ch : text) narrow.push_back(static_cast<char>(static_cast<uint32_t>(ch) & 0xFFu));
    out.FromText(narrow);
    return out;
}

int NameKey8::MatchPlain(std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                         bool acceptShort) {
    CharTables::Init();
    size_t i = 0;
    size_t j = 0;
    CommonRun(name, typed, i, j);
    const uint8_t s = At(name, i);
    const uint8_t c = CharTables::KeyUpper[s];
    if (At(typed, j) != 0) return MismatchRule(c, i, acceptShort, length, set, kPlain);
    length = static_cast<int>(i);
    // Both forms are offered because the upper-case letter and its key fold can differ.
    AddTo(set, CharTables::UpperMap[s]);
    AddTo(set, c);
    return kPlain;
}

int NameKey8::MatchUmlaut(std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                          bool acceptShort) {
    return MatchTranscribing(name, typed, length, set, acceptShort, false);
}

int NameKey8::MatchUmlautLoose(std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                               bool acceptShort) {
    return MatchTranscribing(name, typed, length, set, acceptShort, true);
}

int NameKey8::MatchLoose(std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                         bool acceptShort) {
    CharTables::Init();
    size_t i = 0;
    size_t j = 0;
    CommonRun(name, typed, i, j);
    uint8_t s = At(name, i);
    if (At(typed, j) == 0) {
        length = static_cast<int>(i);
        AddTo(set, CharTables::UpperMap[s]);
        AddTo(set, CharTables::KeyPlain[s]);
        return kPlain;
    }
    // Up to here the letters agreed under the strict fold. From the first pair that agrees only in
    // KeyPlain, the loop below compares by KeyPlain alone, and any match is then kLoose. No
    // transcription is tried.
    if (s == 0 || CharTables::KeyPlain[s] != CharTables::KeyPlain[At(typed, j)]) {
        return MismatchRule(CharTables::KeyUpper[s], i, acceptShort, length, set, kPlain);
    }
    do {
        ++i;
        ++j;
    } while (At(typed, j) != 0 && CharTables::KeyPlain[At(name, i)] == CharTables::KeyPlain[At(typed, j)]);
    s = At(name, i);
    if (At(typed, j) != 0) {
        if (s != 0 || !acceptShort) return kNoMatch;
        length = static_cast<int>(i);
        AddTo(set, 0);
        return kLoose;
    }
    length = static_cast<int>(i);
    AddTo(set, CharTables::UpperMap[s]);
    AddTo(set, CharTables::KeyPlain[s]);
    return kLoose;
}

// Stage and result are separate scales: stage 1 still returns kPlain when no transcription was
// needed.
int NameKey8::MatchStage(int stage, std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                         bool acceptShort) {
    switch (stage) {
        case 0: return MatchPlain(name, typed, length, set, acceptShort);
        case 1: return MatchUmlaut(name, typed, length, set, acceptShort);
        case 2: return MatchUmlautLoose(name, typed, length, set, acceptShort);
        case 3: return MatchLoose(name, typed, length, set, acceptShort);
        default: return kNoMatch;
    }
}

// "  Bad  Homburg " gives rest "Bad  Homburg " and the words "Bad" and "Homburg". The text must
// not view rest or an element of words, as both are overwritten before it is scanned.
void NameKey8::SplitWords(std::string_view text, std::string& rest, std::vector<std::string>& words) {
    const size_t first = text.find_first_not_of(' ');
    // The npos case is taken apart because substr throws for a start beyond the end.
    rest.assign(first == std::string_view::npos ? std::string_view() : text.substr(first));
    words.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        words.emplace_back(text.substr(start, end - start));
        pos = end;
    }
    // Keeps the list from being empty, so a first word can be read even for a blank text.
    if (words.empty()) words.emplace_back();
}
