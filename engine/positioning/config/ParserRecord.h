#pragma once
// A parser's section: the sentence delimiters, format auto-detection and the ten input
// templates (numbered from 1).
#include <vector>

#include "engine/positioning/config/ConfigNumberParam.h"
#include "engine/positioning/config/ConfigRecord.h"
#include "engine/positioning/config/ConfigStringParam.h"

class ParserRecord : public ConfigRecord {
public:
    static constexpr int kInputCount = 10;

    explicit ParserRecord(const std::wstring& sectionName);

    void Reset();
    void SetDefaults();
    void MergeFrom(const ParserRecord& other);

    // Template n for n from 1 to kInputCount; else NullStringParam().
    const ConfigStringParam& GetInput(int n) const;

    ConfigIntParam sourceSelection;  // no key
    ConfigStringParam type;
    ConfigStringParam startDelimiter;
    ConfigStringParam endDelimiter;
    ConfigStringParam checksumDelimiter;
    ConfigStringParam fieldDelimiter;
    ConfigIntParam autoDetectEnabled;  // read as a flag
    ConfigIntParam autoDetectTimeout;
    std::vector<ConfigStringParam> inputs;
};

// The one text item that is never active and accepts no value.
const ConfigStringParam& NullStringParam();
