/*
 * Turns names into streams, looking first in a container's directory and then on disk. Setting a
 * container checks its version, sizes and directory before any entry can be found in it, and a
 * failure on the way returns the handler to having no container. Open records each new stream in
 * openFiles_, where a holder count lets several callers share one container entry, and Close takes
 * the record away with the last holder. Container state and open files are separate: dropping the
 * first leaves the second alone, and only unloading clears both.
 */
#include "gui/framework/CGUIResourceFileHandler.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "foundation/errors/CGUITrace.h"
#include "foundation/streams/CGUIFile.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "platform/ByteReader.h"

namespace {

std::unique_ptr<CGUIResourceFileHandler> g_resourceFileHandler;

// Header: version, loaded size, entry count, a word kept uninterpreted.
constexpr uint32_t kHeaderSize = 16;
constexpr uint32_t kVersionOffset = 0;
constexpr uint32_t kNameAlignment = 4;
// A name of 0 to 3 characters with its terminator, then size and offset.
constexpr uint32_t kSmallestEntry = kNameAlignment + 8;

constexpr char kAlreadySet[] =
    "CGUIResourceFileHandler::SetResourceData: ResouceFileData already set. Call UnloadResourceFile() first to set "
    "new ResourceData.\n";
constexpr char kSetData[] = "CGUIResourceFileHandler::SetResourceData: ";
constexpr char kOpen[] = "CGUIResourceFileHandler::Open: ";
constexpr char kUninitialisedPath[] = "CGUIResourceFileHandler::Open: Could not open file from disk. Uninitialized path.\n";
constexpr char kUnloadFailed[] = "CGUIResourceFileHandler::UnloadResourceFile: Error while deleting member data.\n";

// Reads four little-endian bytes without a bounds check of its own; the caller must know that
// offset + 4 bytes exist.
uint32_t WordAt(const uint8_t* data, uint32_t offset) {
    uint32_t word = 0;
    ByteReader reader(data + offset, 4);
    (void)reader.ReadU32LE(word);
    return word;
}

CGUIString Decimal(uint32_t value) { return CGUIString(static_cast<int>(value)); }

// LogError writes the message and returns an exception object; discarding that object is what
// makes this a log without a throw.
void LogOnly(const CGUIString& message) { (void)CGUITrace::GetInstance().LogError("ERROR: ", message); }

// The 8-bit device path of a GUI string.
std::unique_ptr<CGUIFile> OpenForReading(const CGUIString& path) {
    const std::unique_ptr<char[]> latin1 = path.ToLatin1Alloc();
    return std::make_unique<CGUIFile>(latin1.get(), CGUIStream::kRead);
}

}  // namespace

CGUIResourceFileHandler* CGUIResourceFileHandler::CreateInstance() {
    if (!g_resourceFileHandler) g_resourceFileHandler.reset(new CGUIResourceFileHandler());
    return g_resourceFileHandler.get();
}

CGUIResourceFileHandler* CGUIResourceFileHandler::GetInstance() { return g_resourceFileHandler.get(); }

void CGUIResourceFileHandler::DeleteInstance() { g_resourceFileHandler.reset(); }

CGUIResourceFileHandler::~CGUIResourceFileHandler() { UnloadResourceFile(); }

void CGUIResourceFileHandler::SetResourcePath(const CGUIString& path) { basePath_ = path; }

// The message is built after the container is dropped, so fileName must not refer to
// containerPath_, which the drop empties.
void CGUIResourceFileHandler::ThrowReadError(const CGUIString& fileName) {
    DropContainer();
    throw CGUITrace::GetInstance().LogError("ERROR: ", kSetData + ("Resource file '" + fileName + "' read error.\n"));
}

void CGUIResourceFileHandler::SetResourceData(const CGUIString& fileName) {
    if (state_ != kNoContainer) {
        LogOnly(kAlreadySet);
        return;
    }
    containerPath_ = basePath_ + fileName;
    state_ = kFileContainer;
    try {
        LoadContainerFile(fileName);
    } catch (...) {
        // Open and version errors arrive here with the path and state still set. Read errors have
        // dropped the container already, and a second drop changes nothing.
        DropContainer();
        throw;
    }
}

void CGUIResourceFileHandler::LoadContainerFile(const CGUIString& fileName) {
    CGUITrace& trace = CGUITrace::GetInstance();
    std::unique_ptr<CGUIFile> file = OpenForReading(containerPath_);
    if (!file->IsOpen()) {
        throw trace.LogError("ERROR: ", kSetData + ("Could not open resource file '" + containerPath_ + "' from disk.\n"));
    }
    // The version is read and judged on its own four bytes, so a file of another version is
    // reported as such even when it is too short to hold a size.
    uint8_t header[8];
    if (file->ReadBytes(header, 4) != 4) ThrowReadError(fileName);
    const uint32_t version = WordAt(header, kVersionOffset);
    if (version != kHandlerVersion) {
        throw trace.LogError("ERROR: ", kSetData + ("HandlerVersion (" + Decimal(kHandlerVersion) +
                                                    ") != ResourceFileVersion (" + Decimal(version) + ").\n"));
    }
    if (file->ReadBytes(header + 4, 4) != 4) ThrowReadError(fileName);
    // The loaded size is checked against the file before anything is allocated for it.
    containerSize_ = file->GetSize();
    loadedSize_ = WordAt(header, 4);
    // The loaded size counts from the start of the file and includes the 16 header bytes, hence
    // the lower bound and the rewind. Directory positions then match file positions.
    if (loadedSize_ < kHeaderSize || loadedSize_ > containerSize_ || !file->Rewind()) ThrowReadError(fileName);
    loaded_.reset(new (std::nothrow) uint8_t[loadedSize_]);
    if (!loaded_ || file->ReadBytes(loaded_.get(), loadedSize_) != loadedSize_) ThrowReadError(fileName);
    file.reset();
    data_ = loaded_.get();
    if (!ReadDirectory()) ThrowReadError(fileName);
}

void CGUIResourceFileHandler::SetResourceData(const uint8_t* block, uint32_t size) {
    if (state_ != kNoContainer) {
        LogOnly(kAlreadySet);
        return;
    }
    state_ = kMemoryContainer;
    data_ = block;
    // A null block counts as size 0. Anything shorter than four bytes gets version 0, which
    // differs from kHandlerVersion and is refused without reading the block.
    containerSize_ = block != nullptr ? size : 0;
    const uint32_t version = containerSize_ >= 4 ? WordAt(block, kVersionOffset) : 0;
    if (version != kHandlerVersion) {
        DropContainer();
        throw CGUITrace::GetInstance().LogError("ERROR: ", kSetData + ("HandlerVersion (" + Decimal(kHandlerVersion) +
                                                                      ") != ResourceFileVersion (" + Decimal(version) +
                                                                      ").\n"));
    }
    loadedSize_ = containerSize_ >= 8 ? WordAt(block, 4) : 0;
    if (loadedSize_ < kHeaderSize || loadedSize_ > containerSize_ || !ReadDirectory()) ThrowReadError(CGUIString());
}

// Every name must end inside the loaded bytes with its size and offset after it, and every
// entry's data must lie inside the container; otherwise the whole container is refused.
bool CGUIResourceFileHandler::ReadDirectory() {
    ByteReader reader(data_, loadedSize_);
    uint32_t count = 0;
    if (!reader.Seek(8) || !reader.ReadU32LE(count) || !reader.Seek(kHeaderSize)) return false;
    // Bounds the count before the vector is allocated. With 40 loaded bytes, 24 follow the header,
    // so at most 24 / 12 = 2 entries are accepted.
    if (count > (loadedSize_ - kHeaderSize) / kSmallestEntry) return false;
    std::vector<Entry> directory(count);
    for (Entry& entry : directory) {
        const auto* name = reinterpret_cast<const char*>(data_ + reader.Position());
        const auto* end = static_cast<const char*>(std::memchr(name, 0, reader.Remaining()));
        if (end == nullptr) return false;
        const auto length = static_cast<uint32_t>(end - name);
        // Name and terminator together fill a multiple of four bytes: a length of 3 skips 4, while
        // lengths of 4 and 5 both skip 8.
        if (!reader.Skip(length / kNameAlignment * kNameAlignment + kNameAlignment)) return false;
        if (!reader.ReadU32LE(entry.size) || !reader.ReadU32LE(entry.offset)) return false;
        // Subtracting after the offset check avoids a sum that could wrap at 32 bits. In a
        // container of 100 bytes, offset 90 takes a size of 10 but not 11.
        if (entry.offset > containerSize_ || entry.size > containerSize_ - entry.offset) return false;
        entry.name = CGUIString(name, 0, CGUIString::kLatin1);
    }
    // The member is replaced only once every entry has passed, so a refused directory leaves no
    // partial list behind.
    directory_ = std::move(directory);
    return true;
}

// Binary search; names compare as unsigned bytes, a prefix first.
int32_t CGUIResourceFileHandler::FindEntry(const CGUIString& name) const {
    // The search needs names in ascending byte order, and ReadDirectory keeps them in the order
    // the container lists them. An empty directory starts with high at -1 and falls straight
    // through to the result -1.
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(directory_.size()) - 1;
    const char* wanted = name.GetUtf8();
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        const int order = std::strcmp(directory_[static_cast<size_t>(middle)].name.GetUtf8(), wanted);
        if (order == 0) return middle;
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return -1;
}

CGUIStream* CGUIResourceFileHandler::Open(const CGUIString& name) {
    if (name.IsEmpty()) {
        LogOnly(kUninitialisedPath);
        return nullptr;
    }
    OpenFile file;
    int result = -1;
    if (state_ != kNoContainer) {
        const int32_t index = FindEntry(name);
        // An entry that is open already is shared; it goes when its last holder closes it.
        const auto shared = std::find_if(openFiles_.begin(), openFiles_.end(),
                                         [&](const OpenFile& f) { return index >= 0 && f.index == index; });
        if (shared != openFiles_.end()) {
            ++shared->holders;
            return shared->stream.get();
        }
        // A container entry that cannot be streamed still falls through to the disk. The index is
        // stored only on success, so such a disk file keeps -1 and is never shared; opening a disk
        // name twice makes two independent streams.
        if (index >= 0) result = OpenFromResource(name, index, file);
        if (result == 0) file.index = index;
    }
    if (result != 0) result = OpenFromDisk(name, file);
    if (result != 0) return nullptr;
    CGUIStream* stream = file.stream.get();
    // Moving the record moves only the owning pointers, so the stream address taken above stays
    // valid here and through later insertions.
    openFiles_.insert(openFiles_.begin(), std::move(file));
    return stream;
}

int CGUIResourceFileHandler::OpenFromResource(const CGUIString& name, int32_t index, OpenFile& file) {
    const Entry& entry = directory_[static_cast<size_t>(index)];
    const CGUIString mode = ". Mode: " + Decimal(state_);
    if (state_ == kMemoryContainer) {
        // The stream works directly on the caller's block, without a copy made here. The cast
        // drops const for the constructor, and the stream is opened for reading.
        auto stream = std::make_unique<CGUIMemoryFile>(const_cast<uint8_t*>(data_ + entry.offset), entry.size,
                                                       CGUIStream::kRead);
        if (stream->GetStatus() != CGUIStream::kOk) {
            LogOnly(kOpen + ("Could not open memory file " + name + ". Reason: ") + Decimal(stream->GetStatus()) + mode +
                    ".\n");
            return -1;
        }
        file.stream = std::move(stream);
        return 0;
    }
    // The file is opened again for each entry because loaded_ covers only the first loadedSize_
    // bytes, while entry data may lie anywhere in the container.
    std::unique_ptr<CGUIFile> container = OpenForReading(containerPath_);
    if (!container->IsOpen()) {
        LogOnly(kOpen + ("Could not open resource file '" + containerPath_ + "' from disk. Reason: ") +
                Decimal(container->GetStatus()) + mode + ".\n");
        return -1;
    }
    // An entry of size 0 still gets a one-byte buffer, so the memory stream receives a real
    // address.
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[entry.size > 0 ? entry.size : 1]);
    if (!bytes || !container->Seek(static_cast<int32_t>(entry.offset), CGUIStream::kFromStart) ||
        container->ReadBytes(bytes.get(), entry.size) != entry.size) {
        LogOnly(kOpen + ("Could not read from resource file '" + containerPath_ + "'") + mode + ".\n");
        return -1;
    }
    container.reset();
    auto stream = std::make_unique<CGUIMemoryFile>(bytes.get(), entry.size, CGUIStream::kRead);
    if (stream->GetStatus() != CGUIStream::kOk) {
        LogOnly(kOpen + ("Could not create memory file '" + containerPath_ + "'. Reason: ") +
                Decimal(stream->GetStatus()) + mode + ".\n");
        return -1;
    }
    // The stream was built over these bytes, so ownership of both goes into the same record.
    file.stream = std::move(stream);
    file.data = std::move(bytes);
    return 0;
}

int CGUIResourceFileHandler::OpenFromDisk(const CGUIString& name, OpenFile& file) {
    const CGUIString path = basePath_ + name;
    std::unique_ptr<CGUIFile> stream = OpenForReading(path);
    if (!stream->IsOpen()) {
        LogOnly(kOpen + ("Could not open file '" + path + "' from disk. Reason: ") + Decimal(stream->GetStatus()) +
                ". Mode: " + Decimal(state_) + ".\n");
        return -1;
    }
    file.stream = std::move(stream);
    file.data.reset();
    return 0;
}

// Returns 1 whenever the stream is on record, even if other holders remain. After two opens of one
// entry the first Close lowers holders from 2 to 1 and the second destroys the stream. A null or
// unknown pointer matches nothing and gives 0.
int CGUIResourceFileHandler::Close(CGUIStream* stream) {
    const auto it = std::find_if(openFiles_.begin(), openFiles_.end(),
                                 [&](const OpenFile& f) { return f.stream.get() == stream; });
    if (it == openFiles_.end()) return 0;
    if (--it->holders == 0) openFiles_.erase(it);
    return 1;
}

// Leaves basePath_ and openFiles_ as they are, so a failed load does not close disk files that are
// in use or change where later names are looked up.
void CGUIResourceFileHandler::DropContainer() {
    directory_.clear();
    loaded_.reset();
    data_ = nullptr;
    loadedSize_ = 0;
    containerSize_ = 0;
    containerPath_ = CGUIString();
    state_ = kNoContainer;
}

void CGUIResourceFileHandler::UnloadResourceFile() {
    try {
        // Streams go before the container state, whatever their holder counts; pointers still held
        // by callers are dead from here on. The destructor also runs this method, which is why
        // exceptions are caught and logged.
        openFiles_.clear();
        DropContainer();
    } catch (...) {
        LogOnly(kUnloadFailed);
    }
}
