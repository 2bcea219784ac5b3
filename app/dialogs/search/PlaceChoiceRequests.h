#pragma once
// The pick lists of an address that exists in several places below the selected result: the
// crossings of the picked crossing's name in each place, or the entries of each place. Both
// run their searches at once on the GUI thread inside Start, with the wait animation up
// meanwhile, and list every result they find.
#include <cstdint>

#include "app/formatters/search/CEngineSearchRequest.h"

class CPlaceChoiceRequest : public CEngineSearchRequest {
public:
    // False without a selected result with the two kinds in its chain; else every result is
    // listed and the request has finished.
    bool Start() override;

protected:
    CPlaceChoiceRequest(const CGUIString& text, int requiredKind);

    // The text the places are searched by.
    virtual std::wstring PlaceText() = 0;
    // The search within one place whose results are listed.
    virtual SearchBasePtr SearchInPlace(const GeoResultPtr& place) = 0;

private:
    void ListResults(const GeoResultPtr& selected);

    int requiredKind_;
};

// The crossings named by the text (the picked crossing's name) in every place.
class CCrossingPlaceChoiceRequest final : public CPlaceChoiceRequest {
public:
    static constexpr int kRequestKind = 8;

    explicit CCrossingPlaceChoiceRequest(const CGUIString& text);
    int GetRequestKind() override { return kRequestKind; }

protected:
    std::wstring PlaceText() override { return L""; }
    SearchBasePtr SearchInPlace(const GeoResultPtr& place) override;
};

// The entries of every place named by the text (empty: every place).
class CHouseNumberPlaceChoiceRequest final : public CPlaceChoiceRequest {
public:
    static constexpr int kRequestKind = 6;

    CHouseNumberPlaceChoiceRequest();
    int GetRequestKind() override { return kRequestKind; }

protected:
    std::wstring PlaceText() override { return GetText(); }
    SearchBasePtr SearchInPlace(const GeoResultPtr& place) override;
};
