#pragma once
// Streaming reader of the OpenStreetMap XML subset the map compiler takes: bounds, node,
// way, nd, relation, member, tag; character references and the five entities. Elements are
// handed over one at a time, so a large extract never sits in memory as a document.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/writers/OsmXmlWriter.h"

namespace mapc {

// Messages "file:line: text"; errors stop the run, warnings skip what they name.
struct Diagnostics {
    std::vector<std::string> messages;
    size_t errors = 0;
    size_t warnings = 0;
    void Error(const std::string& text) {
        messages.push_back(text);
        ++errors;
    }
    void Warning(const std::string& text) {
        messages.push_back(text);
        ++warnings;
    }
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to n bytes; 0 at the end. False in failed() after a read error.
    virtual size_t Read(char* buffer, size_t n) = 0;
    virtual bool Failed() const = 0;
};

// ".osm" and ".osm.pbf" as they are, ".osm.bz2" through libbz2. Null with a message in
// error when the file cannot be opened.
std::unique_ptr<ByteSource> OpenOsmInput(const std::string& path, std::string& error);
std::unique_ptr<ByteSource> MemorySource(std::string bytes);

class OsmHandler {
public:
    virtual ~OsmHandler() = default;
    virtual void OnBounds(const osmxml::Bounds&) {}
    // line: where the element starts, for messages.
    virtual void OnNode(const osmxml::Node&, size_t /*line*/) {}
    virtual void OnWay(const osmxml::Way&, size_t /*line*/) {}
    virtual void OnRelation(const osmxml::Relation&, size_t /*line*/) {}
};

// Longest tag value kept; a longer one is dropped with a warning (the database limit of
// the source data is 255 characters).
inline constexpr size_t kMaxTagValueBytes = 4096;

// Reads the whole source, XML or PBF (told by its first bytes). False after an error that
// stops the run (broken or truncated XML, an unreadable PBF); elements with bad contents
// (coordinates outside +-90/+-180, a member of an unknown type, a missing id) are skipped
// with a warning.
bool ReadOsm(ByteSource& source, const std::string& fileName, OsmHandler& handler, Diagnostics& diag);

// "-123" and the like (at most 19 characters, no sign but a leading "-").
bool ParseId(const std::string& text, int64_t& out);
// Decimal degrees to ten-millionths, digits past the seventh rounded half away from zero;
// false for anything but [-]digits[.digits] or a value beyond limit degrees.
bool ParseDegrees7(const std::string& text, int32_t limit, int32_t& out);

// Counts by element kind; the reader tests and mapc's summary use it.
struct OsmCounts {
    size_t nodes = 0, ways = 0, relations = 0;
};

}  // namespace mapc
