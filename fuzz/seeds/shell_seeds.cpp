// Seeds of the application shell's entry: resolution configurations and dialog tables from
// their writer, whole, without the screen's record, with another version and cut short.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"

namespace {

using testsupport::DialogTableWriter;
using testsupport::ResolutionConfigWriter;
using testsupport::ResolutionRecordDesc;

std::vector<uint8_t> ShellSeed(uint8_t mode, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> input{mode};
    input.insert(input.end(), bytes.begin(), bytes.end());
    return input;
}

ResolutionConfigWriter SampleConfig() {
    ResolutionConfigWriter config;
    config.Record({"320x240", "i.lst", "d320\\", "p.prp", "f.lst", "s.lst", 0.75f, 0.75f});
    config.Record({"480x272", "i.lst", "d480\\", "p.prp", "f.lst", "s.lst", 1.0f, 1.5f});
    return config;
}

DialogTableWriter SampleTable(int entries) {
    DialogTableWriter table;
    for (int i = 0; i < entries; ++i) table.Entry({i, "d" + std::to_string(i) + ".dlg", 1000 + i});
    return table;
}

void Shell(seeds::SeedFolder& out) {
    const std::string entry = "shell_startup_files";
    out.Add(entry, "config", ShellSeed(0, SampleConfig().Build()));
    ResolutionConfigWriter other;
    other.Record({"240x320", "i", "d", "p", "f", "s", 1.0f, 1.0f});
    out.Add(entry, "config-no-record", ShellSeed(0, other.Build()));
    out.Add(entry, "config-version-2", ShellSeed(0, SampleConfig().SetVersion(2).Build()));
    const std::vector<uint8_t> config = SampleConfig().Build();
    out.Add(entry, "config-cut", ShellSeed(0, std::vector<uint8_t>(config.begin(), config.begin() + config.size() / 2)));
    out.Add(entry, "table", ShellSeed(1, SampleTable(157).Build()));
    out.Add(entry, "table-cut", ShellSeed(1, SampleTable(100).Build()));
    out.Add(entry, "table-version-2", ShellSeed(1, SampleTable(157).SetVersion(2).Build()));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    Shell(out);
    return out.Finish();
}
