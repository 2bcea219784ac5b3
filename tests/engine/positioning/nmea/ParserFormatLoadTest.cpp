// Formats loaded from a section of the positioning configuration file and from a parser
// record.
#include <gtest/gtest.h>

#include "engine/positioning/config/ParserRecord.h"
#include "engine/positioning/nmea/ParserFormat.h"
#include "tests/engine/positioning/support/PosSysFixture.h"

namespace {

// Loads formats from configuration sections and from parser records, then inspects the resulting
// type, delimiters, templates and scaling. The two sources treat gaps differently: a section's
// inputs end at the first missing number, while a record's inactive inputs are skipped. Loading
// again into the same object shows what is replaced and what is kept. One test also feeds
// sentences, to show that the loaded delimiters and scaling take effect.
class ParserFormatLoadTest : public PosSysFixture {};

TEST_F(ParserFormatLoadTest, ProfileSectionGivesTypeDelimitersTemplatesAndScaling) {
    // The section mixes escaped, empty and missing entries on purpose. "^0A" has to arrive as a
    // line feed, and the decimal comma in "-2,5" has to be read like a point.
    WriteIni(kProgramIni, {"[Fmt]", "Type=NMEA", "StartDelimiter=#", "EndDelimiter=^0A", "FieldDelimiter=;",
                           "ChecksumDelimiter=", "Input1=GPRMC,utctime,,latitude,ns,longitude,ew,speed,course,",
                           "Input2=GPGGA,,,,,,quality", "Input3=GPGGA,utctime2", "Input5=GPZDA,x",
                           "speedMultiplier=1.851998", "speedOffset=-2,5", "courseMultiplier="});
    ParserFormat f;
    f.LoadFromProfile(L"spgps.ini", L"Fmt");
    EXPECT_EQ(f.GetType(), ParserFormatType::Nmea);
    EXPECT_EQ(f.GetStartDelimiter(), L"#");
    EXPECT_EQ(f.GetEndDelimiter(), L"\n");
    EXPECT_EQ(f.GetFieldDelimiter(), L";");
    EXPECT_EQ(f.GetChecksumDelimiter(), L"*");  // empty keeps the current one
    // Input3 repeats GPGGA; Input5 lies after the gap at Input4.
    EXPECT_EQ(f.GetTemplateCount(), 2u);
    EXPECT_EQ(f.FindSentence(L"GPZDA"), nullptr);
    EXPECT_EQ(f.FindField(L"utctime2"), nullptr);
    ASSERT_NE(f.FindField(L"speed"), nullptr);
    EXPECT_FLOAT_EQ(f.FindField(L"speed")->multiplier, 1.851998f);
    EXPECT_FLOAT_EQ(f.FindField(L"speed")->offset, -2.5f);
    // An empty multiplier counts as 1, not 0, so the field's value is not wiped out.
    EXPECT_FLOAT_EQ(f.FindField(L"course")->multiplier, 1.0f);

    // Sentences are framed by the section's delimiters; templates still split at ",".
    const std::string body = "GPRMC;123519;A;4807.038;N;01131.000;E;10;84;";
    // The checksum is the XOR of all characters between the start and the checksum delimiter. It
    // is worked out here because the body uses ";" between its fields.
    uint8_t sum = 0;
    for (const char c : body) sum ^= static_cast<uint8_t>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\n", sum);
    const std::string text = "#" + body + tail + "#GPGGA;1;2;3;4;5;1*00\n";
    f.Feed(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    int32_t speed = 0;
    ASSERT_TRUE(f.GetInt(L"speed", speed));
    EXPECT_EQ(speed, 16);  // 10 knots * 1.851998 - 2.5
    // Only GPRMC counts. The characters of the GPGGA sentence XOR to 56 hex, not 00, so it is
    // dropped and the progress does not reach 2.
    EXPECT_EQ(f.GetProgress(), 1);

    // A reload starts afresh; IFOS only exactly.
    WriteIni(kProgramIni, {"[Fmt]", "Type=IFOS", "Input1=IFOS,utctime", "[Low]", "Type=ifos", "Input1=GPGGA,a",
                           "Input2=GPGGA,b"});
    f.LoadFromProfile(L"spgps.ini", L"Fmt");
    EXPECT_EQ(f.GetType(), ParserFormatType::Ifos);
    EXPECT_EQ(f.GetTemplateCount(), 1u);
    EXPECT_EQ(f.FindField(L"speed"), nullptr);
    EXPECT_TRUE(f.GetReceiveBuffer().empty());
    f.LoadFromProfile(L"spgps.ini", L"Low");
    // Lower-case "ifos" is not recognized, and the type becomes Nmea instead of staying Ifos from
    // the load before.
    EXPECT_EQ(f.GetType(), ParserFormatType::Nmea);
    EXPECT_EQ(f.GetTemplateCount(), 1u);  // both inputs name GPGGA
    EXPECT_EQ(f.FindField(L"b"), nullptr);
}

// Setting a record value makes it active, and inactive values leave the format as it was. Input 1
// decides about the templates as a whole: without it the existing ones survive the load.
TEST_F(ParserFormatLoadTest, RecordReplacesTemplatesOnlyWhenInputOneIsActive) {
    ParserFormat f;
    ParserRecord record(L"Fmt");
    ASSERT_TRUE(record.inputs[0].Set(L"GPGGA,utctime,latitude"));
    ASSERT_TRUE(record.inputs[2].Set(L"GPVTG,course"));  // input 2 inactive: skipped, no stop
    ASSERT_TRUE(record.endDelimiter.Set(L"^0A"));
    ASSERT_TRUE(record.type.Set(L"IFOS"));
    f.LoadFromRecord(record);
    EXPECT_EQ(f.GetType(), ParserFormatType::Ifos);
    EXPECT_EQ(f.GetEndDelimiter(), L"\n");
    EXPECT_EQ(f.GetStartDelimiter(), L"$");
    EXPECT_EQ(f.GetTemplateCount(), 2u);
    // The input number is the place in the record, index 2 plus 1, not the position among the
    // templates taken. The numbers can therefore have gaps.
    EXPECT_EQ(f.FindSentence(L"GPVTG")->inputNumber, 3);

    ParserRecord noInputs(L"Other");
    ASSERT_TRUE(noInputs.fieldDelimiter.Set(L";"));
    f.LoadFromRecord(noInputs);
    EXPECT_EQ(f.GetTemplateCount(), 2u);
    EXPECT_EQ(f.GetFieldDelimiter(), L";");
    EXPECT_EQ(f.GetType(), ParserFormatType::Ifos);  // Type inactive: kept
}

}  // namespace
