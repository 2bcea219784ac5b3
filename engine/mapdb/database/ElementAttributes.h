#pragma once
// The attribute word that element objects and shape iterators hand out, packed from the
// flags word of an element's attribute record.
#include <cstdint>

uint32_t MakeElementAttributes(uint32_t flags);
