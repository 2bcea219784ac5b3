#pragma once
// How the caller of a map drawing pass watches and steers it: the pass asks the filter at
// the start, per class, per element and at the end, and after every drawn element whether
// to stop. The default answers 0 everywhere. A class key is draw class | shape class << 16.
#include <cstdint>

#include "engine/mapdb/overlay/Forward.h"

class IMapLayer;

class DrawFilter {
public:
    // OnBeginDraw answers.
    static constexpr uint32_t kDrawNothing = 0x1;
    static constexpr uint32_t kWantEndDraw = 0x2;
    static constexpr uint32_t kAnnounceClasses = 0x4;
    // OnBeginClass answers.
    static constexpr uint32_t kSkipClass = 0x1;
    static constexpr uint32_t kWantEndClass = 0x2;
    static constexpr uint32_t kAskElement = 0x8;
    static constexpr uint32_t kAskElementType = 0x10;
    // OnElementType and OnElement answer.
    static constexpr uint32_t kSkipElement = 0x1;

    // Keys of no real class: before the first class above 6 (or after all when none is),
    // and after the last class.
    static constexpr uint32_t kMiddleKey = 0x10006;
    static constexpr uint32_t kEndKey = 0x300FF;

    virtual ~DrawFilter() = default;
    virtual uint32_t OnBeginDraw(IMapLayer& /*target*/, DrawFilter* /*filter*/) { return 0; }
    // May write an element code to value: OnElement is then asked only for that code.
    virtual uint32_t OnBeginClass(IMapLayer& /*target*/, uint32_t /*classKey*/, uint32_t* /*value*/) { return 0; }
    virtual uint32_t OnElementType(IMapLayer& /*target*/, uint32_t /*typeCode*/) { return 0; }
    virtual uint32_t OnElement(IMapLayer& /*target*/, const IMapElementPtr& /*element*/) { return 0; }
    virtual void OnEndClass(IMapLayer& /*target*/, uint32_t /*classKey*/) {}
    virtual void OnEndDraw(IMapLayer& /*target*/) {}
    virtual bool IsCancelled() { return false; }
};
