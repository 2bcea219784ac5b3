#pragma once
// The description text of one point of interest.
#include <string>
#include <utility>

class PoiDescription {
public:
    explicit PoiDescription(std::wstring text) : text_(std::move(text)) {}
    virtual ~PoiDescription() = default;
    std::wstring GetText() const { return text_; }

private:
    std::wstring text_;
};
