// Seeds of the navigation core's entries: logbook trip texts from the trip text writer (a
// trip of the default columns, wide characters, empty fields and lines, an odd length) and
// POI attribute texts as the map gives them.
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/IniFileWriter.h"
#include "tests/support/writers/TripTextWriter.h"

namespace {

// The logbook's signature key in the core's configuration file: a key of its own, the
// built-in one, digits of the wrong count, a zero and a one modulus, only one of the pair.
void LogbookKeys(seeds::SeedFolder& out) {
    using testsupport::IniFileWriter;
    const auto key = [](const std::string& exponent, const std::string& modulus) {
        IniFileWriter ini;
        ini.Section("General").Key("Language", 2).Section("Logbook");
        if (!exponent.empty()) ini.Key("SignatureExponent", exponent);
        if (!modulus.empty()) ini.Key("SignatureModulus", modulus);
        return ini.Build();
    };
    out.Add("logbook_key", "own", key("000000000003", "C4F8E9E15DCADF2B96C763D9"));
    out.Add("logbook_key", "built-in", key("000000010001", "BD4E4C3B1E332764BCB66E97"));
    out.Add("logbook_key", "short", key("10001", "BD4E4C3B1E332764BCB66E9"));
    out.Add("logbook_key", "zero-modulus", key("000000010001", "000000000000000000000000"));
    out.Add("logbook_key", "one-modulus", key("000000000000", "000000000000000000000001"));
    out.Add("logbook_key", "modulus-only", key("", "FFFFFFFFFFFFFFFFFFFFFFFF"));
    out.Add("logbook_key", "not-hex", key("00000001000G", "BD4E4C3B1E332764BCB66E97"));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    using Rows = std::vector<std::vector<std::wstring>>;
    const Rows trip = {
        {L"Points", L"Comments", L"Mileage", L"City", L"Street", L"Date", L"Time", L"Lon", L"Lat"},
        {},
        {L"Start", L"Kunde", L"1000", L"Berlin", L"Hauptstra\u00dfe", L"01.01.2026", L"08:00:00", L"13.40495",
         L"52.52001"},
        {L"End", L"Micha\u0142", L"1012", L"Potsdam", L"B 1", L"01.01.2026", L"09:00:00", L"13.06000", L"52.39000"},
    };
    out.Add("trip_text_export", "trip", testsupport::TripTextBytes(trip));
    out.Add("trip_text_export", "empty-fields", testsupport::TripTextBytes({{L"a", L"", L"b", L""}, {L""}, {L"a"}}));
    std::vector<uint8_t> odd = testsupport::TripTextBytes({{L"x"}});
    odd.push_back('y');
    out.Add("trip_text_export", "odd-length", odd);
    out.Add("trip_text_export", "no-line-feed", std::vector<uint8_t>{'a', 0, '\t', 0, 'b', 0});

    out.Add("poi_attributes", "one-way", "section=POIWarner~Direction=0~Angle=90");
    out.Add("poi_attributes", "both-ways", "name=Radar~section=POIWarner~Direction=1~Angle=275.5~section=Other~x=1");
    out.Add("poi_attributes", "damaged", "section~=~~Angle=~section=POIWarner~Angle=1e999~Angle=nan~Direction");
    out.Add("poi_attributes", "long", "section=POIWarner~Angle=" + std::string(4000, '9'));
    LogbookKeys(out);
    return out.Finish();
}
