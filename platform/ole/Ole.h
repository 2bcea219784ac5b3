#pragma once
// Our stand-in for the device's OLE structured storage, as far as the program uses it:
// the thread's COM initialisation and a transacted compound document of streams, saved
// as a version 3 compound file (512-byte sectors) at each commit of the storage.
#include <cstdint>

namespace platform::ole {

using HRESULT = int32_t;

inline constexpr HRESULT kS_OK = 0;
inline constexpr HRESULT kS_FALSE = 1;
inline constexpr HRESULT kE_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT kE_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT kE_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT kRPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106u);
inline constexpr HRESULT kSTG_E_PATHNOTFOUND = static_cast<HRESULT>(0x80030003u);
inline constexpr HRESULT kSTG_E_ACCESSDENIED = static_cast<HRESULT>(0x80030005u);
inline constexpr HRESULT kSTG_E_WRITEFAULT = static_cast<HRESULT>(0x8003001Du);
inline constexpr HRESULT kSTG_E_FILEALREADYEXISTS = static_cast<HRESULT>(0x80030050u);
inline constexpr HRESULT kSTG_E_MEDIUMFULL = static_cast<HRESULT>(0x80030070u);
inline constexpr HRESULT kSTG_E_INVALIDNAME = static_cast<HRESULT>(0x800300FCu);
inline constexpr HRESULT kSTG_E_INVALIDFLAG = static_cast<HRESULT>(0x800300FFu);

inline bool Succeeded(HRESULT result) { return result >= 0; }

enum CoInit : uint32_t {
    kCoInitMultithreaded = 0x0,
    kCoInitApartmentThreaded = 0x2,
};

enum StorageMode : uint32_t {
    kStgmRead = 0x0,
    kStgmWrite = 0x1,
    kStgmReadWrite = 0x2,
    kStgmShareExclusive = 0x10,
    kStgmCreate = 0x1000,
    kStgmTransacted = 0x10000,
};

enum CommitFlags : uint32_t { kStgcDefault = 0 };

// Counted per thread: the first call gives S_OK, further ones with the same model
// S_FALSE (each still wants its CoUninitialize), another model RPC_E_CHANGED_MODE
// (not counted).
HRESULT CoInitializeEx(void* reserved, uint32_t model);
void CoUninitialize();

class IStream {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    // Appends at the stream's end (the program only writes streams front to back).
    virtual HRESULT Write(const void* data, uint32_t count, uint32_t* written) = 0;
    virtual HRESULT Commit(uint32_t flags) = 0;

protected:
    virtual ~IStream() = default;
};

class IStorage {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    // Names of at most 31 characters, none of '/', '\\', ':', '!'; an existing name
    // fails unless the mode holds kStgmCreate.
    virtual HRESULT CreateStream(const wchar_t* name, uint32_t mode, uint32_t reserved1, uint32_t reserved2,
                                 IStream** out) = 0;
    // Saves the document with everything written so far; what is not committed when the
    // last reference goes is lost.
    virtual HRESULT Commit(uint32_t flags) = 0;

protected:
    virtual ~IStorage() = default;
};

// A new document at the device path, saved empty at once. Without kStgmCreate an existing
// file fails (STG_E_FILEALREADYEXISTS); the file stays open, exclusively, until the
// storage's last release.
HRESULT StgCreateDocfile(const wchar_t* path, uint32_t mode, uint32_t reserved, IStorage** out);

}  // namespace platform::ole
