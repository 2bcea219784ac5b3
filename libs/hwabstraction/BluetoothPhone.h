#pragma once
// The flat Bluetooth phone interface. Except for the presence, start and listener
// functions, everything here returns at once and does nothing while Bluetooth is not
// running. While it runs, each action posts one action to the hands-free link; its result
// reaches every listener later as a message with code 128 and the action's code, status
// in data byte 0 (0 = success). Data pointers that are null with a non-zero length post
// nothing.
#include <cstdint>

#include "libs/hwabstraction/BluetoothCodes.h"
#include "libs/hwabstraction/BluetoothMessage.h"
#include "libs/hwabstraction/HwZorvatApi.h"
#include "libs/hwabstraction/IBluetoothListener.h"

inline namespace hwzorvat {

// True between StartBluetooth and StopBluetooth.
HW_ZORVAT_API bool IsBluetoothRunning();
// Once; nothing on a device without Bluetooth.
HW_ZORVAT_API void StartBluetooth();
// Once it returns no listener gets a message. A call while another thread is stopping
// returns at once (a listener may call it while the stop waits for the listener).
HW_ZORVAT_API void StopBluetooth();

// False for null or a listener already connected. Messages go to the listeners in the
// order they were connected, on the link's notifier thread.
HW_ZORVAT_API bool Connect(IBluetoothListener* listener);
// False for a listener that is not connected; once it returns the listener gets no call.
HW_ZORVAT_API bool Disconnect(IBluetoothListener* listener);

HW_ZORVAT_API void PlaceCall(const char* number, unsigned length);
HW_ZORVAT_API void EndCall();
HW_ZORVAT_API void MakeDTMF(char tone);
HW_ZORVAT_API void AcceptCall();
HW_ZORVAT_API void RejectCall();
HW_ZORVAT_API void AudioConnect();
HW_ZORVAT_API void AudioDisconnect();
// The 6-byte device address.
HW_ZORVAT_API void ConnectToMP(const uint8_t* address);
HW_ZORVAT_API void DisconnectFromMP();
HW_ZORVAT_API void GetTeleInfo();
HW_ZORVAT_API void CancelTeleInfo();
HW_ZORVAT_API void GetPreference();
HW_ZORVAT_API void SetMode(uint8_t mode);
HW_ZORVAT_API void CancelConnection();
// Gives the link the library's fixed local device name.
HW_ZORVAT_API void SetDeviceName();
HW_ZORVAT_API void GetDeviceNameAndID();
HW_ZORVAT_API void InputPIN(const char* pin, unsigned length);
HW_ZORVAT_API void SearchDevice();
HW_ZORVAT_API void CancelSearch();
HW_ZORVAT_API void GetBTVersion();
HW_ZORVAT_API void Reset();
// Six zero bytes delete every stored key.
HW_ZORVAT_API void DelLinkKey(const uint8_t* address);

// The hands-free speaker volume. Nothing is written while Bluetooth is not running.
HW_ZORVAT_API void GetOutVolume(unsigned* volume);
// Ignored while Bluetooth is not running, for 0 and above the maximum.
HW_ZORVAT_API void SetOutVolume(unsigned volume);

}  // namespace hwzorvat
