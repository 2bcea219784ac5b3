/*
 * Decodes one attribute record from little-endian bytes, field by field, so the result depends on
 * neither struct padding nor host byte order.
 */
#include "engine/mapdb/elements/ElementType.h"

#include "foundation/util/ByteReader.h"

ElementType ElementType::FromBytes(const uint8_t* record) {
    ElementType t;
    ByteReader r(record, kSize);
    uint32_t name = 0;
    (void)(r.ReadU32LE(t.flags) && r.ReadU32LE(t.dataOffset) && r.ReadU16LE(t.typeCode) && r.ReadU8(t.reserved) &&
           r.ReadU8(t.letter) && r.ReadU32LE(name));
    t.nameRef = static_cast<int32_t>(name);
    return t;
}
