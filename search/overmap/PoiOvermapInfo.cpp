/*
 * Keeps the parsed document pairs of the loaded archives in a map by path and points to one of
 * them as the current pair. Loading mounts the archive, parses both files, makes the pair current,
 * reads its general values and only then stores it. Selecting merely finds a stored pair: the
 * caller passes it to MakeCurrent and then calls ReadGeneral. Value lookups start at the root
 * element of the document they are given.
 */
#include "search/overmap/PoiOvermapInfo.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundation/files/LoadTextFile.h"
#include "foundation/xml/XmlAccess.h"
#include "foundation/xml/XmlDocument.h"
#include "platform/text/TextConvert.h"
#include "search/overmap/PoiOvermapDocuments.h"
#include "search/overmap/PoiOvermapFiles.h"
#include "search/overmap/PoiOvermapKeys.h"

namespace {

constexpr wchar_t kInfoFile[] = L"PoiInfo.xml";
constexpr wchar_t kDataFile[] = L"PoiData.xml";

// Null for a missing document and for one without elements, so the lookups below need only one
// check.
XmlElement* Root(XmlDocument* document) { return document ? document->FirstChildElement() : nullptr; }

// How far into the file the declaration may reach; it is the file's first thing.
constexpr size_t kDeclarationLimit = 256;

// The encoding the "<?xml ...?>" declaration names, lower-cased; empty without one.
std::string DeclaredEncoding(const std::string& bytes) {
    if (bytes.rfind("<?xml", 0) != 0) return std::string();
    // Without a closing "?>" the find gives the largest size_t, and the minimum falls back to the
    // limit, so the document's content is not searched at length.
    const std::string declaration = bytes.substr(0, std::min(bytes.find("?>"), kDeclarationLimit));
    size_t at = declaration.find("encoding");
    if (at == std::string::npos) return std::string();
    // Steps over the 8 letters of "encoding". From encoding="Windows-1252" the result is
    // windows-1252.
    at += 8;
    while (at < declaration.size() && (std::isspace(static_cast<unsigned char>(declaration[at])) || declaration[at] == '=')) ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return std::string();
    // The name must end with the same kind of quote that opened it.
    const size_t end = declaration.find(declaration[at], at + 1);
    if (end == std::string::npos) return std::string();
    std::string name = declaration.substr(at + 1, end - at - 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool NamesCp1252(const std::string& encoding) {
    // ISO-8859-1 counts as the code page too: the two differ only in the bytes 0x80 to 0x9F, which
    // ISO-8859-1 gives to control characters.
    for (const char* name : {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso_8859-1", "latin1"}) {
        if (encoding == name) return true;
    }
    return false;
}

bool HasByteOrderMark(const std::string& bytes) {
    // The marks of UTF-8, UTF-16 little-endian and UTF-16 big-endian, in this order.
    return bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0;
}

// XML without a byte-order mark is UTF-8 unless its declaration names the device's code
// page; older files that are not valid UTF-8 were written in that code page.
std::wstring DecodeDocumentBytes(const std::string& bytes) {
    if (HasByteOrderMark(bytes)) return DecodeTextBytes(bytes, false);
    const bool utf8 = !NamesCp1252(DeclaredEncoding(bytes)) && platform::IsValidUtf8(bytes);
    return DecodeTextBytes(bytes, utf8);
}

}  // namespace

PoiOvermapInfo::PoiOvermapInfo(IPoiOvermapFiles& files) : files_(files) {}

PoiOvermapInfo::~PoiOvermapInfo() = default;

bool PoiOvermapInfo::ReadDocument(const wchar_t* fileName, const PoiOvermapDocuments& entry,
                                  XmlDocument& document) {
    const int64_t size = files_.OpenEntryFile(fileName, entry);
    std::string bytes;
    bool read = false;
    // A size below 1 means the file could not be opened or is empty. The upper bound protects the
    // cast to the 32-bit read length: 4294967297 bytes would otherwise become 1.
    if (size > 0 && size <= UINT32_MAX) {
        bytes.resize(static_cast<size_t>(size));
        read = files_.ReadAt(bytes.data(), static_cast<uint32_t>(size), 0);
    }
    // Closed whether or not the read succeeded, because only one file is open at a time and the
    // next document is opened right after this one.
    files_.CloseFile();
    if (!read) return false;
    // The parser keeps what it read before an error, which may hold the general values:
    // a document that does not parse counts as missing.
    const std::wstring text = DecodeDocumentBytes(bytes);
    document.Parse(text.c_str(), nullptr);
    return !document.Error();
}

bool PoiOvermapInfo::Load(const std::wstring& archivePath) {
    auto entry = std::make_unique<PoiOvermapDocuments>();
    if (!files_.MountEntryArchive(archivePath, *entry)) return false;
    entry->info = std::make_unique<XmlDocument>();
    entry->data = std::make_unique<XmlDocument>();
    // A failed load deletes the new entry, which unmounts its archive.
    if (!ReadDocument(kInfoFile, *entry, *entry->info) || !ReadDocument(kDataFile, *entry, *entry->data)) {
        return false;
    }
    const size_t before = loaded_.size();
    // Moving the owning pointer into the map does not move the documents, so this address stays
    // valid as the current pair.
    PoiOvermapDocuments* documents = entry.get();
    if (MakeCurrent(documents) && ReadGeneral()) {
        // A path already in the map is not replaced and the size does not grow, so loading it
        // again fails and leaves nothing current. Callers should try Select first.
        loaded_.try_emplace(archivePath, std::move(entry));
        if (loaded_.size() == before + 1) return true;
    }
    // The new documents go; none may stay current.
    ClearCurrent();
    return false;
}

PoiOvermapDocuments* PoiOvermapInfo::Select(const std::wstring& archivePath) {
    if (loaded_.empty()) return nullptr;
    lastSelected_ = loaded_.find(archivePath);
    return lastSelected_ == loaded_.end() ? nullptr : lastSelected_->second.get();
}

bool PoiOvermapInfo::MakeCurrent(PoiOvermapDocuments* documents) {
    if (!documents) return false;
    if (!documents->info || !documents->data) {
        ClearCurrent();
        return false;
    }
    // Only the pointers change here. The general values still belong to the former pair until
    // ReadGeneral has run.
    current_ = documents;
    currentInfo_ = documents->info.get();
    currentData_ = documents->data.get();
    return true;
}

bool PoiOvermapInfo::UnloadAll() {
    for (auto& [path, documents] : loaded_) files_.UnmountEntryArchive(*documents);
    // The current pointers are dropped before the map deletes what they point to; the stored
    // iterator is reset for the same reason.
    ClearCurrent();
    loaded_.clear();
    lastSelected_ = loaded_.end();
    return loaded_.empty();
}

void PoiOvermapInfo::ClearCurrent() {
    current_ = nullptr;
    currentInfo_ = nullptr;
    currentData_ = nullptr;
    infoGeneral_ = PoiOvermapGeneral();
    dataGeneral_ = PoiOvermapGeneral();
}

bool PoiOvermapInfo::ReadGeneral() {
    // When the information document fails, the data document is not read and its general values
    // stay as they were, so neither set may be relied on after false.
    return ReadGeneralOf(currentInfo_, infoGeneral_) && ReadGeneralOf(currentData_, dataGeneral_);
}

bool PoiOvermapInfo::ReadGeneralOf(XmlDocument* document, PoiOvermapGeneral& general) {
    general.languages.clear();
    // These three values are required, whereas the language list may be empty. On failure the
    // values read before the missing one have already been overwritten.
    if (!GetFloat(document, overmapkeys::kVersion, general.version) ||
        !GetInt(document, overmapkeys::kDefaultLanguage, general.defaultLanguage) ||
        !GetValue(document, overmapkeys::kStringMode, general.stringMode)) {
        return false;
    }
    int32_t language = 0;
    // Languages are numbered from 0 and the first gap ends the list: with entries 0, 1 and 3, only
    // the first two are taken.
    for (int i = 0; GetInt(document, overmapkeys::Format(overmapkeys::kLanguage, i), language); ++i) {
        general.languages.push_back(language);
    }
    return true;
}

XmlDocument* PoiOvermapInfo::GetDocument(int which) const {
    if (which == kInfoDocument) return currentInfo_;
    if (which == kDataDocument) return currentData_;
    return nullptr;
}

bool PoiOvermapInfo::HasLanguage(int32_t language) const {
    for (const int32_t offered : dataGeneral_.languages) {
        if (offered == language) return true;
    }
    return false;
}

int32_t PoiOvermapInfo::GetHeadText(XmlDocument* document) {
    int32_t number = -1;
    // Returns -1 explicitly, so the result does not depend on what a failed lookup leaves in the
    // variable.
    return GetInt(document, overmapkeys::kHeadText, number) ? number : -1;
}

bool PoiOvermapInfo::GetFloat(XmlDocument* document, const std::wstring& path, float& out) {
    XmlElement* root = Root(document);
    return root && XmlGetFloat(root, path, out);
}

bool PoiOvermapInfo::GetInt(XmlDocument* document, const std::wstring& path, int32_t& out) {
    XmlElement* root = Root(document);
    return root && XmlGetInt(root, path, out);
}

bool PoiOvermapInfo::GetValue(XmlDocument* document, const std::wstring& path, std::wstring& out) {
    XmlElement* root = Root(document);
    return root && XmlGetString(root, path, out);
}

bool PoiOvermapInfo::GetValues(XmlDocument* document, const std::wstring& path, std::vector<std::wstring>& out) {
    XmlElement* root = Root(document);
    // Collected apart first, so a failed lookup leaves the caller's list untouched.
    std::vector<std::wstring> found;
    if (!root || !XmlGetStringList(root, path, found)) return false;
    out.insert(out.end(), found.begin(), found.end());
    return true;
}
