#include "search/overmap/PoiPageReaders.h"

#include <utility>

namespace {

PoiPageReaders& Readers() {
    static PoiPageReaders readers;
    return readers;
}

}  // namespace

void SetPoiPageReaders(PoiPageReaders readers) { Readers() = std::move(readers); }

const PoiPageReaders& GetPoiPageReaders() { return Readers(); }
