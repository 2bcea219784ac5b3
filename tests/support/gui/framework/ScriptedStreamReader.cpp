/*
 * Serves typed values from a script through the stream reader interface. SetScript stores the
 * values and puts the position at zero, and the typed reads then go through Next, which checks for
 * the end, then the type, and only then advances. The tags passed to the reads are ignored, so a
 * script is matched by order and type alone.
 */
#include "tests/support/gui/framework/ScriptedStreamReader.h"

#include <stdexcept>

namespace testsupport {

namespace {
std::unique_ptr<CGUIStreamReader> g_scripted;
}

bool ScriptedStreamReader::CreateInstance() {
    // The constructor is private, so the instance is made with new inside this member, where
    // std::make_unique could not reach it.
    return CreateIn(g_scripted, [] { return Instance(new ScriptedStreamReader()); }) != 0;
}

ScriptedStreamReader* ScriptedStreamReader::GetScripted() { return static_cast<ScriptedStreamReader*>(g_scripted.get()); }
void ScriptedStreamReader::DeleteInstance() { g_scripted.reset(); }

void ScriptedStreamReader::SetScript(std::vector<Value> values) {
    script_ = std::move(values);
    next_ = 0;
}

template <typename T>
const T& ScriptedStreamReader::Next(const char* what) {
    if (next_ >= script_.size()) ThrowStreamingError(what);
    // A mismatch leaves next_ where it is: with the script {1, Hex{2}}, a second ReadInt throws
    // "script value 1 is not a int" and Remaining() stays 1.
    const T* value = std::get_if<T>(&script_[next_]);
    if (!value) {
        throw std::logic_error(std::string("script value ") + std::to_string(next_) + " is not a " + what);
    }
    ++next_;
    return *value;
}

int32_t ScriptedStreamReader::ReadInt(const char*) { return Next<int32_t>("int"); }
uint32_t ScriptedStreamReader::ReadHex(const char*) { return Next<Hex>("hex").value; }
float ScriptedStreamReader::ReadFloat(const char*) { return Next<float>("float"); }
CGUIString ScriptedStreamReader::ReadString(const char*) { return CGUIString(Next<std::string>("string").c_str(), 0, CGUIString::kUtf8); }
int32_t ScriptedStreamReader::ReadShort(const char*) { return Next<Short>("short").value; }
bool ScriptedStreamReader::ReadBool(const char*) { return Next<bool>("bool"); }
void ScriptedStreamReader::ReadComment(const char*) {}

}  // namespace testsupport
