#pragma once
// Rewrites advice texts for the voice: road numbers between "#" and numbers between
// parentheses become phrase tokens (letters, number patterns looked up in the phrase
// texts), punctuation that disturbs speech goes, compass abbreviations become words, and
// the composer's markup is stripped from the text that is shown.
#include <map>
#include <string>

#include "engine/guidance/Forward.h"

class SpeechTextFormatter {
public:
    // Placeholder of non-zero digits for road numbers and for numbers in parentheses.
    static constexpr wchar_t kRoadNumberMode = L'x';
    static constexpr wchar_t kBracketNumberMode = L'z';
    // The United States English voice.
    static constexpr int kUsEnglishVoice = 8;

    SpeechTextFormatter();

    // Replaces every #...# group by a blank and its spoken form and every (...) group by
    // its spoken form. A "#" or "(" without its partner ends the scan; the rest stays.
    void ExpandRoadNumbers(std::wstring& text, const GuidanceTextMap* phrases, bool usa, int voice, bool tts) const;
    // The spoken form of one group (without its delimiters).
    std::wstring RoadNumberText(const std::wstring& group, const GuidanceTextMap* phrases, bool last, wchar_t mode,
                                bool usEnglish, bool tts) const;
    // Removes every "[", "]", "$", "#", "(" and ")".
    static void StripMarkup(std::wstring& text);
    // Brackets become blanks; " ." is appended unless the text ends with ".".
    static void FinishSpeechText(std::wstring& text);
    // Drops or blanks "/", "-" and "." outside road numbers; with usa a text whose second
    // character is a blank gets a leading "-".
    static void CleanSignText(std::wstring& text, bool usa);
    // "/" and the dot after a one-character word become blanks.
    static void CleanStreetText(std::wstring& text);
    // Lower-cases the word and replaces a compass abbreviation by its word.
    void ExpandDirection(std::wstring& word) const;
    // A leading blank, and one more blank after every word of two or more characters.
    static void SpaceWords(std::wstring& text);

private:
    // Replaces the groups between open and close; the blank goes in front for road numbers.
    void ExpandGroups(std::wstring& text, wchar_t open, wchar_t close, wchar_t mode, const wchar_t* lead,
                      const GuidanceTextMap* phrases, bool usEnglish, bool tts) const;

    std::map<std::wstring, std::wstring> directions_;
};
