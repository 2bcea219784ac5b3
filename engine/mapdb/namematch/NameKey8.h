#pragma once
// Search keys and prefix matchers over 8-bit names, folded through the process-wide
// character tables. The matchers accept, stage by stage, more spellings: plain, German
// transcriptions (AE for Ä, SS for ß and the other way round), those with accents
// ignored, and accents ignored alone. Each reports how far the name matched and adds the
// characters the name allows next to the caller's set (which may be null).
#include <string>
#include <string_view>
#include <vector>

#include "engine/mapdb/namematch/Forward.h"

class NameKey8 {
public:
    // Result codes of the matchers.
    static constexpr int kPlain = 0;
    static constexpr int kTranscribed = 1;
    static constexpr int kLoose = 2;
    static constexpr int kNoMatch = 4;

    NameKey8() = default;

    void FromText(std::string_view text);
    void FromTextRef(const std::string& text) { FromText(text); }
    void FromWideRef(const std::wstring& text);
    const std::string& Key() const { return key_; }

    // typed is already a search key; length receives the matched length of name;
    // acceptShort accepts a name that ends before the typed text.
    static int MatchPlain(std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                          bool acceptShort);
    static int MatchUmlaut(std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                           bool acceptShort);
    static int MatchUmlautLoose(std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                                bool acceptShort);
    static int MatchLoose(std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                          bool acceptShort);
    // Stage 0 to 3 picks one of the four above; any other stage never matches.
    static int MatchStage(int stage, std::string_view name, std::string_view typed, int& length, NextLetterSet* set,
                          bool acceptShort);

    // rest: the text from its first non-blank on; words: its runs of non-blanks, or one
    // empty word when it has none.
    static void SplitWords(std::string_view text, std::string& rest, std::vector<std::string>& words);

private:
    std::string key_;
};

// The search key of a wide text (each character by its low byte).
NameKey8 MakeSearchKey8(std::wstring_view text);
