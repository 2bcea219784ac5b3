/*
 * Listens to the onboard server and keeps the primary and secondary manoeuvre pictures up to date
 * for the GUI. A route result decides whether advices count at all; an advice that differs from
 * the last one is then painted through the painter, the validity flags are set and the listeners
 * are told. The pictures, their flags and the current advice are guarded by one lock per picture,
 * and code that changes the drawing state takes both. Listeners are called only after these locks
 * are released.
 */
#include "engine/render/schematic/SchematicViewDrawerImpl.h"

#include <new>

#include "engine/mapdb/advice/IAdviceGenerator.h"
#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/render/schematic/IViewDrawerCore.h"
#include "engine/render/schematic/SchematicPainter.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/server/IOnboardServer.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/threads/MapDrawingLock.h"

namespace {
constexpr int kRouteAvailable = 8;
constexpr int32_t kStraightKind = 11;

// What tells one advice from the next: the element at its place on the route, its
// manoeuvre, and the manoeuvre of the advice linked after it (-1 for none).
struct AdviceKey {
    int32_t key = -1;
    int32_t value = -1;
    int32_t next = -1;
};

// Fills the key used to detect a repeated advice. It fails without a valid route cursor, and
// OnAdvices then ignores the advice.
bool KeyOf(const IAdvice& advice, IAdviceList& list, AdviceKey& out) {
    RouteIteratorPtr cursor;
    advice.GetCursor(cursor);
    if (!cursor || !cursor->IsValid()) return false;
    out.key = cursor->Current()->linkId;
    out.value = advice.GetManoeuvreCode();
    out.next = -1;
    if (advice.IsLinkedNext()) {
        // Steps forward on a clone, because moving the list itself would change the position the
        // caller handed over. If there is no following advice after all, next stays -1.
        std::shared_ptr<IAdviceList> walk;
        list.Clone(walk);
        IAdvicePtr following;
        if (walk && walk->Next() && walk->IsValid()) walk->Current(following);
        if (following) out.next = following->GetManoeuvreCode();
    }
    return true;
}
}  // namespace

// Takes the primary lock before the secondary, by the order of its members. Code that holds both
// in another way must keep this order, or two threads could block each other.
class SchematicViewDrawerImpl::BothLocks {
public:
    explicit BothLocks(SchematicViewDrawerImpl& drawer) : primary_(drawer.primary_.lock), secondary_(drawer.secondary_.lock) {}

private:
    RecursiveLockGuard primary_;
    RecursiveLockGuard secondary_;
};

SchematicViewDrawerImpl::SchematicViewDrawerImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink)
    : RariDidComponent(coreLink),
      link_(dynamic_cast<IViewDrawerCore*>(CoreLink().Get())),
      painter_(new (std::nothrow) SchematicPainter()) {
    if (Onboard::IOnboardServer* server = link_ ? link_->GetOnboardServer() : nullptr) {
        (void)server->RouteResultListeners().Add(*this, &SchematicViewDrawerImpl::OnRouteResult);
        (void)server->AdviceListeners().Add(*this, &SchematicViewDrawerImpl::OnAdvices);
    }
    DebugTrace(L"Constructor SchematicViewDrawerImpl\n");
}

SchematicViewDrawerImpl::~SchematicViewDrawerImpl() {
    // Disconnecting first keeps new notifications from starting during the wait. No picture lock
    // may be held here, since a running OnAdvices may need both to finish.
    GetConnectionList().DisconnectAll();
    // A notification that was already calling us must be over before the members go.
    if (Onboard::IOnboardServer* server = link_ ? link_->GetOnboardServer() : nullptr) {
        server->RouteResultListeners().AwaitNotifications();
        server->AdviceListeners().AwaitNotifications();
    }
    DebugTrace(L"Destructor SchematicViewDrawerImpl\n");
}

ISchematicViewDrawerPtr SchematicViewDrawerImpl::Create(const quor::IntfPtr<IRariDidCoreLink>& coreLink) {
    return quor::MakeIntfPtr<ISchematicViewDrawer>(
        quor::RefCntPtr<SchematicViewDrawerImpl>(new (std::nothrow) SchematicViewDrawerImpl(coreLink)));
}

ISchematicViewDrawerPtr CreateSchematicViewDrawer(const quor::IntfPtr<IRariDidCoreLink>& coreLink) {
    return SchematicViewDrawerImpl::Create(coreLink);
}

bool SchematicViewDrawerImpl::CreatePicture(Picture& picture, const PictureSize& size, bool recreate) {
    RecursiveLockGuard guard(picture.lock);
    // Creating only fills a gap, and resizing only replaces an existing picture. After creating
    // 200x100, a create with 300x100 keeps the old bitmap and returns true, while a resize
    // replaces it; a resize without a bitmap returns false.
    const bool wanted = recreate ? picture.bitmap && !(picture.size == size) : !picture.bitmap;
    if (wanted) {
        picture.size = size;
        // The new bitmap has no content yet, so the lock methods answer empty until the next
        // successful paint.
        picture.valid = false;
        picture.bitmap = nullptr;
        picture.bitmap = CreateBitmapContext(size.width, size.height);
    }
    return static_cast<bool>(picture.bitmap);
}

bool SchematicViewDrawerImpl::CreateMainPicture(const PictureSize& size) {
    return painter_ && CreatePicture(primary_, size, false);
}
bool SchematicViewDrawerImpl::CreateSecondaryPicture(const PictureSize& size) {
    return painter_ && CreatePicture(secondary_, size, false);
}
bool SchematicViewDrawerImpl::ResizeMainPicture(const PictureSize& size) {
    return painter_ && CreatePicture(primary_, size, true);
}
bool SchematicViewDrawerImpl::ResizeSecondaryPicture(const PictureSize& size) {
    return painter_ && CreatePicture(secondary_, size, true);
}

IBitmapContextFPtr SchematicViewDrawerImpl::LockMainPicture() {
    // Entered before the flag is read and still held on return, so no repaint can change the
    // bitmap while the GUI copies it. Until the unlock, Redraw and the notifications wait on other
    // threads.
    primary_.lock.Enter();
    return primary_.valid ? primary_.bitmap : IBitmapContextFPtr();
}
IBitmapContextFPtr SchematicViewDrawerImpl::LockSecondaryPicture() {
    secondary_.lock.Enter();
    return secondary_.valid ? secondary_.bitmap : IBitmapContextFPtr();
}
void SchematicViewDrawerImpl::UnlockMainPicture() { primary_.lock.Leave(); }
void SchematicViewDrawerImpl::UnlockSecondaryPicture() { secondary_.lock.Leave(); }

void SchematicViewDrawerImpl::SetStyles(const SchematicStyle& primary, const SchematicStyle& secondary) {
    BothLocks locks(*this);
    if (painter_) painter_->SetStyles(primary, secondary);
}

void SchematicViewDrawerImpl::ClearAdvice(bool drop) {
    if (!drop) return;
    BothLocks locks(*this);
    // Only the advice goes; the validity flags and the remembered key stay. A following Redraw
    // paints nothing and tells no listener.
    current_ = nullptr;
}

// Needs both locks, and a Paint before it, which sets the type 11 flag. A linked advice whose
// first pictogram is of kind 11 gives 0x101.
int SchematicViewDrawerImpl::NotificationValue() const {
    int value = current_ && current_->IsLinkedNext() ? kSchematicHasSecondary : 0;
    if (firstIsType11_) value |= kSchematicFirstIsType11;
    return value;
}

// Expects both locks held and a painter and current advice that are not null; its two callers
// check this.
void SchematicViewDrawerImpl::Paint() {
    const int32_t n = painter_->Draw(current_.get(), primary_.bitmap.Get(), primary_.size, secondary_.bitmap.Get(),
                                     secondary_.size);
    primary_.valid = n > 0;
    // The secondary picture counts only when the advice is linked to the next one, whatever the
    // number of pictograms drawn.
    secondary_.valid = n > 0 && current_->IsLinkedNext();
    const PictogramList* elements = current_->GetPictograms();
    firstIsType11_ = elements && !elements->empty() && elements->front() && elements->front()->kind == kStraightKind;
}

bool SchematicViewDrawerImpl::Redraw() {
    if (!painter_) return false;
    int value = 0;
    bool valid = false;
    {
        BothLocks locks(*this);
        if (current_) Paint();
        // -1 stands for no advice and suppresses the notification; real values are never negative.
        value = current_ ? NotificationValue() : -1;
        valid = primary_.valid;
    }
    // Raised outside the locks, so a listener can have another thread fetch the pictures without
    // blocking it.
    if (value >= 0) Listeners().Raise(value);
    return valid;
}

// The server's threads write these fields while the advice thread reads them: under both
// locks, like every other change of the drawing state.
void SchematicViewDrawerImpl::OnRouteResult(const RouteResult* result, bool) {
    BothLocks locks(*this);
    primary_.valid = false;
    secondary_.valid = false;
    routeAvailable_ = result != nullptr && result->status == kRouteAvailable;
    // Resets the remembered link so that the first advice of the new route is painted even if it
    // resembles the last one.
    lastKey_ = -1;
}

void SchematicViewDrawerImpl::OnAdvices(std::shared_ptr<IAdviceList> list) {
    if (!painter_) return;
    int value = 0;
    {
        BothLocks locks(*this);
        // Both pictures must exist before any advice is accepted, and a skipped advice is not
        // remembered, so it can still be painted when it comes again.
        if (!primary_.bitmap || !secondary_.bitmap) return;
        if (!list || !list->IsValid() || !routeAvailable_) return;
        IAdvicePtr advice;
        list->Current(advice);
        AdviceKey key;
        if (!advice || !KeyOf(*advice, *list, key)) return;
        // All three parts must match to skip the work; a change in the following manoeuvre alone
        // causes a repaint.
        if (key.key == lastKey_ && key.value == lastValue_ && key.next == lastNext_) return;
        lastKey_ = key.key;
        lastValue_ = key.value;
        lastNext_ = key.next;
        current_ = advice;
        {
            // The map drawing lock is taken last, inside both picture locks. Code that needs them
            // together must keep this order to avoid a deadlock.
            RecursiveLockGuard drawing(MapDrawingLock());
            Paint();
        }
        value = NotificationValue();
    }
    Listeners().Raise(value);
}
