#pragma once
// Splits the byte stream of the combined GPS and TMC receiver into lines (ended by LF or
// CR) of at most 255 bytes; longer lines are dropped whole. Lines starting with "$" are GPS
// sentences and go to the GPS queue ending in CR LF; lines of exactly 16 hexadecimal
// digits are RDS groups and go to the RDS queue ending in LF, as the tuner's lines do.
// Anything else is dropped.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/tmc/device/TmcLineQueue.h"

class GpsTmcLineSplitter {
public:
    GpsTmcLineSplitter(TmcLineQueue& gps, TmcLineQueue& rds) : gps_(gps), rds_(rds) {}

    // Returns the number of RDS lines queued from these bytes.
    size_t Feed(const uint8_t* bytes, size_t count);
    // Forgets a partial line.
    void Reset();

private:
    // True when the line was an RDS group.
    bool Finish();

    TmcLineQueue& gps_;
    TmcLineQueue& rds_;
    std::string line_;
    bool overlong_ = false;
};
