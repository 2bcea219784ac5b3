#include "libs/hwabstraction/BluetoothPhone.h"

#include "libs/hwabstraction/BluetoothBridge.h"
#include "libs/hwabstraction/HwLibrary.h"

using hwabstraction::HwLibrary;

namespace {

constexpr uint32_t kAddressSize = 6;
// The local name the device shows to phones, with its terminating zero.
constexpr uint8_t kLocalDeviceName[6] = {'q', 'e', 'l', 'm', 'o', 0};

void Post(uint32_t action, const void* data = nullptr, uint32_t length = 0) {
    HwLibrary::Instance()->Bluetooth().Post(action, static_cast<const uint8_t*>(data), length);
}

}  // namespace

inline namespace hwzorvat {

bool IsBluetoothRunning() { return HwLibrary::Instance()->Bluetooth().IsRunning(); }

void StartBluetooth() {
    const auto library = HwLibrary::Instance();
    library->Bluetooth().Start((library->Features() & platform::kFeatureBluetooth) != 0, library);
}

void StopBluetooth() { HwLibrary::Instance()->Bluetooth().Stop(); }

bool Connect(IBluetoothListener* listener) { return HwLibrary::Instance()->Bluetooth().Connect(listener); }

bool Disconnect(IBluetoothListener* listener) { return HwLibrary::Instance()->Bluetooth().Disconnect(listener); }

void PlaceCall(const char* number, unsigned length) { Post(BT_MP_ACTION_PLACECALL, number, length); }
void EndCall() { Post(BT_MP_ACTION_ENDCALL); }
void MakeDTMF(char tone) { Post(BT_MP_ACTION_MAKEDTMF, &tone, 1); }
void AcceptCall() { Post(BT_MP_ACTION_ACCEPTCALL); }
void RejectCall() { Post(BT_MP_ACTION_REJECTCALL); }
void AudioConnect() { Post(BT_MP_ACTION_AUDIOCONNECT); }
void AudioDisconnect() { Post(BT_MP_ACTION_AUDIODISCONNECT); }
void ConnectToMP(const uint8_t* address) { Post(BT_MP_ACTION_CONNECTTOMP, address, kAddressSize); }
void DisconnectFromMP() { Post(BT_MP_ACTION_DISCONNECTFROMMP); }
void GetTeleInfo() { Post(BT_MP_ACTION_GETTELEINFOS); }
void CancelTeleInfo() { Post(BT_MP_ACTION_CANCELTELEINFOS); }
void GetPreference() { Post(BT_MP_ACTION_GETPREFERENCE); }
void SetMode(uint8_t mode) { Post(BT_MP_ACTION_SETMODE, &mode, 1); }
void CancelConnection() { Post(BT_MP_ACTION_CANCELCONNECTION); }
void SetDeviceName() { Post(BT_MP_ACTION_SETDEVICENAME, kLocalDeviceName, sizeof kLocalDeviceName); }
void GetDeviceNameAndID() { Post(BT_MP_ACTION_GETDEVICENAMEANDID); }
void InputPIN(const char* pin, unsigned length) { Post(BT_MP_ACTION_INPUTPINCODE, pin, length); }
void SearchDevice() { Post(BT_MP_ACTION_SEARCHDEVICE); }
void CancelSearch() { Post(BT_MP_ACTION_CANCELSEARCH); }
void GetBTVersion() { Post(BT_MP_ACTION_GETBTVERSION); }
void Reset() { Post(BT_MP_ACTION_RESET); }
void DelLinkKey(const uint8_t* address) { Post(BT_MP_ACTION_DELLINKKEY, address, kAddressSize); }

void GetOutVolume(unsigned* volume) {
    unsigned value = 0;
    if (volume && HwLibrary::Instance()->Bluetooth().GetOutVolume(value)) *volume = value;
}

void SetOutVolume(unsigned volume) { HwLibrary::Instance()->Bluetooth().SetOutVolume(volume); }

}  // namespace hwzorvat
