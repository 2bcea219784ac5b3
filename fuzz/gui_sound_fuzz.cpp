// libFuzzer entry for the sound wrapper's wave file loader: the input is the file. A load
// must never take a file shorter than its header, and whatever loads must play and unload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/errors/CGUIException.h"
#include "fuzz/FuzzInputFiles.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/sound/CSndWrapWin.h"
#include "platform/audio/WaveOut.h"

namespace {
constexpr size_t kSoundFuzzHeaderBytes = 44;
constexpr int32_t kSoundFuzzRestart = 0x12;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > UINT32_MAX) return 0;
    fuzzinput::MakeDeviceFolder("gui");
    fuzzinput::WriteDeviceFile("gui/s.wav", data, size);
    CGUIResourceFileHandler::CreateInstance()->SetResourcePath(CGUIString("\\gui\\"));
    // Played samples are mixed inside the write, into no sink.
    platform::SetWavePacing(platform::WavePacing::Instant);
    CSndWrapWin::CreateInstance();
    auto* sound = static_cast<CSndWrapWin*>(CSndWrap::GetInstance());
    (void)sound->Init();
    try {
        sound->LoadSnd(CGUIString("s.wav"), 0, 0);
        if (sound->IsLoaded(0)) {
            if (size < kSoundFuzzHeaderBytes) std::abort();
            (void)sound->Play(0, kSoundFuzzRestart);
            (void)sound->SetVolume(16);
            if (sound->GetVolume() != 15) std::abort();
        }
    } catch (const CGUIException&) {
    }
    (void)sound->DeInit();
    CSndWrap::DeleteInstance();
    CGUIResourceFileHandler::DeleteInstance();
    if (!platform::WaveOutOpenVolumes().empty()) std::abort();
    platform::ResetWaveOut();
    return 0;
}
