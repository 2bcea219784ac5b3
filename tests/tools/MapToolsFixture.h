/*
 * Loads the committed data files for the map tool tests and runs the OSM reader and collector over
 * a text or another byte source. The mapping table is parsed once and shared, while each run gets
 * its own encoder and diagnostics, so the messages of one run stay apart from those of the next.
 * Trouble with the data files is raised as a non-fatal failure, so the helpers still return a
 * value and the test goes on. Collect joins the parts: it builds the collector, lets the reader
 * feed it and finishes it after a good read.
 */
#pragma once
// Shared pieces of the map tool tests: the committed mapping and transliteration tables,
// the Debian extracts fetched by the osm_extracts fixture, and a run of the reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/BuildPaths.h"
#include "tools/mapc/Topology.h"

namespace maptoolstest {

// A path that can't be opened gives an empty string, just as an empty file does; ExtractPath
// relies on this. Binary mode keeps CRLF line ends as they are in the file.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string DataPath(const std::string& rel) { return std::string(testsupport::SourceFolder()) + "/data/" + rel; }

// Parsed at the first call and kept for the whole process, so a parse error is reported in the
// test that happens to ask first.
inline const mapc::MappingTable& Table() {
    static const mapc::MappingTable table = [] {
        mapc::MappingTable t;
        std::string error;
        const std::string path = DataPath("map/mapping.txt");
        if (!mapc::ParseMapping(ReadAll(path), path, t, error)) ADD_FAILURE() << error;
        return t;
    }();
    return table;
}

inline mapc::NameEncoder Encoder() {
    mapc::NameEncoder e;
    std::string error;
    const std::string path = DataPath("map/translit.txt");
    if (!e.LoadTransliterations(ReadAll(path), path, error)) ADD_FAILURE() << error;
    return e;
}

// Empty when the extract is not there; reason then says why.
inline std::string ExtractPath(const std::string& rel, std::string& reason) {
    const std::string dir = std::string(testsupport::BuildFolder()) + "/extracts";
    const std::string path = dir + "/root/" + rel;
    if (std::filesystem::exists(path)) return path;
    reason = ReadAll(dir + "/unavailable.txt");
    if (reason.empty()) reason = path + " is missing (run the osm_extracts fixture)";
    return {};
}

// FAIL and GTEST_SKIP return from the enclosing function, so this belongs directly in a test body
// or another void function. The path is declared ahead of the inner block so that it stays visible
// afterwards.
#define MAPTOOLS_EXTRACT(var, rel)                                                           \
    std::string var;                                                                         \
    {                                                                                        \
        std::string reason_;                                                                 \
        var = ::maptoolstest::ExtractPath(rel, reason_);                                     \
        if (var.empty()) {                                                                   \
            const char* require_ = std::getenv("QELMO_REQUIRE_EXTRACTS");                   \
            if (require_ && std::string(require_) == "1") FAIL() << reason_;                 \
            GTEST_SKIP() << reason_;                                                         \
        }                                                                                    \
    }

inline constexpr const char* kBavaria = "usr/share/doc/python-osmnx-doc/examples/tests/input_data/planet_10.068,48.135_10.071,48.137.osm";
inline constexpr const char* kOakland = "usr/share/doc/python-osmnx-doc/examples/tests/input_data/West-Oakland.osm.bz2";
inline constexpr const char* kKarlsruhe = "usr/share/doc/osmium-tool/examples/extract-example-config/karlsruhe.osm.bz2";
inline constexpr const char* kSpreewald = "usr/share/sumo/tools/game/racing/spreewaldring.osm";

// The reader and the collector over text or a file.
struct Run {
    // Declared ahead of collector together with names, so both are destroyed after it.
    mapc::Diagnostics diag;
    mapc::NameEncoder names = Encoder();
    std::unique_ptr<mapc::MapCollector> collector;
    bool ok = false;
};

inline std::unique_ptr<Run> Collect(std::unique_ptr<mapc::ByteSource> source, const std::string& name) {
    auto run = std::make_unique<Run>();
    run->collector = std::make_unique<mapc::MapCollector>(Table(), run->names, name, run->diag);
    run->ok = mapc::ReadOsm(*source, name, *run->collector, run->diag);
    // A failed read leaves the collector unfinished; ok tells the two cases apart.
    if (run->ok) run->collector->Finish();
    return run;
}

inline std::unique_ptr<Run> CollectText(const std::string& text, const std::string& name = "snippet.osm") {
    return Collect(mapc::MemorySource(text), name);
}

}  // namespace maptoolstest
