#include "tools/guic/SymbolTable.h"

#include <sstream>

#include "tools/guic/GuiSchema.h"

namespace guic {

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
        std::string name, number, rest;
        if (!(words >> name)) continue;
        if (!(words >> number) || (words >> rest)) throw GuicError(file, lineNo, "\"name number\" expected");
        int64_t value = 0;
        try {
            size_t used = 0;
            value = std::stoll(number, &used, 10);
            if (used != number.size()) throw std::invalid_argument(number);
        } catch (const std::exception&) {
            throw GuicError(file, lineNo, "not a number: '" + number + "'");
        }
        if (!names.emplace(name, value).second) throw GuicError(file, lineNo, "'" + name + "' given twice");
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
