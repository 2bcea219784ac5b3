// How each holder reads its items from a section: ranges, markers, flags, floats and
// texts, and what hostile lines end in.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/configservice/SectionHolder.h"
#include "engine/positioning/configservice/SectionHolderFactory.h"
#include "tests/engine/positioning/support/PosSysFixture.h"

namespace {

// Checks how a single section turns into a record, below the level of the service: no listeners,
// no registry and no "PosSys" list take part. A test writes a small file, lets the factory build a
// holder for a type, calls ReadSection and then copies the result into a record with AssignTo.
// That order matters, because the record receives what the holder has read. Most checks run
// through Read with a single line in the section, which keeps the effect of one key apart from the
// others.
const std::wstring kIni = L"\\Card\\read.ini";

class SectionReadTest : public PosSysFixture {
protected:
    // Reads section "S" holding the one line (none when null) into a new holder of the type
    // (connections: kind) and returns the stored record.
    template <class R>
    R Read(int32_t type, int32_t kind, const char* line) {
        // Writes the file anew on each call, so no line from an earlier case remains. A null line
        // means the key is missing, which is not the same as a key with an empty value: BaudRate
        // gives 4800 for the first and is inactive for the second.
        WriteIni(kIni, line ? std::vector<std::string>{"[S]", line} : std::vector<std::string>{"[S]"});
        const auto& factory = SectionHolderFactory::Instance();
        quor::RefCntPtr<SectionHolder> holder =
            type == kConfigRecordConnection ? factory.CreateConnection(L"S", kind) : factory.Create(L"S", type);
        EXPECT_TRUE(holder);
        holder->ReadSection(kIni);
        R record(L"S");
        EXPECT_TRUE(holder->AssignTo(record));
        return record;
    }
};

// One table row. The item is named separately because the line can be null and then says nothing
// about which key is meant.
struct IntCase {
    const char* line;
    std::string item;
    bool active;
    int32_t value;  // checked when active
};

TEST_F(SectionReadTest, NumberItemsKeepToTheirRanges) {
    // The rows pair values at a limit with ones just past it: 1201 is taken as a rate, 1200 is
    // not. A refused number leaves the item inactive, while the marker is treated like a missing
    // key and gives the default, so Port=-2 ends as 1 but Port=102 as inactive. Hexadecimal is
    // understood: 0x12C0 is 4096 + 512 + 192 = 4800. Flags turn any number other than 0 and their
    // marker into 1.
    const IntCase cases[] = {
        {"BaudRate=1201", "BaudRate", true, 1201},
        {"BaudRate=9216001", "BaudRate", true, 9216001},
        {"BaudRate=1200", "BaudRate", false, 0},
        {"BaudRate=", "BaudRate", false, 0},  // empty reads as 0
        {nullptr, "BaudRate", true, 4800},
        {"BaudRate=0x12C0", "BaudRate", true, 4800},
        {"BaudRate=9600 baud", "BaudRate", true, 9600},  // trailing junk ends the number
        {"Port=101", "Port", true, 101},
        {"Port=0", "Port", true, 0},
        {"Port=102", "Port", false, 0},
        {"Port=-2", "Port", true, 1},  // the marker stands for a missing key
        {"Port=COM3", "Port", true, 0},
        {"ReadMode=0", "ReadMode", true, 1},
        {"ReadMode=4", "ReadMode", false, 0},
        {"TimeOut=-1", "TimeOut", true, -1},
        {"TimeOut=10002", "TimeOut", false, 0},
        {"GpsMode=0", "GpsMode", true, 1},
        {"GpsMode=5", "GpsMode", true, 5},
        {"IgnoreOneWay=7", "IgnoreOneWay", true, 1},
        {"IgnoreOneWay=0", "IgnoreOneWay", true, 0},
        {"IgnoreOneWay=-2", "IgnoreOneWay", true, 0},  // marker: default
        {"AutoDetectEnabled=-5", "AutoDetectEnabled", true, 1},
        {"AutoDetectEnabled=", "AutoDetectEnabled", true, 0},
        {"AutoDetectTimeout=-2", "AutoDetectTimeout", true, -2},
        {"AutoDetectTimeout=-3", "AutoDetectTimeout", true, 60},
        {"AutoDetectTimeout=100000002", "AutoDetectTimeout", false, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(no key)");
        // Points into one of the records below. They are declared inside the loop, so the pointer
        // stays good until the end of the row and each row starts with empty ones.
        const ConfigIntParam* item = nullptr;
        std::optional<SerialConnectionRecord> serial;
        std::optional<MapMatcherRecord> matcher;
        std::optional<ParserRecord> parser;
        if (c.item == "GpsMode" || c.item == "IgnoreOneWay") {
            matcher = Read<MapMatcherRecord>(kConfigRecordMapMatcher, 0, c.line);
            item = c.item == "GpsMode" ? &matcher->gpsMode : &matcher->ignoreOneWay;
        } else if (c.item.starts_with("AutoDetect")) {
            parser = Read<ParserRecord>(kConfigRecordParser, 0, c.line);
            item = c.item == "AutoDetectEnabled" ? &parser->autoDetectEnabled : &parser->autoDetectTimeout;
        } else {
            serial = Read<SerialConnectionRecord>(kConfigRecordConnection, kConnectionSerial, c.line);
            // The last branch takes every other name as readMode, so a new serial item in the
            // table needs its own branch here.
            item = c.item == "Port" ? &serial->port
                   : c.item == "BaudRate" ? &serial->baudRate
                   : c.item == "TimeOut" ? &serial->timeOut
                                          : &serial->readMode;
        }
        EXPECT_EQ(item->active, c.active);
        // An inactive item has no agreed value, so nothing is compared for it.
        if (c.active) {
            EXPECT_EQ(item->value, c.value);
        }
    }
}

TEST_F(SectionReadTest, SpeedReadsAsFloat) {
    // Limits are 0.001 and 101, both included. Text that is no number gives the default 1.0,
    // whereas "nan" is read as a number and refused. NaN makes every ordered comparison false, so
    // a check that merely looks for "too small" or "too large" would let it through.
    struct FloatCase {
        const char* line;
        bool active;
        float value;
    } const cases[] = {
        {"Speed=0.0005", false, 0},
        {"Speed=abc", true, 1.0f},  // no number: the default
        {"Speed=", true, 1.0f},
        {"Speed=101", true, 101.0f},
        {"Speed=0.001", true, 0.001f},
        {"Speed=101.5", false, 0},
        {"Speed=nan", false, 0},
        {"Speed=-1e-10", true, 1.0f},  // the marker itself
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.line);
        const SimulationRecord record = Read<SimulationRecord>(kConfigRecordSimulation, 0, c.line);
        EXPECT_EQ(record.speed.active, c.active);
        if (c.active) {
            // Compared exactly: the number read from text must round to the same float as the
            // literal.
            EXPECT_EQ(record.speed.value, c.value);
        }
    }
}

TEST_F(SectionReadTest, TextItemsByDefaultAndByMarker) {
    EXPECT_EQ(Read<ParserRecord>(kConfigRecordParser, 0, nullptr).startDelimiter.GetValue(), L"$");
    // An empty delimiter in the file switches it off, while a missing key gives "$". The two must
    // not be merged into one case.
    EXPECT_FALSE(Read<ParserRecord>(kConfigRecordParser, 0, "StartDelimiter=").startDelimiter.IsActive());
    EXPECT_EQ(Read<ParserRecord>(kConfigRecordParser, 0, "StartDelimiter=!").startDelimiter.GetValue(), L"!");

    // 256 characters is the longest template accepted. One more makes the item inactive and does
    // not shorten the text.
    const std::string longest(256, 'x');
    const ParserRecord accepted = Read<ParserRecord>(kConfigRecordParser, 0, ("Input1=" + longest).c_str());
    EXPECT_TRUE(accepted.GetInput(1).IsActive());
    EXPECT_EQ(accepted.GetInput(1).GetValue().size(), 256u);
    EXPECT_FALSE(Read<ParserRecord>(kConfigRecordParser, 0, ("Input1=" + longest + "x").c_str()).GetInput(1).IsActive());
    // Templates without a default stay inactive when missing; 2 keeps its default.
    const ParserRecord defaults = Read<ParserRecord>(kConfigRecordParser, 0, nullptr);
    EXPECT_EQ(defaults.GetInput(2).GetValue(), L"GPVTG,course,,,,,,speed,");
    EXPECT_FALSE(defaults.GetInput(3).IsActive());
    EXPECT_FALSE(defaults.GetInput(0).IsActive());
    EXPECT_FALSE(defaults.GetInput(11).IsActive());
    // Compares addresses: numbers outside 1 to 10 all lead to the one shared null item, not to a
    // copy of it.
    EXPECT_EQ(&defaults.GetInput(0), &NullStringParam());
    EXPECT_EQ(&defaults.GetInput(11), &NullStringParam());

    // By marker: a missing key gives the default, an empty value also (it is the marker).
    EXPECT_EQ(Read<SensorRecord>(kConfigRecordSensor, 0, nullptr).dataType.GetValue(), L"GPS");
    // Unlike the delimiter above, a sensor text cannot be emptied through the file.
    EXPECT_EQ(Read<SensorRecord>(kConfigRecordSensor, 0, "DataType=").dataType.GetValue(), L"GPS");
    const SensorRecord named = Read<SensorRecord>(kConfigRecordSensor, 0, "Parser=My Parser");
    EXPECT_EQ(named.parser.GetValue(), L"My Parser");
    // A text read from the file is valid; the connection name, filled from its default, is not.
    // The merge of records depends on this difference.
    EXPECT_TRUE(named.parser.IsValid());
    EXPECT_FALSE(named.connection.IsValid());
}

TEST_F(SectionReadTest, ConnectionKindsReadOnlyWhatIsActive) {
    // The section offers the keys of every kind, so what each holder leaves out is its own choice
    // and not a gap in the file.
    WriteIni(kIni, {"[S]", "Port=7", "BaudRate=9600", "TimeOut=5", "ReadMode=2", "Type=3", "Channel=4"});
    const auto& factory = SectionHolderFactory::Instance();
    quor::RefCntPtr<SectionHolder> can = factory.CreateConnection(L"S", kConnectionCan);
    quor::RefCntPtr<SectionHolder> most = factory.CreateConnection(L"S", kConnectionMost);
    can->ReadSection(kIni);
    most->ReadSection(kIni);
    CanConnectionRecord canRecord(L"S");
    ASSERT_TRUE(can->AssignTo(canRecord));
    EXPECT_EQ(canRecord.GetConnectionKind(), kConnectionCan);
    EXPECT_EQ(canRecord.type.value, 3);
    EXPECT_EQ(canRecord.channel.value, 4);
    // The CAN record has a port item too, but Port=7 in the section does not reach it.
    EXPECT_FALSE(canRecord.port.active);
    // Starts out as a serial record, and AssignTo replaces its kind with that of the holder. Code
    // that reads a connection should ask for the kind afterwards.
    SerialConnectionRecord mostRecord(L"S");
    ASSERT_TRUE(most->AssignTo(mostRecord));
    EXPECT_EQ(mostRecord.GetConnectionKind(), kConnectionMost);  // the stored kind comes along
    EXPECT_FALSE(mostRecord.port.active);
    EXPECT_FALSE(mostRecord.readMode.active);
    EXPECT_FALSE(factory.CreateConnection(L"S", 0));
    EXPECT_FALSE(factory.CreateConnection(L"S", 5));
    EXPECT_FALSE(factory.Create(L"S", kConfigRecordIni));
    // Connections need a kind, so the general method refuses their type; they have to go through
    // CreateConnection.
    EXPECT_FALSE(factory.Create(L"S", kConfigRecordConnection));
}

TEST_F(SectionReadTest, HostileLinesEndInDefinedStates) {
    std::string binary = "BaudRate=";
    // The length is passed explicitly, so the text does not depend on a terminating zero.
    binary += std::string("\x01\xff\x7f\x80", 4);
    // The first Port line precedes any section and must not count. The second [S] repeats the
    // name, to show that its lines are not added to the first.
    WriteIni(kIni, {"Port=9",  // outside every section
                    "[S]", "Port=" + std::string(1100, '5'), binary, std::string(2000, '['), "Port=55",
                    "[S]", "TimeOut=77", "ReadMode=2junk"});
    quor::RefCntPtr<SectionHolder> holder = SectionHolderFactory::Instance().CreateConnection(L"S", kConnectionSerial);
    holder->ReadSection(kIni);
    SerialConnectionRecord record(L"S");
    ASSERT_TRUE(holder->AssignTo(record));
    // The long line is cut into pieces; its first piece overflows to the largest int.
    EXPECT_FALSE(record.port.active);
    EXPECT_FALSE(record.baudRate.active);  // no digits: 0
    EXPECT_EQ(record.timeOut.value, 1);   // only the first section of a name counts
    // "2junk" would read as 2, since trailing text ends a number; the default 1 shows that the
    // second section was not read.
    EXPECT_EQ(record.readMode.value, 1);
}

}  // namespace
