// The start-up steps of the application object, in the order the later steps rely on.
#include <cstdio>

#include "app/shell/CApplyStartupSettingsCmd.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CDialogManager.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CSetSettingsBasePathCmd.h"
#include "app/shell/ResourcePrefix.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGfxWrapeGMLwin.h"
#include "gui/framework/input/CGUIEventSourceWin.h"
#include "gui/framework/sound/CSndWrapWin.h"
#include "platform/process/ProgramPath.h"

namespace {

// Both numbers go out through PostToAppManager: 5033 in every device start once the main window
// stands, 5035 only when the start-up setting reads 0.
constexpr uint32_t kNavigationStarted = 5033;
constexpr uint32_t kFirstStart = 5035;
constexpr int32_t kGeneralAnimationDialog = 150;
constexpr int32_t kSwitchToDestinationSelection = 8;
constexpr int32_t kSwitchToLanguageSelection = 55;
constexpr const wchar_t* kStartupCompleteKey = L"/Settings/StartupSettingComplete";
constexpr const wchar_t* kLanguageKey = L"/Settings/Language";
constexpr int32_t kDefaultLanguage = 2;

// Logs at once and returns the exception instead of throwing it, so callers write the throw
// themselves.
CGUIException InitError(const char* message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }

// Runs one step; any exception in it becomes the step's own message.
template <class Step>
void Guarded(const char* message, Step step) {
    // A step may throw its own InitError, such as the one for a missing stream reader. That text
    // is already logged when it is made, then the catch replaces the exception, so the log holds
    // both messages and the caller of InitSteps sees only the outer one.
    try {
        step();
    } catch (...) {
        throw InitError(message);
    }
}

void PostToAppManager(uint32_t message) {
    // The same name serves as window class and title. When no such window is found nothing is
    // posted and start-up carries on.
    if (platform::WindowHandle appMan = platform::FindWindow(CMyGUI::kAppManagerName, CMyGUI::kAppManagerName)) {
        platform::PostMessage(appMan, message, 0, 0);
    }
}

bool CreateGraphicsWrapper(platform::WindowHandle window, bool device) {
    // A filled slot answers alone, and the activation below is then not run from here. The general
    // edition and an empty slot take the built-in wrapper.
    if (device && upper::navGfxWrapCreate.IsFilled()) return upper::navGfxWrapCreate.Call(window);
    const bool made = CGfxWrapeGMLwin::CreateInstance(window);
    CGfxWrap::Activate();
    return made;
}

// The dialog's root object as a child of the application object, or null.
CGUIObject* LoadDialog(CMyGUI& app, int32_t dialogId) {
    // GetDialogFilename throws on an unknown ID, so the dialog names must have been read before
    // this runs. A missing factory or an unreadable dialog that yields null is passed on as null.
    CGUIFactory* factory = CGUIFactory::GetInstance();
    if (!factory) return nullptr;
    CGUIObject* dialog = factory->LoadDialogFromFile(GetDialogPath() + CMyGUI::GetDialogFilename(dialogId));
    if (dialog) dialog->SetParent(&app);
    return dialog;
}

void StartAnimation(CGUIObject* animator) {
    if (animator && upper::navPictureAnimatorStartAnimation.IsFilled()) {
        upper::navPictureAnimatorStartAnimation.Call(animator, true);
    }
}

// The settings files and the interface language of the user's settings; a language that
// does not load is logged and the dialogs show their fallback texts.
void LoadSettingsAndLanguage(const CGUIString& folder) {
    CountedPtr<SettingsStore> settings = SettingsStore::GetInstance();
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // Without a settings store no language is chosen either, not even the default.
    if (!settings) return;
    // The base path is set directly here because the queued CSetSettingsBasePathCmd runs only in
    // the main loop's first pass, too late for the Load that follows.
    settings->SetBasePath(folder.ToWideAlloc().get());
    (void)settings->Load();
    int32_t language = kDefaultLanguage;
    // A failed read sets the default again, so the language is 2 whatever the call left in the
    // variable.
    if (!settings->GetInt(SettingsStore::kUserSettingsLanguage, kLanguageKey, language)) language = kDefaultLanguage;
    try {
        // The controller is preferred; the text file is loaded directly only when there is none.
        // Exceptions other than CGUIException pass through and end the start-up in the caller's
        // Guarded step.
        if (controller) {
            controller->SelectLanguage(language);
        } else if (CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance()) {
            texts->LoadTexts(CGUIString(CNavAppController::GetLanguageFileName(language)));
        }
    } catch (const CGUIException&) {
        // Logged by the controller.
    }
}

void QueueCommand(CGUICommand* command) {
    if (!command) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}

}  // namespace

// Runs straight through, and the first exception ends it with the later steps undone. Window,
// wrappers, reader and configuration come first because the dialogs loaded near the end build on
// them.
void CMyGUI::InitSteps(Edition edition) {
    const bool device = edition == Edition::Device;
    // False covers both a failed window and another running instance. Both throw here;
    // FoundOtherInstance tells them apart afterwards.
    if (!CreateMainWindow()) throw InitError("CMyGUI::Init: Could not initialize application.\n");
    if (logFileName_) CGUITrace::GetInstance().SetLogFile(logFileName_);
    if (device) PostToAppManager(kNavigationStarted);

    Guarded("CMyGUI::Init: Could not allocate graphics wrapper.\n", [&] {
        // A plain false is turned into an exception so that Guarded reports it like a throwing
        // step.
        if (!CreateGraphicsWrapper(mainWindow_, device)) throw InitError("CMyGUI::Init: no graphics wrapper.\n");
    });
    CGUIString folder;
    Guarded("CMyGUI::Init: Could not allocate sound wrapper. \n", [&] {
        CSndWrapWin::CreateInstance();
        // The folder is kept outside the step because the settings command, the resource prefix
        // and the language loading use it later.
        folder = ApplicationFolderOf(platform::GetProgramDevicePath());
    });
    QueueCommand(new CSetSettingsBasePathCmd(folder));

    CGUIResourceFileHandler* files = CGUIResourceFileHandler::GetInstance();
    files->SetResourcePath(ReadResourcePrefix(folder, CGUIString(kResourcePrefixFile)));
    files->SetResourceData(CGUIString(kResourceContainer));

    Guarded("CMyGUI::Init: StreamReader could not be created.\n", [] {
        if (CGUIBinaryStreamReader::CreateInstance() == 0) throw InitError("CMyGUI::Init: no stream reader.\n");
        CGUIBinaryStreamReader::SetAsCurrent();
    });

    // Sizes are fixed point with 16 fractional bits, and the shift drops the fraction: 31457280
    // becomes 480 pixels.
    const int32_t widthPx = GetWidth() >> 16;
    const int32_t heightPx = GetHeight() >> 16;
    if (CSndWrap* snd = CSndWrap::GetInstance()) snd->Init();
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    gfx->Init();
    gfx->CreateScreen(widthPx, heightPx);

    Guarded("CMyGUI::Init: Could not create input media.\n", [&] { CGUIEventSourceWin::CreateInstance(&mainWindow_); });

    // A 480 by 272 screen gives the key "480x272". Two 32-bit numbers, the x and the terminator
    // need at most 24 characters, so 32 suffice.
    char key[32];
    std::snprintf(key, sizeof key, "%dx%d", widthPx, heightPx);
    CConfigReader::ReadConfigForResolution(CGUIString(key));
    // LoadDialog below turns dialog IDs into file names, so the names are read before any dialog
    // is loaded.
    CDialogManager::ReadDialogFilenames(GetDialogInfoFile());
    Guarded("CMyGUI: Could not initialise user properties.\n",
            [] { CGUIProperties::GetInstance()->ReadGlobalPropertiesFromFile(GetPropertiesFile()); });

    // The edition's start-up settings command; runs in the main loop's first pass. The
    // general edition's is the plain one.
    if (!device) {
        QueueCommand(new CApplyStartupSettingsCmd());
    } else if (upper::editionStartupCommand.IsFilled()) {
        QueueCommand(upper::editionStartupCommand.Create());
    }

    // Must precede the next step: LoadDialog returns null for every dialog while there is no
    // factory.
    Guarded("CMyGUI::Init:  GUIFactory could not be created.\n", [] { CGUIFactory::CreateInstance(); });
    // Any exception from installing the factories to the first dialog switch is reported under
    // this one message.
    Guarded("CMyGUI::Init: Could not create main window.\n", [&] {
        InstallFactories(device ? FactoryEdition::Device : FactoryEdition::General);
        // Labels take their texts while the dialog is read: the language comes first.
        if (device) LoadSettingsAndLanguage(folder);
        CGUIObject* startup = nullptr;
        if (!device) {
            // Both dialogs are loaded in the general edition, but only one is animated: 150, or
            // 152 when 150 gave null.
            startup = LoadDialog(*this, kGeneralAnimationDialog);
            CGUIObject* second = LoadDialog(*this, kStartupDialogId);
            if (!startup) startup = second;
        } else {
            startup = LoadDialog(*this, kStartupDialogId);
        }
        StartAnimation(startup);

        CGUIResourceManager* resources = CGUIResourceManager::GetInstance();
        resources->SetPreloading(false);
        resources->RegisterImageResourcesFromFile(GetImageResourceFile());
        resources->RegisterFontResourcesFromFile(GetFontResourceFile());
        resources->RegisterSoundResourcesFromFile(GetSoundResourceFile());

        // Zero means not completed, so a device without a settings store or without the key is
        // treated as a first start.
        int32_t startupComplete = 0;
        {
            // The inner block drops the counted references before the first dialog switch runs.
            CountedPtr<SettingsStore> settings = SettingsStore::GetInstance();
            CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
            if (device && settings) {
                if (!settings->GetInt(SettingsStore::kUserSettings, kStartupCompleteKey, startupComplete)) {
                    startupComplete = 0;
                }
            }
        }
        int32_t switchType = kSwitchToDestinationSelection;
        // On the device a stored 1 keeps type 8 and posts nothing, while 0 posts 5035 and selects
        // type 55. The general edition keeps type 8.
        if (device && startupComplete == 0) {
            PostToAppManager(kFirstStart);
            switchType = kSwitchToLanguageSelection;
        }
        const upper::SwitchDialogSlot& slot = device ? upper::zorvatSwitchDialogCommand : upper::navSwitchDialogCommand;
        // A slot that creates no command leaves out the first switch without failing the start-up.
        if (CGUICommand* first = slot.Create(-1, switchType, 0, nullptr, true)) CGeneralHelper::GetInstance().ExecuteOnce(first);
    });

    // The rectangle takes fixed-point values again, so the pixel sizes are shifted back up: 480
    // becomes 31457280. This marks the whole screen for drawing.
    gfx->SetInvalidatedRect(0, 0, gfx->GetScreenWidth() << 16, gfx->GetScreenHeight() << 16);
}
