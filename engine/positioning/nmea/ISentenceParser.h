#pragma once
// What the positioning service asks of a source's sentence parser.
#include <string>

struct GpsFix;
class ParserRecord;

class ISentenceParser {
public:
    virtual ~ISentenceParser() = default;
    virtual void LoadFromProfile(const std::wstring& file, const std::wstring& section) = 0;
    virtual void LoadFromRecord(const ParserRecord& record) = 0;
    // Appends one framed sentence per input of the current format.
    virtual void WriteSentences(const GpsFix& fix, std::wstring& out) = 0;
};
