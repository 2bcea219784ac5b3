/*
 * Reads the guidance text sources, lays an optional override folder over them, checks them against
 * each other and produces the output files. Build comes first: it fills the tables and gathers
 * faults instead of stopping at the first, and it returns true only if there are none. Each
 * language table holds one column of texts per voice. English sets the keys and their order and
 * stands in for texts another language lacks. Files and SoundNames work on what Build has left and
 * check nothing again.
 */
#include "tools/guidance/GuidanceBuilder.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace guidancetool {

namespace {

// A phrase that has one of these suffixes must have all five, see CheckStages.
constexpr const char* kStages[] = {".A1", ".A2a", ".A2b", ".A3", ".Static"};
// A decision result that is accepted without being a phrase key.
constexpr const char* kNoAdvice = "NoAdvice";
// Keys the advisor looks up by name, beside those of required-keys.txt.
constexpr const char* kBuiltInPhraseKeys[] = {"SOA.IdleTime.NoRN", "SOA.IdleTime.TypeAB.NoChangeOfRN",
                                              "DestinationAdvice", "AppendingDestinationAdvice"};
// Advice values the composer fills in; a "<name>" of these is no table reference.
constexpr const char* kAdviceValues[] = {"DI", "DS", "RN", "SI", "distance1", "distance2", "distance3",
                                         "distance_of_next_action", "exit_number", "follow_distance",
                                         "next_direction", "priority_next_direction", "roundabout_direction"};
// Imperial factors as the distance formatter rounds them.
constexpr float kMilesPerMetre = 0.0006214f;
// Used when the general properties give no valid MaxDist.
constexpr int kDefaultMaxDist = 3000;
constexpr const char* kExitNumber = "<exit_number>";
constexpr int kMostRoundaboutExits = 8;

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The phrase key without its stage suffix; empty when it has none.
std::string StageBase(const std::string& key, std::string* stage = nullptr) {
    // "Turn.A2a" gives the base "Turn" and the stage ".A2a". A key that is nothing but a suffix
    // gives an empty base and so counts as having no stage. stage is written only on a match.
    for (const char* s : kStages) {
        if (EndsWith(key, s)) {
            if (stage) *stage = s;
            return key.substr(0, key.size() - std::string(s).size());
        }
    }
    return {};
}

// The "<name>" references of a template text ("#<Sign>#" placeholders excluded).
std::vector<std::string> References(const std::string& text) {
    // "In <distance1> to #<Sign>#" yields just "distance1". Empty names and names with a space are
    // not taken as references.
    std::vector<std::string> names;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t end = text.find('>', at + 1);
        // With no closing bracket after this point, no later reference can be complete either.
        if (end == std::string::npos) break;
        if (at > 0 && text[at - 1] == '#') continue;
        const std::string name = text.substr(at + 1, end - at - 1);
        if (!name.empty() && name.find(' ') == std::string::npos) names.push_back(name);
    }
    return names;
}

bool IsAdviceValue(const std::string& name) {
    for (const char* v : kAdviceValues) {
        if (name == v) return true;
    }
    return false;
}

}  // namespace

GuidanceBuilder::GuidanceBuilder(std::string sources, std::string overrides)
    : sources_(std::move(sources)), overrides_(std::move(overrides)) {}

// Merges by the first field. An override takes the place of the base row with its key, so the
// output order stays; a key the base lacks goes to the end. Faults from both readings land in
// faults_.
std::vector<SourceRecord> GuidanceBuilder::Keyed(const std::string& name, size_t minFields) {
    std::vector<SourceRecord> records = ReadRecords(sources_, name, minFields, true, true, faults_);
    if (overrides_.empty()) return records;
    for (SourceRecord& o : ReadRecords(overrides_, name, minFields, true, false, faults_)) {
        bool replaced = false;
        for (SourceRecord& r : records) {
            if (r.fields[0] == o.fields[0]) {
                r = o;
                replaced = true;
            }
        }
        if (!replaced) records.push_back(std::move(o));
    }
    return records;
}

// The file name without its extension picks the voice column. The folder is listed in the sources
// only, so an override file counts only for a language that has a base file.
void GuidanceBuilder::ReadLanguageTable(LanguageTable& table, const std::string& folder) {
    const std::filesystem::path dir = std::filesystem::path(sources_) / folder;
    std::vector<std::string> names;
    if (std::filesystem::is_directory(dir)) {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    }
    // Directory iteration has no defined order; sorting keeps the order of the faults the same
    // from run to run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string file = folder + "/" + name;
        const std::string stem = std::filesystem::path(name).stem();
        const int column = VoiceColumn(stem);
        if (column < 0 || !EndsWith(name, ".txt")) {
            faults_.Add(file + ":0", "unknown language file name '" + name + "'");
            continue;
        }
        auto& texts = table.columns[column];
        for (SourceRecord& r : Keyed(file, 2)) {
            // Only English keys enter the order, and the output is written from that order, so a
            // key found only in another language would not be written.
            if (column == kEnglishColumn) table.order.push_back(r.fields[0]);
            texts[r.fields[0]] = std::move(r);
        }
    }
    if (!table.columns.count(kEnglishColumn)) {
        faults_.Add(folder + "/english.txt:0", "missing source file");
        return;
    }
    // A key that exists only outside English is a fault. The reverse is not, as the English text
    // fills the gap. The English column is known to exist here, so the lookup by index adds
    // nothing to the map being walked.
    for (const auto& [column, texts] : table.columns) {
        for (const auto& [key, r] : texts) {
            if (!table.columns[kEnglishColumn].count(key)) faults_.Add(r, "key '" + key + "' is not in english");
        }
    }
}

// Reads all sources before the first check, since the checks look across tables: phrases may refer
// to distances and route numbers, and decisions to phrases.
bool GuidanceBuilder::Build() {
    general_ = Keyed("general.properties.txt", 2);
    sod_ = Keyed("sod.txt", 7);
    encode_ = Keyed("encode.txt", 2);
    required_ = ReadRecords(sources_, "required-keys.txt", 1, true, false, faults_);
    // Decision rows begin with their kind, not with a unique key, so they cannot be merged row by
    // row; an override file replaces the whole table.
    const bool ownDecisions =
        !overrides_.empty() && std::filesystem::exists(std::filesystem::path(overrides_) / "decisions.txt");
    decisions_ = ReadRecords(ownDecisions ? overrides_ : sources_, "decisions.txt", 2, false, true, faults_);
    ReadLanguageTable(phrases_, "phrases");
    ReadLanguageTable(distances_, "distances");
    ReadLanguageTable(routeNumbers_, "routenumbers");
    // The checks below compare against the English phrases. Their absence has already been
    // recorded as a fault.
    if (!phrases_.columns.count(kEnglishColumn)) return false;
    CheckDecisions();
    CheckStages();
    for (const auto& [column, texts] : phrases_.columns) CheckReferences(column);
    CheckRequired();
    CheckLineLengths();
    for (const SourceRecord& r : encode_) {
        const std::string& code = r.fields[1];
        // At most three digits reach stoi, so it can neither throw nor overflow. "254" and "007"
        // pass, "255" and "-1" do not.
        if (code.empty() || code.size() > 3 || code.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(code) > 254) {
            faults_.Add(r, "code '" + code + "' of '" + r.fields[0] + "' is not 0 to 254");
        }
    }
    return faults_.Empty();
}

// A result may name a full key or a base without its stage, so "Turn.A1" in English allows both
// "Turn.A1" and "Turn".
void GuidanceBuilder::CheckDecisions() {
    const auto& english = phrases_.columns[kEnglishColumn];
    std::set<std::string> keys;
    for (const auto& [key, r] : english) {
        keys.insert(key);
        const std::string base = StageBase(key);
        if (!base.empty()) keys.insert(base);
    }
    for (const SourceRecord& r : decisions_) {
        const std::string& kind = r.fields[0];
        // These two kinds carry no result to look up.
        if (kind == "Module" || kind == "Condition") continue;
        if (kind != "Value") {
            faults_.Add(r, "unknown record '" + kind + "' (Module, Condition or Value)");
            continue;
        }
        if (r.fields.size() < 3) {
            faults_.Add(r, "too few fields (a value row needs values and a result)");
            continue;
        }
        const std::string& result = r.fields.back();
        // Only the part before the first "+" is looked up: "Turn+Sign" needs the key "Turn".
        // Without a "+", the whole result is the key.
        const std::string key = result.substr(0, result.find('+'));
        if (result != kNoAdvice && !keys.count(key)) {
            faults_.Add(r, "decision result '" + result + "' is no phrase key");
        }
    }
}

// Looks at each language by itself. One that has no stage of a base passes, as English then serves
// all five; one that has some but not all gets a fault for each missing stage. Without this, a
// phrase would change language between stages.
void GuidanceBuilder::CheckStages() {
    for (const auto& [column, texts] : phrases_.columns) {
        std::map<std::string, std::pair<const SourceRecord*, std::set<std::string>>> bases;
        for (const std::string& key : phrases_.order) {
            const auto found = texts.find(key);
            std::string stage;
            const std::string base = StageBase(key, &stage);
            if (found == texts.end() || base.empty()) continue;
            auto& entry = bases[base];
            // Keeps the record with the lowest line number, so the fault points at the first stage
            // present.
            if (!entry.first || entry.first->line > found->second.line) entry.first = &found->second;
            entry.second.insert(stage);
        }
        for (const auto& [base, entry] : bases) {
            for (const char* stage : kStages) {
                if (!entry.second.count(stage)) {
                    faults_.Add(*entry.first, "phrase key '" + base + "' lacks stage " + stage);
                }
            }
        }
    }
}

// Walks the references depth first, so that it finds cycles as well as names that lead nowhere.
void GuidanceBuilder::CheckReferences(int column) {
    // 0 unvisited, 1 on the current path, 2 done.
    std::map<std::string, int> state;
    // Each key is entered once per column, which bounds the recursion even when the texts form a
    // cycle. If a refers to b and b back to a, then a is still 1 when b is scanned, and the fault
    // is reported at b.
    std::function<void(const std::string&)> visit = [&](const std::string& key) {
        state[key] = 1;
        // Not null: a key comes here either from this column or after Text has found it. The text
        // may be the English one, and a fault is then reported there.
        const SourceRecord* r = Text(phrases_, column, key);
        for (const std::string& name : References(r->fields[1])) {
            // Phrases are tried first, because only they can hold further references to follow.
            // Advice values, distances and route numbers end the path.
            if (Text(phrases_, column, name)) {
                if (state[name] == 1) {
                    faults_.Add(*r, "reference cycle through '" + name + "' in '" + key + "'");
                } else if (state[name] == 0) {
                    visit(name);
                }
            } else if (!IsAdviceValue(name) && !Text(distances_, column, name) && !Text(routeNumbers_, column, name)) {
                faults_.Add(*r, "reference <" + name + "> in '" + key + "' names no key");
            }
        }
        // Marked done rather than unvisited, so a phrase shared by several others is neither
        // scanned again nor taken for a cycle.
        state[key] = 2;
    };
    for (const auto& [key, r] : phrases_.columns[column]) {
        if (state[key] == 0) visit(key);
    }
}

// Required keys must stand in each language's own column; the English fallback does not count
// here.
void GuidanceBuilder::CheckRequired() {
    const auto requireIn = [&](const LanguageTable& table, const std::string& folder,
                               const std::vector<std::string>& keys) {
        for (const auto& [column, texts] : table.columns) {
            const std::string file = folder + "/" + kVoiceNames[column] + ".txt";
            // Line and name of the last required key that was found, so a fault shows where the
            // missing one belongs. The line is 0 if none came before it.
            size_t line = 0;
            std::string previous;
            for (const std::string& key : keys) {
                const auto found = texts.find(key);
                if (found != texts.end()) {
                    line = found->second.line;
                    previous = key;
                    continue;
                }
                faults_.Add(file + ":" + std::to_string(line),
                            "missing key '" + key + "'" + (previous.empty() ? "" : " (after '" + previous + "')"));
            }
        }
    };
    int maxDist = kDefaultMaxDist;
    for (const SourceRecord& r : general_) {
        if (r.fields[0] != "MaxDist") continue;
        const std::string& v = r.fields[1];
        // Seven digits at most keep stoi within an int.
        if (v.empty() || v.size() > 7 || v.find_first_not_of("0123456789") != std::string::npos) {
            faults_.Add(r, "MaxDist '" + v + "' is no distance in metres");
        } else {
            // A later valid row wins; a bad one leaves the value as it was, so the distance check
            // can still go on.
            maxDist = std::stoi(v);
        }
    }
    requireIn(distances_, "distances", DistanceKeys(maxDist));
    std::vector<std::string> phraseKeys(std::begin(kBuiltInPhraseKeys), std::end(kBuiltInPhraseKeys));
    for (const SourceRecord& r : required_) phraseKeys.push_back(r.fields[0]);
    requireIn(phrases_, "phrases", phraseKeys);
}

// Measures the finished row with all languages in it, so the excess may come from the texts
// together and not from one of them. A row of exactly the limit passes.
void GuidanceBuilder::CheckLineLengths() {
    for (const LanguageTable* table : {&phrases_, &distances_, &routeNumbers_}) {
        for (const std::string& key : table->order) {
            if (Row(*table, key).size() > kMaxOutputLine) {
                // Both lookups succeed, because the order holds only keys of the English column.
                faults_.Add(table->columns.at(kEnglishColumn).at(key),
                            "line of '" + key + "' is longer than the reader's " + std::to_string(kMaxOutputLine) +
                                " bytes");
            }
        }
    }
}

// Looks in the given column, then in English, and returns null if neither has the key. The pointer
// leads into the table and lasts only while the record stays there.
const SourceRecord* GuidanceBuilder::Text(const LanguageTable& table, int column, const std::string& key) const {
    for (int c : {column, kEnglishColumn}) {
        const auto texts = table.columns.find(c);
        if (texts == table.columns.end()) continue;
        const auto found = texts->second.find(key);
        if (found != texts->second.end()) return &found->second;
    }
    return nullptr;
}

// Joins the key and one text per voice with semicolons, in column order. A text that is missing
// even in English still gets its separator, so later columns do not shift.
std::string GuidanceBuilder::Row(const LanguageTable& table, const std::string& key) const {
    std::string row = key;
    for (int column = 0; column < kVoiceCount; ++column) {
        const SourceRecord* r = Text(table, column, key);
        row += ";" + (r ? r->fields[1] : std::string());
    }
    return row;
}

// Neither reads nor checks anything; before Build the tables would come out empty.
GuidanceDataWriter GuidanceBuilder::Files() const {
    GuidanceDataWriter w;
    w.AddLine("Version.txt", kGuidanceVersion);
    // Setting each file to empty first makes it part of the result even if no row follows.
    w.SetFile("General.properties", "");
    for (const SourceRecord& r : general_) w.AddFields("General.properties", r.fields);
    for (const LanguageTable* table : {&phrases_, &distances_, &routeNumbers_}) {
        w.SetFile(table->output, "");
        for (const std::string& key : table->order) w.AddLine(table->output, Row(*table, key));
    }
    w.SetFile("SOD.csv", "");
    for (const SourceRecord& r : sod_) w.AddFields("SOD.csv", r.fields);
    w.SetFile("DecisionTables.csv", "");
    for (const SourceRecord& r : decisions_) w.AddFields("DecisionTables.csv", r.fields);
    w.SetFile("encode.properties", "");
    for (const SourceRecord& r : encode_) w.AddLine("encode.properties", r.fields[0] + "=" + r.fields[1]);
    return w;
}

// Collects the names in square brackets from all texts a voice uses. A text the language lacks is
// taken from English, so the sounds it names are included as well. The set drops repeats.
std::set<std::string> GuidanceBuilder::SoundNames(int column) const {
    std::set<std::string> names;
    for (const LanguageTable* table : {&phrases_, &distances_, &routeNumbers_}) {
        for (const std::string& key : table->order) {
            // Not null, since keys in the order have an English text to fall back on.
            const std::string& text = Text(*table, column, key)->fields[1];
            for (size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
                const size_t end = text.find(']', at + 1);
                if (end == std::string::npos) break;
                const std::string name = text.substr(at + 1, end - at - 1);
                // A roundabout's exit sound is named by its exit number.
                const size_t exit = name.find(kExitNumber);
                if (exit == std::string::npos) {
                    if (!name.empty()) names.insert(name);
                    continue;
                }
                // "exit<exit_number>" becomes the eight names "exit1" to "exit8", because the
                // number is known only when the advice is given.
                for (int n = 1; n <= kMostRoundaboutExits; ++n) {
                    names.insert(name.substr(0, exit) + std::to_string(n) +
                                 name.substr(exit + std::string(kExitNumber).size()));
                }
            }
        }
    }
    return names;
}

std::vector<std::string> GuidanceBuilder::DistanceKeys(int maxDist) {
    std::vector<std::string> keys;
    // Both ends are included, and a range whose end lies below its start adds nothing.
    const auto add = [&](int from, int to, int step, const char* unit) {
        for (int v = from; v <= to; v += step) keys.push_back(std::to_string(v) + unit);
    };
    add(0, 190, 10, "m");
    add(200, 900, 100, "m");
    add(1, 9, 1, ".0km");
    add(10, maxDist / 1000, 1, "km");
    add(0, 200, 10, "yd");
    add(300, 900, 100, "yd");
    add(1, 4, 1, ".0mls");
    // 25000 * 0.0006214 is 15.535, and the cast cuts it to 15.
    add(5, static_cast<int>(static_cast<float>(maxDist) * kMilesPerMetre), 1, "mls");
    return keys;
}

}  // namespace guidancetool
