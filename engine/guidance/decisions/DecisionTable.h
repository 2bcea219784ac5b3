#pragma once
// The decision tables ("modules") of "DecisionTables.csv": each maps a combination of
// condition values, joined by ".", to a result text such as a phrase key or "NoAdvice".
#include <string>
#include <vector>

#include "engine/guidance/Forward.h"
#include "engine/guidance/dataset/DataFileLines.h"

class DecisionTable {
public:
    // Rows in file order; a key that repeats keeps its first result.
    static DecisionTable Build(std::wstring name, std::vector<std::wstring> conditions,
                               const std::vector<std::wstring>& keys, const std::vector<std::wstring>& results);

    // The row's result, or empty.
    std::wstring Lookup(const std::wstring& key) const;

    const std::wstring& Name() const { return name_; }
    const std::vector<std::wstring>& Conditions() const { return conditions_; }
    const GuidanceTextMap& Rows() const { return rows_; }

private:
    std::wstring name_;
    std::vector<std::wstring> conditions_;
    GuidanceTextMap rows_;
};

// Opens "DecisionTables.csv" in the directory; when it opened, the list is emptied and
// filled from it. False when it did not open (the list is untouched).
[[nodiscard]] bool ReadDecisionTables(const DataFileFactory& factory, const std::wstring& directory,
                                      DecisionTableList& list);
// Appends the file's modules to the list. Lines outside the grammar are skipped.
bool ParseDecisionTables(DataFileLineReader& reader, DecisionTableList& list);

// The first table of that name, letter case ignored; null when there is none.
const DecisionTable* FindDecisionTable(const DecisionTableList& list, const std::wstring& module);
// Its condition names, or none.
std::vector<std::wstring> FindConditions(const DecisionTableList& list, const std::wstring& module);
// The result for the module and the condition values (names exact; a missing one counts
// as empty), or empty.
std::wstring EvaluateDecisionTable(const DecisionTableList& list, const std::wstring& module,
                                   const GuidanceTextMap& conditions);
