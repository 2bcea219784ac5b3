#pragma once
// Where a street meets a crossing street: an element of each, the text "first|second" (the
// street's qualifier and the crossing street's name, or the crossing name alone) and the
// shared end point. Kept by value in lists and handed out counted.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "foundation/geo/GeoPoint.h"

class CrossingRoot {
public:
    virtual ~CrossingRoot() = default;
};

class CrossingObject : public CrossingRoot {
public:
    static constexpr wchar_t kSeparator = L'|';

    CrossingObject() = default;
    CrossingObject(int32_t firstElement, int32_t secondElement, std::wstring text, const GeoPoint& position)
        : firstElement_(firstElement), secondElement_(secondElement), text_(std::move(text)), position_(position) {}

    // The text before the first separator; empty when there is none.
    virtual std::wstring FirstName() const;
    // The text after the first separator; the whole text when there is none.
    virtual std::wstring SecondName() const;
    virtual GeoPoint Position() const { return position_; }
    virtual int32_t FirstElement() const { return firstElement_; }
    virtual int32_t SecondElement() const { return secondElement_; }
    const std::wstring& Text() const { return text_; }

private:
    int32_t firstElement_ = 0;
    int32_t secondElement_ = 0;
    std::wstring text_;
    GeoPoint position_;
};

// By second name in name collation order, then by second element.
bool CompareCrossingsBySecondName(const CrossingObject& a, const CrossingObject& b);

// The first crossing of [first, last) with the same second element as crossing, or last.
template <typename Iterator>
Iterator FindCrossingBySecondElement(Iterator first, Iterator last, const CrossingObject& crossing) {
    return std::find_if(first, last, [&crossing](const CrossingObject& c) {
        return c.SecondElement() == crossing.SecondElement();
    });
}
