// The column tables of the data set: phrase texts, SOD texts and street directions.
#include "engine/guidance/dataset/ReportZiduvavError.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/guidance/dataset/ZiduvavDataSetGuard.h"
#include "foundation/files/IDataFile.h"

namespace {

struct PhraseFile {
    const wchar_t* plain;
    const wchar_t* tts;
};
// Read in this order into one map: a key keeps the text of the earliest file.
constexpr PhraseFile kPhraseFiles[] = {
    {L"SOA.csv", L"SOA_TTS.csv"},
    {L"SpokenDistances.csv", L"SpokenDistances_TTS.csv"},
    {L"RouteNumbers.csv", L"RouteNumbers_TTS.csv"},
};
constexpr const wchar_t* kSodFile = L"SOD.csv";
constexpr const wchar_t* kStreetDirectionFile = L"StreetDirection_TTS.csv";

}  // namespace

bool ZiduvavDataSet::LoadPhraseTables(int column, bool tts) {
    ZiduvavDataSetGuard guard;
    // Emptied whether or not a file opens.
    GuidanceTextMap texts;
    for (const PhraseFile& f : kPhraseFiles) {
        quor::RefCntPtr<IDataFile> file = OpenVariant(f.plain, f.tts, tts);
        if (!file) continue;
        DataFileLineReader reader(std::move(file));
        ParseKeyValueTable(reader, texts, column);
    }
    Replace(&ZiduvavTables::phraseTexts, std::move(texts));
    return true;
}

bool ZiduvavDataSet::LoadSodTable(int column) {
    ZiduvavDataSetGuard guard;
    quor::RefCntPtr<IDataFile> file = OpenOrReport(kSodFile, kZiduvavErrSod);
    if (!file) return false;  // the previous texts stay
    GuidanceTextMap texts;
    DataFileLineReader reader(std::move(file));
    ParseKeyValueTable(reader, texts, column);
    Replace(&ZiduvavTables::sodTexts, std::move(texts));
    return true;
}

bool ZiduvavDataSet::LoadStreetDirections(int column) {
    ZiduvavDataSetGuard guard;
    quor::RefCntPtr<IDataFile> file = OpenOrReport(kStreetDirectionFile, kZiduvavErrStreetDirections);
    if (!file) return false;
    StreetDirectionList pairs;
    DataFileLineReader reader(std::move(file));
    // Every raw line counts, comment and empty lines too.
    for (std::string line = reader.ReadRawLine(); line != kEndOfDataFile; line = reader.ReadRawLine()) {
        FieldSplitter fields(line);
        fields.Skip(2 * static_cast<int64_t>(column));
        std::wstring first = fields.NextWide();
        pairs.emplace_back(std::move(first), fields.NextWide());
    }
    Replace(&ZiduvavTables::streetDirections, std::move(pairs));
    return true;
}
