#pragma once
// A parser source reading the combined GPS and TMC receiver through its byte source.
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/positioning/sources/ParserSource.h"
#include "engine/tmc/GpsTmcByteSource.h"

class ConnectionSource : public ParserSource {
public:
    // Keeps its own clone of the byte source (none for null).
    explicit ConnectionSource(const GpsTmcByteSource* source);
    ~ConnectionSource() override;
    void Stop() override { SignalStop(); }

    // Adds the serial connection record ("Default Sensor Gps Serial", kind 1): the port
    // and baud rate are only kept, since the byte source owns the line.
    bool QueryConfig(ConfigRecord& record) override;
    bool ApplyConfig(const ConfigRecord& record) override;

protected:
    std::vector<ConfigPair> ConfigPairs() const override;
    bool Open() override { return source_ != nullptr; }
    bool Close() override { return true; }
    int Read(uint8_t* buffer, int capacity) override;

private:
    std::recursive_mutex moduleMutex_;
    std::unique_ptr<GpsTmcByteSource> source_;
    int32_t port_ = 1;
    int32_t baudRate_ = 4800;
};
