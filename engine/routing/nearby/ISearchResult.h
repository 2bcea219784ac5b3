#pragma once
// What searches, lists, formatters and commands see of a search result.
#include "engine/routing/nearby/Forward.h"

class ISearchResult {
public:
    virtual ~ISearchResult() = default;
    // Whether other stands for the same place.
    virtual bool IsEqual(ISearchResult& other) = 0;
    bool IsDifferent(ISearchResult& other) { return !IsEqual(other); }
    // Null at the root.
    virtual GeoResultPtr GetParent() = 0;
    virtual int GetKind() const = 0;
    // Null when the name is empty.
    virtual const wchar_t* GetName() = 0;
    // Null when the text is empty.
    virtual const wchar_t* GetInfoText() = 0;
    // The store lives as long as the result; null when the result has none.
    virtual ResultAttributes* GetAttributes() = 0;
};
