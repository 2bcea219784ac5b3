#pragma once
// Byte stream of the GUI base layer: bytes and 16/32-bit values with an optional byte
// swap. Failures set a status code instead of throwing; the stream stays usable.
#include <cstdint>

class CGUIStream {
public:
    // Mode flags.
    static constexpr uint32_t kRead = 1;
    static constexpr uint32_t kWrite = 2;
    static constexpr uint32_t kSwapped = 4;
    static constexpr uint32_t kNative = 8;

    // Status codes. Only ever set; a successful seek resets to kOk.
    static constexpr int kOk = 0;
    static constexpr int kNotOpen = 1;
    static constexpr int kNotOpenForWriting = 2;
    static constexpr int kNotOpenForReading = 3;
    static constexpr int kEndOfData = 4;
    static constexpr int kWriteOrSeekFailed = 5;
    static constexpr int kBadOrigin = 6;

    // Seek origins.
    static constexpr int kFromStart = 0;
    static constexpr int kFromCurrent = 1;
    static constexpr int kFromEnd = 2;

    CGUIStream() = default;
    virtual ~CGUIStream();
    CGUIStream(const CGUIStream&) = delete;
    CGUIStream& operator=(const CGUIStream&) = delete;

    // Each returns the number of bytes transferred.
    virtual uint32_t ReadBytes(void* buffer, uint32_t count) = 0;
    virtual uint32_t ReadShorts(uint16_t* values, uint32_t count) = 0;
    virtual uint32_t ReadLongs(uint32_t* values, uint32_t count) = 0;
    virtual uint32_t WriteBytes(const void* buffer, uint32_t count) = 0;
    virtual uint32_t WriteShorts(const uint16_t* values, uint32_t count) = 0;
    virtual uint32_t WriteLongs(const uint32_t* values, uint32_t count) = 0;
    virtual bool Seek(int32_t offset, int origin) = 0;
    virtual bool Rewind();
    virtual uint32_t GetSize() = 0;
    virtual uint32_t GetRemaining();
    virtual uint32_t GetPosition() = 0;

    // flags & kSwapped: values are swapped from now on; otherwise native order. On a
    // closed stream only sets status 1.
    void SetByteOrder(uint32_t flags);
    // Reads one line of at most maxLength - 1 bytes, ended by NUL, LF, CR or CR LF (the
    // line end is not stored), and terminates it. Returns bytes stored + 1, 0 when
    // maxLength is 0 or the stream is not open.
    uint32_t ReadLine(char* buffer, uint32_t maxLength);

    int GetStatus() const { return status_; }
    uint32_t GetMode() const { return mode_; }
    bool IsOpen() const { return mode_ != 0; }
    bool IsSwapped() const { return swap_ != 0; }

protected:
    // Sets kNotOpen when the stream is not open.
    bool CheckOpen();
    // Also set kNotOpenForReading or kNotOpenForWriting when the mode lacks the access.
    bool CheckReadable();
    bool CheckWritable();

    uint32_t mode_ = 0;
    uint32_t swap_ = 0;
    int status_ = kOk;
};
