/*
 * Turns the sources of the demo tree into the files the program reads. The steps share one
 * pattern: read the source, check it or build the result in memory, and hand the finished bytes to
 * WriteAtomically last, so an error thrown earlier leaves the target alone. Settings and profile
 * files take over values from a named profile, matched by the source's file name. The map, the
 * traffic locations and a broadcast with a region all go through CompileDemoRegion, which compiles
 * afresh on each call, so they agree as long as they are given the same region.
 */
#include "tools/demodata/Install.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <map>
#include <vector>

#include "foundation/profile/ProfileSyntax.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/xml/XmlAccess.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "platform/text/TextConvert.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/writers/TmcBroadcastWriter.h"
#include "tools/demodata/DemoProfiles.h"
#include "tools/demodata/DemoTargets.h"
#include "tools/demodata/SourceText.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/PoiStage.h"
#include "tools/mapc/StyleStage.h"
#include "tools/regiongen/RegionGen.h"

namespace demodata {

using platform::Utf8ToWide;
using platform::WideToUtf8;

namespace {

constexpr wchar_t kProductPath[] = L"/Settings/Product";
constexpr wchar_t kVersionPath[] = L"/Settings/Version";

// A missing text and a different one fail alike; the comparison is exact, including case.
void RequireText(const std::string& file, XmlElement* root, const wchar_t* path, const wchar_t* expected) {
    std::wstring value;
    if (!XmlGetString(root, path, value) || value != expected) {
        throw SourceError(file, 0,
                          WideToUtf8(path) + " must be \"" + WideToUtf8(expected) + "\" (the settings store refuses others)");
    }
}

// Lets section and key names be compared without regard to case; InstallProfileFile uses it both
// when it stores a key and when it looks one up.
std::wstring LowerText(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

}  // namespace

// The checks on root, product and version come before any value is set. Profile values go in first
// and demo values second, so a demo value wins where both name the same path.
void InstallSettings(const std::string& source, const std::string& target, const std::string& profiles,
                     const std::string& profile, const std::string& values) {
    std::string bytes = ReadUtf8Source(source);
    XmlDocument document;
    if (!document.ParseFileBytes(bytes)) {
        const int row = document.ErrorLocation().row;
        throw SourceError(source, row < 0 ? 0 : static_cast<size_t>(row) + 1, WideToUtf8(document.ErrorDesc().str()));
    }
    XmlElement* root = document.FirstChildElement();
    if (root == nullptr || root->Value().view() != L"Settings") throw SourceError(source, 0, "root element is not Settings");
    RequireText(source, root, kProductPath, SettingsStore::kProductCode);
    RequireText(source, root, kVersionPath, SettingsStore::kProductVersion);

    const std::string name = std::filesystem::path(source).filename().string();
    bool changed = false;
    for (const SettingsKey& key : ReadProfile(profiles, profile)) {
        // A profile holds values for several documents; those of other files are passed over
        // silently.
        if (key.document != name) continue;
        if (!XmlSetString(root, Utf8ToWide(key.path), Utf8ToWide(key.value))) {
            throw SourceError(profiles, 0, "cannot set " + key.path + " in " + name);
        }
        changed = true;
    }
    // An empty path means that there are no demo values, and ReadDemoValues is then not called.
    for (const SettingsKey& key : values.empty() ? std::vector<SettingsKey>() : ReadDemoValues(values)) {
        if (key.document != name) continue;
        // No setting may name a log that is not there in full.
        if (key.path == DemoLogSettingPath()) {
            // The log is looked for beside the target, not beside the source, so the logs must be
            // installed before the settings document that names one.
            const std::filesystem::path log = std::filesystem::path(target).parent_path() / DemoLogFolder() / key.value;
            if (!std::filesystem::is_regular_file(log)) throw SourceError(values, 0, key.path + " names a missing log " + log.string());
        }
        if (!XmlSetString(root, Utf8ToWide(key.path), Utf8ToWide(key.value))) {
            throw SourceError(values, 0, "cannot set " + key.path + " in " + name);
        }
        changed = true;
    }
    // Printing may lay the text out differently, so a document without new values keeps its source
    // bytes.
    if (changed) bytes = document.PrintToFileBytes();
    WriteAtomically(target, bytes);
}

// The whole file is checked line by line before anything is written, even when it is only copied.
// The same pass notes where the keys stand, so that values can be replaced in place without
// disturbing comments or order.
void InstallProfileFile(const std::string& source, const std::string& target, const std::string& profiles,
                        const std::string& profile) {
    const std::string bytes = ReadUtf8Source(source);
    std::vector<std::string> lines = SplitLines(source, bytes, true);
    // Where each "/section/key" (lower case) first stands: the line the reader takes.
    std::map<std::wstring, size_t> keyLines;
    std::wstring section;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::wstring line = Utf8ToWide(lines[i]);
        std::wstring name;
        std::wstring key;
        std::wstring value;
        if (line.empty() || IsProfileComment(line)) continue;
        if (StartsProfileSection(line)) {
            // A section without a name is refused too, since no "/section/key" path could address
            // it.
            if (!ParseProfileHeader(line, name) || name.empty()) throw SourceError(source, i + 1, "bad section header");
            inSection = true;
            section = LowerText(name);
        } else if (ParseProfileKeyLine(line, key, value) && !key.empty()) {
            if (!inSection) throw SourceError(source, i + 1, "key before any section");
            // emplace leaves an existing entry alone, so a repeated key keeps its first line.
            // "[Audio]" at index 0 and "Volume=3" at index 1 give "/audio/volume" -> 1.
            keyLines.emplace(L"/" + section + L"/" + LowerText(key), i);
        } else {
            throw SourceError(source, i + 1, "neither a section, a key=value line nor a comment");
        }
    }
    if (profiles.empty()) {
        WriteAtomically(target, bytes);
        return;
    }
    const std::string name = std::filesystem::path(source).filename().string();
    bool changed = false;
    for (const SettingsKey& key : ReadProfile(profiles, profile)) {
        if (key.document != name) continue;
        const auto found = keyLines.find(LowerText(Utf8ToWide(key.path)));
        // A key that the file lacks is an error and is not appended, which catches a misspelt path
        // in the profile.
        if (found == keyLines.end()) throw SourceError(profiles, 0, "cannot set " + key.path + " in " + name);
        std::string& line = lines[found->second];
        // Everything up to and including the first '=' stays, so the key keeps its spelling:
        // "Volume=3" with the value 5 becomes "Volume=5".
        line = line.substr(0, line.find('=') + 1) + key.value;
        changed = true;
    }
    if (!changed) {
        WriteAtomically(target, bytes);
        return;
    }
    std::string built;
    // The split lines carry no line ends, so CR LF is put back after each one, the last included.
    for (const std::string& line : lines) built += line + "\r\n";
    WriteAtomically(target, built);
}

void InstallCopy(const std::string& source, const std::string& target) { WriteAtomically(target, ReadBytes(source)); }

// Entry names are paths relative to the folder, so the folder's own name does not appear in the
// archive.
void InstallArchive(const std::string& folder, const std::string& target) {
    std::error_code ec;
    // The error_code form makes a missing folder a SourceError like other faults, not a filesystem
    // exception.
    if (!std::filesystem::is_directory(folder, ec)) throw SourceError(folder, 0, "not a folder");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting gives the same entry order for the same
    // files on each run.
    std::sort(files.begin(), files.end());
    SfsArchiveWriter archive;
    for (const std::filesystem::path& file : files) {
        std::string name = std::filesystem::relative(file, folder).generic_string();
        // Archive entries use backslashes: "voice/one.ogg" is stored as "voice\one.ogg".
        std::replace(name.begin(), name.end(), '/', '\\');
        const std::string bytes = ReadBytes(file.string());
        archive.AddFile(name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    const std::vector<uint8_t> built = archive.Build();
    WriteAtomically(target, std::string(built.begin(), built.end()));
}

namespace {

// The demo region generated into OSM data and compiled with the mapping tables of data/map.
mapc::CompiledMap CompileDemoRegion(const std::string& region) {
    // One description is parsed twice, by the generator for its plan and by the map compiler for
    // its MapDesc; both must accept it.
    const std::string description = ReadUtf8Source(region);
    regiongen::RegionPlan plan;
    std::string error;
    if (!regiongen::ParseRegion(description, region, plan, error)) throw SourceError(region, 0, error);
    const std::string osm = osmxml::WriteOsmXml(regiongen::Generate(plan, 1).doc);
    mapc::MapDesc desc;
    if (!mapc::ParseMapDesc(description, region, desc, error)) throw SourceError(region, 0, error);
    desc.levels = 4;  // the device's maps route long distances on the upper levels
    desc.overview = true;
    // The mapping tables lie in data/map beside data/region.
    const std::filesystem::path data = std::filesystem::path(region).parent_path().parent_path() / "map";
    const std::string mappingPath = (data / "mapping.txt").string();
    const std::string translitPath = (data / "translit.txt").string();
    mapc::MappingTable table;
    mapc::NameEncoder names;
    if (!mapc::ParseMapping(ReadUtf8Source(mappingPath), mappingPath, table, error)) throw SourceError(mappingPath, 0, error);
    if (!names.LoadTransliterations(ReadUtf8Source(translitPath), translitPath, error)) throw SourceError(translitPath, 0, error);
    const std::string styles = (data / "styles").string();
    // Works on desc and so has to come before the compile, which takes desc as input;
    // AddStyleStage below works on the finished map.
    if (!mapc::ReadDrawClasses(styles, table, 2, desc, error)) throw SourceError(region, 0, error);
    mapc::Diagnostics diag;
    auto source = mapc::MemorySource(osm);
    mapc::CompiledMap map = mapc::CompileFromOsm(*source, region, desc, table, names, diag);
    // A map marked ok is still refused when errors were counted. The first message is reported, or
    // a general text if there is none.
    if (!map.ok || diag.errors != 0) throw SourceError(region, 0, diag.messages.empty() ? "the map does not compile" : diag.messages.front());
    // The renderer opens no level without its day style.
    if (!mapc::AddStyleStage(styles, table, 2, map, error)) throw SourceError(region, 0, error);
    return map;
}

}  // namespace

void InstallMap(const std::string& region, const std::string& target) {
    const std::vector<uint8_t> built = mapc::PackMap(CompileDemoRegion(region));
    WriteAtomically(target, std::string(built.begin(), built.end()));
}

void InstallTmcLocations(const std::string& region, const std::string& target) {
    const mapc::CompiledMap map = CompileDemoRegion(region);
    // Without this check a region that lacks numbered roads would give an empty file.
    if (map.tmcLocations.empty()) throw SourceError(region, 0, "no road with a route number: no traffic locations");
    WriteAtomically(target, std::string(map.tmcLocations.begin(), map.tmcLocations.end()));
}

void InstallPoiCategories(const std::string& source, const std::string& target) {
    // The mapping table is taken from the folder of the source, so the two files must stay
    // together.
    const std::string mappingPath = (std::filesystem::path(source).parent_path() / "mapping.txt").string();
    mapc::MappingTable table;
    std::string error, file;
    if (!mapc::ParseMapping(ReadUtf8Source(mappingPath), mappingPath, table, error)) throw SourceError(mappingPath, 0, error);
    if (!mapc::PoiCategoryFile(ReadUtf8Source(source), source, table, file, error)) throw SourceError(source, 0, error);
    WriteAtomically(target, file);
}

void InstallBroadcast(const std::string& source, const std::string& target, const std::string& region) {
    testsupport::TmcBroadcastWriter broadcast;
    // Locations are named as the map compiler's traffic stage names them in the map of the
    // region; without a region only numbered locations can be sent.
    if (!region.empty()) {
        // The names must be set before Parse, which reads the description that uses them.
        broadcast.SetLocations(testsupport::TmcBroadcastWriter::LocationsFromManifest(CompileDemoRegion(region).manifest));
    }
    std::string error;
    if (!broadcast.Parse(ReadUtf8Source(source), error)) throw SourceError(source, broadcast.ErrorLine(), error);
    // A description can parse without fault and still send nothing; that counts as an error here.
    if (broadcast.MessageCount() == 0) throw SourceError(source, 0, "no message");
    WriteAtomically(target, broadcast.Str());
}

}  // namespace demodata
