/*
 * Splits a crossing's text at its first separator and orders crossings by the part after it.
 */
#include "engine/addressdb/streetquery/CrossingObject.h"

#include "engine/mapdb/namematch/NameCollation.h"

std::wstring CrossingObject::FirstName() const {
    const size_t at = text_.find(kSeparator);
    return at == std::wstring::npos ? std::wstring() : text_.substr(0, at);
}

std::wstring CrossingObject::SecondName() const {
    const size_t at = text_.find(kSeparator);
    return at == std::wstring::npos ? text_ : text_.substr(at + 1);
}

bool CompareCrossingsBySecondName(const CrossingObject& a, const CrossingObject& b) {
    const int order = CompareNames(a.SecondName().c_str(), b.SecondName().c_str());
    // Crossings with equal names are ordered by element number, so their order does not depend on
    // how the list was filled.
    return order < 0 || (order == 0 && a.SecondElement() < b.SecondElement());
}
