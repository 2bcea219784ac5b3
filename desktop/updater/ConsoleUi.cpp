#include "desktop/updater/ConsoleUi.h"

#include <unistd.h>

#include <algorithm>

#include "platform/text/TextConvert.h"

ConsoleUi::ConsoleUi(std::FILE* out, std::FILE* err, bool inPlace) : out_(out), err_(err), inPlace_(inPlace) {}

ConsoleUi ConsoleUi::ForStandardStreams() { return ConsoleUi(stdout, stderr, ::isatty(STDOUT_FILENO) == 1); }

void ConsoleUi::SetTitle(const std::wstring&) {}

void ConsoleUi::SetLabel(const std::wstring& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The dialog's label starts the percentage on a second line; one line is enough here.
    label_ = text.rfind(L"\r\n", 0) == 0 ? text.substr(2) : text;
    DrawLocked();
}

void ConsoleUi::SetBarRange(int lower, int upper) {
    std::lock_guard<std::mutex> lock(mutex_);
    lower_ = lower;
    upper_ = std::max(upper, lower);
    position_ = lower;
}

void ConsoleUi::SetBarPosition(int position) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (position == position_) return;
    position_ = position;
    DrawLocked();
}

std::string ConsoleUi::StatusLine() const {
    int filled = 0;
    if (upper_ > lower_) {
        const long long clamped = std::clamp(position_, lower_, upper_) - lower_;
        filled = static_cast<int>(clamped * kBarWidth / (upper_ - lower_));
    }
    std::string line = "[" + std::string(static_cast<size_t>(filled), '#') +
                       std::string(static_cast<size_t>(kBarWidth - filled), '.') + "]";
    if (!label_.empty()) line += " " + platform::WideToUtf8(label_);
    return line;
}

void ConsoleUi::DrawLocked() {
    if (inPlace_) {
        std::fprintf(out_, "\r%s\x1b[K", StatusLine().c_str());
        lineOpen_ = true;
    } else {
        std::fprintf(out_, "%s\n", StatusLine().c_str());
    }
    std::fflush(out_);
}

void ConsoleUi::FinishLineLocked() {
    if (!lineOpen_) return;
    std::fputc('\n', out_);
    std::fflush(out_);
    lineOpen_ = false;
}

void ConsoleUi::MessageBox(const std::wstring& text, const std::wstring& title, BoxIcon icon, bool) {
    std::lock_guard<std::mutex> lock(mutex_);
    FinishLineLocked();
    std::FILE* stream = icon == BoxIcon::Information ? out_ : err_;
    std::fprintf(stream, "%s: %s\n", platform::WideToUtf8(title).c_str(), platform::WideToUtf8(text).c_str());
    std::fflush(stream);
}

void ConsoleUi::End(int) {
    std::lock_guard<std::mutex> lock(mutex_);
    FinishLineLocked();
}
