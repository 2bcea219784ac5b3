#pragma once
// The encoding rule of the text sources: no file under the checked folders holds a NUL byte,
// and every file is valid UTF-8 unless the list names it with its encoding
// ("<path from the source root> <encoding>" lines, "#" comments).
#include <string>
#include <vector>

namespace demodata {

// The faults found, one "file:line: message" each; empty when every file passes. A listed
// file that does not exist is a fault too (the list is kept in step with the tree).
std::vector<std::string> CheckEncodings(const std::string& sourceRoot, const std::string& listFile,
                                        const std::vector<std::string>& folders);

}  // namespace demodata
