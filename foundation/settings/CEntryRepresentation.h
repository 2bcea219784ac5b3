#pragma once
// What the settings dialog shows for the options of a row: texts, texts with pictures, or
// a level bar.
#include <vector>

#include "foundation/strings/CGUIString.h"

class CEntryRepresentation {
public:
    static constexpr int kTextList = 0;
    static constexpr int kTextNumberList = 1;
    static constexpr int kLevelBar = 2;

    virtual ~CEntryRepresentation() = default;
    virtual int GetKind() const = 0;
};

// One text per option, in option order.
class CTextListRepresentation final : public CEntryRepresentation {
public:
    int GetKind() const override { return kTextList; }
    std::vector<CGUIString>& Texts() { return texts_; }
    const std::vector<CGUIString>& Texts() const { return texts_; }

private:
    std::vector<CGUIString> texts_;
};

// One text and one number (a picture id) per option, in option order.
class CTextNumberListRepresentation final : public CEntryRepresentation {
public:
    int GetKind() const override { return kTextNumberList; }
    std::vector<CGUIString>& Texts() { return texts_; }
    const std::vector<CGUIString>& Texts() const { return texts_; }
    std::vector<int>& Numbers() { return numbers_; }
    const std::vector<int>& Numbers() const { return numbers_; }

private:
    std::vector<CGUIString> texts_;
    std::vector<int> numbers_;
};

class CLevelBarRepresentation final : public CEntryRepresentation {
public:
    int GetKind() const override { return kLevelBar; }

    int chosenPicture = 0;
    int unchosenPicture = 0;
    int optionCount = 0;
};
