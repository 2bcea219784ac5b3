#pragma once
// The selector tables of the file cache's open calls.
#include <cstdint>

// False when the selector lies outside its table.
[[nodiscard]] bool SelectShareFlags(uint32_t selector, uint32_t& flags);
