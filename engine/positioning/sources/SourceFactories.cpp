/*
 * Makes the different parser sources through one template, so that creating the object, loading
 * its profile and wrapping it in a counted pointer follow the same order for each kind.
 */
#include "engine/positioning/sources/SourceFactories.h"

#include <new>

namespace {

// An empty path leaves the module without a format (error 11 recorded), as the service
// asked for it.
template <class Source, class... Args>
quor::RefCntPtr<Source> MakeSource(const std::wstring& profilePath, Args&&... args) {
    Source* source = new (std::nothrow) Source(std::forward<Args>(args)...);
    // The nothrow new gives null when memory runs out, and the caller then gets an empty pointer.
    if (!source) return nullptr;
    (void)source->Init(profilePath);
    // Init's result is not passed on, so a non-null pointer does not prove that a format was
    // loaded.
    return quor::RefCntPtr<Source>(source);
}

}  // namespace

quor::RefCntPtr<DemoFileSource> CreateDemoFileSource(const std::wstring& profilePath) {
    return MakeSource<DemoFileSource>(profilePath);
}

quor::RefCntPtr<TextFeedSource> CreateTextFeedSource(const std::wstring& profilePath) {
    return MakeSource<TextFeedSource>(profilePath);
}

quor::RefCntPtr<SerialPortSource> CreateSerialPortSource(const std::wstring& profilePath) {
    return MakeSource<SerialPortSource>(profilePath);
}

quor::RefCntPtr<GpsDriverSource> CreateGpsDriverSource(const std::wstring& profilePath) {
    return MakeSource<GpsDriverSource>(profilePath);
}

quor::RefCntPtr<ConnectionSource> CreateConnectionSource(const std::wstring& profilePath,
                                                         const GpsTmcByteSource* byteSource) {
    return MakeSource<ConnectionSource>(profilePath, byteSource);
}
