#pragma once
// Filters the crossings and house numbers of one street or street group by the typed text.
// The candidates of the last filtered source are kept, so that typing on only matches
// again; another source empties the caches first. Safe to call from several threads.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"

class IStreet;
class IStreetGroup;
class NextLetterSet;

class StreetNameFilters {
public:
    // Most house-number texts taken of one source; also the span limit of the reads.
    static constexpr uint32_t kMaxHouseNumbers = 5000;

    struct Matching {
        int mode = 1;
        bool flag = true;
    };

    // Each clears nextChars (may be null) first and fills it with what may follow text.
    std::vector<CrossingObjectPtr> FilterCrossings(const wchar_t* text, IStreet& street, const Matching& matching,
                                                   NextLetterSet* nextChars);
    std::vector<CrossingObjectPtr> FilterCrossings(const wchar_t* text, IStreetGroup& group, const Matching& matching,
                                                   NextLetterSet* nextChars);
    std::vector<std::wstring> FilterHouseNumbers(const wchar_t* text, IStreet& street, const Matching& matching,
                                                 NextLetterSet* nextChars);
    std::vector<std::wstring> FilterHouseNumbers(const wchar_t* text, IStreetGroup& group, const Matching& matching,
                                                 NextLetterSet* nextChars);
    // Forgets the source and its candidates.
    void Clear();

private:
    // Forgets the caches when the source changes: a street by its id, a group by its ids.
    void SelectSource(int32_t id, const std::vector<int32_t>& ids);
    void LoadCrossings(IStreet* street, IStreetGroup* group);
    void LoadHouseNumbers(IStreet* street, IStreetGroup* group);
    template <class T, class TextOf>
    static std::vector<T> Filter(const std::vector<T>& candidates, TextOf textOf, const wchar_t* text,
                                 const Matching& matching, NextLetterSet* nextChars);

    std::mutex lock_;
    int32_t sourceId_ = -1;
    std::vector<int32_t> sourceIds_;
    bool crossingsLoaded_ = false;
    bool houseNumbersLoaded_ = false;
    std::vector<CrossingObjectPtr> crossings_;
    std::vector<std::wstring> houseNumbers_;
};
