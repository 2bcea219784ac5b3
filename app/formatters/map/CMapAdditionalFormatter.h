#pragma once
// The formatter of the map screen's popup filler (object 160), whose filler writes nothing:
// it has no data to give.
#include "app/shell/CFormatter.h"

class CMapAdditionalFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};
