#pragma once
// The reader loop shared by the parser source modules: opens the module's input, reads
// what arrives, feeds the sentence parser and hands every complete fix, and every change
// of state, to the registered listeners. The modules supply the input through the hooks.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/positioning/config/ConfigRecord.h"
#include "engine/positioning/configservice/ConfigListener.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/module/IPosSysModule.h"
#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/routing/position/GpsFix.h"
#include "foundation/pointers/CountedPtr.h"
#include "platform/threads/Sync.h"

class ParserSource : public IPosSysModule, public ConfigListener {
public:
    // Status codes sent to the status listeners.
    static constexpr int kStatusReconnecting = 9;
    static constexpr int kStatusDetectionFailed = 10;
    static constexpr int kStatusFileOpenFailed = 51;
    static constexpr int kReadBufferSize = 2048;

    using FixListener = std::function<void(GpsFix)>;
    using StatusListener = std::function<void(int)>;

    ParserSource();
    ~ParserSource() override;
    ParserSource(const ParserSource&) = delete;
    ParserSource& operator=(const ParserSource&) = delete;

    // Keeps the profile path and loads the format its parser section names ("NMEA" by
    // default); false (error 11) for an empty path.
    [[nodiscard]] bool Init(const std::wstring& profilePath);
    void AddFixListener(FixListener listener);
    void AddStatusListener(StatusListener listener);

    // Runs on the calling thread until stopped.
    void Run();
    void SetPaused(bool paused);
    void SetAutoDetect(bool enabled, int32_t timeLimitSeconds);
    bool GetAutoDetect() const { return autoDetect_; }
    int32_t GetAutoDetectTimeout() const { return autoDetectTimeout_; }
    SentenceParser& Parser() { return *parser_; }

    // The parser record ("Default Sensor Gps Parser"): the detection flag and time limit.
    // False, with error 2, for any other record; the modules add their own records.
    bool QueryConfig(ConfigRecord& record) override;
    bool ApplyConfig(const ConfigRecord& record) override;
    bool ConfigLoaded(const std::wstring&, const std::wstring&) override { return true; }

    // Registers for the module's records (their stored values arrive at once); false with
    // error 5 without a configuration service.
    [[nodiscard]] bool AttachConfig(const quor::RefCntPtr<PosSysConfig>& config);
    [[nodiscard]] bool DetachConfig();

    const wchar_t* GetVersion() const override { return L"6.2.9"; }
    const IErrorInfo* GetErrorInfo() const override;

protected:
    struct ConfigPair {
        const wchar_t* name;
        int32_t type;
        int32_t kind;
    };
    // The records the module exchanges; every module has the parser record.
    virtual std::vector<ConfigPair> ConfigPairs() const;
    static void RecordWrongRecord();
    virtual bool Open() = 0;
    virtual bool Close() = 0;
    virtual int Read(uint8_t* buffer, int capacity) = 0;
    virtual void RestartTimer() {}
    virtual void AfterRead() {}
    virtual void AfterFix() {}
    virtual bool WaitForData() { return true; }

    // Sets the stop and resume events, so that a paused loop wakes up and ends.
    void SignalStop();
    bool StopRequested();
    // Closes, resets, reports input lost and waits 2 s; true when a stop came meanwhile.
    bool Reconnect();
    void DeliverFix(const GpsFix& fix);
    void DeliverStatus(int status);
    void DeliverNoData();
    platform::Event& StopEvent() { return stopEvent_; }

private:
    // Finds the receiver's format before normal reading; false when it failed.
    bool DetectFormat();

    CountedPtr<SentenceParser> parser_;
    bool autoDetect_ = false;
    int32_t autoDetectTimeout_ = 60;
    std::mutex pausedMutex_;
    bool paused_ = false;
    platform::Event resumeEvent_{false, false};
    platform::Event stopEvent_{true, false};
    std::wstring profilePath_;
    std::recursive_mutex configMutex_;
    quor::RefCntPtr<PosSysConfig> config_;
    std::recursive_mutex listenerMutex_;
    std::vector<FixListener> fixListeners_;
    std::vector<StatusListener> statusListeners_;
};
