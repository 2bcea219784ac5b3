// The narrowing of the destinations, short texts and extra texts of the signposts that one
// signpost search meets.
#include <cstdint>

#include "engine/guidance/analyser/SignpostCollector.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"

namespace {

// The destination name is followed by four characters of the map's.
constexpr size_t kDestinationTrailer = 4;

// An empty text occurs in every non-empty one, but not in an empty one.
bool DestinationContains(const std::wstring& text, const std::wstring& part) {
    return !text.empty() && text.find(part) != std::wstring::npos;
}

// Returns one item more than there are separators: "a;b;" gives "a", "b" and an empty item, and an
// empty text gives one empty item. Callers can rely on a non-empty list.
SignpostTextList SplitSignpostText(const std::wstring& text, wchar_t separator) {
    SignpostTextList items;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::wstring::npos; at = text.find(separator, from)) {
        items.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    items.push_back(text.substr(from));
    return items;
}

SignpostTextList IntersectSignpostTexts(const SignpostTextList& current, const SignpostTextList& fresh) {
    SignpostTextList kept;
    for (const std::wstring& c : current) {
        for (const std::wstring& n : fresh) {
            // Items must be equal as whole strings. The result follows the order of the current
            // list, and an item that occurs twice in the fresh list is kept twice.
            if (c == n) kept.push_back(c);
        }
    }
    return kept;
}

// The current items narrowed to those the new text shares; all new items when there were
// none, the current ones again when nothing is shared.
void NarrowSignpostTexts(SignpostTextList& list, const SignpostTextList& fresh) {
    if (list.empty()) {
        list = fresh;
        return;
    }
    // Narrowing [A7, A8] by [A8, A9] leaves [A8]. Narrowing that by [B1] shares nothing and leaves
    // [A8] as it was.
    SignpostTextList kept = IntersectSignpostTexts(list, fresh);
    if (!kept.empty()) list = std::move(kept);
}

// The index after the run of entries from `from` on whose name equals `name`.
size_t SkipSameDestination(const DestinationList& list, size_t from, const std::wstring& name) {
    while (from < list.size() && list[from].name == name) ++from;
    return from;
}

}  // namespace

// Folds one signpost into the running result of a search. With destinations already held, they are
// narrowed to those the new signpost confirms. With none held, the destination announced last
// selects among the new ones, and without that the first signpost supplies the starting list.
// False is returned only when held destinations found no match, which FindSignpost counts against
// its reject limit.
bool SignpostCollector::MergeSignpost(SignpostEntry signpost, DestinationList& destinations,
                                      SignpostTextList& shortTexts, SignpostTextList& extraTexts, bool& seed) const {
    const DestinationList current = std::move(destinations);
    // A moved-from vector has no specified content, so it is cleared before being filled again.
    destinations.clear();
    DestinationList fresh = ParseDestinations(signpost.text);
    bool matched = true;
    if (!current.empty()) {
        destinations = MatchDestinations(current, fresh);
        if (destinations.empty()) {
            // A signpost without a match must not lose what was gathered so far, so the held list
            // is put back.
            destinations = current;
            matched = false;
        }
    } else if (!lastDestination_.empty()) {
        destinations = MatchLastDestination(fresh);
        // If nothing resembles the last destination, the whole fresh list is taken and the choice
        // falls to its first entry later.
        if (destinations.empty()) destinations = std::move(fresh);
    } else if (seed) {
        // The seed is spent even if the fresh list is empty. With no last destination, a first
        // signpost without destinations therefore leaves the list empty for the rest of the
        // search.
        destinations = std::move(fresh);
        seed = false;
    }
    // Short and extra texts are narrowed even when the destinations were rejected.
    NarrowSignpostTexts(shortTexts, SplitShortText(signpost.shortText));
    NarrowSignpostTexts(extraTexts, SplitExtraText(signpost.extraText));
    return matched;
}

// Reads pairs of language code and name, the name carrying the trailer. "7;Bonn/abc;9;Ulm/xyz"
// gives 7 with "Bonn" and 9 with "Ulm". A text without a separator gives no entries, and keys stay
// empty until a match sets them.
DestinationList SignpostCollector::ParseDestinations(const std::wstring& text) {
    DestinationList entries;
    std::wstring rest = text;
    // Each pass removes at least the separator behind the code, so the loop ends. The last name is
    // left in the rest, where no separator remains to start another pass.
    for (size_t at = rest.find(L';'); at != std::wstring::npos; at = rest.find(L';')) {
        DestinationEntry entry;
        entry.languageCode = ParseInt(rest.substr(0, at).c_str());
        rest.erase(0, at + 1);
        const size_t end = rest.find(L';');
        const size_t nameEnd = end == std::wstring::npos ? rest.size() : end;
        // Too short for the trailer: the name is all that is left, later items included.
        entry.name = nameEnd >= kDestinationTrailer ? rest.substr(0, nameEnd - kDestinationTrailer) : rest;
        if (end != std::wstring::npos) rest.erase(0, end + 1);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Compares held destinations with fresh ones by containment and returns the held name and language
// with the text that matched as key. Held "Ulm-Mitte" against fresh "Ulm" gives the key "Ulm" and
// keeps the name, so a later "Ulm-Nord" still matches through the key.
DestinationList SignpostCollector::MatchDestinations(const DestinationList& current,
                                                     const DestinationList& fresh) const {
    DestinationList matched;
    // One held entry is added once per fresh entry it matches, which leaves runs with the same
    // name in the result. The next call takes the first entry of such a run and skips the others.
    for (size_t i = 0; i < current.size(); i = SkipSameDestination(current, i + 1, current[i].name)) {
        const DestinationEntry& c = current[i];
        for (const DestinationEntry& n : fresh) {
            // The order of the tests decides the key: the destination announced last comes first,
            // then the key found earlier, then the names themselves. An earlier key that no longer
            // fits falls through to the names and may be replaced.
            if (!lastDestination_.empty() && DestinationContains(n.name, lastDestination_) &&
                DestinationContains(c.name, lastDestination_)) {
                matched.push_back({c.languageCode, lastDestination_, c.name});
            } else if (!c.key.empty() && DestinationContains(n.name, c.key)) {
                matched.push_back(c);
            } else if (DestinationContains(c.name, n.name)) {
                matched.push_back({c.languageCode, n.name, c.name});
            } else if (DestinationContains(n.name, c.name)) {
                matched.push_back({c.languageCode, c.name, c.name});
            }
        }
    }
    return matched;
}

// Containment counts in either direction, so a last destination "Ulm" finds "Ulm-Mitte" and the
// reverse. The key is set to lastDestination_ itself, which is what FindSignpost compares for
// equality when it chooses.
DestinationList SignpostCollector::MatchLastDestination(const DestinationList& fresh) const {
    DestinationList matched;
    for (size_t i = 0; i < fresh.size(); i = SkipSameDestination(fresh, i + 1, fresh.front().name)) {
        const DestinationEntry& n = fresh[i];
        if (DestinationContains(n.name, lastDestination_) || DestinationContains(lastDestination_, n.name)) {
            matched.push_back({n.languageCode, lastDestination_, n.name});
        }
    }
    return matched;
}

// The separators here and in SplitExtraText must stay the ones InsertSignposts joins with, or
// joined items would no longer come apart.
SignpostTextList SignpostCollector::SplitShortText(const std::wstring& text) { return SplitSignpostText(text, L';'); }

SignpostTextList SignpostCollector::SplitExtraText(const std::wstring& text) { return SplitSignpostText(text, L'/'); }

SignpostTextList SignpostCollector::IntersectShortTexts(const SignpostTextList& current,
                                                        const SignpostTextList& fresh) {
    return IntersectSignpostTexts(current, fresh);
}

SignpostTextList SignpostCollector::IntersectExtraTexts(const SignpostTextList& current,
                                                        const SignpostTextList& fresh) {
    return IntersectSignpostTexts(current, fresh);
}
