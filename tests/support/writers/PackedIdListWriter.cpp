/*
 * Serialises id lists through a ByteWriter, with the widths in the header byte telling how many
 * bytes each later field takes. RunningIdList derives a list from plain values for Encode to
 * write, ChainedParallelList goes straight to bytes through PackedList, and WithParallel joins the
 * two kinds.
 */
#include "tests/support/writers/PackedIdListWriter.h"

#include <stdexcept>

#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/PagedDataWriter.h"

namespace testsupport {

// Width 0 writes nothing. Higher bytes that do not fit are dropped: 0x1234 at width 1 writes 0x34.
void PutStreetField(ByteWriter& out, uint32_t value, int width) {
    if (width < 0 || width > 4) throw std::invalid_argument("street record field width");
    for (int i = 0; i < width; ++i) out.U8(static_cast<uint8_t>(value >> (8 * i)));
}

// For a running list with widths 4, 4 and 3 this is 3 | 12 | 0x30 | 0x80 = 0xBF.
uint8_t PackedIdList::Header() const {
    return static_cast<uint8_t>((baseWidth - 1) | (deltaWidth - 1) << 2 | countWidth << 4 | mode);
}

std::vector<uint8_t> PackedIdList::Encode() const {
    ByteWriter out;
    out.U8(Header());
    PutStreetField(out, count, countWidth);
    PutStreetField(out, base, baseWidth);
    for (uint32_t d : deltas) PutStreetField(out, d, deltaWidth);
    return out.Data();
}

// Values 5, 9, 12 give count 3, base 5 and deltas 4, 3: the count includes the base.
PackedIdList RunningIdList(const std::vector<uint32_t>& values) {
    PackedIdList list;
    list.mode = PackedIdList::kRunning;
    list.countWidth = 3;
    list.count = static_cast<uint32_t>(values.size());
    list.baseWidth = 4;
    list.deltaWidth = 4;
    list.base = values.empty() ? 0 : values.front();
    for (size_t i = 1; i < values.size(); ++i) list.deltas.push_back(values[i] - values[i - 1]);
    return list;
}

std::vector<uint8_t> ChainedParallelList(const std::vector<uint32_t>& values) {
    std::vector<uint32_t> steps;
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i] > values[i - 1]) {
            steps.push_back(values[i] - values[i - 1]);
        } else {
            // Values 5, 9, 7 give the steps 4, 0, 2. An equal value also takes this branch and
            // gives 0, 0.
            steps.push_back(0);
            steps.push_back(values[i - 1] - values[i]);
        }
    }
    return PackedList(8, values.empty() ? 0 : values.front(), steps, 4, 4);
}

std::vector<uint8_t> WithParallel(const PackedIdList& list, const std::vector<uint8_t>& parallel) {
    std::vector<uint8_t> bytes = list.Encode();
    bytes.insert(bytes.end(), parallel.begin(), parallel.end());
    return bytes;
}

}  // namespace testsupport
