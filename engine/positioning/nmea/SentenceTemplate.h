#pragma once
// One expected sentence type: its name, how many fields follow the name, the input number
// that defined it and the named fields by their 0-based position.
#include <cstdint>
#include <map>
#include <string>

#include "engine/positioning/nmea/TemplateField.h"

struct SentenceTemplate {
    std::wstring name;
    int32_t fieldCount = 0;
    int32_t inputNumber = 0;  // 1-based
    // Points into the owning format's field map (its nodes never move); empty template
    // items have no entry.
    std::map<int32_t, TemplateField*> fieldsByIndex;
};
