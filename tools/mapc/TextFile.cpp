/*
 * Reads a whole file into a string, bytes unchanged, and reports a failed open as false.
 */
#include "tools/mapc/TextFile.h"

#include <fstream>
#include <sstream>

namespace mapc {

bool ReadTextFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

}  // namespace mapc
