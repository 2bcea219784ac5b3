#pragma once
// The positioning service's way to make its parser source modules: each loads its format
// from the profile file (the "spgps.ini" path) and is null only when memory runs out.
#include <string>

#include "engine/positioning/sources/ConnectionSource.h"
#include "engine/positioning/sources/DemoFileSource.h"
#include "engine/positioning/sources/GpsDriverSource.h"
#include "engine/positioning/sources/SerialPortSource.h"
#include "engine/positioning/sources/TextFeedSource.h"
#include "foundation/pointers/RefCntPtr.h"

quor::RefCntPtr<DemoFileSource> CreateDemoFileSource(const std::wstring& profilePath);
quor::RefCntPtr<TextFeedSource> CreateTextFeedSource(const std::wstring& profilePath);
quor::RefCntPtr<SerialPortSource> CreateSerialPortSource(const std::wstring& profilePath);
quor::RefCntPtr<GpsDriverSource> CreateGpsDriverSource(const std::wstring& profilePath);
// Keeps its own clone of the byte source.
quor::RefCntPtr<ConnectionSource> CreateConnectionSource(const std::wstring& profilePath,
                                                         const GpsTmcByteSource* byteSource);
