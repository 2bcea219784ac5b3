#include "libs/hwabstraction/CNavTimeZone.h"

CNavTimeZone::CNavTimeZone(const std::wstring& rule) : text_(rule) {
    // A text that does not parse leaves the rule invalid.
    (void)rule_.Parse(rule);
}
