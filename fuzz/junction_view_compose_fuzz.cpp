// libFuzzer entry for composing junction views: the input is a control block (the junction
// view record's background entry, four overlay positions, the mirror flag, the layout's two
// origins and the view's size) followed by a whole "JctPngs.bbf". The painter opens the
// file and composes into a view of that size, so placements and origins from the input
// reach every blit and the mirror.
#include <cstddef>
#include <cstdint>

#include "engine/render/junction/JunctionPicturePainter.h"
#include "engine/routing/component/JunctionViewRecord.h"
#include "foundation/gfx/IBitmapContext.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/ByteReader.h"

namespace {
constexpr size_t kComposeControlBytes = 44;
constexpr uint16_t kComposeMaxSide = 512;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kComposeControlBytes) return 0;
    ByteReader control(data, kComposeControlBytes);
    JunctionViewRecord record;
    record.activeElement = 1;
    JunctionLayout layout;
    uint32_t flags = 0;
    uint16_t width = 0, height = 0;
    if (!control.ReadI32LE(record.environment) || !control.ReadI32LE(record.entryValueA) ||
        !control.ReadI32LE(record.entryValueB) || !control.ReadI32LE(record.entryValueC) ||
        !control.ReadI32LE(record.entryValueD) || !control.ReadU32LE(flags) || !control.ReadI32LE(layout.originX) ||
        !control.ReadI32LE(layout.originY) || !control.ReadI32LE(layout.secondOriginX) ||
        !control.ReadI32LE(layout.secondOriginY) || !control.ReadU16LE(width) || !control.ReadU16LE(height))
        return 0;
    record.entryFlag = static_cast<uint8_t>(flags & 1);
    layout.backgroundColor = flags >> 8;
    fuzzinput::WriteDeviceFile("JctPngs.bbf", data + kComposeControlBytes, size - kComposeControlBytes);

    JunctionPicturePainter painter;
    if (!painter.Open(L"\\JctPngs.bbf", nullptr)) return 0;
    painter.SetLayout(layout);
    const IBitmapContextFPtr view = CreateBitmapContext(width % kComposeMaxSide + 1, height % kComposeMaxSide + 1);
    if (view) (void)painter.Draw(record, view.Get());
    return 0;
}
