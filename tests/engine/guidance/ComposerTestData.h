/*
 * Collects guidance tables in memory, writes them out as loose files and loads them as the case's
 * data set. The short helpers each append rows to one table, and nothing is visible to the code
 * under test until Load, so rows must be added before it.
 */
#pragma once
// Guidance data for the phrase tests: tables written through the guidance data writer
// (language and profile column 0), loaded into the case's own data set.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/guidance/dataset/ZiduvavTables.h"
#include "engine/guidance/decisions/DecisionTable.h"
#include "tests/engine/guidance/GuidanceTestFixture.h"

class ComposerDataFixture : public GuidanceFixture {
protected:
    using Pairs = std::initializer_list<std::pair<std::wstring, std::wstring>>;

    // Windows-1252 bytes of a Latin-1 text ("§" included).
    static std::string Bytes(const std::wstring& text) {
        std::string out;
        // Keeps the low byte only, so characters above 0xFF would come out as different ones.
        for (wchar_t c : text) out.push_back(static_cast<char>(static_cast<unsigned char>(c)));
        return out;
    }
    void Add(const char* file, Pairs pairs) {
        for (const auto& [k, v] : pairs) writer_.AddFields(file, {Bytes(k), Bytes(v)});
    }
    void Phrases(Pairs pairs) { Add("SOA.csv", pairs); }
    void Sod(Pairs pairs) { Add("SOD.csv", pairs); }
    void Properties(Pairs pairs) { Add("General.properties", pairs); }
    void Directions(Pairs pairs) { Add("StreetDirection_TTS.csv", pairs); }
    // One module with its conditions and rows of (values joined by ".", result).
    void Module(const std::string& name, const std::vector<std::string>& conditions, Pairs rows) {
        writer_.AddFields("DecisionTables.csv", {"Module", name});
        GuidanceDataWriter::Fields c = {"Condition"};
        c.insert(c.end(), conditions.begin(), conditions.end());
        writer_.AddFields("DecisionTables.csv", c);
        for (const auto& [values, result] : rows) {
            GuidanceDataWriter::Fields row = {"Value"};
            std::string v = Bytes(values);
            // Cuts the values at each dot into columns: "True.False" gives True and False, and the
            // rest after the last dot is added below. A value can therefore not contain a dot
            // itself.
            for (size_t at; (at = v.find('.')) != std::string::npos; v.erase(0, at + 1)) row.push_back(v.substr(0, at));
            row.push_back(v);
            row.push_back(Bytes(result));
            writer_.AddFields("DecisionTables.csv", row);
        }
    }

    std::shared_ptr<const ZiduvavTables> Load(bool tts = false) {
        // A placeholder row, so that the phrase table exists even for a case without phrases.
        if (!writer_.Files().count("SOA.csv")) writer_.AddFields("SOA.csv", {"Unused", "x"});
        WriteLoose(writer_, L"\\ConfigFiles\\");
        std::wstring path = L"\\ConfigFiles\\Ziduvav.sfs";
        ZiduvavSelectors selectors;
        selectors.tts = tts;
        EXPECT_TRUE(Data().LoadFor(path, selectors));
        return Data().Tables();
    }

    // Built anew for each test, so no rows leak between cases. The comment line makes
    // General.properties exist even when no property is added.
    GuidanceDataWriter writer_ = [] {
        GuidanceDataWriter w;
        w.AddLine("Version.txt", "6.2.16");
        w.AddLine("General.properties", "# test settings");
        return w;
    }();
};
