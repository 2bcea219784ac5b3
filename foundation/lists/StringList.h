#pragma once
// The framework list of CGUIString values, held by value in the nodes.
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/strings/CGUIString.h"

class StringList : public CGUIObjectList<CGUIString> {
public:
    StringList() = default;
    ~StringList() override = default;
};
