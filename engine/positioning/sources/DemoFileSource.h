#pragma once
// A parser source replaying a text file at a set pace, in an endless loop.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/positioning/sources/ParserSource.h"
#include "platform/files/File.h"

class DemoFileSource : public ParserSource {
public:
    DemoFileSource() = default;
    ~DemoFileSource() override;

    void SetFileName(const wchar_t* name);  // takes effect at the next open
    // Moves the open file, or is kept for the next open.
    void SetPosition(int32_t offset);
    int32_t GetPosition();
    void SetSpeed(float speed);
    float GetSpeed();
    void Stop() override;

    // Adds the simulation record ("Default Simulation"): position, file name, speed.
    bool QueryConfig(ConfigRecord& record) override;
    bool ApplyConfig(const ConfigRecord& record) override;

protected:
    std::vector<ConfigPair> ConfigPairs() const override;

public:

    // Milliseconds between fixes at a speed: 1000 / whole speed from 1 on; below 1 the
    // speed itself (0.5 gives 2000), so the interval stays finite.
    static uint32_t PacingInterval(float speed);

protected:
    bool Open() override;
    bool Close() override;
    int Read(uint8_t* buffer, int capacity) override;
    void RestartTimer() override;
    void AfterFix() override;

private:
    std::recursive_mutex moduleMutex_;
    std::unique_ptr<platform::File> file_;
    std::wstring fileName_;
    int32_t pendingPosition_ = 0;
    float speed_ = 1.0f;
    uint64_t stamp_ = 0;
    platform::Event pacingEvent_{false, false};
};
