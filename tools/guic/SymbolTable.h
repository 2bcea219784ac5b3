#pragma once
// Named numbers that dialog sources may use in place of values: "@KIND.name" symbols of
// the resource registries (IMG, TXT, FONT, SND, DLG) and the object-ID names of ids.txt
// (kind OBJ). A registry file holds "name number [dialog]" lines; # starts a comment. The
// dialog, where given, is the one whose loaded tree must hold the object.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace guic {

class SymbolTable {
public:
    // Throws GuicError for an unreadable file, a bad line or a name given twice.
    void LoadFile(const std::string& kind, const std::string& path);
    void Parse(const std::string& kind, const std::string& text, const std::string& file);
    void Add(const std::string& kind, const std::string& name, int64_t value) { table_[kind][name] = value; }

    std::optional<int64_t> Find(const std::string& kind, const std::string& name) const;
    bool HasKind(const std::string& kind) const { return table_.count(kind) != 0; }

    // A name tied to the dialog that holds its object.
    struct DialogTie {
        std::string name;
        int64_t value = 0;
        int32_t dialogId = 0;
    };
    // In file order.
    const std::vector<DialogTie>& DialogTies() const { return ties_; }

private:
    std::map<std::string, std::map<std::string, int64_t>> table_;
    std::vector<DialogTie> ties_;
};

}  // namespace guic
