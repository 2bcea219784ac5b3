/*
 * Turns an osmxml document into PBF bytes by building osmium objects in one memory buffer, letting
 * libosmium encode that buffer into a temporary file, and reading the file back. Fill adds the
 * objects in the order nodes, ways, relations, and commits each one before the next begins.
 * WriteOsmPbf owns the buffer, moves it into the writer, and deletes the file once its bytes are
 * in memory.
 */
#include "tests/support/writers/OsmPbfWriter.h"

#include <osmium/builder/osm_object_builder.hpp>
#include <osmium/io/pbf_output.hpp>
#include <osmium/io/writer.hpp>
#include <osmium/memory/buffer.hpp>
#include <osmium/osm.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace osmpbf {

namespace {

constexpr size_t kInitialBufferBytes = 1 << 16;

// An unknown type throws while the buffer is still being filled, before the temporary file is
// opened.
osmium::item_type MemberType(const std::string& type) {
    if (type == "node") return osmium::item_type::node;
    if (type == "way") return osmium::item_type::way;
    if (type == "relation") return osmium::item_type::relation;
    throw std::invalid_argument("member of unknown type " + type);
}

void AddTags(osmium::builder::Builder& parent, osmium::memory::Buffer& buffer, const osmxml::Tags& tags) {
    osmium::builder::TagListBuilder builder(buffer, &parent);
    for (const auto& [k, v] : tags) builder.add_tag(k, v);
}

void Fill(const osmxml::Document& doc, osmium::memory::Buffer& buffer) {
    for (const osmxml::Node& n : doc.nodes) {
        {
            // The inner block ends the builder before the commit: its destructor pads the item,
            // and the buffer only accepts a commit at an aligned size.
            osmium::builder::NodeBuilder builder(buffer);
            builder.set_id(n.id);
            // Location takes longitude first, and its integers are ten-millionths of a degree too,
            // so nothing is rounded.
            builder.set_location(osmium::Location(n.lon7, n.lat7));
            builder.set_user("");
            AddTags(builder, buffer, n.tags);
        }
        buffer.commit();
    }
    for (const osmxml::Way& w : doc.ways) {
        {
            osmium::builder::WayBuilder builder(buffer);
            builder.set_id(w.id);
            builder.set_user("");
            {
                // The list builder must be finished before the tag list starts, because both
                // append to the end of the same buffer.
                osmium::builder::WayNodeListBuilder refs(buffer, &builder);
                for (const int64_t ref : w.refs) refs.add_node_ref(ref);
            }
            AddTags(builder, buffer, w.tags);
        }
        buffer.commit();
    }
    for (const osmxml::Relation& r : doc.relations) {
        {
            osmium::builder::RelationBuilder builder(buffer);
            builder.set_id(r.id);
            builder.set_user("");
            {
                osmium::builder::RelationMemberListBuilder members(buffer, &builder);
                for (const osmxml::Member& m : r.members) members.add_member(MemberType(m.type), m.ref, m.role);
            }
            AddTags(builder, buffer, r.tags);
        }
        buffer.commit();
    }
}

}  // namespace

std::string WriteOsmPbf(const osmxml::Document& doc, const std::string& scratchFolder) {
    osmium::memory::Buffer buffer(kInitialBufferBytes, osmium::memory::Buffer::auto_grow::yes);
    Fill(doc, buffer);
    osmium::io::Header header;
    header.set("generator", "qelmo");
    if (doc.bounds.present) {
        header.add_box(osmium::Box(osmium::Location(doc.bounds.minLon7, doc.bounds.minLat7),
                                   osmium::Location(doc.bounds.maxLon7, doc.bounds.maxLat7)));
    }
    // The process id keeps parallel processes apart in a shared folder; the document's address
    // does so for different documents alive at once.
    const std::string path = scratchFolder + "/osmpbf-" + std::to_string(::getpid()) + "-" +
                             std::to_string(reinterpret_cast<uintptr_t>(&doc)) + ".osm.pbf";
    {
        osmium::io::Writer writer(osmium::io::File(path, "pbf,add_metadata=false"), header,
                                  osmium::io::overwrite::allow);
        writer(std::move(buffer));
        // Closing explicitly lets write errors reach the caller as exceptions; the writer's
        // destructor would swallow them.
        writer.close();
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const bool read = static_cast<bool>(in) || in.eof();
    // Removed before the check below, so a failed read leaves no file behind either.
    std::remove(path.c_str());
    if (!read || bytes.empty()) throw std::runtime_error(path + ": cannot read back the written file");
    return bytes;
}

}  // namespace osmpbf
