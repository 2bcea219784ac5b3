#pragma once
// The GPS sentences of the combined GPS and TMC receiver, as positioning reads them.
#include <cstdint>
#include <memory>

class GpsTmcByteSource {
public:
    virtual ~GpsTmcByteSource() = default;
    // Copies up to capacity bytes into the buffer; the number copied, 0 when none waits.
    [[nodiscard]] virtual int32_t Read(uint8_t* buffer, int32_t capacity) = 0;
    // Another reader of the same receiver; null when memory is short.
    virtual std::unique_ptr<GpsTmcByteSource> Clone() const = 0;
};
