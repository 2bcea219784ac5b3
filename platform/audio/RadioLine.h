#pragma once
// The radio's audio line into the device's output: muted or not, one state for the process.
namespace platform {

void SetRadioLineMuted(bool muted);
bool IsRadioLineMuted();

}  // namespace platform
