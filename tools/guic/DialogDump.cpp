/*
 * Turns a binary dialog back into tagged text by running the compiler's SchemaWalker and Emitter
 * over a source that reads bytes instead of XML. The file has no field names, so the schemas alone
 * decide what the next bytes mean. Every BinaryValueSource, nested ones included, advances one
 * shared Cursor, which makes the order of calls part of the format: a value skipped or read twice
 * shifts everything after it. Bytes that do not fit end in a GuicError with their offset.
 */
#include <cstring>

#include "tools/guic/DialogCompiler.h"

namespace guic {

namespace {

// The binary reader keeps 1023 bytes of a string.
constexpr size_t kMaxStringBytes = 1023;

struct Cursor {
    const std::vector<uint8_t>& bytes;
    const std::string& file;
    size_t position = 0;

    [[noreturn]] void Fail(const std::string& message) const {
        throw GuicError(file, 0, "offset " + std::to_string(position) + ": " + message);
    }
    // The check runs before position moves, so the offset in the message is where the value
    // starts.
    const uint8_t* Take(size_t count, const char* what) {
        if (bytes.size() - position < count) Fail(std::string("the file ends inside a ") + what);
        const uint8_t* at = bytes.data() + position;
        position += count;
        return at;
    }
    uint32_t Word(const char* what) {
        const uint8_t* b = Take(4, what);
        // Little-endian: 78 56 34 12 gives 0x12345678. The top byte is widened to unsigned first,
        // since shifting a set high bit into an int's sign is not portable.
        return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
    }
    // Puts the position back, so the ID can choose a schema and still be there for the walk.
    int32_t PeekInt() {
        const size_t at = position;
        const auto value = static_cast<int32_t>(Word("control ID"));
        position = at;
        return value;
    }
};

// Reads the values in the order the schemas walk them, as the binary reader would.
class BinaryValueSource : public ValueSource {
public:
    BinaryValueSource(const SchemaSet& schemas, Cursor& cursor) : schemas_(schemas), cursor_(cursor) {}

    Scalar Value(const Field& field, const std::string&) override {
        // A template field holds only a string in the dialog file, so it is read as one.
        return Read(field.kind == FieldKind::Template ? FieldKind::String : field.kind);
    }
    // The expected value is ignored; what the file holds is returned.
    Scalar Fixed(FieldKind kind, int64_t) override { return Read(kind); }
    bool GroupOn(const Field&) override { return Read(FieldKind::Bool).number != 0; }
    int32_t Count(const Field& field) override {
        const int64_t count = Read(FieldKind::Int).number;
        // Every element or item takes at least one byte.
        if (count < 0 || static_cast<size_t>(count) > cursor_.bytes.size() - cursor_.position) {
            cursor_.Fail("count " + std::to_string(count) + " of '" + field.name + "' does not fit the file");
        }
        return static_cast<int32_t>(count);
    }
    std::unique_ptr<ValueSource> Child(const Field&, int32_t, const ClassSchema*& schema) override {
        // The control ID is only peeked at and stays unread for the child's own walk, unlike in
        // Part, which consumes its ID.
        const int32_t id = cursor_.PeekInt();
        schema = schemas_.FindById(ClassRole::Control, id);
        if (!schema) cursor_.Fail("no schema of control ID " + std::to_string(id));
        return std::make_unique<BinaryValueSource>(schemas_, cursor_);
    }
    std::unique_ptr<ValueSource> Item(const Field&, int32_t) override {
        return std::make_unique<BinaryValueSource>(schemas_, cursor_);
    }
    std::unique_ptr<ValueSource> Part(const Field& field, const ClassSchema*& schema) override {
        const auto id = static_cast<int32_t>(Read(FieldKind::Int).number);
        // ID 0 marks an absent part: nothing more is read for it and schema is left untouched.
        if (id == 0) return nullptr;
        const ClassRole role = field.kind == FieldKind::Text        ? ClassRole::Text
                               : field.kind == FieldKind::Command   ? ClassRole::Command
                               : field.kind == FieldKind::Behaviour ? ClassRole::Behaviour
                                                                    : ClassRole::Layouter;
        // Text is found by role alone, whatever nonzero ID the file gives. If no class has that
        // role, schema stays as the caller passed it, so it must come in as null for the test
        // below.
        if (role == ClassRole::Text) {
            for (const auto& [name, candidate] : schemas_.Classes()) {
                if (candidate.role == ClassRole::Text) schema = &candidate;
            }
        } else {
            schema = schemas_.FindById(role, id);
        }
        if (!schema) cursor_.Fail("no schema of " + std::string(RoleName(role)) + " ID " + std::to_string(id));
        return std::make_unique<BinaryValueSource>(schemas_, cursor_);
    }
    std::unique_ptr<ValueSource> Template(const Field&, const std::string&) override { return nullptr; }

private:
    Scalar Read(FieldKind kind) {
        Scalar value;
        switch (kind) {
            // The cast gives the sign: FF FF FF FF is -1 as Int, but 4294967295 as Hex.
            case FieldKind::Int: value.number = static_cast<int32_t>(cursor_.Word("int")); break;
            case FieldKind::Hex: value.number = cursor_.Word("hex"); break;
            case FieldKind::Float: {
                const uint32_t word = cursor_.Word("float");
                // The bits are copied, not converted: 0x3F800000 is 1.0 as a float, while a
                // conversion would give 1065353216.
                std::memcpy(&value.real, &word, sizeof word);
                break;
            }
            case FieldKind::Short: {
                const uint8_t* b = cursor_.Take(2, "short");
                value.number = static_cast<int16_t>(b[0] | b[1] << 8);
                break;
            }
            case FieldKind::Bool: value.number = *cursor_.Take(1, "bool"); break;
            default: value.text = ReadString(); break;
        }
        return value;
    }
    std::string ReadString() {
        std::string text;
        for (;;) {
            const char c = static_cast<char>(*cursor_.Take(1, "string"));
            if (c == 0) break;
            // A line break also ends a string and takes one more byte with it, whatever that byte
            // is: "ab", CR, LF gives "ab" and moves four bytes on.
            if (c == '\r' || c == '\n') {
                cursor_.Take(1, "string");
                break;
            }
            // Tested after the terminators, so 1023 bytes and a NUL still pass; a 1024th byte of
            // text fails.
            if (text.size() == kMaxStringBytes) cursor_.Fail("a string longer than 1023 bytes");
            text += c;
        }
        return text;
    }

    const SchemaSet& schemas_;
    Cursor& cursor_;
};

}  // namespace

std::string DumpDialog(const SchemaSet& schemas, const std::vector<uint8_t>& bytes, const std::string& file) {
    Cursor cursor{bytes, file};
    BinaryValueSource source(schemas, cursor);
    const size_t rootAt = 4;
    cursor.position = rootAt;
    const int32_t rootId = cursor.PeekInt();
    // Dialog needs the root's schema as an argument, hence the look ahead; the walk itself starts
    // again at the first byte.
    cursor.position = 0;
    const ClassSchema* root = schemas.FindById(ClassRole::Control, rootId);
    if (!root) throw GuicError(file, 0, "offset 4: no schema of control ID " + std::to_string(rootId));
    Emitter out;
    SchemaWalker(schemas).Dialog(source, *root, out);
    // Leftover bytes mean that the schemas and the file disagree, even though each single read
    // succeeded.
    if (cursor.position != bytes.size()) cursor.Fail("bytes follow the root element");
    return out.Tagged();
}

}  // namespace guic
