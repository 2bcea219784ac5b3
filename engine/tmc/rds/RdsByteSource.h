#pragma once
// The queued RDS text of a live tuner, one line of 16 hexadecimal digits per RDS group.
#include <cstdint>

class RdsByteSource {
public:
    virtual ~RdsByteSource() = default;
    // Moves up to `maximum` bytes of the queue into the buffer: the count, 0 when the queue
    // is empty, -1 when the source is not open.
    [[nodiscard]] virtual int32_t Read(uint8_t* buffer, int32_t maximum) = 0;
};
