#include "tools/guic/SymbolTable.h"

#include <sstream>

#include "tools/guic/GuiSchema.h"

namespace guic {
namespace {

int64_t DecimalNumber(const std::string& word, const std::string& file, int line) {
    try {
        size_t used = 0;
        const int64_t value = std::stoll(word, &used, 10);
        if (used == word.size()) return value;
    } catch (const std::exception&) {
    }
    throw GuicError(file, line, "not a number: '" + word + "'");
}

}  // namespace

void SymbolTable::LoadFile(const std::string& kind, const std::string& path) {
    Parse(kind, ReadSourceFile(path), path);
}

void SymbolTable::Parse(const std::string& kind, const std::string& text, const std::string& file) {
    std::map<std::string, int64_t>& names = table_[kind];
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string name, number, dialog, rest;
        if (!(words >> name)) continue;
        if (!(words >> number) || (words >> dialog && words >> rest)) {
            throw GuicError(file, lineNo, "\"name number [dialog]\" expected");
        }
        const int64_t value = DecimalNumber(number, file, lineNo);
        if (!names.emplace(name, value).second) throw GuicError(file, lineNo, "'" + name + "' given twice");
        if (!dialog.empty()) {
            const int64_t dialogId = DecimalNumber(dialog, file, lineNo);
            if (dialogId < 0 || dialogId > INT32_MAX) throw GuicError(file, lineNo, "no dialog ID: '" + dialog + "'");
            ties_.push_back({name, value, static_cast<int32_t>(dialogId)});
        }
    }
}

std::optional<int64_t> SymbolTable::Find(const std::string& kind, const std::string& name) const {
    const auto names = table_.find(kind);
    if (names == table_.end()) return std::nullopt;
    const auto it = names->second.find(name);
    if (it == names->second.end()) return std::nullopt;
    return it->second;
}

}  // namespace guic
