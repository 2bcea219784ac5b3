#pragma once
// Guidance sources for the builder's tests: the real ones of data/guidance, or a small
// valid set written into the case's temporary root that a case then spoils.
#include <map>
#include <string>

#include "tests/engine/guidance/GuidanceTestFixture.h"
#include "tests/support/BuildPaths.h"
#include "tools/guidance/GuidanceBuilder.h"

class GuidanceSourcesFixture : public GuidanceFixture {
protected:
    static std::string DataSources() { return testsupport::GuidanceDataFolder(); }

    // A small set that builds: one manoeuvre with its five stages, the keys the advisor
    // needs and every distance key up to 3000 m.
    std::map<std::string, std::string> SmallSources() const {
        std::map<std::string, std::string> files;
        files["general.properties.txt"] = "# settings\nCrossings;3\nMaxDist;3000\n";
        files["decisions.txt"] = "Module;T_Street\nCondition;Relative_Direction_Of_TS\nValue;Left;TurnLeft+Left\n"
                                 "Value;Right;NoAdvice\n";
        std::string phrases;
        for (const char* stage : {".A1", ".A2a", ".A2b", ".A3", ".Static"}) {
            phrases += std::string("TurnLeft") + stage + ";[turn_left]<SI>\n";
        }
        for (const char* key : {"SOA.IdleTime.NoRN", "SOA.IdleTime.TypeAB.NoChangeOfRN", "DestinationAdvice",
                                "AppendingDestinationAdvice"}) {
            phrases += std::string(key) + ";[follow]\n";
        }
        files["phrases/english.txt"] = phrases;
        // German as english but one word, so both columns hold every needed key.
        std::string german = phrases;
        german.replace(german.find("[follow]"), 8, "[Stra\xC3\x9F" "e]");
        files["phrases/german.txt"] = german;
        std::string distances;
        for (const std::string& key : guidancetool::GuidanceBuilder::DistanceKeys(3000)) {
            distances += key + ";[" + key + "]\n";
        }
        files["distances/english.txt"] = distances;
        files["routenumbers/english.txt"] = "A;[a]\n";
        files["sod.txt"] = "SOD.T_Street.c.d1;500;500;500;500;500;500\n";
        files["encode.txt"] = "TurnLeft;1\n";
        files["required-keys.txt"] = "DestinationAdvice\n";
        return files;
    }

    // Writes the files below "src/" of the root; the folder's Linux path.
    std::string WriteSources(const std::map<std::string, std::string>& files) const {
        for (const auto& [name, text] : files) root_.WriteLinuxFile("src/" + name, text);
        return root_.LinuxPath("src");
    }
};
