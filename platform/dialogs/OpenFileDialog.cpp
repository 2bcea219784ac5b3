/*
 * Stands in for the open-file dialog: it checks the request record, keeps a copy of what was asked
 * and then fills the caller's buffer from the scripted answer. Requests and answer share one state
 * under one mutex, and clearing drops both. The answer stays set after a dialog has used it.
 */
#include "platform/dialogs/OpenFileDialog.h"

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

// A filter list longer than this is taken as unterminated.
constexpr size_t kMaxFilterChars = 4096;

struct DialogState {
    std::mutex mutex;
    std::optional<std::wstring> answer;
    std::optional<OpenFileRequest> last;
};

DialogState& SharedDialogState() {
    static DialogState state;
    return state;
}

// Copies the texts out, so the kept request does not depend on the caller's memory.
// "Text\0*.txt\0\0" gives {"Text", "*.txt"}; a null filter gives an empty list.
std::vector<std::wstring> SplitFilter(const wchar_t* filter) {
    std::vector<std::wstring> texts;
    if (!filter) return texts;
    size_t at = 0;
    while (at < kMaxFilterChars && filter[at] != 0) {
        std::wstring text;
        while (at < kMaxFilterChars && filter[at] != 0) text.push_back(filter[at++]);
        texts.push_back(std::move(text));
        // Steps over the text's terminator; another zero right behind it is the empty text that
        // ends the outer loop.
        ++at;
    }
    return texts;
}

}  // namespace

bool GetOpenFileName(OpenFileName* record) {
    // A refused record returns before anything is stored, so the last valid request stays
    // readable.
    if (!record || record->structSize != kOpenFileNameSize) return false;
    DialogState& s = SharedDialogState();
    std::lock_guard<std::mutex> lock(s.mutex);
    OpenFileRequest request;
    request.structSize = record->structSize;
    request.filter = SplitFilter(record->filter);
    request.maxFile = record->maxFile;
    if (record->title) request.title = record->title;
    s.last = std::move(request);
    if (!s.answer || !record->file || record->maxFile == 0) return false;
    // One character is held back for the terminator: with maxFile 5, "abcdef" arrives as "abcd"
    // plus the zero, and the call still returns true.
    const size_t length = std::min<size_t>(s.answer->size(), record->maxFile - 1);
    std::copy_n(s.answer->begin(), length, record->file);
    record->file[length] = 0;
    return true;
}

void ScriptOpenFileAnswer(const std::optional<std::wstring>& path) {
    DialogState& s = SharedDialogState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.answer = path;
}

std::optional<OpenFileRequest> LastOpenFileRequest() {
    DialogState& s = SharedDialogState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.last;
}

void ClearOpenFileRequests() {
    DialogState& s = SharedDialogState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.last.reset();
    s.answer.reset();
}

}  // namespace platform
