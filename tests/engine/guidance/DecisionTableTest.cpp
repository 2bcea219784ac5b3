// The decision-table grammar and the two lookups.
#include "engine/guidance/decisions/DecisionTable.h"

#include <gtest/gtest.h>

#include "tests/engine/guidance/GuidanceTestFixture.h"

namespace {

// Writes small decision tables to the device root, parses them and asks for results by module name
// and condition values. Parse() is the way from lines to list. A module begins with its Module
// line, takes its condition names from the Condition line and its rows from the Value lines after
// that. Lookups walk the list in file order, so the first table of a name answers.
class DecisionTableTest : public GuidanceFixture {
protected:
    DecisionTableList Parse(const GuidanceDataWriter& w) {
        root_.WriteFile(L"\\ConfigFiles\\DecisionTables.csv", w.Bytes("DecisionTables.csv"));
        DecisionTableList list;
        // Reading must succeed for whatever the file holds; the tests then judge the list and not
        // the return value.
        EXPECT_TRUE(ReadDecisionTables(DefaultDataFileFactory(), L"\\ConfigFiles\\", list));
        return list;
    }
    static GuidanceDataWriter File(std::initializer_list<std::string> lines) {
        GuidanceDataWriter w;
        for (const std::string& line : lines) w.AddLine("DecisionTables.csv", line);
        return w;
    }
};

TEST_F(DecisionTableTest, KeysAndLookups) {
    const DecisionTableList list = Parse(File({
        "Module;Fork", "# between module and conditions", "", "Condition;A;B;;Ignored",
        "Value;x;y;R", "Value;x;;Empty B", "Value;p", "Other;x;y;NotARow",
        "Module;fork", "Condition;A", "Value;x;Second",
    }));
    ASSERT_EQ(list.size(), 2u);
    // An empty condition name ends the list, so "Ignored" is not a condition.
    EXPECT_EQ(list[0].Conditions(), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(EvaluateDecisionTable(list, L"FORK", {{L"A", L"x"}, {L"B", L"y"}}), L"R");
    // B is not supplied and adds nothing to the key, so the row with the empty second value
    // matches. The later "fork" table would have answered "Second", which shows that the first one
    // wins.
    EXPECT_EQ(EvaluateDecisionTable(list, L"Fork", {{L"A", L"x"}}), L"Empty B");
    EXPECT_EQ(EvaluateDecisionTable(list, L"Fork", {{L"A", L"p"}}), L"");  // row "p." has an empty result
    EXPECT_EQ(list[0].Lookup(L"p."), L"");
    // A miss and an empty result both read as an empty string, so the row itself is counted. Its
    // key "p." is the value followed by a dot, with nothing for the absent B.
    EXPECT_EQ(list[0].Rows().count(L"p."), 1u);
    // Module names ignore case, but condition names and values must match exactly.
    EXPECT_EQ(EvaluateDecisionTable(list, L"Fork", {{L"a", L"x"}, {L"B", L"y"}}), L"");  // condition case
    EXPECT_EQ(EvaluateDecisionTable(list, L"Fork", {{L"A", L"X"}, {L"B", L"y"}}), L"");  // value case
    EXPECT_EQ(FindConditions(list, L"fORK"), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_TRUE(FindConditions(list, L"Nothing").empty());
    EXPECT_EQ(EvaluateDecisionTable(list, L"Nothing", {}), L"");
}

TEST_F(DecisionTableTest, ModuleBoundaries) {
    const DecisionTableList list = Parse(File({
        "Module;Dropped", "Value;a;lost",                  // no condition line
        "Module;First", "Condition;C", "Value;a;one",
        "ModuleX;whatever", "Value;b;two",                 // ends First's rows, skipped
        "Module;Empty", "Condition;C",
        "Module;NoConditions", "Condition", "Value;a;x",
        "Module;First", "Condition;C", "Value;a;later",
    }));
    std::vector<std::wstring> names;
    for (const DecisionTable& t : list) names.push_back(t.Name());
    // "Dropped" never reached a condition line and leaves no table, while a table without rows or
    // without conditions is kept. The second "First" is stored too, yet lookups do not reach it.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"First", L"Empty", L"NoConditions", L"First"}));
    EXPECT_EQ(EvaluateDecisionTable(list, L"First", {{L"C", L"a"}}), L"one");
    EXPECT_EQ(EvaluateDecisionTable(list, L"First", {{L"C", L"b"}}), L"");
    EXPECT_EQ(EvaluateDecisionTable(list, L"Empty", {{L"C", L"a"}}), L"");
    EXPECT_EQ(EvaluateDecisionTable(list, L"NoConditions", {}), L"");
    EXPECT_TRUE(list[2].Rows().empty());
}

TEST_F(DecisionTableTest, FileCutAnywhereParses) {
    GuidanceDataWriter w = File({"Module;M", "Condition;A;B", "Value;x;y;R", "Module;N", "Condition;C", "Value;1;S"});
    const std::string bytes = w.Bytes("DecisionTables.csv");
    // Steps of 13 bytes put the cut at varying places in the lines, beginning with an empty file
    // at 0.
    for (size_t cut = 0; cut <= bytes.size(); cut += 13) {
        root_.WriteFile(L"\\ConfigFiles\\DecisionTables.csv", bytes.substr(0, cut));
        DecisionTableList list;
        EXPECT_TRUE(ReadDecisionTables(DefaultDataFileFactory(), L"\\ConfigFiles\\", list));
    }
    // The list starts with one table to show that a failed read leaves it as it was and reports
    // code 10 through the thread's error info.
    DecisionTableList kept(1);
    EXPECT_FALSE(ReadDecisionTables(DefaultDataFileFactory(), L"\\Missing\\", kept));
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_EQ(LastCode(), 10);
}

}  // namespace
