#pragma once
// Shared helpers of the landmark tests: 16.16 points and the kit calls a draw makes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/landmarks/FixGeometry.h"
#include "platform/debug/DebugOutput.h"
#include "platform/kit/KitTrace.h"
#include "tests/engine/render/canvas/CanvasFixture.h"

namespace landmarktest {

constexpr int32_t kOne = 0x10000;

inline FixVec3 P(double x, double y, double z) {
    return FixVec3{static_cast<int32_t>(x * kOne), static_cast<int32_t>(y * kOne), static_cast<int32_t>(z * kOne)};
}

// The kit's buffer draws that `draw` makes, as traced (without "Kit: ").
inline std::vector<std::wstring> TracedBufferDraws(const std::function<void()>& draw) {
    std::vector<std::wstring> calls = rendertest::TracedKitCalls(draw);
    std::erase_if(calls, [](const std::wstring& call) { return call.rfind(L"DrawBuffer", 0) != 0; });
    return calls;
}

// The debug prints ("DP: ...") since the last clear.
inline std::vector<std::wstring> DebugPrints() {
    std::vector<std::wstring> prints;
    for (const std::wstring& line : platform::DebugOutputLines())
        if (line.rfind(L"DP: ", 0) == 0) prints.push_back(line.substr(4));
    return prints;
}

}  // namespace landmarktest
