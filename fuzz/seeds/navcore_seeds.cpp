// Seeds of the navigation core's entries: logbook trip texts from the trip text writer (a
// trip of the default columns, wide characters, empty fields and lines, an odd length), POI
// attribute texts as the map gives them, and record-pair journals from their writer.
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/RecordPairJournalWriter.h"
#include "tests/support/writers/TripTextWriter.h"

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

    using testsupport::RecordPairJournalBytes;
    out.Add("logbook_journal", "interrupted", RecordPairJournalBytes(12, 18, L"\\log\\trips.tmp"));
    out.Add("logbook_journal", "ahead", RecordPairJournalBytes(40, 60, L"\\log\\trips.tmp"));
    out.Add("logbook_journal", "other-file", RecordPairJournalBytes(0, 0, L"\\log\\other.dat"));
    out.Add("logbook_journal", "climbing", RecordPairJournalBytes(0, 0, L"\\log\\..\\log\\x.tmp"));
    std::vector<uint8_t> cut = RecordPairJournalBytes(12, 18, L"\\log\\trips.tmp");
    cut.resize(11);
    out.Add("logbook_journal", "cut", cut);
    return out.Finish();
}
