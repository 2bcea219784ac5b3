#pragma once
// Whole text sources of the map compiler, read as bytes.
#include <string>

namespace mapc {

// False when the file cannot be opened.
[[nodiscard]] bool ReadTextFile(const std::string& path, std::string& text);

}  // namespace mapc
