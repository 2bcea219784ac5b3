/*
 * Matches typed text against the names of a street's or group's crossings and house numbers. The
 * public filters take the same path: clear nextChars, take lock_, select the source, load its list
 * unless that is done already, and run the shared Filter over it. Selecting must come before
 * loading, because it drops the lists of another source. The lock is held to the end, as Filter
 * reads the cached lists in place.
 */
#include "engine/addressdb/streetsearch/StreetNameFilters.h"

#include <string_view>

#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/addressdb/streetresults/IStreetGroup.h"
#include "engine/mapdb/namematch/NameMatcher.h"
#include "engine/mapdb/namematch/NextLetterSet.h"

namespace {

constexpr size_t kMaxMatchedText = 255;

// The low byte of each character, as the matcher compares 8-bit names.
std::string Narrow(const std::wstring& text) {
    std::string out;
    // Longer names are cut here, so text beyond the first 255 characters has no part in the match.
    const size_t n = std::min(text.size(), kMaxMatchedText);
    out.reserve(n);
    // U+0141 becomes 0x41, the same byte as the letter A, so characters that differ only above the
    // low byte compare alike.
    for (size_t i = 0; i < n; ++i) out.push_back(static_cast<char>(text[i] & 0xFF));
    return out;
}

}  // namespace

// Returns the matches ordered by stage and, within a stage, in candidate order. If the first of
// three names matches at stage 1 and the third at stage 0, the result is the third, then the
// first.
template <class T, class TextOf>
std::vector<T> StreetNameFilters::Filter(const std::vector<T>& candidates, TextOf textOf, const wchar_t* text,
                                         const Matching& matching, NextLetterSet* nextChars) {
    NameMatcher matcher(std::wstring_view(text != nullptr ? text : L""), matching.mode, matching.flag);
    std::vector<std::string> names;
    names.reserve(candidates.size());
    for (const T& c : candidates) names.push_back(Narrow(textOf(c)));
    std::vector<T> out;
    // A candidate that a later stage reports again is taken once, at its first stage.
    std::vector<bool> taken(candidates.size(), false);
    for (int stage = 0; stage < matcher.GetCount(); ++stage) {
        matcher.SetRange(stage, stage + 1);
        for (size_t i = 0; i < candidates.size(); ++i) {
            // Match runs ahead of the taken test, so nextChars is passed along with every name at
            // every stage, whether taken or not.
            if (matcher.Match(names[i], nextChars, nullptr) != stage || taken[i]) continue;
            taken[i] = true;
            out.push_back(candidates[i]);
        }
    }
    return out;
}

void StreetNameFilters::Clear() {
    std::lock_guard<std::mutex> guard(lock_);
    SelectSource(-1, {});
}

// The caller must hold lock_. Going from street 7 to a group with the id 7 changes sourceId_ from
// 7 to -1, so the lists are dropped although the number is the same.
void StreetNameFilters::SelectSource(int32_t id, const std::vector<int32_t>& ids) {
    if (id == sourceId_ && ids == sourceIds_) return;
    sourceId_ = id;
    sourceIds_ = ids;
    crossingsLoaded_ = false;
    houseNumbersLoaded_ = false;
    crossings_.clear();
    houseNumbers_.clear();
}

// The group is used only when street is null and must then be given. The flag, not the list,
// records the read, so a source without crossings is not read again.
void StreetNameFilters::LoadCrossings(IStreet* street, IStreetGroup* group) {
    if (crossingsLoaded_) return;
    crossings_ = street != nullptr ? street->GetCrossings() : group->GetCrossings();
    crossingsLoaded_ = true;
}

void StreetNameFilters::LoadHouseNumbers(IStreet* street, IStreetGroup* group) {
    if (houseNumbersLoaded_) return;
    if (street != nullptr) {
        static_cast<void>(street->ListHouseNumbers(houseNumbers_, kMaxHouseNumbers));
    } else {
        static_cast<void>(group->ListHouseNumbers(houseNumbers_, kMaxHouseNumbers));
    }
    if (houseNumbers_.size() > kMaxHouseNumbers) houseNumbers_.resize(kMaxHouseNumbers);
    houseNumbersLoaded_ = true;
}

namespace {
// A null crossing counts as an empty name, which keeps names and candidates at equal indexes.
std::wstring CrossingName(const CrossingObjectPtr& c) { return c != nullptr ? c->SecondName() : std::wstring(); }
const std::wstring& SameText(const std::wstring& s) { return s; }
}  // namespace

std::vector<CrossingObjectPtr> StreetNameFilters::FilterCrossings(const wchar_t* text, IStreet& street,
                                                                  const Matching& matching, NextLetterSet* nextChars) {
    if (nextChars != nullptr) nextChars->Clear();
    std::lock_guard<std::mutex> guard(lock_);
    SelectSource(static_cast<int32_t>(street.GetId()), {});
    LoadCrossings(&street, nullptr);
    return Filter(crossings_, CrossingName, text, matching, nextChars);
}

std::vector<CrossingObjectPtr> StreetNameFilters::FilterCrossings(const wchar_t* text, IStreetGroup& group,
                                                                  const Matching& matching, NextLetterSet* nextChars) {
    if (nextChars != nullptr) nextChars->Clear();
    std::lock_guard<std::mutex> guard(lock_);
    SelectSource(-1, group.GetRepresentativeIds());
    LoadCrossings(nullptr, &group);
    return Filter(crossings_, CrossingName, text, matching, nextChars);
}

std::vector<std::wstring> StreetNameFilters::FilterHouseNumbers(const wchar_t* text, IStreet& street,
                                                                const Matching& matching, NextLetterSet* nextChars) {
    if (nextChars != nullptr) nextChars->Clear();
    std::lock_guard<std::mutex> guard(lock_);
    SelectSource(static_cast<int32_t>(street.GetId()), {});
    LoadHouseNumbers(&street, nullptr);
    return Filter(houseNumbers_, SameText, text, matching, nextChars);
}

std::vector<std::wstring> StreetNameFilters::FilterHouseNumbers(const wchar_t* text, IStreetGroup& group,
                                                                const Matching& matching, NextLetterSet* nextChars) {
    if (nextChars != nullptr) nextChars->Clear();
    std::lock_guard<std::mutex> guard(lock_);
    SelectSource(-1, group.GetRepresentativeIds());
    LoadHouseNumbers(nullptr, &group);
    return Filter(houseNumbers_, SameText, text, matching, nextChars);
}
