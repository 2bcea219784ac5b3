#pragma once
// A parser source reading the combined GPS and TMC receiver through its byte source.
#include <memory>

#include "engine/positioning/sources/ParserSource.h"
#include "engine/tmc/GpsTmcByteSource.h"

class ConnectionSource : public ParserSource {
public:
    // Keeps its own clone of the byte source (none for null).
    explicit ConnectionSource(const GpsTmcByteSource* source);
    ~ConnectionSource() override;
    void Stop() { SignalStop(); }

protected:
    bool Open() override { return source_ != nullptr; }
    bool Close() override { return true; }
    int Read(uint8_t* buffer, int capacity) override;

private:
    std::unique_ptr<GpsTmcByteSource> source_;
};
