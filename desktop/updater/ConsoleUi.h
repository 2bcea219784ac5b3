#pragma once
// The copier's front end on a console: the label without its leading empty line, a bar
// "[#####.....]" redrawn in place on a terminal (one line per change elsewhere), message
// boxes as "qelmo: <text>" (errors and warnings on standard error). Nothing waits for a key.
#include <cstdio>
#include <mutex>
#include <string>

#include "desktop/updater/IDesktopUi.h"

class ConsoleUi : public IDesktopUi {
public:
    static constexpr int kBarWidth = 40;

    // inPlace: redraw the status line with a carriage return (a terminal).
    ConsoleUi(std::FILE* out, std::FILE* err, bool inPlace);
    // On the process's standard streams, in place when standard output is a terminal.
    static ConsoleUi ForStandardStreams();

    void SetTitle(const std::wstring& title) override;
    void SetLabel(const std::wstring& text) override;
    void SetBarRange(int lower, int upper) override;
    void SetBarPosition(int position) override;
    void MessageBox(const std::wstring& text, const std::wstring& title, BoxIcon icon, bool topmost) override;
    void End(int result) override;

    // The status line as drawn: the bar, then the label.
    std::string StatusLine() const;

private:
    void DrawLocked();
    void FinishLineLocked();

    std::FILE* out_;
    std::FILE* err_;
    bool inPlace_;
    mutable std::mutex mutex_;
    std::wstring label_;
    int lower_ = 0, upper_ = 100, position_ = 0;
    bool lineOpen_ = false;
};
