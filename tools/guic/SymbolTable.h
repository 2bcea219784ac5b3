#pragma once
// Named numbers that dialog sources may use in place of values: "@KIND.name" symbols of
// the resource registries (IMG, TXT, FONT, SND, DLG) and the object-ID names of ids.txt
// (kind OBJ). A registry file holds "name number" lines; # starts a comment.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace guic {

class SymbolTable {
public:
    // Throws GuicError for an unreadable file, a bad line or a name given twice.
    void LoadFile(const std::string& kind, const std::string& path);
    void Parse(const std::string& kind, const std::string& text, const std::string& file);
    void Add(const std::string& kind, const std::string& name, int64_t value) { table_[kind][name] = value; }

    std::optional<int64_t> Find(const std::string& kind, const std::string& name) const;
    bool HasKind(const std::string& kind) const { return table_.count(kind) != 0; }

private:
    std::map<std::string, std::map<std::string, int64_t>> table_;
};

}  // namespace guic
