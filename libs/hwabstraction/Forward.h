#pragma once
// Forward declarations of the hardware library's types.

class CNavTime;
class CNavTimeSpan;
class CNavTimeZone;
struct _PROCESSOR_INFO;

namespace hwabstraction {
class HwLibrary;
class VolumeControl;
}  // namespace hwabstraction
