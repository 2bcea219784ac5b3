#include "navcore/logbook/LogbookRecord.h"

#include <bit>
#include <type_traits>
#include <string>

#include "foundation/util/ByteWriter.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr size_t kRecordAlignment = 8;

template <class T>
[[nodiscard]] bool AppendLittleEndian(ByteWriter& writer, T value) {
    uint8_t bytes[sizeof(T)];
    auto raw = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(raw >> (8 * i));
    return writer.Append(bytes, sizeof(T));
}

[[nodiscard]] bool AppendFloat(ByteWriter& writer, float value) {
    return AppendLittleEndian(writer, std::bit_cast<uint32_t>(value));
}

}  // namespace

bool BuildLogbookRecord(const LogbookRecordValues& values, std::vector<uint8_t>& out) {
    out.clear();
    const std::wstring category = std::to_wstring(values.category);
    const std::wstring* texts[] = {&values.comment, &category, &values.city, &values.street};
    size_t length = 1 + 4 + 3 * 4 + 6 * 4 + 1 + LogbookRecordValues::kIdentificationBytes;
    for (const std::wstring* text : texts) {
        const size_t bytes = platform::Utf16LeByteCount(*text);
        if (bytes > 0xFFFF) return false;
        length += 2 + bytes;
    }
    const size_t padded = (length + kRecordAlignment - 1) / kRecordAlignment * kRecordAlignment;
    if (padded > kMaxLogbookRecordBytes) return false;

    out.assign(padded, 0);
    ByteWriter writer(out.data(), out.size());
    const bool written =
        AppendLittleEndian(writer, values.kind) && writer.AppendWide(values.comment) &&
        AppendLittleEndian(writer, values.mileage) && writer.AppendWide(category) && writer.AppendWide(values.city) &&
        writer.AppendWide(values.street) && AppendLittleEndian(writer, values.timeStamp) &&
        AppendLittleEndian(writer, values.sectionSeconds) && AppendLittleEndian(writer, values.tripSeconds) &&
        AppendFloat(writer, values.sectionDistance) && AppendFloat(writer, values.totalDistance) &&
        AppendFloat(writer, values.averageSpeed) && AppendFloat(writer, values.maximumSpeed) &&
        AppendFloat(writer, values.longitude) && AppendFloat(writer, values.latitude) &&
        AppendLittleEndian(writer, static_cast<uint8_t>(values.usesMiles ? 1 : 0)) &&
        writer.Append(values.identification.data(), values.identification.size());
    if (!written || writer.GetLength() != length) {
        out.clear();
        return false;
    }
    return true;
}
