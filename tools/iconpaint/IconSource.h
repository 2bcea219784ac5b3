#pragma once
// The icon description language, read into blocks of tokenised lines. Statements are
// checked for known keywords here; their arguments are read when a picture is drawn,
// after the parameters are put in. Every error is "file:line: message".
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace iconpaint {

class IconError : public std::runtime_error {
public:
    IconError(const std::string& file, size_t line, const std::string& message);
};

struct SourceLine {
    size_t number = 0;
    std::vector<std::string> tokens;  // quoted strings lose their quotes, keep their text
    std::vector<bool> quoted;
};

enum class BlockKind { Picture, Symbol, Family };

struct FamilyParam {
    std::string name;
    std::vector<std::string> values;
};

struct Block {
    BlockKind kind = BlockKind::Picture;
    std::string name;  // a family's is the pattern of its picture names
    size_t line = 0;
    std::string format;  // png, bmp8 or bmp24
    std::vector<FamilyParam> params;
    std::vector<SourceLine> body;
};

// A lookup: ${name} gives the value listed for the current value of `key`.
struct Table {
    std::string key;
    std::map<std::string, std::string> values;
    size_t line = 0;
};

struct IconSource {
    std::string file;
    std::vector<Block> blocks;
    std::map<std::string, Table> tables;
    const Block* Find(const std::string& name) const;
};

// Whitespace-separated tokens, "quoted strings" as one token, '#' to the end of the line
// outside quotes a comment.
SourceLine Tokenise(const std::string& file, size_t number, const std::string& text);

IconSource ParseIconSource(const std::string& file, const std::string& text);
IconSource ReadIconSource(const std::string& path);

// The drawing statements a block may hold.
bool IsBodyKeyword(const std::string& word);

}  // namespace iconpaint
