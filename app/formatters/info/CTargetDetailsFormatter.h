#pragma once
// The destination confirmation's details of the last chosen target: a title, the address
// and description lines, and for a POI its telephone number, web address and fax number.
#include <vector>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct TargetDetailsData : FormatterRecord {
    CGUIString title;
    CGUIString body;  // lines separated by "\n"
    CGUIString phone;
    CGUIString webAddress;
    CGUIString fax;
    bool isPoi = false;
};

// Title and body from the target's display lines: a named target takes its first line
// as title; a POI takes the next line (named) or its first line (unnamed) as well; the
// rest goes to the body, each line after a line break. Sets title (when a line is used
// for it) and body.
void ComposeTargetDetails(const std::vector<CGUIString>& lines, bool named, bool poi, TargetDetailsData& data);

class CTargetDetailsFormatter : public CFormatter {
public:
    // False without a last target, when it has no search result, or for another record.
    bool GetData(FormatterRecord& record) override;
};
