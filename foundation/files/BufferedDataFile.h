#pragma once
// IDataFile over a plain file that serves reads from one 8192-byte block, so that many
// small reads do not each reach the file system. Reads of whole blocks go straight to
// the file; a seek within the loaded block costs no file access.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/IDataFile.h"

class BufferedDataFile : public IDataFile {
public:
    static constexpr uint32_t kBlockSize = 8192;

    // Over a Win32File.
    BufferedDataFile();
    // Over the given file layer (which Open opens).
    explicit BufferedDataFile(std::unique_ptr<IDataFile> file);
    ~BufferedDataFile() override;  // closes
    BufferedDataFile(const BufferedDataFile&) = delete;
    BufferedDataFile& operator=(const BufferedDataFile&) = delete;

    bool Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
              uint32_t attributes) override;
    bool IsOpen() const override;
    bool Close() override;
    // Origin 0 from the start, 1 from the current position, 2 back from the end (the
    // offset counts towards the start), any other origin to 0. kDataFileSeekFailed for a
    // target outside the file.
    uint32_t Seek(int32_t distance, uint32_t origin) override;
    uint32_t Read(void* buffer, uint32_t count) override;
    // Straight to the file at the current position; the block is read again afterwards.
    uint32_t Write(const void* buffer, uint32_t count) override;
    // The size taken when the file was opened.
    uint32_t GetSize() override;
    bool SetSize(uint32_t size) override;

private:
    bool PlaceFilePointer(uint32_t position);
    bool LoadBlock(uint32_t block);
    uint32_t TakeFromBlock(uint8_t* out, uint32_t count);

    std::unique_ptr<IDataFile> file_;
    uint32_t size_ = 0;
    std::vector<uint8_t> buffer_;
    uint32_t filled_ = 0;
    uint32_t block_ = 0;
    bool loaded_ = false;
    uint32_t position_ = 0;     // where the next read starts
    uint32_t filePointer_ = 0;  // where the file layer stands
};
