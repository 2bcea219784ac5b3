#pragma once
// A stream reader that hands out a script of typed values, for tests that feed a class's
// ReadFromStream without a file. Reading past the script throws CGUIStreamingException,
// as a real reader at the end of its stream; reading a value of another type throws
// std::logic_error (the script does not match the class). ReadComment reads nothing.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "gui/framework/CGUIStreamReader.h"

namespace testsupport {

class ScriptedStreamReader : public CGUIStreamReader {
public:
    struct Hex {
        uint32_t value;
    };
    struct Short {
        int32_t value;
    };
    using Value = std::variant<int32_t, Hex, float, Short, bool, std::string>;

    // Creates the one instance and makes it the current reader; false when it exists.
    static bool CreateInstance();
    static ScriptedStreamReader* GetScripted();
    static void DeleteInstance();

    // Replaces the script and rewinds.
    void SetScript(std::vector<Value> values);
    // Values not read yet.
    size_t Remaining() const { return script_.size() - next_; }

    int32_t ReadInt(const char* tag = nullptr) override;
    uint32_t ReadHex(const char* tag = nullptr) override;
    float ReadFloat(const char* tag = nullptr) override;
    CGUIString ReadString(const char* tag = nullptr) override;
    int32_t ReadShort(const char* tag = nullptr) override;
    bool ReadBool(const char* tag = nullptr) override;
    void ReadComment(const char* tag = nullptr) override;

private:
    ScriptedStreamReader() = default;
    template <typename T>
    const T& Next(const char* what);

    std::vector<Value> script_;
    size_t next_ = 0;
};

}  // namespace testsupport
