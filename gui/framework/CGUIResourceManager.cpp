/*
 * Registers image, font and sound lists from files and counts the uses of each resource, so that
 * the graphics and sound wrappers load and unload at the right moments. The three register methods
 * share RegisterList, which opens the file, points the shared stream reader at it, runs the
 * matching read method and turns failures into logged exceptions. Reading a list fills the tables
 * and, while preloading is on, loads resources marked to be kept. Requests and frees then move the
 * use counts, with a load before the first use and an unload after the last unless the resource is
 * kept.
 */
#include "gui/framework/CGUIResourceManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "foundation/errors/CGUIStreamingException.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CSndWrap.h"

namespace {

std::unique_ptr<CGUIResourceManager> g_resourceManager;

// Upper limits for the count a list states. A font list stating 50 entries is read as 37, and a
// negative count reads none.
constexpr int32_t kMostFontEntries = 37;
constexpr int32_t kMostSoundEntries = 3;

// Logs at once but only returns the exception. Callers throw it to fail, or discard it to log and
// carry on.
CGUIException ResourceError(const CGUIString& message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }

CGUIString IdText(int64_t id) { return CGUIString(static_cast<long>(id)); }

// Dereferences without a check: RegisterList has made sure the reader exists before any read
// method runs.
CGUIStreamReader& ListReader() { return *CGUIStreamReader::GetInstance(); }

// The number of entries a list states, cut to what the table can take.
int32_t EntryCount(int32_t stated, int32_t most) { return std::clamp(stated, 0, most); }

// Registration needs the wrapper; without one the list fails with its general message.
CGfxWrap& RegistrationGfx() {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx) throw std::runtime_error("no graphics wrapper");
    return *gfx;
}

void CheckListVersion(const char* function, int32_t version) {
    if (version == CGUIResourceManager::kListVersion) return;
    throw ResourceError(CGUIString("CGUIResourceManager::") + function + ": Invalid file version " + IdText(version) +
                        ".\n");
}

// True for an ID of the table; any other is logged as skipped.
bool IsTableEntry(const char* function, const char* kind, int64_t id, int32_t first, int32_t last) {
    if (id >= first && id <= last) return true;
    static_cast<void>(ResourceError(CGUIString("CGUIResourceManager::") + function + ": Skipped the entry of " + kind +
                                    " ID " + IdText(id) + ", which lies outside the table.\n"));
    return false;
}

// The header of the font and sound lists: tag, version, first ID, count; the IDs to read
// as [first, end).
struct CountedRange {
    // 64 bits wide so that adding the count to a first ID near the top of the 32-bit range cannot
    // overflow.
    int64_t first;
    int64_t end;
};
CountedRange ReadCountedHeader(const char* function, int32_t most) {
    CGUIStreamReader& reader = ListReader();
    reader.ReadComment();
    CheckListVersion(function, reader.ReadInt());
    const int64_t first = reader.ReadInt();
    return {first, first + EntryCount(reader.ReadInt(), most)};
}

// One use less; the last use of a resource that is not kept loaded unloads it.
template <typename Entry, typename Unload>
void GiveBackUse(Entry& entry, Unload unload) {
    // The unload runs before the count changes, so an exception from it leaves the use in place. A
    // kept resource goes from 1 to 0 through the second branch without unloading, and a count of 0
    // stays at 0 when freed once too often.
    if (entry.uses == 1 && !entry.keepLoaded) {
        unload();
        entry.uses = 0;
    } else if (entry.uses > 0) {
        --entry.uses;
    }
}

constexpr char kImageListName[] = "RegisterImageResourcesFromFile";
constexpr char kFontListName[] = "RegisterFontResourcesFromFile";
constexpr char kSoundListName[] = "RegisterSoundResourcesFromFile";

}  // namespace

// What differs between the three lists: the name used in messages, the error kind given to
// streaming exceptions, the message for failures of other types, and the member function that
// reads the entries.
struct CGUIResourceManager::ListKind {
    const char* function;
    int errorKind;
    const char* otherFailure;
    void (CGUIResourceManager::*read)();
};

CGUIResourceManager* CGUIResourceManager::CreateInstance() {
    if (!g_resourceManager) g_resourceManager.reset(new CGUIResourceManager());
    return g_resourceManager.get();
}

CGUIResourceManager* CGUIResourceManager::GetInstance() { return g_resourceManager.get(); }
void CGUIResourceManager::DeleteInstance() { g_resourceManager.reset(); }

CGUIResourceManager::~CGUIResourceManager() = default;

bool CGUIResourceManager::RegisterImageResourcesFromFile(const CGUIString& fileName) {
    static const ListKind kind{kImageListName, CGUIStreamingException::kImageList,
                               "CGUIResourceManager::RegisterImageResourcesFromFile: Some error occured.",
                               &CGUIResourceManager::ReadImageList};
    return RegisterList(fileName, kind);
}

bool CGUIResourceManager::RegisterFontResourcesFromFile(const CGUIString& fileName) {
    static const ListKind kind{kFontListName, CGUIStreamingException::kFontList,
                               "CGUIResourceManager::RegisterFontResourcesFromFile: Could not read font resources.",
                               &CGUIResourceManager::ReadFontList};
    return RegisterList(fileName, kind);
}

bool CGUIResourceManager::RegisterSoundResourcesFromFile(const CGUIString& fileName) {
    static const ListKind kind{kSoundListName, CGUIStreamingException::kSoundList,
                               "CGUIResourceManager::RegisterSoundResourcesFromFile: Could not read sound resources.",
                               &CGUIResourceManager::ReadSoundList};
    return RegisterList(fileName, kind);
}

// Every way out gives the stream back to the reader and the file handler.
bool CGUIResourceManager::RegisterList(const CGUIString& fileName, const ListKind& kind) {
    // A missing file handler is treated like a file that does not open, so both give the same
    // message.
    CGUIResourceFileHandler* files = CGUIResourceFileHandler::GetInstance();
    CGUIStream* stream = files ? files->Open(fileName) : nullptr;
    if (!stream) {
        throw ResourceError(CGUIString("CGUIResourceManager::") + kind.function + ": Could not load file '" + fileName +
                            "'\n");
    }
    CGUIStreamReader* reader = CGUIStreamReader::GetInstance();
    // The reader lets go of the stream before Close, because Close may destroy it.
    const auto release = [&] {
        if (reader) reader->ReleaseStream();
        (void)files->Close(stream);
    };
    try {
        if (!reader) throw std::runtime_error("no stream reader");
        reader->SetStream(stream);
        (this->*kind.read)();
    } catch (CGUIStreamingException& e) {
        // The file name, line and kind are known only here, so they are added before the message
        // is formed. The line number is taken while the reader still has the stream. The reader
        // cannot be null in this handler, since its absence throws a runtime_error that ends in
        // the last one.
        e.SetFileName(fileName);
        e.SetLineNumber(reader->GetLineNumber());
        e.SetErrorKind(kind.errorKind);
        release();
        CGUIString message;
        e.GetErrorMessage(message);
        throw ResourceError(message);
    } catch (const CGUIException&) {
        // Errors made by ResourceError, such as a wrong list version, were logged when created and
        // pass on unchanged.
        release();
        throw;
    } catch (...) {
        // Catches, among others, the runtime_errors for a missing reader or wrapper; their text is
        // replaced by the list's general message.
        release();
        throw ResourceError(kind.otherFailure);
    }
    release();
    return true;
}

void CGUIResourceManager::ReadImageList() {
    CGUIStreamReader& reader = ListReader();
    reader.ReadComment();
    CheckListVersion(kImageListName, reader.ReadInt());
    // Unlike the counted lists, this header gives a first and a last ID, both inclusive: 5 and 7
    // read three entries, and a last below the first reads none. The 64-bit loop variable lets the
    // loop end even when last is the largest 32-bit value.
    const int64_t first = reader.ReadInt();
    const int64_t last = reader.ReadInt();
    (void)reader.ReadInt();
    // The range is bounded by the file: each entry reads at least one value.
    for (int64_t id = first; id <= last; ++id) {
        reader.ReadComment();
        const CGUIString path = reader.ReadString();
        const bool keepLoaded = reader.ReadBool();
        const int32_t attribute = reader.ReadInt();
        (void)reader.ReadString();
        reader.ReadComment();
        // Checked only after the whole entry has been read, so skipping it leaves the reader at
        // the start of the next one.
        if (!IsTableEntry(kImageListName, "image", id, kFirstImageID, kLastImageID)) continue;
        // Registering an ID again overwrites its path, flag and attribute but not its use count. A
        // preload does not count as a use, and the graphics wrapper is required only when there is
        // something to preload.
        ImageEntry& entry = Image(static_cast<int32_t>(id));
        entry.path = path;
        entry.keepLoaded = keepLoaded;
        entry.attribute = attribute;
        if (keepLoaded && preloading_) RegistrationGfx().LoadImg(path, static_cast<int32_t>(id));
    }
    reader.ReadComment();
}

void CGUIResourceManager::ReadFontList() {
    CGUIStreamReader& reader = ListReader();
    const CountedRange range = ReadCountedHeader(kFontListName, kMostFontEntries);
    for (int64_t id = range.first; id < range.end; ++id) {
        reader.ReadComment();
        const CGUIString path = reader.ReadString();
        const int32_t size = reader.ReadInt();
        const int32_t style = reader.ReadInt();
        (void)reader.ReadString();
        reader.ReadComment();
        if (!IsTableEntry(kFontListName, "font", id, kFirstFontID, kLastFontID)) continue;
        const auto fontId = static_cast<int32_t>(id);
        // Font 0 may be listed without a path and is passed over. For any other ID an empty path
        // ends the whole list with an exception, while fonts registered before it stay registered.
        if (path.IsEmpty()) {
            if (fontId == 0) continue;
            throw ResourceError("CGUIResourceManager::RegisterFontResourcesFromFile: Could not register font " +
                                IdText(id) + ". Uninitialized font path.\n");
        }
        CGfxWrap& gfx = RegistrationGfx();
        // The Latin-1 buffer is a temporary that lives until the end of this statement, so the
        // pointer is good only during the call.
        gfx.RegisterFont(fontId, path.ToLatin1Alloc().get(), size, style);
        // The list carries no keep flag for fonts; the one already in the table decides.
        if (fonts_[Index(fontId, kFirstFontID)].keepLoaded && preloading_) gfx.LoadFont(fontId);
    }
    reader.ReadComment();
}

void CGUIResourceManager::ReadSoundList() {
    CGUIStreamReader& reader = ListReader();
    const CountedRange range = ReadCountedHeader(kSoundListName, kMostSoundEntries);
    for (int64_t id = range.first; id < range.end; ++id) {
        reader.ReadComment();
        const CGUIString path = reader.ReadString();
        const bool keepLoaded = reader.ReadBool();
        (void)reader.ReadString();
        reader.ReadComment();
        if (!IsTableEntry(kSoundListName, "sound", id, kFirstSoundID, kLastSoundID)) continue;
        const auto soundId = static_cast<int32_t>(id);
        SoundEntry& entry = sounds_[Index(soundId, kFirstSoundID)];
        entry.path = path;
        entry.keepLoaded = keepLoaded;
        if (keepLoaded && preloading_) {
            // The sound wrapper is needed only for a preload. Without it the list fails here,
            // after this entry's path and flag have been stored.
            CSndWrap* sound = CSndWrap::GetInstance();
            if (!sound) throw std::runtime_error("no sound wrapper");
            sound->LoadSnd(path, soundId, 0);
        }
    }
    reader.ReadComment();
}

void CGUIResourceManager::RequestImageResource(const int32_t& imageId) {
    // Image ID 0 stands for no image: requesting, freeing or setting it does nothing, where other
    // IDs outside the table throw.
    if (imageId == 0) return;
    if (!IsImageID(imageId)) {
        throw ResourceError("CGUIResourceManager::RequestImageResource: Invalid image ID " + IdText(imageId) + ".\n");
    }
    ImageEntry& entry = Image(imageId);
    // A kept image is taken as loaded already while preloading is on, so its first request only
    // counts. With preloading off it is loaded here like any other. An empty path or a missing
    // wrapper skips the load, but the use is still counted.
    if (entry.uses == 0 && !(entry.keepLoaded && preloading_) && !entry.path.IsEmpty()) {
        if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->LoadImg(entry.path, imageId);
    }
    // Counted after the load, so a load that throws leaves the count as it was.
    ++entry.uses;
}

void CGUIResourceManager::FreeImageResource(const int32_t& imageId) {
    if (imageId == 0) return;
    if (!IsImageID(imageId)) {
        throw ResourceError("CGUIResourceManager::FreeImageResource: Invalid image ID " + IdText(imageId) + ".\n");
    }
    GiveBackUse(Image(imageId), [&] {
        if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->UnloadImg(imageId);
    });
}

// Lets a holder give back its use without handling exceptions, and does nothing once the manager
// has been deleted.
void CGUIResourceManager::GiveBackImageUse(int32_t imageId) {
    CGUIResourceManager* resources = GetInstance();
    if (!resources) return;
    try {
        resources->FreeImageResource(imageId);
    } catch (...) {
        // Only valid IDs are ever held.
    }
}

int32_t CGUIResourceManager::RequestFontResource(const int32_t& fontId) {
    if (fontId < kFirstFontID || fontId > kLastFontID) {
        throw ResourceError("CGUIResourceManager::RequestFontResource: Invalid font ID " + IdText(fontId) + ".\n");
    }
    FontEntry& entry = fonts_[Index(fontId, kFirstFontID)];
    // The result is the count before this request, so 0 tells the caller that it is the first
    // user.
    const int32_t before = entry.uses;
    if (entry.uses == 0 && !(entry.keepLoaded && preloading_)) {
        if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->LoadFont(fontId);
    }
    ++entry.uses;
    return before;
}

void CGUIResourceManager::FreeFontResource(const int32_t& fontId) {
    if (fontId < kFirstFontID || fontId > kLastFontID) {
        throw ResourceError("CGUIResourceManager::FreeFontResource: Invalid font ID.\n");
    }
    GiveBackUse(fonts_[Index(fontId, kFirstFontID)], [&] {
        if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->UnloadFont(fontId);
    });
}

int32_t CGUIResourceManager::RequestSoundResource(const int32_t& soundId) {
    // An ID outside the table is answered with 0 here, whereas FreeSoundResource throws for it.
    if (soundId < kFirstSoundID || soundId > kLastSoundID) return 0;
    SoundEntry& entry = sounds_[Index(soundId, kFirstSoundID)];
    if (entry.uses == 0 && !(entry.keepLoaded && preloading_)) {
        // A sound without a path fails before it is counted, unlike an image, whose missing path
        // is passed over. With preloading on, a kept sound skips this check together with the
        // load.
        if (entry.path.IsEmpty()) {
            throw ResourceError("CGUIResourceManager::RequestSoundResource: No path is set for sound ID " +
                                IdText(soundId) + ".\nCGUIResourceManager::RequestSoundResource: Could not load sound.\n");
        }
        if (CSndWrap* sound = CSndWrap::GetInstance()) sound->LoadSnd(entry.path, soundId, 0);
    }
    // Returns the count with this use included, where the font request returns the count before
    // it.
    return ++entry.uses;
}

void CGUIResourceManager::FreeSoundResource(const int32_t& soundId) {
    if (soundId < kFirstSoundID || soundId > kLastSoundID) {
        throw ResourceError("CGUIResourceManager::FreeSoundResource: Invalid sound ID " + IdText(soundId) + ".\n");
    }
    GiveBackUse(sounds_[Index(soundId, kFirstSoundID)], [&] {
        if (CSndWrap* sound = CSndWrap::GetInstance()) sound->UnloadSnd(soundId, 1);
    });
}

void CGUIResourceManager::SetImageFile(const CGUIString& path, const int32_t& imageId, bool keepLoaded) {
    if (imageId == 0) return;
    // The stored operation writes any ID's entry; outside the table there is none.
    if (!IsImageID(imageId)) {
        throw ResourceError("CGUIResourceManager::SetImageFile: Invalid image ID " + IdText(imageId) + ".\n");
    }
    ImageEntry& entry = Image(imageId);
    // Stored before the wrapper is looked up, so without graphics the new path still serves a
    // later request.
    entry.keepLoaded = keepLoaded;
    entry.path = path;
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (!gfx) return;
    // The old picture is unloaded first because the new one takes the same ID. It is loaded at
    // once only if it is in use or kept with preloading on; otherwise the next request loads it.
    // The use count is not touched, so present holders still free it as before.
    gfx->UnloadImg(imageId);
    if (entry.uses >= 1 || (keepLoaded && preloading_)) gfx->LoadImg(path, imageId);
}
