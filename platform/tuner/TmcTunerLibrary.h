#pragma once
// The TMC tuner library as the traffic-message code sees it: a radio tuner with RDS that
// takes tuner commands and reports raw RDS groups and station events. The device's own
// library is not on Linux; the program and the tests install a stand-in (TunerSimulator).
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

// Called on the library's own thread, never while the library holds a lock of its own, so
// a callback may call back into the library.
class TmcTunerEvents {
public:
    virtual ~TmcTunerEvents() = default;
    virtual void OnRawGroup(uint16_t a, uint16_t b, uint16_t c, uint16_t d) = 0;
    // Frequencies in units of 100 kHz; the name as the station sends it.
    virtual void OnStation(int32_t frequency, int32_t piCode, const wchar_t* name) = 0;
    virtual void OnAlternativeFrequencies(const int32_t* frequencies, size_t count) = 0;
    virtual void OnText(const wchar_t* text) = 0;
    virtual void OnFrequency(int32_t frequency) = 0;
    virtual void OnReceptionFlag(uint8_t flag) = 0;
};

class TmcTunerLibrary {
public:
    // Library commands: 0 tunes to the value (100 kHz units); 1 to 9 are the library's
    // search and seek commands.
    static constexpr int32_t kCommandTune = 0;
    // Library status: 2 no reception, 4 receiving; anything else is busy.
    static constexpr int32_t kStatusNoReception = 2;
    static constexpr int32_t kStatusReceiving = 4;

    virtual ~TmcTunerLibrary() = default;
    // Starts reporting to `events` (which must outlive Close); false when the tuner cannot
    // be opened or is open already.
    [[nodiscard]] virtual bool Open(TmcTunerEvents* events) = 0;
    // No callback runs any more once Close returns (unless it is called from a callback).
    virtual void Close() = 0;
    [[nodiscard]] virtual bool Command(int32_t command, int32_t value) = 0;
    virtual int32_t CurrentFrequency() = 0;
    // 0 to 4, see above.
    virtual int32_t Status() = 0;
    // -1 when unavailable.
    virtual int32_t RdsHealth() = 0;
    virtual bool IsReady() = 0;
};

// The library that receivers open; null removes it. Receivers keep the one they opened.
void InstallTmcTunerLibrary(std::shared_ptr<TmcTunerLibrary> library);
// Null when none is installed.
std::shared_ptr<TmcTunerLibrary> GetTmcTunerLibrary();

}  // namespace platform
