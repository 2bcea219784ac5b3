#pragma once
// A binary stream reader that checks every read against a list of expected reads: the
// sidecar of a compiled dialog, one "offset kind path" line per read (offset -1 for reads
// from a template file). It reads through the real binary reader and keeps the first
// mismatch with the field path and offset, and where the last read of the dialog ended.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/framework/CGUIStreamReader.h"

namespace testsupport {

class CheckingStreamReader : public CGUIStreamReader {
public:
    // Creates the one instance over the binary reader (made if need be) and makes it the
    // current reader; false when it exists.
    static bool CreateInstance();
    static CheckingStreamReader* GetChecking();
    static void DeleteInstance();

    // Replaces the expected reads and forgets what was read.
    void Expect(const std::string& sidecar);
    // "" when every read so far matched; else the first mismatch.
    const std::string& Mismatch() const { return mismatch_; }
    size_t ReadCount() const { return next_; }
    size_t ExpectedCount() const { return expected_.size(); }
    // Where the last read of the bound file ended, and that file's size.
    uint32_t EndOffset() const { return endOffset_; }
    uint32_t FileSize() const { return fileSize_; }

    int32_t ReadInt(const char* tag = nullptr) override;
    uint32_t ReadHex(const char* tag = nullptr) override;
    float ReadFloat(const char* tag = nullptr) override;
    CGUIString ReadString(const char* tag = nullptr) override;
    int32_t ReadShort(const char* tag = nullptr) override;
    bool ReadBool(const char* tag = nullptr) override;
    int32_t GetLineNumber() const override { return 1; }
    void ReadComment(const char* tag = nullptr) override;

private:
    struct ExpectedRead {
        int64_t offset;
        std::string kind;
        std::string path;
    };
    CheckingStreamReader() = default;
    // Checks the read about to be made and binds the inner reader to the stream in use.
    CGUIStreamReader& Before(const char* kind);
    void After();
    // One read through the binary reader; the inner binding is dropped even when it throws.
    template <typename Read>
    auto Checked(const char* kind, Read read) {
        CGUIStreamReader& reader = Before(kind);
        try {
            auto value = read(reader);
            After();
            return value;
        } catch (...) {
            After();
            throw;
        }
    }

    CGUIStreamReader* inner_ = nullptr;
    std::vector<ExpectedRead> expected_;
    size_t next_ = 0;
    std::string mismatch_;
    uint32_t endOffset_ = 0;
    uint32_t fileSize_ = 0;
};

}  // namespace testsupport
