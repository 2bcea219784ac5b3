/*
 * Loads the phrase code file into a sorted map and looks codes up in both directions. Load reads
 * the whole file into memory and hands it to Parse, which takes it apart line by line and adds to
 * what the map already holds. Values are kept at full width; both lookups cut them to a byte.
 */
#include "engine/guidance/advice/AdviceEncodeTable.h"

#include <string_view>
#include <vector>

#include "engine/guidance/dataset/ReportZiduvavError.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"
#include "foundation/files/IDataFile.h"

namespace {

constexpr uint32_t kEncodeTableReadBlock = 4096;

std::string ReadWholeFile(IDataFile& file) {
    std::string bytes;
    std::vector<char> block(kEncodeTableReadBlock);
    for (;;) {
        const uint32_t got = file.Read(block.data(), kEncodeTableReadBlock);
        // A count above the block size ends the read too, since appending it would run past the
        // block.
        if (got == 0 || got > kEncodeTableReadBlock) break;
        bytes.append(block.data(), got);
    }
    return bytes;
}

}  // namespace

bool AdviceEncodeTable::Load(const std::wstring& path, const DataFileFactory& factory) {
    // Once loaded, later calls succeed without looking at the path.
    if (loaded_) return true;
    quor::RefCntPtr<IDataFile> file = TryOpenDataFile(factory, path);
    if (!file) {
        ReportZiduvavError(kZiduvavErrEncodeTable, kZiduvavSeverity, path.c_str(), L"", __LINE__);
        return false;
    }
    Parse(ReadWholeFile(*file));
    file->Close();
    loaded_ = true;
    return true;
}

void AdviceEncodeTable::Parse(std::string_view bytes) {
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // A last line without a line feed runs to the end of the bytes.
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view raw = bytes.substr(start, end - start);
        start = end + 1;
        // Read as text: CR LF ends a line like LF.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::wstring line = AnsiToWide(raw.substr(0, kEncodeTableLineLimit));
        if (line.empty() || line.find(L'#') != std::wstring::npos) continue;
        const size_t equals = line.find(L'=');
        if (equals == std::wstring::npos) continue;
        // emplace leaves an existing key alone, which makes the first line win.
        codes_.emplace(line.substr(0, equals), ParseInt(line.c_str() + equals + 1));
    }
}

uint8_t AdviceEncodeTable::LookupCode(const std::wstring& key) const {
    const auto found = codes_.find(key);
    // A value of 300 gives code 44.
    return found == codes_.end() ? kNoAdviceCode : static_cast<uint8_t>(found->second & 0xFF);
}

std::wstring AdviceEncodeTable::LookupKey(uint8_t code) const {
    // This walks the whole map, and where values share a low byte, such as 44 and 300, the smaller
    // key is returned.
    for (const auto& [key, value] : codes_) {
        if (static_cast<uint8_t>(value & 0xFF) == code) return key;
    }
    return {};
}
