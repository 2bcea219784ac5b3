// The transacted document: streams live in memory and the whole compound file is written
// over the open file at each commit of the storage.
#include <cwctype>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/File.h"
#include "platform/ole/CompoundFileWriter.h"
#include "platform/ole/Ole.h"
#include "platform/text/TextConvert.h"

namespace platform::ole {

namespace {

// Limits a single stream as well as the finished file, and keeps the file size within the 32-bit
// count passed to Write.
constexpr uint32_t kMaxStreamBytes = 0x7FFFFFFFu;

class CompoundStorage;

// An append-only handle on one stream's bytes, which the storage owns. It holds a reference to the
// storage, so data_ stays valid even after the caller has released the storage.
class CompoundStream final : public IStream {
public:
    CompoundStream(CompoundStorage* owner, CompoundStreamData* data);
    uint32_t AddRef() override { return ++references_; }
    uint32_t Release() override;
    HRESULT Write(const void* data, uint32_t count, uint32_t* written) override;
    // Written bytes are already in the storage's buffer; they reach the file when the storage
    // itself is committed.
    HRESULT Commit(uint32_t /*flags*/) override { return kS_OK; }

private:
    ~CompoundStream() override;
    CompoundStorage* owner_;
    CompoundStreamData* data_;
    uint32_t references_ = 1;
};

// Owns the open file and the stream data. The last Release deletes it without saving, so changes
// since the last Commit are lost.
class CompoundStorage final : public IStorage {
public:
    explicit CompoundStorage(std::unique_ptr<File> file) : file_(std::move(file)) {}
    uint32_t AddRef() override { return ++references_; }
    uint32_t Release() override {
        const uint32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }
    HRESULT CreateStream(const wchar_t* name, uint32_t mode, uint32_t /*reserved1*/, uint32_t /*reserved2*/,
                         IStream** out) override {
        if (out == nullptr) return kE_POINTER;
        *out = nullptr;
        if (name == nullptr) return kSTG_E_INVALIDNAME;
        const std::u16string utf16 = WideToUtf16(name);
        if (utf16.empty() || utf16.size() > kMaxEntryNameLength ||
            utf16.find_first_of(u"/\\:!") != std::u16string::npos) {
            return kSTG_E_INVALIDNAME;
        }
        // Exclusive sharing and some form of write access are both required.
        if ((mode & kStgmShareExclusive) == 0 || (mode & (kStgmWrite | kStgmReadWrite)) == 0) return kSTG_E_INVALIDFLAG;
        for (const auto& stream : streams_) {
            if (stream->name.size() != utf16.size()) continue;
            bool same = true;
            // Names differing only in case count as the same stream.
            for (size_t i = 0; i < utf16.size() && same; ++i) same = towupper(stream->name[i]) == towupper(utf16[i]);
            if (!same) continue;
            if ((mode & kStgmCreate) == 0) return kSTG_E_FILEALREADYEXISTS;
            // Reuses the existing data object, so an earlier handle on this stream sees it emptied
            // and appends to the same bytes.
            stream->data.clear();
            *out = new CompoundStream(this, stream.get());
            return kS_OK;
        }
        streams_.push_back(std::make_unique<CompoundStreamData>(CompoundStreamData{utf16, {}}));
        *out = new CompoundStream(this, streams_.back().get());
        return kS_OK;
    }
    HRESULT Commit(uint32_t /*flags*/) override { return Save(); }

    // Rebuilds the whole file from memory and writes it from the start. SetEndOfFile cuts off what
    // remains of a longer earlier version, as when a stream was recreated with less data. An
    // oversized result is refused before the file is touched.
    HRESULT Save() {
        std::vector<const CompoundStreamData*> streams;
        for (const auto& stream : streams_) streams.push_back(stream.get());
        const std::vector<uint8_t> bytes = BuildCompoundFile(streams);
        uint32_t written = 0;
        if (bytes.size() > kMaxStreamBytes || file_->Seek(0, SeekOrigin::Begin) != 0 ||
            !file_->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) || written != bytes.size() ||
            !file_->SetEndOfFile() || !file_->Flush()) {
            return kSTG_E_WRITEFAULT;
        }
        return kS_OK;
    }

private:
    ~CompoundStorage() override = default;
    std::unique_ptr<File> file_;
    // Held by pointer because handles keep raw pointers to the elements, which must survive growth
    // of the vector.
    std::vector<std::unique_ptr<CompoundStreamData>> streams_;
    uint32_t references_ = 1;
};

CompoundStream::CompoundStream(CompoundStorage* owner, CompoundStreamData* data) : owner_(owner), data_(data) {
    owner_->AddRef();
}

CompoundStream::~CompoundStream() { owner_->Release(); }

uint32_t CompoundStream::Release() {
    const uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
}

// Adds to the end, all of the bytes or none when a check fails. Null data is accepted with a count
// of zero.
HRESULT CompoundStream::Write(const void* data, uint32_t count, uint32_t* written) {
    if (written != nullptr) *written = 0;
    if (data == nullptr && count != 0) return kE_POINTER;
    // Comparing with the remaining room avoids overflow: with 0x7FFFFFF0 bytes held, 0xF more fit
    // and 0x10 are refused.
    if (count > kMaxStreamBytes - data_->data.size()) return kSTG_E_MEDIUMFULL;
    const auto* bytes = static_cast<const uint8_t*>(data);
    data_->data.insert(data_->data.end(), bytes, bytes + count);
    if (written != nullptr) *written = count;
    return kS_OK;
}

}  // namespace

HRESULT StgCreateDocfile(const wchar_t* path, uint32_t mode, uint32_t /*reserved*/, IStorage** out) {
    if (out == nullptr) return kE_POINTER;
    *out = nullptr;
    if (path == nullptr || *path == L'\0') return kSTG_E_INVALIDNAME;
    if ((mode & (kStgmWrite | kStgmReadWrite)) == 0) return kSTG_E_INVALIDFLAG;
    // Without the create flag an existing file is left alone and reported as already existing.
    const Creation creation = (mode & kStgmCreate) != 0 ? Creation::CreateAlways : Creation::CreateNew;
    std::unique_ptr<File> file = File::Open(path, kGenericRead | kGenericWrite, 0, creation);
    if (!file) {
        switch (GetLastError()) {
            case kErrorFileExists:
            case kErrorAlreadyExists:
                return kSTG_E_FILEALREADYEXISTS;
            case kErrorPathNotFound:
            case kErrorFileNotFound:
                return kSTG_E_PATHNOTFOUND;
            default:
                return kSTG_E_ACCESSDENIED;
        }
    }
    auto* storage = new CompoundStorage(std::move(file));
    // Saving at once makes the new file a valid empty document: header, one FAT sector and one
    // directory sector, 1536 bytes. If this fails, Release drops the only reference and with it
    // the file object.
    const HRESULT saved = storage->Save();
    if (!Succeeded(saved)) {
        storage->Release();
        return saved;
    }
    *out = storage;
    return kS_OK;
}

}  // namespace platform::ole
