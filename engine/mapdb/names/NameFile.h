#pragma once
// The names file (".nam") of a map: 8192-byte blocks of name records, addressed by a 32-bit
// reference (block << 13 | offset). A record is a run of segments (length byte, 8-bit
// text, kind byte) closed by the end marker; the marker characters of the map's
// information file split a segment's text into base, route and alternate names.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/names/NamePart.h"
#include "foundation/pointers/RefCntPtr.h"

class SfsArchiveMount;

class NameFile {
public:
    static constexpr uint32_t kBlockSize = 8192;
    static constexpr int kMissingFile = 24;
    static constexpr int kMissingFileLine = 118;

    explicit NameFile(const FileCachePtr& cache);
    virtual ~NameFile();
    NameFile(const NameFile&) = delete;
    NameFile& operator=(const NameFile&) = delete;

    // basePath + ".nam", mapped, or through the mounted archives. False (error 24) when
    // missing.
    [[nodiscard]] virtual bool Open(const std::wstring& basePath);
    virtual bool IsOpen() const { return file_ != nullptr; }
    virtual void Close();

    // All of these are false for reference -1 or an unreadable record, leaving out as it was.
    [[nodiscard]] virtual bool GetName(int32_t ref, std::wstring& out, bool plain);
    [[nodiscard]] virtual bool GetRouteName(int32_t ref, std::wstring& out);
    [[nodiscard]] virtual bool GetNameWithAlternates(int32_t ref, std::wstring& out);
    [[nodiscard]] virtual bool GetNameParts(int32_t ref, std::list<NamePart>& out, bool selective, bool baseOnly);
    // The record's bytes up to and including its end marker.
    [[nodiscard]] virtual bool GetRawName(int32_t ref, std::vector<uint8_t>& out);
    [[nodiscard]] virtual bool GetNameEx(int32_t ref, std::wstring& out, bool routeOnly, bool withAlternates,
                                         bool plain);

private:
    // The record's block, held while the bytes are read.
    struct Record {
        FsrPagePtr page;
        const uint8_t* data = nullptr;  // the record's first byte
        uint32_t size = 0;              // bytes up to the end of its block (or file)
    };
    bool Load(int32_t ref, Record& out);

    quor::RefCntPtr<SfsArchiveMount> mount_;
    FileCachePtr cache_;
    CachedFilePtr file_;
    uint64_t fileLength_ = 0;
};
