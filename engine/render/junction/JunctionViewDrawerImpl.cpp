/*
 * Connects three callers: the onboard server delivers advice lists, the navigation core opens and
 * closes the picture set around map changes, and the GUI sets the size and fetches the picture. A
 * new junction is only stored and announced; composing waits until GetPicture is called. The lock
 * guards the painter, the bitmap and the stored record, since these callers may be on different
 * threads. The picture is composed again only after a change of junction, bitmap or day and night
 * mode.
 */
#include "engine/render/junction/JunctionViewDrawerImpl.h"

#include <new>
#include <string>

#include "engine/mapdb/advice/IAdviceGenerator.h"
#include "engine/render/junction/JunctionArchivePath.h"
#include "engine/render/junction/JunctionPicturePainter.h"
#include "engine/render/schematic/IViewDrawerCore.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/server/IOnboardServer.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/files/File.h"

namespace {
constexpr int32_t kNoJunction = -1;
constexpr int32_t kNoExtraPicture = -1;
}  // namespace

JunctionViewDrawerImpl::JunctionViewDrawerImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink)
    : RariDidComponent(coreLink), link_(dynamic_cast<IViewDrawerCore*>(CoreLink().Get())) {
    if (link_ && link_->IsCoreOpen()) {
        painter_.reset(new (std::nothrow) JunctionPicturePainter());
        if (Onboard::IOnboardServer* server = link_->GetOnboardServer())
            (void)server->AdviceListeners().Add(*this, &JunctionViewDrawerImpl::OnAdvices);
    }
    DebugTrace(L"Constructor JunctionViewDrawerImpl\n");
}

JunctionViewDrawerImpl::~JunctionViewDrawerImpl() {
    // Disconnecting stops new notifications, and waiting lets a running OnAdvices finish before
    // the members it uses are destroyed.
    GetConnectionList().DisconnectAll();
    if (Onboard::IOnboardServer* server = link_ ? link_->GetOnboardServer() : nullptr)
        server->AdviceListeners().AwaitNotifications();
    Close();
    DebugTrace(L"Destructor JunctionViewDrawerImpl\n");
}

IJunctionViewDrawerPtr JunctionViewDrawerImpl::Create(const quor::IntfPtr<IRariDidCoreLink>& coreLink) {
    return quor::MakeIntfPtr<IJunctionViewDrawer>(
        quor::RefCntPtr<JunctionViewDrawerImpl>(new (std::nothrow) JunctionViewDrawerImpl(coreLink)));
}

IJunctionViewDrawerPtr CreateJunctionViewDrawer(const quor::IntfPtr<IRariDidCoreLink>& coreLink) {
    return JunctionViewDrawerImpl::Create(coreLink);
}

// The core calls this on its own thread while the GUI may be composing: under the lock.
bool JunctionViewDrawerImpl::Open(bool force) {
    RecursiveLockGuard guard(lock_);
    // The bitmap exists once the GUI has set a size; it outlives Close, so the core can reopen
    // with false after a map change.
    if (!force && !bitmap_) return false;
    if (!link_ || !(link_->GetDataSetFlags() & kDataSetJunctionPictures)) return false;
    if (!painter_) return open_;
    const std::wstring mapPath = link_->GetMapDataPath();
    if (mapPath.empty()) return open_;
    const std::wstring archive =
        FindJunctionArchive(mapPath, [](const std::wstring& path) { return platform::FileExists(path); });
    const std::wstring pictures = JunctionPicturesPath(archive);
    // The archive is passed even when it is the map's own path, so the painter mounts that
    // instead.
    open_ = painter_->Open(pictures.c_str(), archive.c_str());
    return open_;
}

void JunctionViewDrawerImpl::Close() {
    RecursiveLockGuard guard(lock_);
    if (painter_ && open_) painter_->Close();
    open_ = false;
}

bool JunctionViewDrawerImpl::SetPictureSize(int32_t width, int32_t height) {
    if (!painter_) return false;
    if (!open_ && !Open(true)) return false;
    RecursiveLockGuard guard(lock_);
    const gfx::IntRect size = bitmap_ ? bitmap_->GetValidRect() : gfx::IntRect{};
    if (!bitmap_ || size.Width() != width || size.Height() != height) {
        // Released first, so that this object does not hold the old and the new bitmap at once.
        bitmap_ = nullptr;
        bitmap_ = CreateBitmapContext(width, height);
        // Without a bitmap the drawer counts as closed, and GetPicture answers empty.
        if (!bitmap_) open_ = false;
        // A new bitmap holds nothing yet.
        dirty_ = true;
    }
    return open_;
}

bool JunctionViewDrawerImpl::SetLayout(const JunctionLayout& layout) {
    if (!painter_) return false;
    RecursiveLockGuard guard(lock_);
    painter_->SetLayout(layout);
    return true;
}

// Gives 0 without a junction, 0x100 with one and 0x101 when it also has an extra picture. The
// caller holds the lock.
int JunctionViewDrawerImpl::NotificationValue() const {
    if (current_.activeElement == kNoJunction) return 0;
    return kJunctionHasView | (current_.entryValueD != kNoExtraPicture ? kJunctionHasExtraPicture : 0);
}

void JunctionViewDrawerImpl::OnAdvices(std::shared_ptr<IAdviceList> list) {
    if (!open_ || !list || !list->IsValid()) return;
    IAdvicePtr advice;
    list->Current(advice);
    const JunctionViewRecord* record = advice ? advice->GetJunctionView() : nullptr;
    if (!record) return;
    int value = 0;
    {
        RecursiveLockGuard guard(lock_);
        // These two fields decide whether the junction is new; lists that repeat the same one
        // raise no further notification.
        if (record->activeElement == current_.activeElement && record->entryValueC == current_.entryValueC) return;
        current_ = *record;
        dirty_ = true;
        value = NotificationValue();
    }
    // Raised after the lock is released, so a listener that waits for another thread's GetPicture
    // does not block it.
    Listeners().Raise(value);
}

IBitmapContextFPtr JunctionViewDrawerImpl::GetPicture() {
    RecursiveLockGuard guard(lock_);
    if (!open_ || current_.activeElement == kNoJunction) {
        dirty_ = false;
        return {};
    }
    bool changed = false;
    if (IMapControl* map = link_ ? link_->GetMapControl() : nullptr) {
        const bool night = map->IsNightMode();
        if (night != night_) {
            night_ = night;
            changed = true;
        }
    }
    if (dirty_ || changed) {
        dirty_ = false;
        JunctionViewRecord info = current_;
        // The night picture's number follows the day's, as with the painter's tunnels 4 and 5. The
        // copy is changed, so current_ keeps the day number and repeated calls do not add up.
        if (night_) info.environment += 1;
        failed_ = !painter_->Draw(info, bitmap_.Get());
    }
    // The result of the last composition stands until the next one, so a failed picture is not
    // tried again on each call.
    if (failed_) return {};
    return bitmap_;
}
