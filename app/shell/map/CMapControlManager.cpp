#include "app/shell/map/CMapControlManager.h"

#include <algorithm>
#include <mutex>

#include "gui/framework/CGUICommandHandler.h"

namespace {

std::mutex g_managerMutex;
CountedPtr<CMapControlManager> g_manager;
bool g_managerReleased = false;

}  // namespace

CountedPtr<CMapControlManager> CMapControlManager::GetInstance() {
    std::lock_guard<std::mutex> guard(g_managerMutex);
    if (!g_manager && !g_managerReleased) g_manager = CountedPtr<CMapControlManager>(new CMapControlManager());
    return g_manager;
}

void CMapControlManager::ReleaseInstance() {
    CountedPtr<CMapControlManager> last;
    {
        std::lock_guard<std::mutex> guard(g_managerMutex);
        g_managerReleased = true;
        last = std::move(g_manager);
    }
}

void CMapControlManager::ResetForTesting() {
    ReleaseInstance();
    std::lock_guard<std::mutex> guard(g_managerMutex);
    g_managerReleased = false;
}

CMapControlManager::CMapControlManager() = default;

CMapControlManager::~CMapControlManager() = default;

bool CMapControlManager::RegisterUpdateCommand(int event, CGUICommand* command) {
    if (command == nullptr || event < 0 || event >= kEventCount) return false;
    RecursiveLockGuard guard(lock_);
    updateLists_[event].push_back(command);
    if (event == kEventSignPost) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
    }
    return true;
}

bool CMapControlManager::UnregisterUpdateCommand(CGUICommand* command) {
    RecursiveLockGuard guard(lock_);
    for (int event = 1; event < kEventCount; ++event) {
        auto& list = updateLists_[event];
        auto found = std::find(list.begin(), list.end(), command);
        if (found != list.end()) {
            list.erase(found);
            return true;
        }
    }
    return false;
}

void CMapControlManager::RaiseEvent(int event) {
    if (event < 0 || event >= kEventCount) return;
    RecursiveLockGuard guard(lock_);
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    for (CGUICommand* command : updateLists_[event]) handler->AddCommand(command);
}

void CMapControlManager::UnregisterEngineListeners() {}

void CMapControlManager::Stop() {}

bool CMapControlManager::HasRouteEnded() {
    RecursiveLockGuard guard(lock_);
    return routeEnded_;
}

void CMapControlManager::SetRouteEnded(bool ended) {
    RecursiveLockGuard guard(lock_);
    routeEnded_ = ended;
}

void CMapControlManager::SetSignPostInfo(const SignPostInfo& info) {
    RecursiveLockGuard guard(lock_);
    signPost_ = info;
    RaiseEvent(kEventSignPost);
}

bool CMapControlManager::GetSignPostInfo(SignPostInfo& out) {
    RecursiveLockGuard guard(lock_);
    out = signPost_;
    return true;
}

void CMapControlManager::OnSchematicViewChanged() { RaiseEvent(kEventSchematicView); }
