/*
 * Opens an OSM extract as a stream of bytes and feeds its elements to an OsmHandler. OpenOsmInput
 * picks plain or bzip2 reading by file extension; ReadOsm then looks at the first 16 bytes and
 * either passes a PBF file whole to ReadOsmPbf or streams the rest through the XML Parser. The
 * parser holds one node, way or relation at a time and delivers it when its end tag arrives. A
 * source returns 0 both at its end and after a read error, so readers must ask Failed() once the
 * bytes run out.
 */
#include "tools/mapc/OsmReader.h"

#include <bzlib.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "tools/mapc/OsmPbfReader.h"

namespace mapc {

namespace {

// The length test comes first, since s.size() - n would wrap for a shorter string. Upper and lower
// case differ.
bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Takes over the open FILE and closes it on destruction.
class FileSource : public ByteSource {
public:
    explicit FileSource(FILE* f) : f_(f) {}
    ~FileSource() override { std::fclose(f_); }
    size_t Read(char* buffer, size_t n) override {
        const size_t got = std::fread(buffer, 1, n, f_);
        // A short count means end of file or an error, and only ferror tells them apart. Bytes
        // read before the error are still returned.
        if (got < n && std::ferror(f_)) failed_ = true;
        return got;
    }
    bool Failed() const override { return failed_; }

private:
    FILE* f_;
    bool failed_ = false;
};

// bzip2, also several streams one after the other (as parallel compressors write them).
class Bz2Source : public ByteSource {
public:
    explicit Bz2Source(FILE* f) : f_(f) {}
    ~Bz2Source() override {
        // The bzip2 handle reads from f_ but does not own it, so it is closed first and the file
        // after it.
        Close();
        std::fclose(f_);
    }
    size_t Read(char* buffer, size_t n) override {
        size_t total = 0;
        // Goes on across stream borders until the buffer is full, so a count below n means the end
        // of the data or a failure.
        while (total < n && !done_ && !failed_) {
            // Opened on demand: at the first read and again after each finished stream.
            if (!bz_ && !Open()) break;
            int err = BZ_OK;
            // The library takes the length as an int, so one call asks for at most 1048576 bytes
            // and the loop does the rest.
            const int got = BZ2_bzRead(&err, bz_, buffer + total, static_cast<int>(std::min<size_t>(n - total, 1 << 20)));
            // Damaged data, a file that stops inside a stream, and foreign bytes behind the last
            // stream all arrive here. What was unpacked before this call is still returned.
            if (err != BZ_OK && err != BZ_STREAM_END) {
                failed_ = true;
                break;
            }
            if (got > 0) total += static_cast<size_t>(got);
            if (err == BZ_STREAM_END) {
                // The library reads ahead in blocks, so it may already hold the start of the next
                // stream. Those bytes lie in the handle's own buffer and must be copied before
                // Close frees it.
                void* unused = nullptr;
                int nUnused = 0;
                BZ2_bzReadGetUnused(&err, bz_, &unused, &nUnused);
                leftover_.assign(static_cast<char*>(unused), static_cast<size_t>(nUnused));
                Close();
                if (leftover_.empty()) {
                    // Nothing was read ahead, so one byte is fetched to see whether another stream
                    // follows. It goes into leftover_, since the next Open has to hand it to the
                    // library as the stream's first byte.
                    const int c = std::fgetc(f_);
                    if (c == EOF) {
                        done_ = true;
                        break;
                    }
                    leftover_.push_back(static_cast<char>(c));
                }
            }
        }
        return total;
    }
    bool Failed() const override { return failed_; }

private:
    bool Open() {
        int err = BZ_OK;
        // The library copies the leftover bytes, so leftover_ can be refilled at the end of this
        // stream.
        bz_ = BZ2_bzReadOpen(&err, f_, 0, 0, leftover_.empty() ? nullptr : leftover_.data(), static_cast<int>(leftover_.size()));
        if (err != BZ_OK) {
            failed_ = true;
            bz_ = nullptr;
            return false;
        }
        return true;
    }
    void Close() {
        // Makes a second call harmless: the destructor also runs this after Read has closed the
        // last stream.
        if (!bz_) return;
        int err = BZ_OK;
        BZ2_bzReadClose(&err, bz_);
        bz_ = nullptr;
    }
    FILE* f_;
    BZFILE* bz_ = nullptr;
    std::string leftover_;
    bool done_ = false;
    bool failed_ = false;
};

// The bytes read to tell the form, then the rest of the source.
class PrefixedSource : public ByteSource {
public:
    PrefixedSource(std::string prefix, ByteSource& rest) : prefix_(std::move(prefix)), rest_(rest) {}
    size_t Read(char* buffer, size_t n) override {
        if (pos_ < prefix_.size()) {
            // A read stops at the end of the prefix even if n is larger: with 16 bytes kept and
            // 65536 asked for, the first call returns 16. Callers must take only 0 as the end.
            const size_t got = std::min(n, prefix_.size() - pos_);
            std::memcpy(buffer, prefix_.data() + pos_, got);
            pos_ += got;
            return got;
        }
        return rest_.Read(buffer, n);
    }
    bool Failed() const override { return rest_.Failed(); }

private:
    std::string prefix_;
    size_t pos_ = 0;
    ByteSource& rest_;
};

// Owns its bytes. At the end the count becomes 0, and there is no way for it to fail.
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
    size_t Read(char* buffer, size_t n) override {
        const size_t got = std::min(n, bytes_.size() - pos_);
        std::memcpy(buffer, bytes_.data() + pos_, got);
        pos_ += got;
        return got;
    }
    bool Failed() const override { return false; }

private:
    std::string bytes_;
    size_t pos_ = 0;
};

// Expects a valid code point; ReadEntity has refused zero, surrogates and values above 0x10FFFF.
// The euro sign, 0x20AC, takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool ParseId(const std::string& text, int64_t& out) {
    if (text.empty() || text.size() > 19) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    // A lone "-" has no digits. A leading "+" or blank is refused by the digit test below.
    if (i == text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    out = text[0] == '-' ? -v : v;
    return true;
}

// Decimal degrees to whole units of 0.0000001 degree in integer arithmetic, so no floating-point
// error creeps in. "13.5" gives 135000000. "52.12345678" keeps 1234567, rounds up on the eighth
// digit 8 and gives 521234568. Exponents and surrounding blanks are refused.
bool ParseDegrees7(const std::string& text, int32_t limit, int32_t& out) {
    size_t i = 0;
    // The sign is kept apart, because in "-0.5" the whole part is 0 and could not carry it.
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    int64_t whole = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        whole = whole * 10 + (text[i] - '0');
        // Stops a long run of digits before whole can overflow; the real limit is tested at the
        // end.
        if (whole > 1000) return false;
    }
    int64_t frac = 0;
    size_t fracDigits = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            if (fracDigits < 7) {
                frac = frac * 10 + (text[i] - '0');
                // Reaching 8 below marks the rounding digit as seen, so later digits are passed
                // over without effect.
                ++fracDigits;
            } else if (fracDigits == 7) {
                roundUp = text[i] >= '5';
                ++fracDigits;
            }
        }
    }
    // Digits on either side of the point suffice: "5." and ".5" pass, while "", "-" and "." do
    // not.
    if (i != text.size() || digits == 0) return false;
    for (size_t k = std::min<size_t>(fracDigits, 7); k < 7; ++k) frac *= 10;
    int64_t v = whole * 10000000 + frac + (roundUp ? 1 : 0);
    // Tested after rounding and without the sign: with limit 90, "90.00000001" rounds to exactly
    // 90 and passes, "90.00000005" does not. At most 1800000000 for longitudes, the value fits 32
    // bits.
    if (v > static_cast<int64_t>(limit) * 10000000) return false;
    out = static_cast<int32_t>(negative ? -v : v);
    return true;
}

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// With a repeated attribute the first one counts. The pointer is good only as long as attrs lives.
const std::string* Attr(const Attributes& attrs, const char* name) {
    for (const auto& [k, v] : attrs)
        if (k == name) return &v;
    return nullptr;
}

// A one-pass reader for the part of XML that OSM files use. open_ checks the nesting of tags,
// while kind_, skip_ and the three element members track the one element being built. Errors of
// syntax stop the run through Fail; bad content in an element goes through Warn and costs only
// that element or tag.
class Parser {
public:
    Parser(ByteSource& source, const std::string& fileName, OsmHandler& handler, Diagnostics& diag)
        : source_(source), file_(fileName), handler_(handler), diag_(diag), buffer_(1 << 16) {}

    bool Run();

private:
    int Peek() {
        // Refills the buffer once it is used up. After one empty read atEnd_ stays set and the
        // source is not asked again.
        if (pos_ == len_) {
            if (atEnd_) return -1;
            len_ = source_.Read(buffer_.data(), buffer_.size());
            pos_ = 0;
            if (len_ == 0) {
                atEnd_ = true;
                return -1;
            }
        }
        // The unsigned cast keeps a byte 0xFF from looking like the -1 that means end.
        return static_cast<unsigned char>(buffer_[pos_]);
    }
    int Get() {
        const int c = Peek();
        if (c >= 0) {
            ++pos_;
            // The line moves on when the newline is consumed, so a Peek never changes it.
            if (c == '\n') ++line_;
        }
        return c;
    }
    static bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void SkipSpace() {
        while (IsSpace(Peek())) Get();
    }
    // Returns false so that callers can report and leave in one statement.
    bool Fail(const std::string& text) {
        diag_.Error(file_ + ":" + std::to_string(line_) + ": " + text);
        return false;
    }
    // Takes the line of the start tag, since line_ may have moved on by the time the warning is
    // given.
    void Warn(size_t line, const std::string& text) { diag_.Warning(file_ + ":" + std::to_string(line) + ": " + text); }
    bool SkipPast(const char* end);
    bool ReadName(std::string& name);
    bool ReadValue(std::string& value, bool& tooLong);
    bool ReadEntity(std::string& value);
    bool StartTag();
    bool EndTag();
    void Open(const std::string& name, const Attributes& attrs, size_t line);
    void Close(const std::string& name);

    ByteSource& source_;
    const std::string& file_;
    OsmHandler& handler_;
    Diagnostics& diag_;
    std::vector<char> buffer_;
    size_t pos_ = 0, len_ = 0;
    bool atEnd_ = false;
    size_t line_ = 1;
    std::vector<std::string> open_;
    bool sawRoot_ = false;

    // The element being collected.
    enum class Kind { None, Node, Way, Relation } kind_ = Kind::None;
    // Set when the current element is unusable. Its children are still parsed, for the syntax, but
    // Close will not deliver it.
    bool skip_ = false;
    size_t elementLine_ = 0;
    osmxml::Node node_;
    osmxml::Way way_;
    osmxml::Relation relation_;
};

bool Parser::SkipPast(const char* end) {
    const std::string_view wanted(end);
    std::string window;
    // Compares a sliding window of the last bytes, so overlapping beginnings are handled: in
    // "--->" the window goes from "---" to "-->" and matches.
    while (window != wanted) {
        const int c = Get();
        if (c < 0) return Fail(std::string("file ends before \"") + end + "\"");
        window.push_back(static_cast<char>(c));
        if (window.size() > wanted.size()) window.erase(window.begin());
    }
    return true;
}

bool Parser::ReadName(std::string& name) {
    name.clear();
    while (true) {
        const int c = Peek();
        // The delimiter is left unread, because the caller decides what may follow the name.
        if (c < 0 || IsSpace(c) || c == '/' || c == '>' || c == '=' || c == '<' || c == '"' || c == '\'') break;
        name += static_cast<char>(Get());
        if (name.size() > 64) return Fail("name longer than 64 characters");
    }
    if (name.empty()) return Fail(Peek() < 0 ? "file ends inside a tag" : "name expected");
    return true;
}

// Called with the "&" already consumed; reads up to ";" and appends the decoded character. The cap
// of ten bytes ends the search early when the semicolon is missing.
bool Parser::ReadEntity(std::string& value) {
    std::string ref;
    while (true) {
        const int c = Get();
        if (c < 0) return Fail("file ends inside an entity");
        if (c == ';') break;
        if (c == '"' || c == '\'' || c == '<' || c == '&' || IsSpace(c) || ref.size() >= 10)
            return Fail("unterminated entity \"&" + ref + "\"");
        ref += static_cast<char>(c);
    }
    if (ref == "amp") value += '&';
    else if (ref == "lt") value += '<';
    else if (ref == "gt") value += '>';
    else if (ref == "quot") value += '"';
    else if (ref == "apos") value += '\'';
    else if (ref.size() >= 2 && ref[0] == '#') {
        // "&#xE4;" is hexadecimal: 14 * 16 + 4 = 228, which AppendUtf8 writes as C3 A4.
        const bool hex = ref[1] == 'x' || ref[1] == 'X';
        uint32_t code = 0;
        size_t i = hex ? 2 : 1;
        // Catches "&#x;", which has the prefix but no digit.
        if (i == ref.size()) return Fail("bad character reference \"&" + ref + ";\"");
        for (; i < ref.size(); ++i) {
            const char d = ref[i];
            uint32_t digit;
            if (d >= '0' && d <= '9') digit = static_cast<uint32_t>(d - '0');
            else if (hex && d >= 'a' && d <= 'f') digit = static_cast<uint32_t>(d - 'a' + 10);
            else if (hex && d >= 'A' && d <= 'F') digit = static_cast<uint32_t>(d - 'A' + 10);
            else return Fail("bad character reference \"&" + ref + ";\"");
            code = code * (hex ? 16 : 10) + digit;
            // Checked after each digit, so the next multiplication starts from at most 0x10FFFF
            // and cannot overflow 32 bits.
            if (code > 0x10FFFF) return Fail("bad character reference \"&" + ref + ";\"");
        }
        // Zero and the surrogate range are not characters in XML and have no valid UTF-8 form.
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return Fail("bad character reference \"&" + ref + ";\"");
        AppendUtf8(value, code);
    } else {
        return Fail("unknown entity \"&" + ref + ";\"");
    }
    return true;
}

bool Parser::ReadValue(std::string& value, bool& tooLong) {
    value.clear();
    tooLong = false;
    const int quote = Get();
    if (quote != '"' && quote != '\'') return Fail("quoted value expected");
    while (true) {
        const int c = Get();
        if (c < 0) return Fail("file ends inside a value");
        // Only the quote that opened the value closes it, so the other kind may appear inside.
        if (c == quote) break;
        if (c == '<') return Fail("\"<\" inside a value");
        if (c == '&') {
            if (!ReadEntity(value)) return false;
        } else {
            value += static_cast<char>(c);
        }
        // The size is counted in decoded bytes. An overlong value is thrown away but read on to
        // its closing quote, so the parser stays in step and memory stays bounded.
        if (value.size() > kMaxTagValueBytes) {
            tooLong = true;
            value.clear();
        }
    }
    // Drops the tail that gathered after the last clearing; a too long value is always returned
    // empty.
    if (tooLong) value.clear();
    return true;
}

// Runs after Run has consumed the "<". Attributes are collected first and the element is opened
// only once the closing ">" is confirmed, so a broken tag never reaches Open.
bool Parser::StartTag() {
    // Noted before the attributes are read, since a tag may spread over several lines.
    const size_t line = line_;
    std::string name;
    if (!ReadName(name)) return false;
    Attributes attrs;
    bool tooLongAny = false;
    std::string tooLongName;
    while (true) {
        SkipSpace();
        const int c = Peek();
        if (c < 0) return Fail("file ends inside the tag <" + name + ">");
        if (c == '/' || c == '>') break;
        std::string key;
        if (!ReadName(key)) return false;
        SkipSpace();
        if (Get() != '=') return Fail("\"=\" expected after " + key);
        SkipSpace();
        std::string value;
        bool tooLong = false;
        if (!ReadValue(value, tooLong)) return false;
        if (tooLong) {
            tooLongAny = true;
            tooLongName = key;
        }
        if (attrs.size() >= 16) return Fail("too many attributes in <" + name + ">");
        attrs.emplace_back(std::move(key), std::move(value));
    }
    bool empty = false;
    if (Peek() == '/') {
        Get();
        empty = true;
    }
    if (Get() != '>') return Fail("\">\" expected in <" + name + ">");
    if (open_.empty()) {
        // An empty stack after a first root means that root has been closed, so anything that
        // starts now would be a second one.
        if (sawRoot_) return Fail("second root element <" + name + ">");
        sawRoot_ = true;
        if (name != "osm") return Fail("root element <osm> expected, found <" + name + ">");
    }
    if (tooLongAny) {
        Warn(line, "<" + name + "> " + tooLongName + " longer than " + std::to_string(kMaxTagValueBytes) + " bytes: dropped");
    }
    // A tag whose key or value was dropped is left out entirely; otherwise it would be stored with
    // an empty text. Other elements are opened with the overlong attribute empty and judged as
    // usual.
    if (!(tooLongAny && name == "tag")) Open(name, attrs, line);
    if (empty) {
        // A self-closing element gets its Close here and never enters open_, as no end tag will
        // follow.
        if (!(tooLongAny && name == "tag")) Close(name);
    } else {
        if (open_.size() >= 32) return Fail("elements nested too deeply");
        open_.push_back(name);
    }
    return true;
}

bool Parser::EndTag() {
    std::string name;
    if (!ReadName(name)) return false;
    SkipSpace();
    if (Get() != '>') return Fail("\">\" expected in </" + name + ">");
    // The end tag must name the innermost open element, which keeps the nesting strict.
    if (open_.empty() || open_.back() != name)
        return Fail("</" + name + "> does not close " + (open_.empty() ? std::string("anything") : "<" + open_.back() + ">"));
    open_.pop_back();
    Close(name);
    return true;
}

// Acts on the start of each element, self-closing or not. Names without a branch, the root among
// them, pass without effect, so unknown elements are tolerated.
void Parser::Open(const std::string& name, const Attributes& attrs, size_t line) {
    // Makes the new element current and clears skip_, so it must run before a branch tests or sets
    // skip_. With a bad id it returns 0 and marks the element as skipped.
    auto startElement = [&](Kind kind) {
        kind_ = kind;
        skip_ = false;
        elementLine_ = line;
        int64_t id = 0;
        const std::string* text = Attr(attrs, "id");
        if (!text || !ParseId(*text, id)) {
            Warn(line, "<" + name + "> without a valid id: skipped");
            skip_ = true;
        }
        return id;
    };
    if (name == "node") {
        // A fresh object, so that tags and coordinates of the previous node do not carry over.
        node_ = osmxml::Node{};
        node_.id = startElement(Kind::Node);
        const std::string* lat = Attr(attrs, "lat");
        const std::string* lon = Attr(attrs, "lon");
        // Testing skip_ first avoids a second warning for a node whose id was already refused.
        if (!skip_ && (!lat || !lon || !ParseDegrees7(*lat, 90, node_.lat7) || !ParseDegrees7(*lon, 180, node_.lon7))) {
            Warn(line, "node " + std::to_string(node_.id) + ": coordinates missing or outside +-90/+-180: skipped");
            skip_ = true;
        }
    } else if (name == "way") {
        way_ = osmxml::Way{};
        way_.id = startElement(Kind::Way);
    } else if (name == "relation") {
        relation_ = osmxml::Relation{};
        relation_.id = startElement(Kind::Relation);
    } else if (name == "tag" && kind_ != Kind::None) {
        const std::string* k = Attr(attrs, "k");
        const std::string* v = Attr(attrs, "v");
        if (!k || !v) {
            Warn(line, "<tag> without k or v: ignored");
            return;
        }
        // The tag goes to the element being collected. The condition above has ruled out
        // Kind::None, so the last choice is a relation.
        osmxml::Tags& tags = kind_ == Kind::Node ? node_.tags : kind_ == Kind::Way ? way_.tags : relation_.tags;
        tags.emplace_back(*k, *v);
    } else if (name == "nd" && kind_ == Kind::Way) {
        int64_t ref = 0;
        const std::string* text = Attr(attrs, "ref");
        if (!text || !ParseId(*text, ref)) {
            Warn(line, "way " + std::to_string(way_.id) + ": <nd> without a valid ref: way skipped");
            // The whole way is dropped: leaving out one node would join its neighbours by a line
            // that does not exist.
            skip_ = true;
            return;
        }
        way_.refs.push_back(ref);
    } else if (name == "member" && kind_ == Kind::Relation) {
        osmxml::Member m;
        const std::string* type = Attr(attrs, "type");
        const std::string* ref = Attr(attrs, "ref");
        const std::string* role = Attr(attrs, "role");
        if (!type || (*type != "node" && *type != "way" && *type != "relation")) {
            Warn(line, "relation " + std::to_string(relation_.id) + ": member of unknown type \"" + (type ? *type : "") +
                           "\": relation skipped");
            skip_ = true;
            return;
        }
        if (!ref || !ParseId(*ref, m.ref)) {
            Warn(line, "relation " + std::to_string(relation_.id) + ": member without a valid ref: relation skipped");
            skip_ = true;
            return;
        }
        m.type = *type;
        // A missing role is no error and becomes the empty role.
        m.role = role ? *role : "";
        relation_.members.push_back(std::move(m));
    } else if (name == "bounds") {
        osmxml::Bounds b;
        const char* keys[4] = {"minlat", "minlon", "maxlat", "maxlon"};
        int32_t* fields[4] = {&b.minLat7, &b.minLon7, &b.maxLat7, &b.maxLon7};
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            const std::string* text = Attr(attrs, keys[i]);
            // Even positions are latitudes with limit 90, odd ones longitudes with limit 180.
            // After the first failure ok stays false and the remaining fields are not parsed.
            ok = ok && text && ParseDegrees7(*text, i % 2 == 0 ? 90 : 180, *fields[i]);
        }
        if (!ok) {
            Warn(line, "<bounds> with missing or bad coordinates: ignored");
            return;
        }
        b.present = true;
        handler_.OnBounds(b);
    }
}

void Parser::Close(const std::string& name) {
    const Kind kind = name == "node" ? Kind::Node : name == "way" ? Kind::Way : name == "relation" ? Kind::Relation : Kind::None;
    // End tags of children such as "nd" or "tag" give Kind::None and leave the current element
    // alone.
    if (kind == Kind::None || kind != kind_) return;
    if (!skip_) {
        // The handler gets the member object itself, which the next element of the same kind
        // overwrites.
        if (kind == Kind::Node) handler_.OnNode(node_, elementLine_);
        else if (kind == Kind::Way) handler_.OnWay(way_, elementLine_);
        else handler_.OnRelation(relation_, elementLine_);
    }
    kind_ = Kind::None;
    skip_ = false;
}

// Alternates between skipping text up to the next "<" and handling one piece of markup. Elements
// are delivered as they close, so after a late error the handler has already received those before
// it.
bool Parser::Run() {
    while (true) {
        int c = Get();
        while (c >= 0 && c != '<') c = Get();
        if (c < 0) break;
        c = Peek();
        if (c == '?') {
            if (!SkipPast("?>")) return false;
        } else if (c == '!') {
            Get();
            // After "<!" a "-" must begin a comment and "[" a CDATA section, which is refused; a
            // document type declaration is skipped to the next ">".
            if (Peek() == '-') {
                Get();
                if (Get() != '-') return Fail("bad comment");
                if (!SkipPast("-->")) return false;
            } else if (Peek() == '[') {
                return Fail("CDATA sections are not read");
            } else if (!SkipPast(">")) {
                return false;
            }
        } else if (c == '/') {
            Get();
            if (!EndTag()) return false;
        } else if (!StartTag()) {
            return false;
        }
    }
    // Comes before the structural checks, because a failed read looks like an early end and would
    // otherwise be reported as a missing end tag.
    if (source_.Failed()) return Fail("read error (damaged file?)");
    if (!sawRoot_) return Fail("no <osm> element");
    if (!open_.empty()) return Fail("file ends before </" + open_.back() + ">");
    return true;
}

}  // namespace

std::unique_ptr<ByteSource> OpenOsmInput(const std::string& path, std::string& error) {
    // The extension decides only whether to unpack bzip2; whether the content is XML or PBF is
    // settled in ReadOsm.
    const bool bz2 = EndsWith(path, ".bz2");
    if (!bz2 && !EndsWith(path, ".osm") && !EndsWith(path, ".xml") && !EndsWith(path, ".pbf")) {
        error = path + ": expected a .osm, .osm.bz2 or .osm.pbf file";
        return nullptr;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": cannot open";
        return nullptr;
    }
    // The returned source now owns f and closes it.
    if (bz2) return std::make_unique<Bz2Source>(f);
    return std::make_unique<FileSource>(f);
}

std::unique_ptr<ByteSource> MemorySource(std::string bytes) { return std::make_unique<StringSource>(std::move(bytes)); }

bool ReadOsm(ByteSource& source, const std::string& fileName, OsmHandler& handler, Diagnostics& diag) {
    // The form comes from the bytes, not the name: a PBF file is read whole (it is packed
    // far tighter than the XML the reader streams).
    constexpr size_t kSniffBytes = 16;
    std::string head(kSniffBytes, '\0');
    size_t got = 0;
    // A source may return fewer bytes than asked for, so reading goes on until 16 are there or the
    // input ends; LooksLikePbf needs 15 of them.
    while (got < kSniffBytes) {
        const size_t n = source.Read(head.data() + got, kSniffBytes - got);
        if (n == 0) break;
        got += n;
    }
    head.resize(got);
    if (LooksLikePbf(head.data(), head.size())) {
        // The bytes already taken become the start of the file image, and the rest is appended
        // behind them.
        std::string bytes = std::move(head);
        std::vector<char> chunk(1 << 16);
        for (size_t n; (n = source.Read(chunk.data(), chunk.size())) > 0;) bytes.append(chunk.data(), n);
        // Asked before decoding, so a failed read is reported as such and not taken for a shorter
        // file.
        if (source.Failed()) {
            diag.Error(fileName + ": read error (damaged file?)");
            return false;
        }
        return ReadOsmPbf(bytes, fileName, handler, diag);
    }
    // Gives the sniffed bytes back, so the parser sees the input from its first byte. It is
    // declared before the parser, which keeps a reference to it.
    PrefixedSource rest(std::move(head), source);
    Parser parser(rest, fileName, handler, diag);
    return parser.Run();
}

}  // namespace mapc
