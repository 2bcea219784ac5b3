#pragma once
// A request to let the user pick a file through the platform's open-file dialog, with the
// filter "All files" (*.*). The chosen path is kept in the request.
#include <string>

class FileOpenDialog {
public:
    using Callback = void (*)(void* owner, const wchar_t* path);
    static constexpr size_t kMaxPath = 260;

    // The owner and the callback stay with the request; a null prompt is empty, a longer
    // one is cut to 259 characters.
    FileOpenDialog(void* owner, const wchar_t* prompt, Callback callback);

    // True when the user chose a file.
    [[nodiscard]] bool Show();
    // The chosen path (empty before a choice).
    const wchar_t* GetPath() const { return path_; }
    const wchar_t* GetPrompt() const { return prompt_; }

private:
    [[maybe_unused]] void* owner_;
    [[maybe_unused]] Callback callback_;
    wchar_t prompt_[kMaxPath] = {};
    wchar_t path_[kMaxPath] = {};
};
