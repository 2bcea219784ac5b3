#pragma once
// The process-wide current reader of GUI files. Loaders bind a stream that the resource
// file handler opened, read typed values in the order their classes fix, and release it;
// the reader never opens (except template files) nor closes the main stream.
#include <cstdint>
#include <memory>

#include "foundation/strings/CGUIString.h"

class CGUIStream;

class CGUIStreamReader {
public:
    // Holds 1023 value bytes and a terminator.
    static constexpr uint32_t kValueBufferSize = 1024;

    // The current reader, or null.
    static CGUIStreamReader* GetInstance();

    virtual ~CGUIStreamReader();
    CGUIStreamReader(const CGUIStreamReader&) = delete;
    CGUIStreamReader& operator=(const CGUIStreamReader&) = delete;

    // The tag names the element the caller expects; no reader compares it. A read that the
    // stream cannot complete throws CGUIStreamingException with the line counter.
    virtual int32_t ReadInt(const char* tag = nullptr) = 0;
    virtual uint32_t ReadHex(const char* tag = nullptr) = 0;
    virtual float ReadFloat(const char* tag = nullptr) = 0;
    virtual CGUIString ReadString(const char* tag = nullptr) = 0;
    // A 16-bit value widened to 32 bits: the binary form sign-extends, the text form not.
    virtual int32_t ReadShort(const char* tag = nullptr) = 0;
    virtual bool ReadBool(const char* tag = nullptr) = 0;
    virtual int32_t GetLineNumber() const { return line_; }
    // Skips one lone tag (nothing in the binary form).
    virtual void ReadComment(const char* tag = nullptr) = 0;

    void SetStream(CGUIStream* stream);
    void ReleaseStream();

    // Reads continue in the file at path (resource container first, then the disk) until
    // RemoveTemplateFile. A second template only logs; a file that does not open logs and
    // throws CGUIException.
    void SetTemplateFile(const CGUIString& path);
    void RemoveTemplateFile();

protected:
    CGUIStreamReader() = default;

    // Each concrete reader keeps its one instance in a slot of its own; its CreateInstance,
    // SetAsCurrent and DeleteInstance work on that slot through these.
    using Instance = std::unique_ptr<CGUIStreamReader>;
    static int CreateIn(Instance& slot, Instance (*make)());
    static int MakeCurrentFrom(const Instance& slot);
    static void ForgetIfCurrent(const CGUIStreamReader* reader);

    // Builds (does not log) the exception of a value the stream ends inside.
    [[noreturn]] void ThrowStreamingError(const char* what) const;

    CGUIStream* currentStream_ = nullptr;  // the main stream, or the template's
    CGUIStream* mainStream_ = nullptr;
    char value_[kValueBufferSize] = {};
    uint32_t valueLength_ = 0;
    int32_t line_ = 1;
};
