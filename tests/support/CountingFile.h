#pragma once
// An IDataFile decorator that counts, per path, the successful opens and the read calls
// of the file it wraps. Counts are shared by every decorator of one log and safe across
// threads.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/files/IDataFile.h"

class CountingFile : public IDataFile {
public:
    struct Counts {
        int opens = 0;
        int reads = 0;
    };
    class Log {
    public:
        Counts Of(const std::wstring& path) const;
        // Successful opens of all paths.
        int TotalOpens() const;

    private:
        friend class CountingFile;
        mutable std::mutex lock_;
        std::map<std::wstring, Counts> counts_;
    };

    CountingFile(std::unique_ptr<IDataFile> inner, std::shared_ptr<Log> log);

    bool Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
              uint32_t attributes) override;
    bool IsOpen() const override { return inner_->IsOpen(); }
    bool Close() override { return inner_->Close(); }
    uint32_t Seek(int32_t distance, uint32_t origin) override { return inner_->Seek(distance, origin); }
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* buffer, uint32_t count) override { return inner_->Write(buffer, count); }
    uint32_t GetSize() override { return inner_->GetSize(); }
    bool SetSize(uint32_t size) override { return inner_->SetSize(size); }

private:
    std::unique_ptr<IDataFile> inner_;
    std::shared_ptr<Log> log_;
    std::wstring path_;
};
