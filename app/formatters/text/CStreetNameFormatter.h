#pragma once
// The map screen's two street footers: the street the vehicle is on and the street that
// follows on the route. Both shorten the long junction words and put the localised word of
// text 600 before a bracketed part.
#include <cstdint>
#include <memory>
#include <string>

#include "app/formatters/text/StreetSources.h"
#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct StreetNameData : FormatterRecord {
    CGUIString text;
    int32_t noData = 0;  // 1: nothing to show
};

class CStreetNameFormatter : public CFormatter {
public:
    static constexpr int kBracketTextId = 600;

    // The first occurrence of each junction word is cut to its short form, in table order.
    static void AbbreviateJunctionWords(std::wstring& text);
    // "[inner]" becomes word + " " + inner; left alone without a "]" after the first "[".
    static void ExpandBracketText(std::wstring& text, const std::wstring& word);
    // With the localised text 600; left alone when the texts cannot give it.
    static void ExpandBracketText(std::wstring& text);

protected:
    explicit CStreetNameFormatter(std::shared_ptr<StreetSources> sources);
    StreetSources& Sources() { return *sources_; }
    // Both rewrites, into the record's text.
    static void StoreStreetText(std::wstring text, StreetNameData& data);

private:
    std::shared_ptr<StreetSources> sources_;
};

class CToStreetFormatter : public CStreetNameFormatter {
public:
    static constexpr int kRouteEndedTextId = 590;

    explicit CToStreetFormatter(std::shared_ptr<StreetSources> sources = MakeShellStreetSources());
    // True, except for a record of another kind.
    bool GetData(FormatterRecord& record) override;
};

class CFromStreetFormatter : public CStreetNameFormatter {
public:
    // Road classes whose number leads the text.
    static constexpr int32_t kNumberedClassFirst = 1010;
    static constexpr int32_t kNumberedClassLast = 1030;

    explicit CFromStreetFormatter(std::shared_ptr<StreetSources> sources = MakeShellStreetSources());
    // True, except for a record of another kind.
    bool GetData(FormatterRecord& record) override;
};
