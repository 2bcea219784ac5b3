#include "app/shell/CMyGUI.h"

#include "app/shell/CDialogManager.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CSndWrap.h"
#include "gui/framework/input/CGUIEventSourceWin.h"

namespace {

// Dialogs of the dialog state stack: while one is the topmost child, it stays on top.
constexpr int32_t kFirstStateDialog = 0;
constexpr int32_t kLastStateDialog = 108;

platform::Handle g_processInstance = nullptr;

const CDialogManager::Entry& EntryOf(int32_t dialogId, const char* caller) {
    for (const CDialogManager::Entry& entry : CDialogManager::GetTable()) {
        if (entry.dialogId == dialogId) return entry;
    }
    throw CGUITrace::GetInstance().LogError("ERROR: ", CGUIString(caller) + ": Invalid dialog ID " +
                                                           CGUIString(dialogId) + ".\n");
}

}  // namespace

CMyGUI::CMyGUI(platform::Handle previousInstance, const wchar_t* commandLine, int showCommand, const int32_t& x,
               const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& objectId)
    : CGUI(x, y, width, height, objectId),
      previousInstance_(previousInstance),
      commandLine_(commandLine),
      showCommand_(showCommand) {}

CMyGUI::~CMyGUI() { CMyGUI::Exit(); }

const CGUIString& CMyGUI::GetDialogFilename(int32_t dialogId) {
    return EntryOf(dialogId, "CMyGUI::GetDialogFilename").fileName;
}

int32_t CMyGUI::GetDialogObjectHandle(int32_t dialogId) {
    return EntryOf(dialogId, "CMyGUI::GetDialogObjectHandle").objectHandle;
}

int32_t CMyGUI::GetDialogIDByObjectHandle(int32_t objectId) {
    for (const CDialogManager::Entry& entry : CDialogManager::GetTable()) {
        if (entry.objectHandle == objectId) return entry.dialogId;
    }
    return -1;
}

void CMyGUI::SetProcessInstance(platform::Handle instance) { g_processInstance = instance; }
platform::Handle CMyGUI::GetProcessInstance() { return g_processInstance; }

bool CMyGUI::DoDraw() { return true; }

void CMyGUI::AddObject(CGUIObject* object) {
    if (object != nullptr && GetChildIndex(object) >= 0) return;
    const int32_t count = GetNumberOfChildren();
    if (count > 0) {
        const CGUIObject* last = GetChild(count - 1);
        const int32_t dialogId = last ? GetDialogIDByObjectHandle(last->GetID()) : -1;
        if (dialogId >= kFirstStateDialog && dialogId <= kLastStateDialog) return;
    }
    CGUICompositeObject::AddObject(object);
}

// A failing step is logged and the later ones still run: the settings are saved and the
// wrappers go even when a dialog's destructor fails, and no exception leaves Exit, which
// the destructors call.
void CMyGUI::ExitStep(const char* step, const std::function<void()>& run) {
    try {
        run();
    } catch (...) {
        (void)CGUITrace::GetInstance().LogError("ERROR: ", CGUIString("CMyGUI::Exit: ") + step + " failed.\n");
    }
}

void CMyGUI::Exit() {
    ExitStep("removing the dialogs", [this] { CGUICompositeObject::Exit(); });
    // The controller's shut-down saves the settings and releases the controller.
    ExitStep("the controller's shut-down", [] {
        if (!CNavAppController::HasInstance()) return;
        if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) controller->Shutdown();
    });
    ExitStep("removing the dialogs", [this] { CGUICompositeObject::Exit(); });
    ExitStep("the graphics wrapper's de-initialisation", [] {
        if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->DeInit();
    });
    ExitStep("the sound wrapper's de-initialisation", [] {
        if (CSndWrap* snd = CSndWrap::GetInstance()) snd->DeInit();
    });
    ExitStep("deleting the factories", [] { RemoveFactories(); });
    ExitStep("deleting the input media", [] { CGUIEventSourceWin::DeleteInstance(); });
    ExitStep("deleting the stream reader", [] { CGUIBinaryStreamReader::DeleteInstance(); });
    ExitStep("deleting the sound wrapper", [] { CSndWrap::DeleteInstance(); });
    ExitStep("deleting the graphics wrapper", [] { CGfxWrap::DeleteInstance(); });
}

void CMyGUI::Init() {
    try {
        InitSteps(Edition::General);
    } catch (...) {
        Exit();
        CGUI::Exit();
        throw;
    }
}
