#pragma once
// Opens GUI files by name: from the resource container when one is set and holds the
// name, else from the disk under the base path. Every stream handed out comes back
// through Close.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/strings/CGUIString.h"

class CGUIStream;

class CGUIResourceFileHandler {
public:
    static constexpr int32_t kHandlerVersion = 1;

    // state: where the container is.
    static constexpr uint32_t kNoContainer = 0;
    static constexpr uint32_t kMemoryContainer = 1;
    static constexpr uint32_t kFileContainer = 2;

    // Creates the handler unless it exists; returns it.
    static CGUIResourceFileHandler* CreateInstance();
    // Null before CreateInstance and after DeleteInstance.
    static CGUIResourceFileHandler* GetInstance();
    static void DeleteInstance();

    // Null when the name is empty or in neither place (the failure is logged); never throws.
    virtual CGUIStream* Open(const CGUIString& name);
    virtual ~CGUIResourceFileHandler();
    CGUIResourceFileHandler(const CGUIResourceFileHandler&) = delete;
    CGUIResourceFileHandler& operator=(const CGUIResourceFileHandler&) = delete;

    // Put in front of disk names and the container's name, without a separator.
    void SetResourcePath(const CGUIString& path);

    // Makes base path + name the container: its header and directory are loaded and
    // checked whole. While a container is set this only logs. A file that does not open,
    // has another version or a directory that does not fit throws CGUIException and leaves
    // no container.
    void SetResourceData(const CGUIString& fileName);
    // The same for a container already in memory; the block stays the caller's and must
    // outlive the container.
    void SetResourceData(const uint8_t* block, uint32_t size);

    // Non-zero when the stream was handed out and not yet given back by every holder;
    // the stream is destroyed when its last holder gives it back.
    int Close(CGUIStream* stream);

    // Closes every open file and drops the container.
    void UnloadResourceFile();

    uint32_t GetState() const { return state_; }

    // Directory index of a name (exact bytes, case-sensitive), or -1.
    [[nodiscard]] int32_t FindEntry(const CGUIString& name) const;

private:
    struct Entry {
        CGUIString name;
        uint32_t size = 0;
        uint32_t offset = 0;
    };
    struct OpenFile {
        std::unique_ptr<uint8_t[]> data;  // what a memory stream reads, outlives it
        std::unique_ptr<CGUIStream> stream;
        int32_t index = -1;  // directory index, -1 for a disk file
        uint32_t holders = 1;
    };

    CGUIResourceFileHandler() = default;

    // Builds the directory from the loaded bytes; false when the header or any entry does
    // not fit the loaded bytes or the container.
    [[nodiscard]] bool ReadDirectory();
    void LoadContainerFile(const CGUIString& fileName);
    // Streams the entry at index: 0 and the stream in file, or -1 when it failed (logged).
    int OpenFromResource(const CGUIString& name, int32_t index, OpenFile& file);
    int OpenFromDisk(const CGUIString& name, OpenFile& file);
    void DropContainer();
    [[noreturn]] void ThrowReadError(const CGUIString& fileName);

    uint32_t state_ = kNoContainer;
    CGUIString basePath_;
    CGUIString containerPath_;
    std::unique_ptr<uint8_t[]> loaded_;  // file container: the loaded size from its start
    const uint8_t* data_ = nullptr;      // the container's header and directory
    uint32_t loadedSize_ = 0;
    uint32_t containerSize_ = 0;  // every entry lies within it
    std::vector<Entry> directory_;
    std::vector<OpenFile> openFiles_;  // newest first
};
