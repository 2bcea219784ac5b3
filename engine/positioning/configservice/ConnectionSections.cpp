/*
 * Moves connection settings between the profile file and typed records, with one holder class per
 * connection kind. The three line items shared by the kinds pass through ReadLine and WriteLine,
 * and the serial and CAN holders add their own items around them. The CAN holder also overrides
 * merging and assigning, because its record may meet a record of another kind.
 */
#include "engine/positioning/configservice/ConnectionSections.h"

#include "engine/positioning/config/ConfigItemIo.h"
#include "engine/positioning/config/PosSysVocabulary.h"
#include "foundation/profile/Profile.h"

namespace {

// The kind is not read here: it is settled by the holder's class, so it has to be known before the
// holder is created.
void ReadLine(ConnectionRecord& record, const std::wstring& file) {
    const std::wstring& section = record.GetSectionName();
    ReadAsInt(record.port, section, file);
    ReadAsInt(record.baudRate, section, file);
    ReadAsInt(record.timeOut, section, file);
}

// "ConnectionType" unconditionally, then Port, BaudRate and TimeOut.
bool WriteLine(const ConnectionRecord& record, const std::wstring& file) {
    const std::wstring& section = record.GetSectionName();
    bool written = ProfileSetInt(section, possys::kKeyConnectionType, record.GetConnectionKind(), file);
    // The write stands left of && so that it runs even after an earlier failure. If BaudRate
    // fails, TimeOut is still tried and the result stays false.
    written = WriteItem(record.port, section, file) && written;
    written = WriteItem(record.baudRate, section, file) && written;
    written = WriteItem(record.timeOut, section, file) && written;
    return written;
}

}  // namespace

SerialSection::SerialSection(const std::wstring& sectionName) : RecordSection(sectionName) {
    record_.SetDefaults();
}

void SerialSection::ReadSection(const std::wstring& file) {
    ReadLine(record_, file);
    ReadAsInt(record_.readMode, record_.GetSectionName(), file);
}

bool SerialSection::WriteSection(const std::wstring& file) const {
    bool written = WriteLine(record_, file);
    written = WriteItem(record_.readMode, record_.GetSectionName(), file) && written;
    return written;
}

CanSection::CanSection(const std::wstring& sectionName) : RecordSection(sectionName) { record_.SetDefaults(); }

void CanSection::ReadSection(const std::wstring& file) {
    const std::wstring& section = record_.GetSectionName();
    ReadAsInt(record_.channel, section, file);
    ReadAsInt(record_.type, section, file);
    ReadLine(record_, file);
}

bool CanSection::WriteSection(const std::wstring& file) const {
    const std::wstring& section = record_.GetSectionName();
    bool written = WriteLine(record_, file);
    written = WriteItem(record_.channel, section, file) && written;
    written = WriteItem(record_.type, section, file) && written;
    return written;
}

void CanSection::MergeRecord(const ConnectionRecord& other) {
    // The qualified call takes the shared line items from a record of whatever kind. For a serial
    // record the cast below gives null, so Channel and Type keep their stored values.
    record_.ConnectionRecord::MergeFrom(other);
    if (const auto* can = dynamic_cast<const CanConnectionRecord*>(&other)) record_.MergeFrom(*can);
}

void CanSection::AssignRecord(ConnectionRecord& target) const {
    // A CAN target is assigned through its own type. Through the ConnectionRecord reference alone,
    // Channel and Type would be left behind, as happens below for the other kinds.
    if (auto* can = dynamic_cast<CanConnectionRecord*>(&target)) {
        *can = record_;
        return;
    }
    target = record_;
}

MostSection::MostSection(const std::wstring& sectionName) : RecordSection(sectionName) {}

void MostSection::ReadSection(const std::wstring& file) { ReadLine(record_, file); }

bool MostSection::WriteSection(const std::wstring& file) const { return WriteLine(record_, file); }

GalaSection::GalaSection(const std::wstring& sectionName) : RecordSection(sectionName) {}

void GalaSection::ReadSection(const std::wstring& file) { ReadLine(record_, file); }

bool GalaSection::WriteSection(const std::wstring& file) const { return WriteLine(record_, file); }
