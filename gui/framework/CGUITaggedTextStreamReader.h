#pragma once
// Reader of the tagged-text GUI format: every value is an element <name>text</name>, tag
// names unchecked, nesting unparsed, text taken byte for byte. Line feeds are counted.
#include "gui/framework/CGUIStreamReader.h"

class CGUITaggedTextStreamReader : public CGUIStreamReader {
public:
    // As CGUIBinaryStreamReader's: 1 when created (and made current), 0 when it exists.
    static int CreateInstance();
    static int SetAsCurrent();
    static void DeleteInstance();

    ~CGUITaggedTextStreamReader() override;

    int32_t ReadInt(const char* tag = nullptr) override;
    // The first two bytes (the "0x") are skipped unread.
    uint32_t ReadHex(const char* tag = nullptr) override;
    float ReadFloat(const char* tag = nullptr) override;
    CGUIString ReadString(const char* tag = nullptr) override;
    // The low 16 bits of ReadInt, not sign-extended.
    int32_t ReadShort(const char* tag = nullptr) override;
    // True only for the exact text "true".
    bool ReadBool(const char* tag = nullptr) override;
    void ReadComment(const char* tag = nullptr) override;

    // Reads the next element's text into the value buffer. Without a stream it reads
    // nothing and the buffer keeps the last text. The end of the stream inside the element,
    // or a text over 1023 bytes, throws CGUIStreamingException.
    void ReadElementText();

private:
    CGUITaggedTextStreamReader() = default;

    // Bytes come from the stream a chunk at a time; what a read leaves unused goes back
    // before it returns, so between reads the stream stands at the next element.
    static constexpr uint32_t kChunkSize = 64;

    template <class Scan>
    void Scanning(Scan scan);
    void Refill();
    char NextByte();
    void ScanTo(char wanted, bool keepText);
    void SkipPast(char wanted);
    void GiveBackUnread();

    char chunk_[kChunkSize] = {};
    uint32_t chunkLength_ = 0;
    uint32_t chunkPosition_ = 0;
};
