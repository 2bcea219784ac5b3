#include "desktop/remote/RemoteApi.h"

#include <dlfcn.h>

#include <utility>

#include "platform/text/TextConvert.h"
#include "platform/threads/Sync.h"

// Fixed when the program is configured (a generated source).
extern const char* const kRemoteApiDefaultLibrary;

struct RemoteApi::EntryPoints {
    rapi::RapiUninitFn* rapiUninit = nullptr;
    rapi::GetLastErrorFn* getLastError = nullptr;
    rapi::WriteFileFn* writeFile = nullptr;
    rapi::CreateFileFn* createFile = nullptr;
    rapi::SetFileAttributesFn* setFileAttributes = nullptr;
    rapi::GetFileAttributesFn* getFileAttributes = nullptr;
    rapi::GetStoreInformationFn* getStoreInformation = nullptr;
    rapi::RapiInitExFn* rapiInitEx = nullptr;
    rapi::CloseHandleFn* closeHandle = nullptr;
    rapi::MoveFileFn* moveFile = nullptr;
    rapi::DeleteFileFn* deleteFile = nullptr;
    rapi::FindFirstFileFn* findFirstFile = nullptr;
    rapi::FindNextFileFn* findNextFile = nullptr;
    rapi::ReadFileFn* readFile = nullptr;
    rapi::GetFileSizeFn* getFileSize = nullptr;
    rapi::CreateDirectoryFn* createDirectory = nullptr;
    rapi::RemoveDirectoryFn* removeDirectory = nullptr;
    rapi::FindCloseFn* findClose = nullptr;
    rapi::RapiInvokeFn* rapiInvoke = nullptr;
    rapi::FindAllFilesFn* findAllFiles = nullptr;
    rapi::RapiFreeBufferFn* rapiFreeBuffer = nullptr;
    rapi::GetVersionExFn* getVersionEx = nullptr;
    rapi::CreateProcessFn* createProcess = nullptr;

    // In the order of rapi::kEntryPointNames.
    bool Take(void* library) {
        void** slots[] = {
            reinterpret_cast<void**>(&rapiUninit),        reinterpret_cast<void**>(&getLastError),
            reinterpret_cast<void**>(&writeFile),         reinterpret_cast<void**>(&createFile),
            reinterpret_cast<void**>(&setFileAttributes), reinterpret_cast<void**>(&getFileAttributes),
            reinterpret_cast<void**>(&getStoreInformation), reinterpret_cast<void**>(&rapiInitEx),
            reinterpret_cast<void**>(&closeHandle),       reinterpret_cast<void**>(&moveFile),
            reinterpret_cast<void**>(&deleteFile),        reinterpret_cast<void**>(&findFirstFile),
            reinterpret_cast<void**>(&findNextFile),      reinterpret_cast<void**>(&readFile),
            reinterpret_cast<void**>(&getFileSize),       reinterpret_cast<void**>(&createDirectory),
            reinterpret_cast<void**>(&removeDirectory),   reinterpret_cast<void**>(&findClose),
            reinterpret_cast<void**>(&rapiInvoke),        reinterpret_cast<void**>(&findAllFiles),
            reinterpret_cast<void**>(&rapiFreeBuffer),    reinterpret_cast<void**>(&getVersionEx),
            reinterpret_cast<void**>(&createProcess),
        };
        static_assert(sizeof(slots) / sizeof(slots[0]) == rapi::kEntryPointCount);
        for (int i = 0; i < rapi::kEntryPointCount; ++i) {
            *slots[i] = ::dlsym(library, rapi::kEntryPointNames[i]);
            if (*slots[i] == nullptr) return false;
        }
        return true;
    }
};

RemoteApi& RemoteApi::Instance() {
    static RemoteApi instance(DefaultLibraryPath());
    return instance;
}

const char* RemoteApi::DefaultLibraryPath() { return kRemoteApiDefaultLibrary; }

RemoteApi::RemoteApi(std::string libraryPath) : libraryPath_(std::move(libraryPath)) {}

RemoteApi::~RemoteApi() {
    if (connected_) static_cast<void>(Disconnect());
    // The library stays loaded until the process ends: its event and buffers may outlive us.
}

bool RemoteApi::Load() {
    if (api_) return true;
    if (libraryPath_.empty() || libraryPath_.front() != '/') return false;
    void* library = ::dlopen(libraryPath_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    auto api = std::make_unique<EntryPoints>();
    if (!api->Take(library)) {
        ::dlclose(library);
        return false;
    }
    library_ = library;
    api_ = std::move(api);
    return true;
}

bool RemoteApi::Connect() {
    if (connected_) return true;
    if (!Load()) return false;
    rapi::InitRecord init;
    const rapi::HResult started = api_->rapiInitEx(&init);
    if (started >= 0 && init.event != nullptr &&
        platform::WaitForSingleObject(init.event, kConnectWaitMs) == platform::kWaitObject0 && init.result >= 0) {
        connected_ = true;
        return true;
    }
    static_cast<void>(api_->rapiUninit());
    return false;
}

bool RemoteApi::Disconnect() {
    if (!connected_ || api_->rapiUninit() == rapi::kFail) return false;
    connected_ = false;
    return true;
}

bool RemoteApi::CreateDirectory(const std::wstring& path) {
    return api_ && api_->createDirectory(platform::WideToUtf16(path).c_str(), nullptr) != 0;
}

rapi::Handle RemoteApi::CreateFile(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
                                   uint32_t attributes) {
    if (!api_) return rapi::InvalidHandle();
    return api_->createFile(platform::WideToUtf16(path).c_str(), access, share, nullptr, creation, attributes,
                            nullptr);
}

bool RemoteApi::WriteFile(rapi::Handle file, const void* buffer, uint32_t count, uint32_t* written) {
    return api_ && api_->writeFile(file, buffer, count, written, nullptr) != 0;
}

bool RemoteApi::DeleteFile(const std::wstring& path) {
    return api_ && api_->deleteFile(platform::WideToUtf16(path).c_str()) != 0;
}

bool RemoteApi::SetFileAttributes(const std::wstring& path, uint32_t attributes) {
    return api_ && api_->setFileAttributes(platform::WideToUtf16(path).c_str(), attributes) != 0;
}

uint32_t RemoteApi::GetFileSize(rapi::Handle file, uint32_t* high) {
    return api_ ? api_->getFileSize(file, high) : rapi::kInvalidFileSize;
}

rapi::Handle RemoteApi::FindFirstFile(const std::wstring& pattern, rapi::FindData* out) {
    return api_ ? api_->findFirstFile(platform::WideToUtf16(pattern).c_str(), out) : rapi::InvalidHandle();
}

bool RemoteApi::FindNextFile(rapi::Handle search, rapi::FindData* out) {
    return api_ && api_->findNextFile(search, out) != 0;
}

bool RemoteApi::FindClose(rapi::Handle search) { return api_ && api_->findClose(search) != 0; }

bool RemoteApi::CloseHandle(rapi::Handle handle) { return api_ && api_->closeHandle(handle) != 0; }

uint32_t RemoteApi::GetLastError() { return api_ ? api_->getLastError() : 0; }

rapi::HResult RemoteApi::Invoke(const std::wstring& library, const std::wstring& function, uint32_t inSize,
                                const uint8_t* in, uint32_t* outSize, uint8_t** out) {
    if (!api_) return rapi::kFail;
    return api_->rapiInvoke(platform::WideToUtf16(library).c_str(), platform::WideToUtf16(function).c_str(), inSize,
                            in, outSize, out, nullptr, 0);
}

void RemoteApi::FreeBuffer(uint8_t* buffer) {
    if (api_ && buffer != nullptr) static_cast<void>(api_->rapiFreeBuffer(buffer));
}
