/*
 * Decodes a PBF extract held in memory and hands its nodes, ways and relations to an OsmHandler in
 * the structures the XML reader also uses. ReadOsmPbf first lets CheckFraming walk the block
 * lengths, then gives libosmium only the leading run of whole blocks, and Reading converts each
 * decoded object. Reading also remembers the last element seen, so that a warning can say how far
 * a damaged file was read.
 */
#include "tools/mapc/OsmPbfReader.h"

#include <osmium/io/pbf_input.hpp>
#include <osmium/io/reader.hpp>
#include <osmium/osm.hpp>
#include <osmium/thread/pool.hpp>
#include <protozero/exception.hpp>
#include <protozero/pbf_reader.hpp>

#include <cstring>
#include <exception>

namespace mapc {

namespace {

constexpr char kHeaderType[] = "OSMHeader";
constexpr char kDataType[] = "OSMData";
// The format's own limits on a blob header and a blob.
constexpr uint32_t kMaxBlobHeaderBytes = 64 * 1024;
constexpr uint32_t kMaxBlobBytes = 32 * 1024 * 1024;
// Field numbers within a blob header; CheckFraming skips other fields by their wire type.
constexpr uint32_t kBlobTypeField = 1;
constexpr uint32_t kBlobSizeField = 3;
constexpr size_t kTypeAt = 6;  // length (4), field 1 tag (1), string length (1)
// The reader decodes on a pool of its own: one thread keeps the order of work obvious and
// the tool's peak memory small.
constexpr int kDecodeThreads = 1;

// Copies the strings, because libosmium's tags point into the buffer being decoded, which is gone
// after the next read.
osmxml::Tags TagsOf(const osmium::TagList& list) {
    osmxml::Tags tags;
    for (const osmium::Tag& t : list) tags.emplace_back(t.key(), t.value());
    return tags;
}

// Null marks a type the relation cannot carry; Relation then drops the whole relation, as the XML
// reader does for an unknown member type.
const char* MemberType(osmium::item_type type) {
    switch (type) {
        case osmium::item_type::node: return "node";
        case osmium::item_type::way: return "way";
        case osmium::item_type::relation: return "relation";
        default: return nullptr;
    }
}

// Converts libosmium objects and passes them on at once. It keeps references to the file name,
// handler and diagnostics, so these must outlive it.
class Reading {
public:
    Reading(const std::string& file, OsmHandler& handler, Diagnostics& diag) : file_(file), handler_(handler), diag_(diag) {}

    void Buffer(const osmium::memory::Buffer& buffer) {
        for (const osmium::OSMObject& object : buffer.select<osmium::OSMObject>()) {
            switch (object.type()) {
                case osmium::item_type::node: Node(static_cast<const osmium::Node&>(object)); break;
                case osmium::item_type::way: Way(static_cast<const osmium::Way&>(object)); break;
                case osmium::item_type::relation: Relation(static_cast<const osmium::Relation&>(object)); break;
                default: break;
            }
        }
    }
    size_t elements() const { return elements_; }
    const std::string& last() const { return last_; }

private:
    void Node(const osmium::Node& n) {
        // Counted before the check below, so skipped elements also count as read and can be the
        // one named in a warning.
        Count("node", n.id());
        const osmium::Location at = n.location();
        if (!at.valid()) {
            Warn("node " + std::to_string(n.id()) + ": coordinates missing or outside +-90/+-180: skipped");
            return;
        }
        // libosmium's y is the latitude and x the longitude, both whole numbers of 0.0000001
        // degree: latitude 52.5 arrives as 525000000, the same unit ParseDegrees7 yields.
        osmxml::Node node{n.id(), at.y(), at.x(), TagsOf(n.tags())};
        // PBF has no text lines, so 0 stands where the XML reader passes the element's line.
        handler_.OnNode(node, 0);
    }
    void Way(const osmium::Way& w) {
        Count("way", w.id());
        osmxml::Way way{w.id(), {}, TagsOf(w.tags())};
        way.refs.reserve(w.nodes().size());
        for (const osmium::NodeRef& r : w.nodes()) way.refs.push_back(r.ref());
        handler_.OnWay(way, 0);
    }
    void Relation(const osmium::Relation& r) {
        Count("relation", r.id());
        osmxml::Relation relation{r.id(), {}, TagsOf(r.tags())};
        for (const osmium::RelationMember& m : r.members()) {
            const char* type = MemberType(m.type());
            if (type == nullptr) {
                Warn("relation " + std::to_string(r.id()) + ": member of unknown type: relation skipped");
                return;
            }
            relation.members.push_back({type, m.ref(), m.role()});
        }
        handler_.OnRelation(relation, 0);
    }
    void Count(const char* kind, int64_t id) {
        ++elements_;
        last_ = std::string(kind) + " " + std::to_string(id);
    }
    void Warn(const std::string& text) { diag_.Warning(file_ + ": " + text); }

    const std::string& file_;
    OsmHandler& handler_;
    Diagnostics& diag_;
    size_t elements_ = 0;
    std::string last_;
};

// The blocks' framing, checked before the decoder sees them: the length of every blob
// header within the file and the format's limit, a header with its type and a blob size
// that the file holds. The bytes up to the first block that fails are whole blocks.
struct Framing {
    size_t wholeBytes = 0;
    size_t blocks = 0;
    std::string fault;  // empty when every block is whole
};

// Walks the blocks without unpacking them. A first block with a 13-byte header and a 100-byte blob
// moves at from 0 to 4 + 13 + 100 = 117. At the first block that fails, the result keeps the
// totals of the blocks before it.
Framing CheckFraming(const std::string& bytes) {
    Framing f;
    size_t at = 0;
    while (at < bytes.size()) {
        const std::string where = "block " + std::to_string(f.blocks + 1) + " at byte " + std::to_string(at);
        // The comma expression sets the fault and then returns f. The size test also keeps the
        // later subtractions of 4 from wrapping below zero.
        if (bytes.size() - at < 4) return f.fault = where + " cut short", f;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        // Big-endian; each byte is widened to 32 bits unsigned before the shift, so a high first
        // byte cannot overflow a signed int.
        const uint32_t headerBytes = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
        if (headerBytes == 0 || headerBytes > kMaxBlobHeaderBytes) return f.fault = where + " has a bad header length", f;
        if (bytes.size() - at - 4 < headerBytes) return f.fault = where + " cut short", f;
        std::string type;
        uint64_t blobBytes = 0;
        try {
            protozero::pbf_reader header(bytes.data() + at + 4, headerBytes);
            while (header.next()) {
                if (header.tag() == kBlobTypeField && header.wire_type() == protozero::pbf_wire_type::length_delimited) {
                    type = header.get_string();
                } else if (header.tag() == kBlobSizeField && header.wire_type() == protozero::pbf_wire_type::varint) {
                    const int32_t size = header.get_int32();
                    // A negative size becomes 0, which the test after the loop rejects, instead of
                    // turning into a huge unsigned number.
                    blobBytes = size > 0 ? static_cast<uint64_t>(size) : 0;
                } else {
                    header.skip();
                }
            }
        } catch (const protozero::exception&) {
            return f.fault = where + " has a damaged header", f;
        }
        // The first block must be the file header and each later one a data block; another type
        // ends the walk here.
        if (type != (f.blocks == 0 ? kHeaderType : kDataType) || blobBytes == 0 || blobBytes > kMaxBlobBytes)
            return f.fault = where + " has a damaged header", f;
        if (bytes.size() - at - 4 - headerBytes < blobBytes) return f.fault = where + " cut short", f;
        at += 4 + headerBytes + static_cast<size_t>(blobBytes);
        // Moved on only after the block has passed every test, so it always lies on a block
        // boundary.
        f.wholeBytes = at;
        ++f.blocks;
    }
    return f;
}

}  // namespace

bool LooksLikePbf(const char* data, size_t size) {
    // The size test comes first and guards the indexing; 6 + 9 = 15 bytes are enough. A header
    // shorter than 65536 bytes leaves the two high length bytes zero, and the two low ones are not
    // tested because they vary.
    return size >= kTypeAt + sizeof kHeaderType - 1 && data[0] == 0 && data[1] == 0 && data[4] == 0x0A &&
           static_cast<unsigned char>(data[5]) == sizeof kHeaderType - 1 &&
           std::memcmp(data + kTypeAt, kHeaderType, sizeof kHeaderType - 1) == 0;
}

bool ReadOsmPbf(const std::string& bytes, const std::string& fileName, OsmHandler& handler, Diagnostics& diag) {
    const Framing framing = CheckFraming(bytes);
    // One header block and at least one data block are needed before decoding is worth starting.
    if (framing.blocks < 2) {
        diag.Error(fileName + ": not a readable PBF file (" + (framing.fault.empty() ? "no data block" : framing.fault) + ")");
        return false;
    }
    Reading reading(fileName, handler, diag);
    try {
        // Declared before the reader so that it is destroyed after it; the reader's work runs on
        // this pool.
        osmium::thread::Pool pool(kDecodeThreads);
        // The File refers to the memory without copying it, so bytes must stay unchanged while
        // reading. Ending at wholeBytes keeps a partial last block from making the decoder throw.
        osmium::io::Reader reader(osmium::io::File(bytes.data(), framing.wholeBytes, "pbf"), pool);
        // The box is optional in the header. When present it reaches the handler before the first
        // element.
        const osmium::Box box = reader.header().box();
        if (box.valid()) {
            osmxml::Bounds b;
            b.present = true;
            b.minLat7 = box.bottom_left().y(), b.minLon7 = box.bottom_left().x();
            b.maxLat7 = box.top_right().y(), b.maxLon7 = box.top_right().x();
            handler.OnBounds(b);
        }
        while (osmium::memory::Buffer buffer = reader.read()) reading.Buffer(buffer);
        // Closing inside the try lets a pending decoding error be thrown and reported; the
        // destructor would swallow it.
        reader.close();
        if (!framing.fault.empty()) {
            diag.Warning(fileName + ": PBF " + framing.fault + " after " +
                         (reading.elements() == 0 ? std::string("no element") : reading.last()) + ": the rest is not read");
        }
    } catch (const std::exception& e) {
        // With no element seen the run stops. Otherwise the handler already holds elements, so the
        // damage becomes a warning and the result stays true.
        if (reading.elements() == 0) {
            diag.Error(fileName + ": not a readable PBF file (" + e.what() + ")");
            return false;
        }
        diag.Warning(fileName + ": PBF block cut short or damaged after " + reading.last() + " (" + e.what() +
                     "): the rest is not read");
    }
    return true;
}

}  // namespace mapc
