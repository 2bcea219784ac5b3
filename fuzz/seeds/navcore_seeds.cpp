// Seeds of the navigation core's entries: logbook trip texts from the trip text writer (a
// trip of the default columns, wide characters, empty fields and lines, an odd length), POI
// attribute texts as the map gives them, and record-pair journals from their writer.
#include <string>
#include <vector>

#include "fuzz/FuzzFileSet.h"
#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/IniFileWriter.h"
#include "tests/support/writers/RecordPairJournalWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/writers/TripTextWriter.h"
#include "tests/support/writers/WaveImageWriter.h"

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

// The screenshot index: byte 0 the screenshots already there, then the index file. A
// number, a short file, a number past the three digits, the largest numbers and a negative.
void ShotIndexes(seeds::SeedFolder& out) {
    const auto index = [](uint8_t existing, uint32_t number, size_t length) {
        std::vector<uint8_t> bytes = {existing};
        for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<uint8_t>(number >> (8 * (i % 4))));
        return bytes;
    };
    out.Add("shot_index", "next-2", index(0, 2, 4));
    out.Add("shot_index", "taken-3", index(3, 7, 4));
    out.Add("shot_index", "short", index(0, 5, 2));
    out.Add("shot_index", "four-digits", index(1, 1000, 4));
    out.Add("shot_index", "last-numbers", index(2, 0x7FFFFFFE, 4));
    out.Add("shot_index", "negative", index(0, 0xFFFFFFF0, 4));
    out.Add("shot_index", "long-file", index(0, 9, 12));
}

// The navigation server's configuration: a file naming a database folder that is there, one
// naming a map archive, one whose folders are missing, and damaged values; beside them the
// folders and archives they name. The last byte: the data sets' choices.
std::vector<uint8_t> NavServerSet(const testsupport::IniFileWriter& kovex, bool withFolder, uint8_t flags) {
    fuzzinput::FileSetBuilder set;
    set.Add("Kovex.ini", kovex.Build());
    if (withFolder) {
        for (const char* file : {"Europe/kwa/a.rd", "Europe/kwa/b.rd", "Europe/db/streets.dat", "Europe/maps/europe.lvl",
                                 "Europe/tmc/events.dat"}) {
            set.Add(file, std::vector<uint8_t>{1});
        }
    }
    const std::vector<uint8_t> archive = SfsArchiveWriter().AddFile("x.dat", "x").Build();
    set.Add("maps/alps.map", archive).Add("maps/sub/benelux.map", archive).Add("maps/broken.map", std::vector<uint8_t>{1, 2});
    std::vector<uint8_t> input = set.Bytes();
    input.push_back(flags);
    return input;
}

void NavServerConfigs(seeds::SeedFolder& out) {
    using testsupport::IniFileWriter;
    IniFileWriter folder;
    folder.Section("Properties").Key("Language", 7).Key("Last used database directory", "\\nav\\Europe");
    folder.Key("ConfigFilesDir", "\\nav\\Config\\Ziduvav.SFS").Section("Kovex").Key("DB", "\\nav\\Europe");
    out.Add("nav_server_config", "folder", NavServerSet(folder, true, 1));
    out.Add("nav_server_config", "folder-saved", NavServerSet(folder, true, 7));
    IniFileWriter archive;
    archive.Section("Properties").Key("Last used database directory", "\\nav\\maps\\alps.map");
    out.Add("nav_server_config", "archive", NavServerSet(archive, false, 3));
    out.Add("nav_server_config", "archive-saved", NavServerSet(archive, false, 7));
    IniFileWriter missing;
    missing.Section("Kovex").Key("DB", "\\nav\\Gone").Section("Properties").Key("Language", "abc");
    out.Add("nav_server_config", "missing-folder", NavServerSet(missing, false, 1));
    IniFileWriter damaged;
    damaged.Section("Properties").Key("Language", " 0x7FFFFFFFFF").Key("Last used database directory", "\\");
    damaged.Key("ConfigFilesDir", "").Raw("[Kovex").Key("DB", std::string(300, 'x')).NoFinalLineEnd();
    out.Add("nav_server_config", "damaged", NavServerSet(damaged, true, 3));
}

// Voice archives: the phrase text, a zero byte, the archive's sounds as a file set, and the
// kind byte. Wave sounds of both sample sizes, one behind a LIST chunk, one whose data
// chunk says more than is there, a sound that is no wave, phrases naming missing sounds and
// folders.
std::vector<uint8_t> VoiceInput(const std::string& phrase, const fuzzinput::FileSetBuilder& sounds, uint8_t kind) {
    std::vector<uint8_t> input(phrase.begin(), phrase.end());
    input.push_back(0);
    input.insert(input.end(), sounds.Bytes().begin(), sounds.Bytes().end());
    input.push_back(kind);
    return input;
}

void VoiceArchives(seeds::SeedFolder& out) {
    using testsupport::WaveImageWriter;
    const testsupport::WaveFormatFields eightBit{.channels = 1, .rate = 11025, .bits = 8};
    fuzzinput::FileSetBuilder sounds;
    sounds.Add("Beep.wav", WaveImageWriter::Simple(eightBit, std::vector<uint8_t>(300, 200)));
    sounds.Add("Attention.wav", WaveImageWriter()
                                    .Chunk("LIST", {'I', 'N', 'F', 'O', 'x'})
                                    .Fmt(testsupport::WaveFormatFields{})
                                    .Data(WaveImageWriter::Pcm16(std::vector<int16_t>(400, 8000)))
                                    .Image());
    sounds.Add("EOF.wav", WaveImageWriter::Simple(testsupport::WaveFormatFields{}, WaveImageWriter::Pcm16({1, -1, 15000})));
    out.Add("voice_playback", "waves", VoiceInput("[Beep][Attention][EOF]", sounds, 0));
    out.Add("voice_playback", "missing-and-folders", VoiceInput("[Beep][Gone][..\\EOF][a/b][ Attention][]", sounds, 0));
    fuzzinput::FileSetBuilder damaged;
    damaged.Add("Long.wav", WaveImageWriter().Fmt(testsupport::WaveFormatFields{}).ChunkDeclaring("data", 1u << 30, {1, 2, 3, 4}).Image());
    damaged.Add("Stereo.wav", WaveImageWriter::Simple({.channels = 2, .rate = 44100, .bits = 16}, std::vector<uint8_t>(64, 7)));
    damaged.Add("Text.wav", std::vector<uint8_t>{'n', 'o', 't'});
    out.Add("voice_playback", "damaged", VoiceInput("[Long][Stereo][Text][EOF]", damaged, 0));
    out.Add("voice_playback", "ogg-kind", VoiceInput("[Beep][EOF]", sounds, 1));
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

    using testsupport::RecordPairJournalBytes;
    out.Add("logbook_journal", "interrupted", RecordPairJournalBytes(12, 18, L"\\log\\trips.tmp"));
    out.Add("logbook_journal", "ahead", RecordPairJournalBytes(40, 60, L"\\log\\trips.tmp"));
    out.Add("logbook_journal", "other-file", RecordPairJournalBytes(0, 0, L"\\log\\other.dat"));
    out.Add("logbook_journal", "climbing", RecordPairJournalBytes(0, 0, L"\\log\\..\\log\\x.tmp"));
    std::vector<uint8_t> cut = RecordPairJournalBytes(12, 18, L"\\log\\trips.tmp");
    cut.resize(11);
    out.Add("logbook_journal", "cut", cut);
    LogbookKeys(out);
    ShotIndexes(out);
    NavServerConfigs(out);
    VoiceArchives(out);
    return out.Finish();
}
