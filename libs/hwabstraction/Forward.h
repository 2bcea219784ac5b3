#pragma once
// Forward declarations of the hardware library's types.

class CNavTime;
class CNavTimeSpan;
class CNavTimeZone;
struct _PROCESSOR_INFO;
struct BluetoothMessage;
class IBluetoothListener;

namespace hwabstraction {
class BluetoothBridge;
class HandsFreeLink;
class HwLibrary;
class IdleTimerResetter;
class KeyWindow;
class VolumeControl;
struct DeviceListeners;
template <class Listener>
class ListenerSet;
}  // namespace hwabstraction
