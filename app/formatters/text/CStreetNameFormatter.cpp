/*
 * Produces the text of the two street footers. Each GetData checks the record's type, gets a raw
 * text from its own source (the route ahead or the street data of the current position) and hands
 * it to StoreStreetText, which shortens junction words and then expands a bracket. The noData flag
 * is set on each path that returns true, whereas the text is written only where there is something
 * to write.
 */
#include "app/formatters/text/CStreetNameFormatter.h"

#include <iterator>
#include <utility>

#include "engine/routing/position/PositionStreetInfo.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/localisation/CGUILocalisationHandler.h"

namespace {

struct JunctionWord {
    const wchar_t* word;
    const wchar_t* shortForm;
};

constexpr JunctionWord kJunctionWords[] = {
    {L"ANSCHLUSSSTELLE", L"AS"}, {L"AUTOBAHNDREIECK", L"AD"}, {L"AUTOBAHNKREUZ", L"AK"}};

// The localised text as a wide string; false when the texts cannot give it.
bool LocalisedText(int id, std::wstring& out) {
    const CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance();
    if (texts == nullptr || !texts->HasTexts()) return false;
    try {
        // A CGUIException from the texts counts as no text, so the footer keeps its street text
        // with the bracket as it stands instead of failing.
        const std::unique_ptr<wchar_t[]> wide = texts->GetText(id).ToWideAlloc();
        out = wide ? std::wstring(wide.get()) : std::wstring();
        return true;
    } catch (const CGUIException&) {
        return false;
    }
}

}  // namespace

CStreetNameFormatter::CStreetNameFormatter(std::shared_ptr<StreetSources> sources) : sources_(std::move(sources)) {}

void CStreetNameFormatter::AbbreviateJunctionWords(std::wstring& text) {
    for (const JunctionWord& entry : kJunctionWords) {
        const std::wstring_view word(entry.word);
        // The search is case-sensitive and needs no word boundary: "AUTOBAHNKREUZ WEST" becomes
        // "AK WEST", while "Autobahnkreuz West" stays as it is.
        const size_t at = text.find(word);
        if (at != std::wstring::npos) text.replace(at, word.size(), entry.shortForm);
    }
}

void CStreetNameFormatter::ExpandBracketText(std::wstring& text, const std::wstring& word) {
    const size_t open = text.find(L'[');
    if (open == std::wstring::npos) return;
    const size_t close = text.find(L']');
    // A "]" before the first "[" leaves the text as it is.
    if (close == std::wstring::npos || close < open) return;
    // Both brackets are dropped along with the old inner text: "A [B] C" with the word "W" has
    // open at 2 and close at 4, and becomes "A W B C".
    const std::wstring inner = text.substr(open + 1, close - open - 1);
    text.replace(open, close - open + 1, word + L" " + inner);
}

void CStreetNameFormatter::ExpandBracketText(std::wstring& text) {
    // Checked before the localised word is fetched, so a text without a bracket never needs the
    // localisation handler.
    if (text.find(L'[') == std::wstring::npos) return;
    std::wstring word;
    if (LocalisedText(kBracketTextId, word)) ExpandBracketText(text, word);
}

void CStreetNameFormatter::StoreStreetText(std::wstring text, StreetNameData& data) {
    AbbreviateJunctionWords(text);
    ExpandBracketText(text);
    data.text = CGUIString(text.c_str());
}

CToStreetFormatter::CToStreetFormatter(std::shared_ptr<StreetSources> sources)
    : CStreetNameFormatter(std::move(sources)) {}

bool CToStreetFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<StreetNameData*>(&record);
    if (data == nullptr) return false;
    // Asked before the route, so the ended text wins even while the controller still has a current
    // route.
    if (Sources().HasRouteEnded()) {
        std::wstring ended;
        if (LocalisedText(kRouteEndedTextId, ended)) data->text = CGUIString(ended.c_str());
        data->noData = 0;
        return true;
    }
    std::shared_ptr<RouteResult> route;
    // Both the return value and the pointer are checked, because the route is dereferenced below.
    if (!Sources().GetCurrentRoute(route) || !route) {
        data->noData = 1;
        return true;
    }
    data->noData = 0;
    StoreStreetText(Sources().GetStreetText(*route), *data);
    return true;
}

CFromStreetFormatter::CFromStreetFormatter(std::shared_ptr<StreetSources> sources)
    : CStreetNameFormatter(std::move(sources)) {}

bool CFromStreetFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<StreetNameData*>(&record);
    if (data == nullptr) return false;
    const quor::IntfPtr<IGPSPosition> position = Sources().GetCurrentPosition();
    if (!position) {
        data->noData = 1;
        return true;
    }
    data->noData = 0;
    const PositionStreetInfo* street = position->GetStreetInfo();
    // A position that knows no street, or has road class -1, still reports data but leaves the
    // record's text as the caller passed it.
    if (street == nullptr || street->roadClass == -1) return true;
    const bool numbered = street->roadClass >= kNumberedClassFirst && street->roadClass <= kNumberedClassLast;
    // The number leads for classes 1010 to 1030, both included, and for any street without a name.
    // With number "A 7" and name "Ring", class 1010 gives "A 7 Ring" and class 1040 gives "Ring".
    // A numbered class whose number is empty falls back to the name alone.
    std::wstring text = numbered || street->name.empty() ? street->numberText : std::wstring();
    if (text.empty()) {
        text = street->name;
    } else {
        text += L" ";
        // A street that has a number but no name gets the area text in the name's place.
        text += street->name.empty() ? street->areaText : street->name;
    }
    StoreStreetText(std::move(text), *data);
    return true;
}
