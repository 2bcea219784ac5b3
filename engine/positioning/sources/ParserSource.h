#pragma once
// The reader loop shared by the parser source modules: opens the module's input, reads
// what arrives, feeds the sentence parser and hands every complete fix, and every change
// of state, to the registered listeners. The modules supply the input through the hooks.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/positioning/config/ConfigRecord.h"
#include "engine/positioning/configservice/ConfigListener.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/module/IPosSysModule.h"
#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/positioning/sources/PositionSource.h"
#include "engine/positioning/sources/SourceListeners.h"
#include "engine/routing/position/GpsFix.h"
#include "foundation/pointers/CountedPtr.h"
#include "platform/threads/Sync.h"

class ParserSource : public PositionSource, public IPosSysModule, public ConfigListener {
public:
    // Status codes sent to the status listeners.
    static constexpr int kStatusReconnecting = 9;
    static constexpr int kStatusDetectionFailed = 10;
    static constexpr int kStatusFileOpenFailed = 51;
    static constexpr int kReadBufferSize = 2048;

    ParserSource();
    ~ParserSource() override;
    ParserSource(const ParserSource&) = delete;
    ParserSource& operator=(const ParserSource&) = delete;

    // Keeps the profile path and loads the format its parser section names ("NMEA" by
    // default); false (error 11) for an empty path.
    [[nodiscard]] bool Init(const std::wstring& profilePath);

    // Runs on the calling thread until stopped; returns at once when the detection of the
    // receiver's format fails.
    void Run() override;
    // Sets the paused flag; clearing it wakes a paused loop.
    void SetPaused(bool paused) override;
    [[nodiscard]] bool StartRawLog(const wchar_t* path) override;
    void StopRawLog() override;
    void WriteSentences(const GpsFix& fix, std::wstring& out) override;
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
    [[nodiscard]] bool AttachConfig(const quor::RefCntPtr<PosSysConfig>& config) override;
    [[nodiscard]] bool DetachConfig() override;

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
    static constexpr wchar_t kSerialConnectionSection[] = L"Default Sensor Gps Serial";
    // The serial connection record's section and type, whatever its connection kind.
    static bool IsSerialConnectionRecord(const ConfigRecord& record);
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
    // The reader loop's own delegates; the module's pair forwards to the service's
    // listeners of the position source.
    SourceListeners<GpsFix> fixDelegates_;
    SourceListeners<int> statusDelegates_;
};
