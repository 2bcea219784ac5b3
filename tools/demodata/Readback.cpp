/*
 * Proves a finished demo tree by loading its files with the program's own components. ReadBack
 * checks the manifest's files for presence and size, copies the tree to a temporary folder and
 * makes that copy the device root, so the components can work with device paths. It then picks a
 * reader by folder, file name or extension. Settings are loaded once for all their documents, and
 * the values made by the demo step, together with the stored targets, are kept until the loop has
 * ended. The first fault ends the check with a SourceError.
 */
#include "tools/demodata/Readback.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/profile/ProfileFile.h"
#include "foundation/profile/ProfileSyntax.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/DevicePath.h"
#include "platform/files/File.h"
#include "platform/audio/WaveImage.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/guidance/advice/AdviceEncodeTable.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/rds/RdsGroupDecoder.h"
#include "engine/tmc/tables/TmcEventTable.h"
#include "engine/tmc/tables/TmcLocationTable.h"
#include "engine/tmc/tables/TmcTableArchive.h"
#include "engine/tmc/tables/TmcTableLines.h"
#include "platform/text/TextConvert.h"
#include "tools/demodata/DemoProfiles.h"
#include "tools/demodata/DemoReadback.h"
#include "tools/demodata/DemoTargets.h"
#include "tools/demodata/GpsLogs.h"
#include "tools/demodata/SourceText.h"

namespace demodata {

using platform::Utf8ToWide;
using platform::WideToUtf8;
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kBasePath[] = L"\\Qelmo\\";
// Compared with the lower-cased device path, so it has to stay in lower case itself, like the
// prefix and suffixes below.
constexpr char kSettingsFolder[] = "\\qelmo\\settings\\";
// The guidance archive and its "_FSE" and "_FOOT" variants (lower case).
constexpr char kGuidanceArchivePrefix[] = "ziduvav";
// A voice's sound archives (lower case), as the audio player names them.
constexpr char kOggSoundSuffix[] = "_sound.sfs";
constexpr char kWaveSoundSuffix[] = "_waves.sfs";

struct ManifestEntry {
    std::string path;  // device path
    uintmax_t size = 0;
};

// Line order is kept, and ReadBack visits the files in that order. A manifest without entries is
// refused, as the check would otherwise pass without having read anything.
std::vector<ManifestEntry> ReadManifest(const std::string& file) {
    const std::vector<std::string> lines = SplitLines(file, ReadUtf8Source(file), false);
    std::vector<ManifestEntry> entries;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t tab1 = lines[i].find('\t');
        // Without a first tab the second takes npos as well, so one test below covers both; an
        // empty line fails there too.
        const size_t tab2 = tab1 == std::string::npos ? tab1 : lines[i].find('\t', tab1 + 1);
        if (tab2 == std::string::npos || lines[i][0] != '\\') {
            throw SourceError(file, i + 1, "expected \"device path<TAB>size<TAB>SHA-256\"");
        }
        ManifestEntry entry;
        entry.path = lines[i].substr(0, tab1);
        const std::string size = lines[i].substr(tab1 + 1, tab2 - tab1 - 1);
        // std::stoull alone would accept leading blanks, a sign and trailing text; this test
        // refuses "+12" and "12x".
        if (size.empty() || !std::all_of(size.begin(), size.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            throw SourceError(file, i + 1, "bad size");
        }
        entry.size = std::stoull(size);
        entries.push_back(entry);
    }
    if (entries.empty()) throw SourceError(file, 0, "names no file");
    return entries;
}

std::string HostPath(const std::string& root, const std::string& devicePath) {
    // The leading backslash has to go: turned into '/', it would make the path absolute, and
    // joining it would discard the root. "\Qelmo\a.ini" below "/tmp/t" becomes
    // "/tmp/t/Qelmo/a.ini".
    std::string relative = devicePath.substr(1);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return (fs::path(root) / relative).string();
}

// Section and key names compare ignoring case, as the profile reader compares them.
std::wstring LowerWide(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// The temporary copy, removed again however the check ends.
class TreeCopy {
public:
    explicit TreeCopy(const std::string& root) {
        // mkdtemp replaces the six X in place and creates the folder, so the pattern must be a
        // writable string and holds the real name afterwards.
        std::string pattern = (fs::temp_directory_path() / "demodata-readback-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw SourceError(pattern, 0, "cannot make a temporary folder");
        path_ = pattern;
        fs::copy(root, path_, fs::copy_options::recursive);
    }
    ~TreeCopy() {
        // With an error_code a failed removal does not throw, which matters in a destructor that
        // may run while a SourceError is on its way.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Maps a document's file name to the index the settings store uses. The name must match in case,
// and `file` serves only for the message.
int DocumentIndex(const std::string& file, const std::string& name) {
    static const std::map<std::string, int> kDocuments = {
        {"ApplicationSettings.xml", SettingsStore::kApplicationSettings},
        {"UserSettings.default", SettingsStore::kUserSettings},
        {"UserSettingsLanguage.default", SettingsStore::kUserSettingsLanguage},
    };
    const auto found = kDocuments.find(name);
    if (found == kDocuments.end()) throw SourceError(file, 0, "no settings document \"" + name + "\"");
    return found->second;
}

// The settings store loads the folder as the program does, and every listed key reads the
// profile's value.
void ReadSettings(const ReadbackInputs& in, std::vector<SettingsKey>& demoValues) {
    // The store is loaded once and then asked for each key; values that the demo step filled in
    // are appended to demoValues for ReadDemoTargets.
    SettingsStore store;
    store.SetBasePath(kBasePath);
    const int result = store.Load();
    if (result != SettingsStore::kLoadOk) {
        throw SourceError(in.root, 0, "SettingsStore::Load gives " + std::to_string(result));
    }
    for (const SettingsKey& key : KeysOfProfile(ReadKeyList(in.keys), ReadProfile(in.profiles, in.profile))) {
        // The INI files' values are read back with the files themselves.
        if (IsIniDocument(key.document)) continue;
        std::wstring value;
        // The key list cannot know such a value beforehand, so any text that is not empty passes
        // here and is handed on with its document and path.
        if (key.value == kMadeByDemoStep) {
            if (!store.GetString(DocumentIndex(in.keys, key.document), Utf8ToWide(key.path), value) || value.empty()) {
                throw SourceError(in.keys, 0, key.document + " " + key.path + " is empty (the demo step fills it)");
            }
            demoValues.push_back({key.document, key.path, WideToUtf8(value)});
            continue;
        }
        // An unreadable key and a wrong value give the same message; the text must match exactly.
        if (!store.GetString(DocumentIndex(in.keys, key.document), Utf8ToWide(key.path), value) ||
            WideToUtf8(value) != key.value) {
            throw SourceError(in.keys, 0,
                              key.document + " " + key.path + " reads \"" + WideToUtf8(value) + "\", not \"" + key.value + "\"");
        }
    }
}

// Every key of the file reads back through ProfileFile as the file states it (the first
// section of a name and the first key of a section count, as for the reader).
void ReadProfileFile(const std::string& hostPath, const std::string& devicePath) {
    // The file is parsed here line by line as the expectation, and ProfileFile is asked for the
    // same keys by device path; the two must agree.
    const std::vector<std::string> lines = SplitLines(devicePath, ReadBytes(hostPath), true);
    std::set<std::wstring> sectionsSeen;
    std::set<std::wstring> keysSeen;
    std::wstring section;
    // False before the first section and inside a repeated one. With "[A] x=1 [B] y=1 [a] x=2" the
    // last section is passed over, since a lookup of x in A finds the first one.
    bool counts = false;
    for (const std::string& text : lines) {
        const std::wstring line = Utf8ToWide(text);
        std::wstring name;
        std::wstring key;
        std::wstring value;
        if (StartsProfileSection(line) && ParseProfileHeader(line, name)) {
            counts = sectionsSeen.insert(LowerWide(name)).second;
            section = name;
            // Keys need to be unique only within their section, so each header starts a new set.
            keysSeen.clear();
        } else if (counts && !IsProfileComment(line) && ParseProfileKeyLine(line, key, value) &&
                   keysSeen.insert(LowerWide(key)).second) {
            ProfileFile file(Utf8ToWide(devicePath), section);
            // The fallback is a control character, so a missing key differs from one with an empty
            // value and is reported.
            const std::wstring read = file.GetString(key.c_str(), L"\x1F");
            if (read != value) {
                throw SourceError(devicePath, 0, "[" + WideToUtf8(section) + "] " + WideToUtf8(key) + " reads \"" +
                                                     WideToUtf8(read) + "\", not \"" + WideToUtf8(value) + "\"");
            }
        }
    }
}

// Mounted, and every entry read to its end; `check` (when given) sees each entry's bytes
// and returns what is wrong with them ("" when nothing).
void ReadArchive(const std::string& devicePath,
                 const std::function<std::string(const std::string&, const std::vector<uint8_t>&)>& check = {}) {
    // Reading to the end makes the archive code go through the stored data of each entry, which
    // listing the names alone would not do.
    const std::wstring archive = Utf8ToWide(devicePath);
    SfsArchiveMount mount(archive.c_str());
    if (!mount.IsMounted(archive)) throw SourceError(devicePath, 0, "does not mount");
    std::vector<std::string> names;
    if (!SFS_GetFileNames(archive.c_str(), names)) throw SourceError(devicePath, 0, "entries cannot be listed");
    // Entries are opened as if they lay in the archive's own folder: "one.ogg" in
    // "\Qelmo\Voice\a.sfs" is opened as "\Qelmo\Voice\one.ogg".
    const std::wstring folder = archive.substr(0, archive.find_last_of(L'\\') + 1);
    for (const std::string& name : names) {
        const std::wstring entry = folder + Utf8ToWide(name);
        platform::Handle handle = SFS_OpenFile(entry.c_str(), platform::kGenericRead, platform::kShareRead, nullptr,
                                               static_cast<uint32_t>(platform::Creation::OpenExisting), 0, nullptr);
        if (handle == kSfsInvalidHandle) throw SourceError(devicePath, 0, "entry " + name + " does not open");
        uint8_t buffer[4096];
        uint32_t count = 0;
        bool ok = true;
        std::vector<uint8_t> bytes;
        // A successful read of 0 bytes marks the end; a failed read leaves ok false, and that is
        // judged after the handle is closed.
        do {
            ok = SFS_Read(handle, buffer, sizeof buffer, &count, nullptr);
            // Bytes are collected only for a check; a plain read keeps just the current block in
            // memory.
            if (ok && check) bytes.insert(bytes.end(), buffer, buffer + count);
        } while (ok && count > 0);
        SFS_Close(handle);
        if (!ok) throw SourceError(devicePath, 0, "entry " + name + " cannot be read to its end");
        if (check) {
            const std::string fault = check(name, bytes);
            if (!fault.empty()) throw SourceError(devicePath, 0, "entry " + name + ": " + fault);
        }
    }
}

// A voice's sound archive: "<name>.ogg" entries that begin an Ogg Vorbis stream, or
// "<name>.wav" entries the wave output plays, by the archive's kind.
std::string CheckSoundEntry(bool ogg, const std::string& name, const std::vector<uint8_t>& bytes) {
    // The identification header of Vorbis starts with packet type 1 followed by "vorbis".
    static constexpr uint8_t kVorbisId[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    // An Ogg page header has 27 fixed bytes and one length byte per segment, so with one segment
    // the packet starts at 28, and an entry needs at least 28 + 7 = 35 bytes.
    constexpr size_t kFirstPacket = 28;  // after the first page's header with its one segment
    // The extension must fit the kind of archive, so a ".wav" entry in an Ogg archive fails before
    // its bytes are looked at.
    if (!EndsWith(LowerAscii(name), ogg ? ".ogg" : ".wav")) return ogg ? "not a \".ogg\" sound" : "not a \".wav\" sound";
    if (ogg) {
        // The size is tested first; it keeps both comparisons inside the buffer.
        const bool vorbis = bytes.size() >= kFirstPacket + sizeof kVorbisId && std::memcmp(bytes.data(), "OggS", 4) == 0 &&
                            std::memcmp(bytes.data() + kFirstPacket, kVorbisId, sizeof kVorbisId) == 0;
        return vorbis ? "" : "does not begin an Ogg Vorbis stream";
    }
    platform::WaveImage image;
    return platform::ReadWaveImage(bytes.data(), bytes.size(), image) ? "" : "is no wave sound the output plays";
}

// Opened by the map database as the program mounts it, with the identity its name gives.
void ReadMap(const std::string& devicePath) {
    // One map is opened in turn by the map database, the address database on top of it and the
    // routing network. The comparison of names comes last, when these are closed and the shared
    // mounts released.
    const std::wstring path = Utf8ToWide(devicePath);
    MapDatabase database(FileCache::Create(512));
    if (!database.Open(path.c_str(), 0)) {
        const IErrorInfo* info = MapDatabase::GetErrorInfo();
        throw SourceError(devicePath, 0, "the map database does not open it (error " +
                                             std::to_string(info != nullptr ? info->GetCode() : 0) + ")");
    }
    const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
    // Taken while the database is open, because the comparison at the end runs after Close.
    const std::wstring mapId = database.GetMapInfo(nullptr).mapId;
    // The street files and name indexes, as the address search opens them.
    {
        // The address database works on the open map database, so this block must stay before
        // database.Close().
        AddressDatabaseImpl addresses(&database);
        if (!addresses.Open(path)) throw SourceError(devicePath, 0, "the address database does not open it");
        const AddressAvailability available = addresses.GetAvailability();
        if (available.bytes[AddressAvailability::kStreets] != 1 || available.bytes[AddressAvailability::kCrossingsAndHouseNumbers] != 1)
            throw SourceError(devicePath, 0, "its street files are incomplete");
        addresses.Close();
    }
    database.Close();
    // The road graph as the route calculation loads it: at least one level.
    {
        // The block ends the life of the network before the shared mounts are released below it.
        const std::shared_ptr<RoutingNetwork> network = OpenRoutingDatabase(path, nullptr);
        if (network == nullptr || network->GetLevelCount() < 1) {
            const IErrorInfo* info = GetThreadErrorInfo();
            static_cast<void>(GetSharedArchiveMount()->UnmountAll());
            throw SourceError(devicePath, 0, "the routing network does not open it (error " +
                                                 std::to_string(info != nullptr ? info->GetCode() : 0) + ")");
        }
    }
    static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    // The file must be named after the identity inside it, ignoring case: a map with the id "Demo"
    // passes as "demo.map" but not as "demo2.map".
    if (LowerWide(name) != LowerWide(mapId + L".map")) {
        throw SourceError(devicePath, 0, "names the map \"" + WideToUtf8(mapId) + "\"");
    }
}

// A traffic table archive, parsed as the message service reads it: every line taken and
// the table not empty.
void ReadTrafficTables(const std::string& devicePath, bool locations) {
    // Handles both kinds of archive: `locations` selects the three entry names and the table
    // class, while the verdict on the collected statistics is common to both.
    TmcTableArchive archive;
    if (!archive.Open(Utf8ToWide(devicePath))) throw SourceError(devicePath, 0, "the traffic tables do not open it");
    std::string text[3];
    // The order matters: text[i] comes from names[i], and the parse calls below take the texts by
    // index.
    const std::wstring names[3] = {locations ? tmc::kTablesEntry : tmc::kEventsEntry,
                                   locations ? tmc::kRoadsEntry : tmc::kPhrasesEntry,
                                   locations ? tmc::kPointsEntry : tmc::kSupplementaryEntry};
    for (int i = 0; i < 3; ++i) {
        if (!archive.ReadEntry(names[i], text[i])) throw SourceError(devicePath, 0, "lacks " + WideToUtf8(names[i]));
    }
    TmcTableStats stats;
    bool filled = false;
    if (locations) {
        TmcLocationTables tables;
        tables.ParseTables(text[0]);
        tables.ParseRoads(text[1]);
        tables.ParsePoints(text[2]);
        stats = tables.Stats();
        filled = tables.HasPoints();
    } else {
        TmcEventTable table;
        table.ParseEvents(text[0]);
        table.ParsePhrases(text[1]);
        table.ParseSupplementary(text[2]);
        stats = table.Stats();
        filled = table.HasEvents();
    }
    // Emptiness is tested before the line counts, since a table without content could show neither
    // skipped nor duplicate lines.
    if (!filled) throw SourceError(devicePath, 0, "holds no usable table");
    // A single malformed or repeated line is enough to fail; both counts go into the message.
    if (stats.skipped != 0 || stats.duplicates != 0) {
        throw SourceError(devicePath, 0, std::to_string(stats.skipped) + " malformed and " +
                                             std::to_string(stats.duplicates) + " duplicate table lines");
    }
}

// The replay file, decoded as the replay component does: a station with its location
// table and at least one message.
void ReadBroadcast(const std::string& hostPath, const std::string& devicePath) {
    // Feeds the file to the decoder piece by piece and counts the messages it yields. The checks
    // at the end use the state the decoder has gathered over the whole file.
    const std::string bytes = ReadBytes(hostPath);
    RdsGroupDecoder decoder;
    size_t messages = 0;
    for (size_t offset = 0; offset < bytes.size();) {
        // Feed may take fewer bytes than offered, so the offset moves on by what it used and the
        // rest is offered again.
        const size_t used = decoder.Feed(reinterpret_cast<const uint8_t*>(bytes.data()) + offset, bytes.size() - offset);
        // A call that uses no byte may still yield a message, and the loop then goes on; with
        // neither bytes used nor a message it would spin forever, so it stops.
        if (decoder.TakeMessage() != nullptr) ++messages;
        else if (used == 0) break;
        offset += used;
    }
    // Asks once more after the loop, so that a message still waiting in the decoder is counted.
    if (decoder.TakeMessage() != nullptr) ++messages;
    if (!decoder.HasServiceInfo() || !decoder.IsServiceAccepted()) throw SourceError(devicePath, 0, "announces no traffic service");
    if (messages == 0) throw SourceError(devicePath, 0, "holds no traffic message");
}

// Decoded by the kit's image loader, as the program loads its pictures.
void ReadPicture(const std::string& devicePath) {
    const gfx::PixelFormat alpha = gfx::PixelFormat::A8;
    kit::LoadedImage image;
    // Only the success of decoding counts; the picture itself is dropped.
    if (!kit::KitImageLoader::LoadFile(devicePath, gfx::PixelFormat::XRGB8888, &alpha, image)) {
        throw SourceError(devicePath, 0, "the image loader does not decode it");
    }
}

// Opened by the framework's container handler, which checks header and directory whole, as
// the program opens it; the resolution configuration must be inside.
void ReadResourceContainer(const std::string& devicePath) {
    // The handler takes folder and file name separately: "\Qelmo\Gui\a.res" is split into
    // "\Qelmo\Gui\" and "a.res".
    const size_t slash = devicePath.find_last_of('\\');
    CGUIResourceFileHandler& handler = *CGUIResourceFileHandler::CreateInstance();
    // A fault is kept as text and thrown only after DeleteInstance, so the handler made here is
    // also deleted when a CGUIException was caught or the entry is missing.
    std::string failure;
    try {
        handler.SetResourcePath(CGUIString(devicePath.substr(0, slash + 1).c_str()));
        handler.SetResourceData(CGUIString(devicePath.substr(slash + 1).c_str()));
        CGUIStream* config = handler.Open(CGUIString("BinaryConfig.xml"));
        if (config) {
            handler.Close(config);
        } else {
            failure = "no BinaryConfig.xml inside";
        }
    } catch (const CGUIException& e) {
        failure = e.GetReason().GetUtf8();
    }
    CGUIResourceFileHandler::DeleteInstance();
    if (!failure.empty()) throw SourceError(devicePath, 0, "the resource container does not open: " + failure);
}

// Mounted and loaded by the guidance data set as the advisor does: version check, then
// every table, with no error recorded.
void ReadGuidanceArchive(const std::string& devicePath) {
    // The error record belongs to the thread and outlasts a call; without clearing it, an error
    // left by an earlier file would be blamed on this archive.
    ClearThreadErrorInfo();
    ZiduvavDataSet data;
    std::wstring path = Utf8ToWide(devicePath);
    data.Mount(path);
    bool loaded = data.LoadGeneral();
    // Its outcome is not taken from a return value here; the test for phrase texts and the error
    // record below cover it.
    data.LoadPhraseTables(0, false);
    // The call stands left of && so that it runs even if an earlier load failed; the other way
    // round it would be skipped.
    loaded = data.LoadSodTable(0) && loaded;
    loaded = data.LoadDecisionTables() && loaded;
    const IErrorInfo* error = GetThreadErrorInfo();
    // Decided while the archive is still mounted; the exception waits until after Unmount.
    const bool failed = !loaded || (error && error->GetCode() != 0) || data.PhraseTexts()->empty();
    data.Unmount();
    if (failed) throw SourceError(devicePath, 0, "the guidance archive does not load");
}

void ReadEncodeTable(const std::string& devicePath) {
    ClearThreadErrorInfo();
    AdviceEncodeTable table;
    if (!table.Load(Utf8ToWide(devicePath))) throw SourceError(devicePath, 0, "the code table does not load");
}


}  // namespace

// Returns the number of manifest entries once all of them have passed. The manifest drives the
// check, so a file in the tree that it does not name is not looked at.
size_t ReadBack(const ReadbackInputs& in) {
    const std::vector<ManifestEntry> entries = ReadManifest(in.manifest);
    // This pass over the original tree comes before the copy, so a missing file or a wrong size is
    // reported without copying anything.
    for (const ManifestEntry& entry : entries) {
        std::error_code ec;
        const std::string host = HostPath(in.root, entry.path);
        if (!fs::is_regular_file(host, ec)) throw SourceError(in.manifest, 0, entry.path + ": missing");
        if (fs::file_size(host, ec) != entry.size) throw SourceError(in.manifest, 0, entry.path + ": size differs");
    }
    TreeCopy copy(in.root);
    // The readers below pass device paths, which are resolved against this root, so it must be set
    // before the first of them runs.
    platform::SetDeviceRoot(copy.Path());
    // Declared after the copy and therefore destroyed before it, so the archive module ends while
    // the files still exist.
    const SfsModuleInit archives;
    bool settingsRead = false;
    std::vector<SettingsKey> demoValues;
    std::vector<std::string> storedTargets;
    for (const ManifestEntry& entry : entries) {
        const std::string lower = LowerAscii(entry.path);
        if (lower.rfind(kSettingsFolder, 0) == 0 && (EndsWith(lower, ".xml") || EndsWith(lower, ".default"))) {
            // One load covers all settings documents, so the flag keeps later ones from repeating
            // it and from adding the demo values twice.
            if (!settingsRead) ReadSettings(in, demoValues);
            settingsRead = true;
        } else if (EndsWith(lower, ".ini") || EndsWith(lower, ".cat")) {
            ReadProfileFile(HostPath(copy.Path(), entry.path), entry.path);
        } else if (EndsWith(lower, ".sfs")) {
            // Every ".sfs" file gets this general reading; the tests by name below add further
            // ones. A guidance archive is thus first read as a plain archive and then loaded as a
            // data set.
            ReadArchive(entry.path);
            const std::string name = lower.substr(lower.find_last_of('\\') + 1);
            if (name.rfind(kGuidanceArchivePrefix, 0) == 0) ReadGuidanceArchive(entry.path);
            for (const bool ogg : {true, false}) {
                if (!EndsWith(name, ogg ? kOggSoundSuffix : kWaveSoundSuffix)) continue;
                // Reads the sound archive a second time, now with a check that sees the bytes of
                // each entry.
                ReadArchive(entry.path, [ogg](const std::string& entryName, const std::vector<uint8_t>& bytes) {
                    return CheckSoundEntry(ogg, entryName, bytes);
                });
            }
            // The location archive is known by its full name, event archives by a prefix, so
            // several of the latter can stand side by side.
            if (name == LowerAscii(WideToUtf8(tmc::kLocationArchive))) ReadTrafficTables(entry.path, true);
            if (name.rfind(LowerAscii(WideToUtf8(tmc::kEventArchivePrefix)), 0) == 0) ReadTrafficTables(entry.path, false);
        } else if (EndsWith(lower, "\\encode.properties")) {
            ReadEncodeTable(entry.path);
        } else if (EndsWith(lower, ".rds")) {
            ReadBroadcast(HostPath(copy.Path(), entry.path), entry.path);
        } else if (EndsWith(lower, ".nmea")) {
            const std::string host = HostPath(copy.Path(), entry.path);
            // CheckGpsLog runs first, as an argument: the replay gets a log with proven framing
            // and the number of fixes found in it.
            ReplayGpsLog(host, entry.path, CheckGpsLog(host, entry.path));
        } else if (EndsWith(lower, ".storage") || EndsWith(lower, ".rte")) {
            // Only noted here, because these files are checked together with demoValues, which may
            // still be empty if the settings come later in the manifest.
            storedTargets.push_back(entry.path);
        } else if (EndsWith(lower, ".map")) {
            ReadMap(entry.path);
        } else if (EndsWith(lower, ".png") || EndsWith(lower, ".bmp")) {
            ReadPicture(entry.path);
        } else if (EndsWith(lower, ".res")) {
            ReadResourceContainer(entry.path);
        } else {
            // An unknown kind is an error and is not passed over, so a new kind of file in the
            // tree needs a branch here.
            throw SourceError(in.manifest, 0, entry.path + ": no reader for this kind of file");
        }
    }
    // Runs after the loop, when both lists are complete, and also when just one of them has
    // content.
    if (!storedTargets.empty() || !demoValues.empty()) ReadDemoTargets(copy.Path(), storedTargets, demoValues);
    return entries.size();
}

}  // namespace demodata
