#pragma once
// The display lines of a target: name, place, street, federal state and country, as far
// as the target has them and as many as the caller wants. Shared by the route-plan,
// stored-target and search lists, the popups and the controller's messages.
#include <string>
#include <string_view>

#include "engine/routing/targets/Forward.h"

class StringList;

class CTargetFormatter {
public:
    explicit CTargetFormatter(ITargetPtr target);
    virtual ~CTargetFormatter();
    CTargetFormatter(const CTargetFormatter&) = delete;
    CTargetFormatter& operator=(const CTargetFormatter&) = delete;

    // Appends up to maxLines lines to list, which must be empty (logs and throws
    // CGUIException otherwise, adding nothing).
    void GetEntries(StringList& list, int maxLines);

    // Attribute 0 of the country of the target's result; 0 when there is none.
    int CountryId() const;

private:
    // False once the list is full.
    bool Add(const std::wstring& line);
    std::wstring_view Name(int kind) const;
    std::wstring PlaceLine() const;
    std::wstring StreetLine() const;
    std::wstring StateLine() const;
    std::wstring CountryLine() const;
    void AddCurrentPosition();
    // The address lines after the name; false once full.
    bool AddAddress();

    ITargetPtr target_;
    ITargetPtr second_;
    StringList* current_ = nullptr;
    int maxLines_ = 0;
    int countryId_ = 0;
};
