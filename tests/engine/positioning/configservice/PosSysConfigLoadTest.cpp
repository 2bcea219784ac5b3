// Loading and saving "spgps.ini" as a whole through the configuration service.
#include <gtest/gtest.h>

#include <string>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/profile/ProfileFile.h"
#include "foundation/profile/ProfilePaths.h"
#include "platform/time/Clock.h"
#include "tests/engine/positioning/support/PosSysFixture.h"

namespace {

// Takes whole ini files through the service and back. A test writes a file, Load follows the names
// listed in the "PosSys" section to the other sections, Get hands the values out in records, and
// Save turns them into text again, which the tests compare section by section. Return values are
// checked together with the thread's last error, since a load can succeed and still report
// something. This sample serves the full load and the round trip; its numbers differ from the
// defaults, so a value that was lost on the way shows up.
const std::vector<std::string> kFullFile = {
    "; positioning configuration",
    "[PosSys]",
    "Ini=spgps.ini",
    "Positioner=Default Positioner",
    "MapMatcher=Default MapMatcher",
    "Simulation=Default Simulation",
    "Sensor1=Default Sensor Gps",
    "[Default Positioner]",
    "MatchedPositionLog1=GPRMC,utctime",
    "MatchedPositionLog2=GPGGA,utctime",
    "[Default MapMatcher]",
    "IgnoreOneWay=1",
    "GpsMode=2",
    "[Default Simulation]",
    "Speed=2.500000",
    "[Default Sensor Gps]",
    "DataType=GPS",
    "Parser=Default Sensor Gps Parser",
    "Connection=Default Sensor Gps Serial",
    "[Default Sensor Gps Parser]",
    "StartDelimiter=$",
    "AutoDetectEnabled=0",
    "AutoDetectTimeout=30",
    "Input3=GPRMC,utctime",
    "[Default Sensor Gps Serial]",
    "ConnectionType=1",
    "Port=3",
    "BaudRate=9600",
    "TimeOut=2",
    "ReadMode=2",
    "[Snaping]",
    "MaxDistance=40",
};

class PosSysConfigLoadTest : public PosSysFixture {
protected:
    quor::RefCntPtr<PosSysConfig> config_ = CreatePosSysConfig();

    // Looks for a section by the record's name and type; the values in the record do not matter.
    // Tests for absence must use this and not Get, because Get creates a missing section.
    bool Has(const ConfigRecord& record) { return config_->FindSection(record); }
    // Cuts one section out of the file text, from its header through the line break before the
    // next header, or to the end of the file for the last section. A missing section gives an
    // empty text, which is how the tests check that nothing was written.
    std::string SectionText(const std::wstring& path, const std::string& header) const {
        const std::string text = ReadText(path);
        const size_t start = text.find("[" + header + "]\r\n");
        if (start == std::string::npos) return "";
        const size_t end = text.find("\r\n[", start);
        // The match begins at the line break before the next header; adding 2 keeps that break in
        // the result, so a section in the middle of the file ends the same way as the last one.
        return text.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
    }
};

TEST_F(PosSysConfigLoadTest, FullFileReachesTheDefaultSections) {
    WriteIni(kProgramIni, kFullFile);
    EXPECT_TRUE(config_->Load(L"spgps.ini", L"PosSys"));

    SerialConnectionRecord connection(L"Default Sensor Gps Serial");
    ASSERT_TRUE(config_->Get(connection));
    EXPECT_EQ(connection.port.value, 3);
    EXPECT_EQ(connection.baudRate.value, 9600);
    EXPECT_EQ(connection.timeOut.value, 2);
    EXPECT_EQ(connection.readMode.value, 2);
    // The file has no such key, so this is the default next to values that were read.
    EXPECT_EQ(connection.portPrefix.GetValue(), L"COM");

    ParserRecord parser(L"Default Sensor Gps Parser");
    ASSERT_TRUE(config_->Get(parser));
    EXPECT_EQ(parser.autoDetectEnabled.value, 0);
    EXPECT_EQ(parser.autoDetectTimeout.value, 30);
    // Input3 has no default text, so it can only have come from the file.
    EXPECT_EQ(parser.GetInput(3).GetValue(), L"GPRMC,utctime");

    MapMatcherRecord matcher(L"Default MapMatcher");
    ASSERT_TRUE(config_->Get(matcher));
    EXPECT_EQ(matcher.ignoreOneWay.value, 1);
    EXPECT_EQ(matcher.gpsMode.value, 2);

    SimulationRecord simulation(L"Default Simulation");
    ASSERT_TRUE(config_->Get(simulation));
    EXPECT_EQ(simulation.speed.value, 2.5f);

    PositionerRecord positioner(L"Default Positioner");
    ASSERT_TRUE(config_->Get(positioner));
    // The array counts from 0 and the keys from 1: MatchedPositionLog2 lands at index 1. GetInput,
    // in contrast, takes the number from the key.
    EXPECT_EQ(positioner.logTemplates[1].GetValue(), L"GPGGA,utctime");
    // A load makes no sensor section.
    EXPECT_FALSE(Has(SensorRecord(L"Default Sensor Gps")));
}

TEST_F(PosSysConfigLoadTest, SensorWithoutConnectionSectionGetsSerialDefaults) {
    // The sensor names a connection and a parser whose sections the file does not contain.
    WriteIni(kProgramIni, {"[PosSys]", "Sensor1=GPS1", "[GPS1]", "Parser=Default Sensor Gps Parser",
                           "Connection=Default Sensor Gps Serial"});
    EXPECT_TRUE(config_->Load(L"spgps.ini", L"PosSys"));
    // Asked before Get, which would create the section and make the check meaningless.
    ASSERT_TRUE(Has(SerialConnectionRecord(L"Default Sensor Gps Serial")));
    SerialConnectionRecord connection(L"Default Sensor Gps Serial");
    ASSERT_TRUE(config_->Get(connection));
    // Without a section there is no ConnectionType to read, and the connection becomes a serial
    // one.
    EXPECT_EQ(connection.GetConnectionKind(), kConnectionSerial);
    EXPECT_EQ(connection.port.value, 1);
    EXPECT_EQ(connection.baudRate.value, 4800);
    EXPECT_EQ(connection.timeOut.value, 1);
    EXPECT_EQ(connection.readMode.value, 1);
    // The default 1 is an active value. The marker for readMode is 0, so a record left unfilled
    // would fail both checks.
    EXPECT_TRUE(connection.readMode.active);

    ASSERT_TRUE(Has(ParserRecord(L"Default Sensor Gps Parser")));
    ParserRecord parser(L"Default Sensor Gps Parser");
    ASSERT_TRUE(config_->Get(parser));
    EXPECT_EQ(parser.startDelimiter.GetValue(), L"$");
    EXPECT_EQ(parser.endDelimiter.GetValue(), L"^0D^0A");
    EXPECT_EQ(parser.autoDetectEnabled.value, 1);
    EXPECT_EQ(parser.autoDetectTimeout.value, 60);
    EXPECT_EQ(parser.GetInput(1).GetValue(),
              L"GPGGA,utctime,latitude,ns,longitude,ew,quality,satellites,hdop,altitude,,,,,");
}

TEST_F(PosSysConfigLoadTest, SensorListEndsAtTheFirstGap) {
    // Sensor3 is missing, so reading stops after S2. S4 has a complete section of its own and is
    // still not reached.
    WriteIni(kProgramIni, {"[PosSys]", "Sensor1=S1", "Sensor2=S2", "Sensor4=S4",  //
                           "[S1]", "Parser=P1", "Connection=C1",                  //
                           "[S2]", "Parser=P2", "Connection=C2",                  //
                           "[S4]", "Parser=P4", "Connection=C4", "[C2]", "ConnectionType=3"});
    EXPECT_TRUE(config_->Load(L"spgps.ini", L"PosSys"));
    EXPECT_TRUE(Has(ParserRecord(L"P1")));
    EXPECT_TRUE(Has(SerialConnectionRecord(L"C1")));
    EXPECT_TRUE(Has(ParserRecord(L"P2")));
    // C2 has a section with ConnectionType=3 and becomes a MOST connection, while C1 has none and
    // falls back to serial.
    EXPECT_TRUE(Has(MostConnectionRecord(L"C2")));
    EXPECT_FALSE(Has(ParserRecord(L"P4")));
    EXPECT_FALSE(Has(SerialConnectionRecord(L"C4")));
}

TEST_F(PosSysConfigLoadTest, UnknownConnectionKindsMakeNoConnection) {
    // These values lie directly below and above the known kinds.
    for (const char* kind : {"0", "5"}) {
        SCOPED_TRACE(kind);
        WriteIni(kProgramIni, {"[PosSys]", "Sensor1=S1", "[S1]", "Parser=P1", "Connection=C1", "[C1]",
                               std::string("ConnectionType=") + kind});
        // An unknown kind does not fail the load. The sensor's parser section is made and only the
        // connection is left out.
        EXPECT_TRUE(config_->Load(L"spgps.ini", L"PosSys"));
        EXPECT_TRUE(Has(ParserRecord(L"P1")));
        EXPECT_FALSE(Has(SerialConnectionRecord(L"C1")));

        // The load may have left an error of its own, so it is cleared before the direct call is
        // judged.
        ClearThreadErrorInfo();
        // Called directly, the same kind does give false, so callers of this method learn what
        // Load passes over.
        EXPECT_FALSE(config_->AddSensorSections(L"P1", L"C1", std::stoi(kind)));
        EXPECT_EQ(LastComponent(), errc::kPositioningConfig);
        EXPECT_EQ(LastError(), PosSysConfig::kNoSectionName);
    }
}

TEST_F(PosSysConfigLoadTest, DefaultFileNamesReadTheProgramFolder) {
    // The three files carry different modes, 3, 5 and 4, so the value read tells which file was
    // opened.
    WriteIni(kProgramIni, {"[PosSys]", "MapMatcher=M", "[M]", "GpsMode=3"});
    WriteIni(L"\\Prog\\spgps.ini.old", {"[PosSys]", "MapMatcher=M", "[M]", "GpsMode=5"});
    WriteIni(L"\\Card\\spgps.ini", {"[PosSys]", "MapMatcher=M", "[M]", "GpsMode=4"});
    // The bare ".old" name must give 3, not the 5 from the file of that name: it leads to the
    // regular file in the program folder. A full path is used as given.
    const struct {
        const wchar_t* name;
        int32_t gpsMode;
    } cases[] = {{L"spgps.ini", 3}, {L"spgps.ini.old", 3}, {L"\\Card\\spgps.ini", 4}};
    // All rounds use one service, so each load has to replace the mode left by the round before,
    // as in the step from 3 to 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        EXPECT_TRUE(config_->Load(c.name, L"PosSys"));
        MapMatcherRecord matcher(L"M");
        ASSERT_TRUE(config_->Get(matcher));
        EXPECT_EQ(matcher.gpsMode.value, c.gpsMode);
    }
}

TEST_F(PosSysConfigLoadTest, MissingFileGivesDefaults) {
    ClearThreadErrorInfo();
    // A missing file still counts as a successful load; the error code alone says that no section
    // name was found.
    EXPECT_TRUE(config_->Load(L"\\Card\\none.ini", L"PosSys"));
    EXPECT_EQ(LastComponent(), errc::kPositioningConfig);
    EXPECT_EQ(LastError(), PosSysConfig::kNoSectionName);
    SerialConnectionRecord connection(L"Default Sensor Gps Serial");
    EXPECT_TRUE(config_->Get(connection));
    EXPECT_EQ(connection.baudRate.value, 4800);
    SimulationRecord simulation(L"Default Simulation");
    EXPECT_TRUE(config_->Get(simulation));
    // Defaults from Get are active values such as speed 1.0, not the marker that a new record
    // holds.
    EXPECT_EQ(simulation.speed.value, 1.0f);
    EXPECT_EQ(simulation.demoFileName.GetValue(), L"GPSDemoFile.txt");
    // Nothing was loaded, nothing made: the file is not created.
    EXPECT_FALSE(::FileExists(L"\\Card\\none.ini"));
}

TEST_F(PosSysConfigLoadTest, SaveWritesEachHolderByItsRule) {
    const std::wstring out = L"\\Card\\out.ini";
    // With no sections there is nothing to write, which is reported differently from a failed
    // write.
    EXPECT_FALSE(config_->Save(out, L"PosSys"));
    EXPECT_EQ(LastError(), PosSysConfig::kNothingToSave);

    // The record is still inactive, yet the section is stored with defaults, so all its number
    // items appear in the output below.
    ASSERT_TRUE(config_->Set(SerialConnectionRecord(L"Serial")));
    ASSERT_TRUE(config_->Set(MostConnectionRecord(L"Most")));
    ASSERT_TRUE(config_->Set(GalaConnectionRecord(L"Gala")));
    PositionerRecord positioner(L"Default Positioner");
    ASSERT_TRUE(positioner.logTemplates[0].Set(L"GPRMC"));
    ASSERT_TRUE(config_->Set(positioner));
    // Nothing in this parser was read or set, so it gets no section in the file.
    ASSERT_TRUE(config_->Set(ParserRecord(L"Untouched Parser")));
    ASSERT_TRUE(config_->Set(SensorRecord(L"")));
    SensorRecord sensor(L"GPS A");
    ASSERT_TRUE(sensor.dataType.Set(L"GPS"));
    ASSERT_TRUE(config_->Set(sensor));
    // This second record has no active item. The merge therefore keeps DataType=GPS from the
    // first, and the list still names the sensor once.
    ASSERT_TRUE(config_->Set(SensorRecord(L"GPS A")));  // the same name twice: listed once
    EXPECT_TRUE(config_->Save(out, L"PosSys"));

    EXPECT_EQ(SectionText(out, "Serial"), "[Serial]\r\nConnectionType=1\r\nPort=1\r\nBaudRate=4800\r\nTimeOut=1\r\nReadMode=1\r\n");
    // MOST and GALA connections write just their kind; port, rate and the other serial items do
    // not appear.
    EXPECT_EQ(SectionText(out, "Most"), "[Most]\r\nConnectionType=3\r\n");
    EXPECT_EQ(SectionText(out, "Gala"), "[Gala]\r\nConnectionType=4\r\n");
    EXPECT_EQ(SectionText(out, "Default Positioner"), "");
    EXPECT_EQ(SectionText(out, "Untouched Parser"), "");
    EXPECT_EQ(SectionText(out, "GPS A"), "[GPS A]\r\nDataType=GPS\r\n");
    // The positioner is listed although it writes no section of its own, and its log template does
    // not reach the file.
    EXPECT_EQ(SectionText(out, "PosSys"), "[PosSys]\r\nPositioner=Default Positioner\r\nSensor1=GPS A\r\n");
}

TEST_F(PosSysConfigLoadTest, ParserWritesOnlyAutoDetectionOnceReadOrSet) {
    const std::wstring out = L"\\Card\\out.ini";
    // The section holds a delimiter and a template besides the detection flag, to show which of
    // them are written back.
    WriteIni(kProgramIni, {"[PosSys]", "Sensor1=S", "[S]", "Parser=P", "Connection=C", "[P]", "StartDelimiter=#",
                           "AutoDetectEnabled=0", "Input1=GPGGA"});
    EXPECT_TRUE(config_->Load(L"spgps.ini", L"PosSys"));
    EXPECT_TRUE(config_->Save(out, L"PosSys"));
    // The output is a different file, so the delimiter and the template are not simply left over
    // from the source. AutoDetectTimeout is absent because it still has its default.
    EXPECT_EQ(SectionText(out, "P"), "[P]\r\nAutoDetectEnabled=0\r\n");

    ParserRecord change(L"P");
    ASSERT_TRUE(change.autoDetectTimeout.Accept(15));
    ASSERT_TRUE(config_->Set(change));
    EXPECT_TRUE(config_->Save(out, L"PosSys"));
    // Setting the timeout makes its line appear, and the flag read earlier stays because the
    // change record left it inactive.
    EXPECT_EQ(SectionText(out, "P"), "[P]\r\nAutoDetectEnabled=0\r\nAutoDetectTimeout=15\r\n");
}

TEST_F(PosSysConfigLoadTest, SaveThenLoadGivesBackEveryValue) {
    WriteIni(kProgramIni, kFullFile);
    EXPECT_TRUE(config_->Load(L"spgps.ini", L"PosSys"));
    // A new record with two active items: the merge changes port and rate and leaves TimeOut=2 and
    // ReadMode=2 as loaded, which is checked after the reload.
    SerialConnectionRecord connection(L"Default Sensor Gps Serial");
    (void)connection.port.Accept(7);
    (void)connection.baudRate.Accept(38400);
    ASSERT_TRUE(config_->Set(connection));
    SimulationRecord simulation(L"Default Simulation");
    (void)simulation.speed.Accept(101.0f);
    ASSERT_TRUE(config_->Set(simulation));
    MapMatcherRecord matcher(L"Default MapMatcher");
    (void)matcher.gpsMode.Accept(4);
    ASSERT_TRUE(config_->Set(matcher));
    ParserRecord parser(L"Default Sensor Gps Parser");
    (void)parser.autoDetectTimeout.Accept(-2);
    ASSERT_TRUE(config_->Set(parser));
    // Saves over the file that was loaded, so existing lines have to be updated in place and
    // foreign ones kept.
    EXPECT_TRUE(config_->Save(L"spgps.ini", L"PosSys"));
    // Speed is written with six decimals, whatever the value.
    EXPECT_NE(ReadText(kProgramIni).find("Speed=101.000000\r\n"), std::string::npos);
    // The lines the service does not own stay.
    EXPECT_NE(ReadText(kProgramIni).find("[Snaping]\r\nMaxDistance=40\r\n"), std::string::npos);

    // A second service shares no sections with the first, so whatever it returns has passed
    // through the file.
    quor::RefCntPtr<PosSysConfig> reloaded = CreatePosSysConfig();
    EXPECT_TRUE(reloaded->Load(L"spgps.ini", L"PosSys"));
    SerialConnectionRecord connectionBack(L"Default Sensor Gps Serial");
    ASSERT_TRUE(reloaded->Get(connectionBack));
    EXPECT_EQ(connectionBack.port.value, 7);
    EXPECT_EQ(connectionBack.baudRate.value, 38400);
    EXPECT_EQ(connectionBack.timeOut.value, 2);
    EXPECT_EQ(connectionBack.readMode.value, 2);
    SimulationRecord simulationBack(L"Default Simulation");
    ASSERT_TRUE(reloaded->Get(simulationBack));
    EXPECT_EQ(simulationBack.speed.value, 101.0f);
    MapMatcherRecord matcherBack(L"Default MapMatcher");
    ASSERT_TRUE(reloaded->Get(matcherBack));
    EXPECT_EQ(matcherBack.gpsMode.value, 4);
    EXPECT_EQ(matcherBack.ignoreOneWay.value, 1);
    ParserRecord parserBack(L"Default Sensor Gps Parser");
    ASSERT_TRUE(reloaded->Get(parserBack));
    // A negative timeout survives the round trip: -2 is an ordinary value here, not the marker it
    // is for port.
    EXPECT_EQ(parserBack.autoDetectTimeout.value, -2);
    EXPECT_EQ(parserBack.autoDetectEnabled.value, 0);
}

TEST_F(PosSysConfigLoadTest, SaveThatCannotWriteKeepsTheFileAndSaysSo) {
    // Gives Save something to write; otherwise it would stop at kNothingToSave and not reach the
    // write.
    ASSERT_TRUE(config_->Set(MostConnectionRecord(L"Most")));
    EXPECT_FALSE(config_->Save(L"\\Missing\\Folder\\out.ini", L"PosSys"));
    EXPECT_EQ(LastError(), PosSysConfig::kWriteFailed);

    // A folder where the rewrite's temporary file would go: no write can start.
    platform::VirtualClock clock;
    // Contains a key and a comment that a MOST section does not write itself, so even a partial
    // rewrite would change the text.
    const std::string before = "[Most]\r\nConnectionType=3\r\nPort=5\r\n; kept\r\n";
    WriteText(L"\\Card\\keep.ini", before);
    root_.MakeDirectory(MakeTempFileName(L"\\Card", L"pro"));
    EXPECT_FALSE(config_->Save(L"\\Card\\keep.ini", L"PosSys"));
    EXPECT_EQ(LastError(), PosSysConfig::kWriteFailed);
    // Compares the whole text, since a failed save must leave every byte as it was.
    EXPECT_EQ(ReadText(L"\\Card\\keep.ini"), before);
}

}  // namespace
