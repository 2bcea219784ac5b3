// The interface language and the developer keys.
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "libs/hwabstraction/DeviceListeners.h"
#include "navcore/gui/MemoryInfoKeyListener.h"

namespace {

struct LanguageFile {
    int code;
    const char* file;
};

constexpr LanguageFile kLanguageFiles[] = {
    {1, "language_files/English.lng"},     {2, "language_files/German.lng"},    {3, "language_files/French.lng"},
    {4, "language_files/Spanish.lng"},     {5, "language_files/Italian.lng"},   {6, "language_files/Dutch.lng"},
    {7, "language_files/Portuguese.lng"},  {8, "language_files/Swedish.lng"},   {9, "language_files/Danish.lng"},
    {10, "language_files/Finnish.lng"},    {11, "language_files/Norwegian.lng"}, {12, "language_files/Czech.lng"},
    {20, "language_files/Greek.lng"},      {21, "language_files/USEnglish.lng"}, {22, "language_files/USSpanish.lng"},
    {23, "language_files/Turkish.lng"},    {24, "language_files/Polish.lng"},   {26, "language_files/Flemish.lng"},
    {29, "language_files/Russian.lng"},    {32, "language_files/Hungarian.lng"},
};
constexpr const char* kFallbackLanguageFile = "language_files/Text_DE.lng";

}  // namespace

const char* CNavAppController::GetLanguageFileName(int code) {
    for (const LanguageFile& entry : kLanguageFiles) {
        if (entry.code == code) return entry.file;
    }
    return kFallbackLanguageFile;
}

void CNavAppController::SelectLanguage(int code) {
    CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance();
    if (texts == nullptr) {
        throw CGUITrace::GetInstance().LogError("ERROR: ", "CNavAppController::SelectLanguage: no localisation handler\n");
    }
    // Throws when the file cannot be loaded; the previous texts then stay.
    texts->LoadTexts(CGUIString(GetLanguageFileName(code)));
    const std::wstring message = GUIStringToWString(texts->GetText(kExitTextId));
    RecursiveLockGuard guard(controllerLock_);
    exitMessage_ = message;
    exitTitle_ = kExitTitle;
}

void CNavAppController::SetEngineLanguage(int code) { core_->SetLanguage(code, code); }

void CNavAppController::SetLanguage(int code) {
    SelectLanguage(code);
    SetEngineLanguage(code);
}

void CNavAppController::ConnectDebugKeys() {
    if (debugKeysConnected_) return;
    Connect(&MemoryInfoKeyListener::GetInstance());
    debugKeysConnected_ = true;
}

void CNavAppController::SetApplicationText(const std::wstring& text) { core_->SetApplicationText(text); }

std::wstring CNavAppController::GetExitMessage() {
    RecursiveLockGuard guard(controllerLock_);
    return exitMessage_;
}

std::wstring CNavAppController::GetExitTitle() {
    RecursiveLockGuard guard(controllerLock_);
    return exitTitle_;
}
