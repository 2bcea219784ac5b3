/*
 * Parses the decision file into modules and answers lookups in them. ParseDecisionTables joins
 * each row's condition values with dots into a key, and EvaluateDecisionTable builds its key the
 * same way from the caller's values, in the module's own condition order. The two must stay in
 * step, or lookups come back empty.
 */
#include "engine/guidance/decisions/DecisionTable.h"

#include "engine/guidance/text/GuidanceTextHelpers.h"

namespace {

constexpr const char* kModuleWord = "Module";
constexpr const char* kConditionWord = "Condition";
constexpr const char* kValueWord = "Value";
constexpr const wchar_t* kDecisionFileName = L"DecisionTables.csv";

bool SameNameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLowerLatin1Char(a[i]) != ToLowerLatin1Char(b[i])) return false;
    }
    return true;
}

// A prefix test that only ends the current module's rows; the outer loop of the parser then checks
// the whole first field. Lines shorter than the word simply do not match.
bool BeginsWithModule(const std::string& line) { return line.compare(0, 6, kModuleWord) == 0; }

}  // namespace

DecisionTable DecisionTable::Build(std::wstring name, std::vector<std::wstring> conditions,
                                   const std::vector<std::wstring>& keys, const std::vector<std::wstring>& results) {
    DecisionTable table;
    table.name_ = std::move(name);
    table.conditions_ = std::move(conditions);
    for (size_t i = 0; i < keys.size() && i < results.size(); ++i) table.rows_.emplace(keys[i], results[i]);
    return table;
}

// A missing row and a row with an empty result look the same to the caller.
std::wstring DecisionTable::Lookup(const std::wstring& key) const {
    const auto found = rows_.find(key);
    return found == rows_.end() ? std::wstring() : found->second;
}

bool ReadDecisionTables(const DataFileFactory& factory, const std::wstring& directory, DecisionTableList& list) {
    quor::RefCntPtr<IDataFile> file = OpenDataFile(factory, directory, kDecisionFileName);
    if (!file) return false;
    list.clear();
    DataFileLineReader reader(std::move(file));
    return ParseDecisionTables(reader, list);
}

bool ParseDecisionTables(DataFileLineReader& reader, DecisionTableList& list) {
    std::string line = reader.ReadContentLine();
    while (line != kEndOfDataFile) {
        FieldSplitter moduleFields(line);
        if (moduleFields.Next() != kModuleWord) {
            line = reader.ReadContentLine();
            continue;
        }
        // Read out before `line` changes, because the splitter refers to the line instead of
        // copying it.
        std::wstring name = moduleFields.NextWide();
        line = reader.ReadContentLine();
        FieldSplitter conditionFields(line);
        if (line == kEndOfDataFile || conditionFields.Next() != kConditionWord) {
            if (line != kEndOfDataFile) line = reader.ReadContentLine();
            continue;  // the module is dropped
        }
        std::vector<std::wstring> conditions;
        // The first empty field ends the list, so a trailing separator adds no condition.
        for (std::wstring condition = conditionFields.NextWide(); !condition.empty();
             condition = conditionFields.NextWide()) {
            conditions.push_back(std::move(condition));
        }
        std::vector<std::wstring> keys;
        std::vector<std::wstring> results;
        // Stops with the next module's line still in `line`, so the outer loop handles it without
        // reading again.
        for (line = reader.ReadContentLine(); line != kEndOfDataFile && !BeginsWithModule(line);
             line = reader.ReadContentLine()) {
            FieldSplitter rowFields(line);
            // A condition line without conditions gives no row key: the module stays, without rows.
            if (rowFields.Next() != kValueWord || conditions.empty()) continue;
            // With two conditions, "Value;A;B;Text" gives the key "A.B" and the result "Text"; a
            // short row "Value;A" gives "A." and an empty result.
            std::string key;
            for (size_t i = 0; i < conditions.size(); ++i) {
                if (i != 0) key.push_back('.');
                key += rowFields.Next();
            }
            keys.push_back(AnsiToWide(key.c_str()));
            results.push_back(rowFields.NextWide());
        }
        list.push_back(DecisionTable::Build(std::move(name), std::move(conditions), keys, results));
    }
    return true;
}

// The pointer refers into the list, so it lasts only while the list is alive and unchanged.
const DecisionTable* FindDecisionTable(const DecisionTableList& list, const std::wstring& module) {
    for (const DecisionTable& table : list) {
        if (SameNameIgnoringCase(table.Name(), module)) return &table;
    }
    return nullptr;
}

std::vector<std::wstring> FindConditions(const DecisionTableList& list, const std::wstring& module) {
    const DecisionTable* table = FindDecisionTable(list, module);
    return table ? table->Conditions() : std::vector<std::wstring>();
}

std::wstring EvaluateDecisionTable(const DecisionTableList& list, const std::wstring& module,
                                   const GuidanceTextMap& conditions) {
    const DecisionTable* table = FindDecisionTable(list, module);
    if (table == nullptr || table->Conditions().empty()) return {};
    std::wstring key;
    for (size_t i = 0; i < table->Conditions().size(); ++i) {
        // The dot is added even when a value is missing, so the positions hold: with conditions X
        // and Y and only Y given as 2, the key is ".2".
        if (i != 0) key.push_back(L'.');
        const auto value = conditions.find(table->Conditions()[i]);
        if (value != conditions.end()) key += value->second;
    }
    return table->Lookup(key);
}
