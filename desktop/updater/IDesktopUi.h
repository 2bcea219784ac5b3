#pragma once
// What the progress dialog and the worker show the user: a label, a progress bar, message
// boxes and the end of the dialog. The console implements it; tests record it. Message
// boxes come from the worker's thread as well as the dialog's.
#include <string>

enum class BoxIcon { Information, Warning, Error };

class IDesktopUi {
public:
    virtual ~IDesktopUi() = default;

    virtual void SetTitle(const std::wstring& title) = 0;
    virtual void SetLabel(const std::wstring& text) = 0;
    virtual void SetBarRange(int lower, int upper) = 0;
    virtual void SetBarPosition(int position) = 0;
    // Returns once the box is acknowledged (at once on the console).
    virtual void MessageBox(const std::wstring& text, const std::wstring& title, BoxIcon icon, bool topmost) = 0;
    virtual void End(int result) = 0;
};
