/*
 * Turns one advice record into a flat byte sequence and back. Encoding collects the fields in a
 * growing byte list and copies them out only once the total size is known; decoding reads the same
 * fields into locals and fills a record only after all of them were read. Both sides spell out the
 * field order by hand, so a change to one needs the same change in the other. The phrase key
 * travels as a single code byte, which the decoder resolves through the table.
 */
#include "engine/guidance/advice/AdviceTransfer.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/guidance/advice/AdviceEncodeTable.h"
#include "platform/ByteReader.h"
#include "platform/text/TextConvert.h"

namespace {

class TransferBytes {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    // Shifts the unsigned value, lowest byte first: 300 becomes 2C 01 00 00 and -1 becomes four FF
    // bytes.
    void I32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    void Text(const std::wstring& text) {
        // The count is taken after the conversion, so it counts code page bytes and not wide
        // characters.
        const std::string bytes = platform::WideToCp1252(text);
        const auto n = static_cast<uint16_t>(static_cast<int16_t>(bytes.size()));
        bytes_.push_back(static_cast<uint8_t>(n & 0xFF));
        bytes_.push_back(static_cast<uint8_t>(n >> 8));
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    const std::vector<uint8_t>& Data() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

bool ReadTransferText(ByteReader& reader, std::wstring& out) {
    int16_t length = 0;
    // A negative length has to be refused before the cast to size_t, which would turn it into a
    // huge count.
    if (!reader.ReadI16LE(length) || length < 0) return false;
    const uint8_t* bytes = reader.Take(static_cast<size_t>(length));
    if (bytes == nullptr) return false;
    out = platform::Cp1252ToWide(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)));
    return true;
}

// Element of the cursor's item and of the one after it, -1 where there is none.
void CursorElements(const RouteIteratorPtr& cursor, int32_t& element, int32_t& next) {
    element = next = -1;
    // Walks on a clone so that the record's cursor stays where it is.
    RouteIteratorPtr walk = cursor ? cursor->Clone() : RouteIteratorPtr();
    if (!walk || !walk->IsValid()) return;
    element = walk->Current()->linkId;
    walk->Next();
    if (walk->IsValid()) next = walk->Current()->linkId;
}

}  // namespace

size_t EncodeAdviceRecord(const AdviceRecord& record, uint8_t code, uint8_t* buffer, size_t capacity) {
    const AdviceManoeuvre& m = record.manoeuvre;
    const AdviceTextPart& t = record.text;
    TransferBytes out;
    out.U8(code);
    out.Text(m.fromStreet);
    out.Text(m.toStreet);
    out.I32(m.manoeuvreCode);
    out.Text(t.roadNumber);
    out.Text(t.analyserText1);
    out.Text(t.nextDirection);
    out.Text(t.streetType);
    out.U8((t.flags & kAdviceDestinationFlag) != 0 ? 1 : 0);
    out.U8((t.flags & kAdviceMinorRoadFlag) != 0 ? 1 : 0);
    int32_t element = -1;
    int32_t next = -1;
    // The ids come from the cursor and not from the record's elementId and nextElementId, so a
    // record without a cursor sends -1 twice.
    CursorElements(m.cursor, element, next);
    out.I32(element);
    out.I32(next);
    const std::vector<uint8_t>& bytes = out.Data();
    if (buffer == nullptr || bytes.size() > capacity) return 0;
    std::memcpy(buffer, bytes.data(), bytes.size());
    return bytes.size();
}

bool DecodeAdviceRecord(ByteReader& reader, const AdviceEncodeTable& table, AdviceRecord& out) {
    uint8_t code = 0;
    std::wstring from, to, road, analyser, direction, streetType;
    int32_t manoeuvreCode = 0;
    uint8_t destination = 0;
    uint8_t minorRoad = 0;
    int32_t element = 0;
    int32_t next = 0;
    // The chain stops at the first read that fails, and its order is the byte order
    // EncodeAdviceRecord writes.
    if (!reader.ReadU8(code) || !ReadTransferText(reader, from) || !ReadTransferText(reader, to) ||
        !reader.ReadI32LE(manoeuvreCode) || !ReadTransferText(reader, road) || !ReadTransferText(reader, analyser) ||
        !ReadTransferText(reader, direction) || !ReadTransferText(reader, streetType) || !reader.ReadU8(destination) ||
        !reader.ReadU8(minorRoad) || !reader.ReadI32LE(element) || !reader.ReadI32LE(next)) {
        return false;
    }
    AdviceRecord record;
    record.phraseKey = table.LookupKey(code);
    record.manoeuvre.fromStreet = from;
    record.manoeuvre.toStreet = to;
    record.manoeuvre.manoeuvreCode = manoeuvreCode;
    record.text.roadNumber = road;
    record.text.analyserText1 = analyser;
    record.text.nextDirection = direction;
    record.text.streetType = streetType;
    record.text.flags = static_cast<uint8_t>((destination != 0 ? kAdviceDestinationFlag : 0) |
                                             (minorRoad != 0 ? kAdviceMinorRoadFlag : 0));
    record.manoeuvre.elementId = element;
    record.manoeuvre.nextElementId = next;
    record.text.decision = DecisionOfPhraseKey(record.phraseKey);
    out = std::move(record);
    return true;
}

std::wstring DecisionOfPhraseKey(const std::wstring& key) {
    const size_t first = key.find(L'.');
    if (first == std::wstring::npos) return key;
    const size_t second = key.find(L'.', first + 1);
    if (second == std::wstring::npos) return key.substr(first + 1);
    // For "a.bc.d" first is 1 and second is 4, so two characters from index 2 give "bc".
    return key.substr(first + 1, second - first - 1);
}
