#pragma once
// The loaded language's texts for code that may run before a language is loaded or with ids
// from data: empty without texts or outside their ids, never the handler's exception.
#include <cstdint>
#include <string>

#include "foundation/strings/CGUIString.h"

CGUIString LocalisedGuiText(int32_t id);
std::wstring LocalisedText(int32_t id);
