#pragma once
// One named field position of a sentence template, with its scaling and the text it held
// in the last accepted sentence of its type.
#include <string>

struct TemplateField {
    std::wstring sentenceName;
    std::wstring fieldName;
    float multiplier = 1.0f;  // read: value * multiplier + offset; written the other way
    float offset = 0.0f;
    std::wstring text;  // kept until the same field arrives again
};
