#pragma once
// Forward declarations of the COM port layer.

namespace platform {
struct SerialPortEntry;
struct SerialControlBlock;
struct SerialTimeouts;
class SerialPort;
}  // namespace platform
