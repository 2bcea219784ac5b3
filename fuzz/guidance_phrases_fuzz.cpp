// libFuzzer entry for the guidance phrase templates and the sound names a phrase turns into:
// the input is zero-separated parts (one byte per character): the template text, the
// phrase table, the values and the street direction patterns (each "key=value" lines), then
// a last byte of options (bit 0 text to speech, bit 1 signposts read, bit 2 street names
// read, bits 3-5 the route profile). The template is filled as an announcement is, a
// placeholder replaced, the advice values built; every text that results is split into the
// sound files a voice archive would play, which must stay inside the archive's folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/guidance/advice/AdviceRecord.h"
#include "engine/guidance/compose/PhraseTemplates.h"
#include "fuzz/FuzzInputFiles.h"
#include "navcore/audio/PhraseNames.h"

namespace {

constexpr size_t kMaxPhraseInput = 8192;

std::wstring Wide(std::string_view text) { return std::wstring(text.begin(), text.end()); }

// "key=value" lines; a line without "=" is a key with an empty value.
std::vector<std::pair<std::wstring, std::wstring>> KeyLines(std::string_view text) {
    std::vector<std::pair<std::wstring, std::wstring>> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const size_t equals = line.find('=');
        lines.emplace_back(Wide(line.substr(0, equals)),
                           equals == std::string_view::npos ? std::wstring() : Wide(line.substr(equals + 1)));
    }
    return lines;
}

void CheckSoundNames(const std::wstring& phrase) {
    for (const wchar_t* extension : {L".wav", L".ogg"}) {
        for (const std::wstring& name : PhraseFileNames(phrase, extension)) {
            // One component: no separator, and no ".." before the extension that was added.
            const std::wstring stem = name.substr(0, name.size() - std::wcslen(extension));
            if (name.find_first_of(L"\\/") != std::wstring::npos || stem.find(L"..") != std::wstring::npos) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > kMaxPhraseInput) return 0;
    const uint8_t options = data[size - 1];
    std::string_view rest(reinterpret_cast<const char*>(data), size - 1);
    const std::wstring text = Wide(fuzzinput::TakeZeroSeparated(rest));
    const auto phraseLines = KeyLines(fuzzinput::TakeZeroSeparated(rest));
    const auto valueLines = KeyLines(fuzzinput::TakeZeroSeparated(rest));
    const auto directionLines = KeyLines(fuzzinput::TakeZeroSeparated(rest));

    auto tables = std::make_shared<ZiduvavTables>();
    GuidanceTextMap phrases(phraseLines.begin(), phraseLines.end());
    tables->phraseTexts = std::make_shared<const GuidanceTextMap>(phrases);
    tables->sodTexts = std::make_shared<const GuidanceTextMap>(phrases);
    tables->generalProperties = std::make_shared<const GuidanceTextMap>(phrases);
    tables->streetDirections = std::make_shared<const StreetDirectionList>(directionLines.begin(), directionLines.end());
    PhraseTemplates templates;
    templates.SetTables(tables);
    ZiduvavParams params;
    params.tts = options & 1;
    params.announceFlags = ((options & 2) != 0 ? ZiduvavParams::kReadSignposts : 0u) |
                           ((options & 4) != 0 ? ZiduvavParams::kReadStreetNames : 0u);
    params.profile = (options >> 3) & 7;
    templates.SetParams(params);

    const GuidanceTextMap values(valueLines.begin(), valueLines.end());
    std::wstring filled = text;
    templates.Substitute(values, filled);
    CheckSoundNames(filled);
    for (const auto& [key, value] : valueLines) {
        std::wstring placed = text;
        const PlaceholderOptions placeholder{(options & 0x40) != 0, (options & 0x80) != 0, L"Germany", 0};
        if (templates.ReplacePlaceholder(placed, key, value, placeholder)) CheckSoundNames(placed);
        std::wstring phrase;
        static_cast<void>(MatchStreetDirection(*tables->streetDirections, value, phrase));
        static_cast<void>(IsRoadNumberLike(value));
    }
    AdviceRecord advice;
    advice.phraseKey = phraseLines.empty() ? std::wstring(L"Turn") : phraseLines.front().first;
    advice.text.stretchDistance = static_cast<int32_t>(size * 997);
    GuidanceTextMap adviceValues;
    templates.BuildAdviceValues(adviceValues, advice, &advice, static_cast<int32_t>(size), 100, -1);
    std::wstring announced = templates.PhraseOr(advice.phraseKey, text);
    templates.Substitute(adviceValues, announced);
    CheckSoundNames(announced);
    CheckSoundNames(text);
    return 0;
}
