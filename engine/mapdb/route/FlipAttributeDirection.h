#pragma once
// A route element's attribute word seen in the opposite direction.
#include <cstdint>

uint32_t FlipAttributeDirection(uint32_t word);
