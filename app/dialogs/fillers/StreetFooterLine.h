#pragma once
// The run shared by the two street-footer fillers: one line of the map screen's street
// footer (CNavIntersection) shown with its street, or hidden; a change of visibility
// re-lays out the footer and re-stacks the area that holds it.
class CFormatter;
class CGUIObject;

struct StreetFooterTexts {
    const char* noMap;
    const char* noIntersection;
    const char* noFooterArea;
};

// Navigation view only; errors are logged and thrown.
void FillStreetFooterLine(CGUIObject* line, CFormatter& formatter, const StreetFooterTexts& texts);
