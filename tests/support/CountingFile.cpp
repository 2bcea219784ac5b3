#include "tests/support/CountingFile.h"

CountingFile::Counts CountingFile::Log::Of(const std::wstring& path) const {
    std::lock_guard<std::mutex> hold(lock_);
    const auto found = counts_.find(path);
    return found == counts_.end() ? Counts{} : found->second;
}

int CountingFile::Log::TotalOpens() const {
    std::lock_guard<std::mutex> hold(lock_);
    int total = 0;
    for (const auto& entry : counts_) total += entry.second.opens;
    return total;
}

CountingFile::CountingFile(std::unique_ptr<IDataFile> inner, std::shared_ptr<Log> log)
    : inner_(std::move(inner)), log_(std::move(log)) {}

bool CountingFile::Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
                        uint32_t attributes) {
    const bool opened = inner_->Open(path, access, share, creation, attributes);
    if (opened) {
        path_ = path;
        std::lock_guard<std::mutex> hold(log_->lock_);
        ++log_->counts_[path].opens;
    }
    return opened;
}

uint32_t CountingFile::Read(void* buffer, uint32_t count) {
    {
        std::lock_guard<std::mutex> hold(log_->lock_);
        ++log_->counts_[path_].reads;
    }
    return inner_->Read(buffer, count);
}
