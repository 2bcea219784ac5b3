#pragma once
// Reader of the binary GUI format: little-endian values with no tags, lengths or padding;
// strings end with a 0 byte, or with CR or LF and one more byte. The default reader.
#include "gui/framework/CGUIStreamReader.h"

class CGUIBinaryStreamReader : public CGUIStreamReader {
public:
    // 1 when it created the reader (which becomes current), 0 when one exists.
    static int CreateInstance();
    // 1 when the reader exists and is now current, 0 otherwise.
    static int SetAsCurrent();
    // Destroys the reader; a current one leaves no reader current.
    static void DeleteInstance();

    ~CGUIBinaryStreamReader() override;

    int32_t ReadInt(const char* tag = nullptr) override;
    uint32_t ReadHex(const char* tag = nullptr) override;
    float ReadFloat(const char* tag = nullptr) override;
    CGUIString ReadString(const char* tag = nullptr) override;
    int32_t ReadShort(const char* tag = nullptr) override;
    bool ReadBool(const char* tag = nullptr) override;
    // The binary form has no lines.
    int32_t GetLineNumber() const override { return 1; }
    void ReadComment(const char* tag = nullptr) override;

private:
    CGUIBinaryStreamReader() = default;

    // Exactly count bytes, or the streaming exception.
    void ReadExactly(void* buffer, uint32_t count);
    uint32_t ReadWord();
};
