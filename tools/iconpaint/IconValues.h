#pragma once
// The values a description's statements take: numbers as small expressions and colours.
#include <cstddef>
#include <string>

#include "platform/gfx/PixelFormat.h"

namespace iconpaint {

// + - * / % and parentheses over decimal numbers; the result must be finite.
double Evaluate(const std::string& file, size_t line, const std::string& expression);
// #RRGGBB or #RRGGBBAA.
gfx::Rgba ParseColour(const std::string& file, size_t line, const std::string& text);

}  // namespace iconpaint
