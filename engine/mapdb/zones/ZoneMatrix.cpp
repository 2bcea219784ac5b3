/*
 * Turns the zone definition text into rectangles and a cube of switch bytes. Load fetches the file
 * as one string and hands it to Parse, which moves a cursor through it in strict order: the zone
 * count, a label and eight numbers per zone, the "S:" header, the number of switch lines and the
 * lines themselves. When Parse fails halfway, Load empties the object, so no partly read file
 * stays behind. UsesZone then answers from the cube.
 */
#include "engine/mapdb/zones/ZoneMatrix.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "engine/mapdb/network/SfsBufferStream.h"
#include "engine/mapdb/zones/ZoneDebug.h"
#include "engine/mapdb/zones/ZoneLimits.h"

namespace {

// The zone file is read value by value, each value on a line of its own; after every value
// the rest of its line is skipped. A value that is not there fails the load.
class ZoneTextCursor {
public:
    // Keeps just the pointer: the text must end with a 0 character and outlive the cursor.
    explicit ZoneTextCursor(const char* text) : p_(text) {}

    bool ReadInt(int32_t& out) {
        long value = 0;
        if (!ParseLong(value)) return false;
        // Matters where long has 64 bits and strtol accepts numbers that int32_t cannot hold.
        if (value < INT32_MIN || value > INT32_MAX) return false;
        out = static_cast<int32_t>(value);
        return true;
    }
    bool ReadFloat(float& out) {
        char* end = nullptr;
        // strtof skips leading white space, line ends included, so blank lines before a value do
        // no harm.
        const float value = std::strtof(p_, &end);
        if (end == p_) return false;
        p_ = end;
        out = value;
        return true;
    }
    // The next run of non-blank characters, at most max - 1 of them kept.
    bool ReadWord(char* out, size_t max) {
        SkipBlanks();
        size_t n = 0;
        while (*p_ && !std::isspace(static_cast<unsigned char>(*p_))) {
            // Characters past the limit are dropped but still consumed, so the cursor ends behind
            // the whole word.
            if (n + 1 < max) out[n++] = *p_;
            ++p_;
        }
        out[n] = 0;
        return n > 0;
    }
    // The run of non-blank characters that follows, as a view into the text.
    std::pair<const char*, const char*> ReadToken() {
        while (*p_ == ' ' || *p_ == '\t') ++p_;
        // Unlike ReadWord, this has skipped spaces and tabs but no line end. A switch line without
        // items therefore gives an empty token instead of taking the first number of the next
        // line.
        const char* begin = p_;
        while (*p_ && !std::isspace(static_cast<unsigned char>(*p_))) ++p_;
        return {begin, p_};
    }
    void SkipLine() {
        while (*p_ && *p_ != '\n') ++p_;
        // Steps over the line feed but not over the terminator, so the cursor stays inside the
        // text.
        if (*p_) ++p_;
    }

private:
    void SkipBlanks() {
        while (*p_ && std::isspace(static_cast<unsigned char>(*p_))) ++p_;
    }
    bool ParseLong(long& out) {
        char* end = nullptr;
        // strtol sets errno on overflow but does not reset it on success, so an older ERANGE would
        // fail a good value.
        errno = 0;
        const long value = std::strtol(p_, &end, 10);
        if (end == p_ || errno == ERANGE) return false;
        p_ = end;
        out = value;
        return true;
    }

    const char* p_;
};

// The file may give the corners in either order; the result has x0 <= x1 and y0 <= y1, which the
// containment test in ZoneRouting relies on.
GeoRect Normalised(float x0, float y0, float x1, float y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    return GeoRect{x0, y0, x1, y1};
}

bool ZoneMatrixReadRect(ZoneTextCursor& cursor, GeoRect& rect) {
    float v[4];
    for (float& f : v) {
        if (!cursor.ReadFloat(f)) return false;
        cursor.SkipLine();
    }
    rect = Normalised(v[0], v[1], v[2], v[3]);
    return true;
}

// An item of a switch line; empty or non-numeric items name no zone.
bool ParseZoneItem(const char* begin, const char* end, long& zone) {
    if (begin == end) return false;
    long value = 0;
    bool negative = false;
    const char* p = begin;
    // "-3" gives -3 and "+4" gives 4, while a sign without digits is refused below.
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (p == end) return false;
    for (; p != end; ++p) {
        if (*p < '0' || *p > '9') return false;
        if (value < 1000000000L) value = value * 10 + (*p - '0');
    }
    zone = negative ? -value : value;
    return true;
}

}  // namespace

uint8_t ZoneMatrix::UsesZone(int32_t from, int32_t to, int32_t zone) const {
    if (from < 0 || to < 0 || zone < 0 || from >= count_ || to >= count_ || zone >= count_) return 0;
    const size_t n = static_cast<size_t>(count_);
    // The zone runs fastest, then to, then from. With 3 zones, from 1, to 2 and zone 0 the index
    // is 3 * (2 + 3 * 1) + 0 = 15.
    return switches_[n * (static_cast<size_t>(to) + n * static_cast<size_t>(from)) + static_cast<size_t>(zone)];
}

bool ZoneMatrix::Load(const std::wstring& path) {
    SfsBufferStream stream;
    if (!OpenPath(stream, path, 0) || !stream.GetBuffer()) {
        ZoneDebugPrintf("File open failed\n");
        return false;
    }
    // The buffer always ends with a 0 byte, so the file reads as one string.
    const bool ok = Parse(reinterpret_cast<const char*>(stream.GetBuffer()));
    if (!ok) {
        // Parse may have set the count and filled some rectangles before it failed; with a count
        // of 0, UsesZone answers 0 for any numbers.
        count_ = 0;
        inner_.clear();
        outer_.clear();
        switches_.clear();
    }
    return ok;
}

bool ZoneMatrix::Parse(const char* text) {
    ZoneTextCursor cursor(text);
    int32_t count = 0;
    // Checked before anything is allocated, because the cube grows with the third power: 256 zones
    // take 16,777,216 bytes. Zero zones are accepted.
    if (!cursor.ReadInt(count) || count < 0 || count > kMaxZones) {
        ZoneDebugPrintf("Zone count out of range\n");
        return false;
    }
    cursor.SkipLine();
    count_ = count;
    const size_t n = static_cast<size_t>(count);
    inner_.assign(n, GeoRect{});
    outer_.assign(n, GeoRect{});
    // assign overwrites existing cells too, so a second load starts without the marks of the
    // first.
    switches_.assign(n * n * n, 0);

    for (int32_t i = 0; i < count; ++i) {
        // Relies on the cursor standing at the start of the label line, which the SkipLine after
        // each earlier value ensures.
        cursor.SkipLine();  // the zone label
        GeoRect& in = inner_[static_cast<size_t>(i)];
        GeoRect& out = outer_[static_cast<size_t>(i)];
        if (!ZoneMatrixReadRect(cursor, in) || !ZoneMatrixReadRect(cursor, out)) {
            ZoneDebugPrintf("Zone %i incomplete\n", i);
            return false;
        }
        ZoneDebugPrintf("Inner Rect %i is %f, %f, %f, %f \n", i, in.x0, in.y0, in.x1, in.y1);
        ZoneDebugPrintf("Outer Rect %i is %f, %f, %f, %f \n", i, out.x0, out.y0, out.x1, out.y1);
    }

    char word[16];
    // The whole word must match, so "S:4" without a blank is not taken as the header.
    if (!cursor.ReadWord(word, sizeof word) || std::string(word) != "S:") {
        ZoneDebugPrintf("Switch Matrix Header not found\n");
        return false;
    }
    cursor.SkipLine();
    int32_t lines = 0;
    if (!cursor.ReadInt(lines) || lines < 0) {
        ZoneDebugPrintf("Switch line count missing\n");
        return false;
    }
    cursor.SkipLine();
    for (int32_t line = 0; line < lines; ++line) {
        int32_t from = 0;
        int32_t to = 0;
        // ReadInt passes over line ends, so a file with fewer switch lines than announced fails
        // here when the text runs out.
        if (!cursor.ReadInt(from) || !cursor.ReadInt(to)) {
            ZoneDebugPrintf("Switch line %i incomplete\n", line);
            return false;
        }
        // Both zones index the matrix: a line that names a zone the file does not have
        // makes the whole file suspect.
        if (from < 0 || from >= count || to < 0 || to >= count) {
            ZoneDebugPrintf("Switch line %i %i names no zone\n", from, to);
            return false;
        }
        const auto [begin, end] = cursor.ReadToken();
        const char* item = begin;
        // Cuts the token at its commas: "1,,4" gives the items "1", "" and "4", and the empty one
        // is passed over.
        while (item < end) {
            const char* itemEnd = item;
            while (itemEnd < end && *itemEnd != ',') ++itemEnd;
            long z = 0;
            if (ParseZoneItem(item, itemEnd, z)) {
                // A bad item costs just itself, whereas a bad from or to above fails the file.
                if (z < 0 || z >= count) {
                    ZoneDebugPrintf("to large item %i on switchline %i %i \n", static_cast<int>(z), from, to);
                } else {
                    const size_t zone = static_cast<size_t>(z);
                    switches_[n * (static_cast<size_t>(to) + n * static_cast<size_t>(from)) + zone] = 1;
                    // The mark is set for both directions, so one line serves a pair. With 3
                    // zones, the line "0 2 1" sets cells 3 * (2 + 0) + 1 = 7 and 3 * (0 + 3 * 2) +
                    // 1 = 19.
                    switches_[n * (static_cast<size_t>(from) + n * static_cast<size_t>(to)) + zone] = 1;
                    ZoneDebugPrintf("From %i to %i uses rect %i \n", from, to, static_cast<int>(z));
                }
            }
            item = itemEnd + 1;
        }
        cursor.SkipLine();
    }
    return true;
}
