#pragma once
// The application object: the root of the GUI tree for the program. It owns the main
// window, starts the program's services in Init and takes them down in Exit; the device
// edition (CMyDeviceGUI) is the one the program makes. The dialog table lookups are
// static and need no application object.
#include <cstdint>
#include <functional>

#include "gui/framework/CGUI.h"
#include "platform/windows/Window.h"

class CGUIString;

class CMyGUI : public CGUI {
public:
    static constexpr const wchar_t* kWindowName = L"Wayfarix 6";
    static constexpr const wchar_t* kAppManagerName = L"TavoAppMan";
    static constexpr const char* kLogFileName = "TavoZorvat.log";
    static constexpr const char* kResourcePrefixFile = "resourceprefix_ppc";
    static constexpr const char* kResourceContainer = "WF6ResourcesBinary.res";
    static constexpr int32_t kStartupDialogId = 152;

    CMyGUI(platform::Handle previousInstance, const wchar_t* commandLine, int showCommand, const int32_t& x,
           const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& objectId);
    ~CMyGUI() override;

    // The first entry with the dialog ID answers; an unknown ID logs and throws.
    static const CGUIString& GetDialogFilename(int32_t dialogId);
    static int32_t GetDialogObjectHandle(int32_t dialogId);
    // The dialog ID of the first entry with the object ID, or -1.
    static int32_t GetDialogIDByObjectHandle(int32_t objectId);

    // The process instance handle that WinMain received; the window class takes it.
    static void SetProcessInstance(platform::Handle instance);
    static platform::Handle GetProcessInstance();

    // The root has no visuals of its own.
    bool DoDraw() override;
    // Nothing is added while the topmost child is a dialog of a dialog state (ID 0..108).
    void AddObject(CGUIObject* object) override;
    // Dialogs, controller, wrappers, factories, event source and reader; each step does
    // nothing once its object is gone, so repeated calls are harmless.
    void Exit() override;
    // The general edition's start-up; the program runs the device edition's.
    void Init() override;

    // True when this instance made and showed the main window; false when another
    // instance runs (it is brought to the front) or the window cannot be made.
    bool CreateMainWindow();
    static uint32_t RegisterWindowClass();
    platform::WindowHandle GetMainWindow() const { return mainWindow_; }
    // True once CreateMainWindow found another instance and handed over to it.
    bool FoundOtherInstance() const { return foundOtherInstance_; }

    // The trace log's file, opened by Init once the single-instance test has passed, so
    // that a second instance leaves the running one's log alone. None: no log file.
    void SetLogFileName(const char* fileName) { logFileName_ = fileName; }

protected:
    enum class Edition { General, Device };
    // The start-up steps of either edition.
    void InitSteps(Edition edition);
    // One step of Exit: an exception in it is logged and goes no further.
    static void ExitStep(const char* step, const std::function<void()>& run);

private:
    platform::Handle previousInstance_ = nullptr;
    const wchar_t* commandLine_ = nullptr;
    int showCommand_ = 0;
    platform::WindowHandle mainWindow_ = nullptr;
    intptr_t reserved_ = 0;
    bool foundOtherInstance_ = false;
    const char* logFileName_ = nullptr;
};

// The main window's procedure.
intptr_t MainWndProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Shows or hides the shell's task bar and puts the window back where it was.
void ShowTaskbar(platform::WindowHandle window, bool show);
