/*
 * Loads source files as raw bytes, checks them as text, cuts them into lines and writes results by
 * way of a temporary file. ReadUtf8Source chains ReadBytes and FindTextFault, which steps through
 * the bytes by the lengths Utf8SequenceLength returns; SplitLines works on bytes already in
 * memory. No state is kept between calls, and failures to read, check or write leave as
 * SourceError.
 */
#include "tools/demodata/SourceText.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace demodata {

SourceError::SourceError(const std::string& file, size_t line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}

std::string ReadBytes(const std::string& path) {
    // Binary mode keeps CR bytes on every platform; the CR LF check in SplitLines depends on them.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path, 0, "cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// Length of the UTF-8 sequence at `at`, 0 when it is not a valid one.
size_t Utf8SequenceLength(const std::string& bytes, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t code = 0;
    // C0 and C1 could start only overlong forms, and 80 to BF are continuation bytes, so none of
    // them counts as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (bytes.size() - at < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    // Smallest code point for each length, indexed by length. E0 80 AF passes the bit tests but
    // decodes to 0x2F, below 0x800, so it is refused as overlong; ED A0 80 gives the surrogate
    // 0xD800.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

size_t FindTextFault(const std::string& bytes, std::string& fault) {
    size_t line = 1;
    for (size_t at = 0; at < bytes.size();) {
        // NUL is a valid one-byte sequence, so the length check alone would let it through.
        if (bytes[at] == '\0') {
            fault = "NUL byte";
            return line;
        }
        if (bytes[at] == '\n') ++line;
        const size_t length = Utf8SequenceLength(bytes, at);
        if (length == 0) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(static_cast<uint8_t>(bytes[at])));
            fault = std::string("not UTF-8 (byte ") + hex + ")";
            return line;
        }
        at += length;
    }
    return 0;
}

std::string ReadUtf8Source(const std::string& path) {
    std::string bytes = ReadBytes(path);
    std::string fault;
    if (const size_t line = FindTextFault(bytes, fault)) throw SourceError(path, line, fault);
    return bytes;
}

// A closing LF starts no extra line: "a", LF, "b", LF gives two lines, and empty input gives none.
std::vector<std::string> SplitLines(const std::string& file, const std::string& bytes, bool crlf) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (crlf) {
            // With crlf, a final line that has no LF is refused even when it ends in CR.
            if (last || line.empty() || line.back() != '\r') {
                throw SourceError(file, lines.size() + 1, "line does not end in CR LF");
            }
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void WriteAtomically(const std::string& path, const std::string& bytes) {
    const std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write error, like a failed open, shows in the
        // stream state tested next.
        out.close();
        if (!out) {
            std::filesystem::remove(part, ec);
            throw SourceError(path, 0, "cannot be written");
        }
    }
    std::filesystem::rename(part, target, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        throw SourceError(path, 0, "cannot be put in place");
    }
}

// The size test comes first because the subtraction would wrap for a text shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string LowerAscii(std::string text) {
    // tolower is undefined for negative values, which bytes from 0x80 up are where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace demodata
