#pragma once
// Reading and checking the text sources of the demo data, and writing tree files so that a
// failed step leaves no half-written file. Every error names "file:line: message".
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace demodata {

// A malformed source or a missing input: what() is "file:line: message" (line 0: the file
// as a whole).
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, size_t line, const std::string& message);
};

std::string ReadBytes(const std::string& path);

// 0 when the bytes hold no NUL and are valid UTF-8 (no overlong forms, no surrogates, nothing
// past U+10FFFF); else the 1-based line of the first fault, with what is wrong in `fault`.
size_t FindTextFault(const std::string& bytes, std::string& fault);

// The bytes, checked by FindTextFault.
std::string ReadUtf8Source(const std::string& path);

// The lines of a text, without their LF; with crlf, every line must end in CR LF and the
// CR is dropped too.
std::vector<std::string> SplitLines(const std::string& file, const std::string& bytes, bool crlf);

// ASCII letters in lower case, other bytes as they are.
std::string LowerAscii(std::string text);
bool EndsWith(const std::string& text, const std::string& end);

// Writes "<path>.part" beside the target and renames it over the target; makes the folders.
void WriteAtomically(const std::string& path, const std::string& bytes);

}  // namespace demodata
