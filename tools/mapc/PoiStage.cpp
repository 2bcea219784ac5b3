#include "tools/mapc/PoiStage.h"

#include <algorithm>

#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/FsxFileWriter.h"

namespace mapc {

namespace {

constexpr uint16_t kDescriptionPageSize = 8192;
constexpr uint16_t kDescriptionFieldType = 5;

std::string Joined(const std::string& a, const std::string& b) { return a.empty() ? b : b.empty() ? a : a + " " + b; }

}  // namespace

std::string PoiDescriptionText(const PoiSource& poi, NameEncoder& names) {
    const AddressSource::Details& d = poi.details;
    const std::string lines[] = {poi.name,
                                 names.Encode(Joined(d.street, d.number)),
                                 names.Encode(Joined(d.postcode, d.city)),
                                 names.Encode(d.phone),
                                 names.Encode(d.website),
                                 names.Encode(d.hours)};
    std::string text;
    for (const std::string& line : lines) text += (text.empty() && &line == &lines[0] ? "" : "\r\n") + line;
    // The reader stops at the first zero byte.
    std::replace(text.begin(), text.end(), '\0', ' ');
    if (text.size() > kMaxPoiDescription) text.resize(kMaxPoiDescription);
    return text;
}

std::vector<uint8_t> PoiDescriptionFile(std::vector<PoiSource> pois, NameEncoder& names) {
    std::stable_sort(pois.begin(), pois.end(), [](const PoiSource& a, const PoiSource& b) { return a.element < b.element; });
    std::vector<testsupport::FsxFileWriter::Record> records;
    for (const PoiSource& p : pois) {
        testsupport::ByteWriter w;
        w.U32(p.element);
        for (const char c : PoiDescriptionText(p, names)) w.U8(static_cast<uint8_t>(c));
        w.U8(0);
        records.push_back(w.Data());
    }
    testsupport::FsxFileWriter writer;
    writer.types = {kDescriptionFieldType};
    writer.pageSize = kDescriptionPageSize;
    writer.Pack(records);
    return writer.Build();
}

}  // namespace mapc
