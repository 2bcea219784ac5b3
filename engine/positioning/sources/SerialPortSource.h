#pragma once
// A parser source reading its own serial line.
#include <mutex>

#include "engine/positioning/ports/SerialLine.h"
#include "engine/positioning/sources/ParserSource.h"

class SerialPortSource : public ParserSource {
public:
    SerialPortSource() = default;
    ~SerialPortSource() override;

    void SetSettings(const SerialSettings& settings);
    SerialSettings GetSettings();
    void SetReadMode(int32_t mode);
    void Stop() override;

    // Adds the serial connection record ("Default Sensor Gps Serial", kind 1).
    bool QueryConfig(ConfigRecord& record) override;
    bool ApplyConfig(const ConfigRecord& record) override;

protected:
    std::vector<ConfigPair> ConfigPairs() const override;

public:

protected:
    bool Open() override;
    bool Close() override;
    int Read(uint8_t* buffer, int capacity) override;
    bool WaitForData() override;

private:
    std::recursive_mutex moduleMutex_;
    SerialLine line_;
    SerialSettings settings_;
    bool open_ = false;
};
