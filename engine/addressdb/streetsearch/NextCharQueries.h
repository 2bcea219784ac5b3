#pragma once
// The next-character form of the address queries: the street queries run where the search
// context says, and every query hands the characters that may follow the typed text to
// the caller as 16-bit codes.
#include <mutex>

#include "engine/addressdb/streetsearch/INextCharSearch.h"
#include "engine/addressdb/streetsearch/SearchContext.h"

class AddressDatabaseImpl;
class AddressQueries;
class NextLetterSet;

class NextCharQueries final : public INextCharSearch {
public:
    NextCharQueries(AddressDatabaseImpl& database, AddressQueries& queries);

    void SetSearchContext(const SearchContext& context) override;
    const SearchContext* GetSearchContext() override { return &context_; }
    StreetCursorPtr NextCharsStreets(const wchar_t* text, CodeSet& out) override;
    StreetGroupCursorPtr NextCharsStreetsEx(const wchar_t* text, CodeSet& out) override;
    StreetCursorPtr NextCharsGlobalPois(const wchar_t* text, CodeSet& out) override;
    PostalCodeCursorPtr NextCharsPostalCodes(const wchar_t* text, CodeSet& out) override;
    FullPostalCodeCursorPtr NextCharsFullPostalCodes(const wchar_t* text, CodeSet& out) override;
    std::vector<CrossingObjectPtr> NextCharsCrossingsOfGroup(const wchar_t* text, CodeSet& out,
                                                             IStreetGroup* group) override;
    std::vector<CrossingObjectPtr> NextCharsCrossings(const wchar_t* text, CodeSet& out, IStreet* street) override;
    std::vector<std::wstring> NextCharsHouseNumbersOfGroup(const wchar_t* text, CodeSet& out,
                                                           IStreetGroup* group) override;
    std::vector<std::wstring> NextCharsHouseNumbers(const wchar_t* text, CodeSet& out, IStreet* street) override;

    // The printable codes of the set (32 to 255).
    static void CopyCodes(const NextLetterSet& set, CodeSet& out);

private:
    SearchContext Context();

    AddressDatabaseImpl& database_;
    AddressQueries& queries_;
    // Written by one caller while others read under the database's shared lock.
    std::mutex contextLock_;
    SearchContext context_;
};
