/*
 * Runs a window on an X thread of its own that shows a magnified copy of a shared surface and
 * turns X events into host events. Open builds the connection, window, image and wake descriptor,
 * and starts Run last. Run then repeats wait, HandleEvents, Show until the destructor sets the
 * stop flag, wakes it and joins it. Other threads reach it through the surface's dirty rectangle
 * under the surface mutex, through Present's eventfd and through the presented counter. AskToRaise
 * needs no instance: it searches the window tree on a short-lived connection and messages the
 * window that Open marked with the device root.
 */
#include "platform/display/X11Display.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/files/DevicePath.h"
#include "platform/time/Clock.h"

namespace platform::display {

// Owns the Xlib resources of one window. As a member of X11Display it is destroyed after the
// destructor's body, so the thread has been joined before the connection closes.
struct X11Display::Connection {
    Display* display = nullptr;
    Atom deleteWindow = 0;
    Atom raise = 0;
    XImage* image = nullptr;
    GC gc = nullptr;
    ~Connection() {
        // XDestroyImage also frees the pixel buffer, which is why Open allocates it with calloc.
        // The GC needs a live connection, so the display is closed last.
        if (image) XDestroyImage(image);
        if (gc) XFreeGC(display, gc);
        if (display) XCloseDisplay(display);
    }
};

namespace {

// Longest single wait in Run. Surface damage that nobody announced with Present is still picked up
// after at most about 16 ms.
constexpr int kPollMs = 16;

// A second start on the same device root finds the first one's window by this property
// and asks it, by a client message of the other name, to come to the front.
constexpr const char* kRootProperty = "_QELMO_DEVICE_ROOT";
constexpr const char* kRaiseMessage = "_QELMO_RAISE";
// Below a window manager's frames the window is a grandchild of the root, or deeper.
constexpr int kSearchDepth = 3;

// True when a pixel value is laid out as 0xRRGGBB, the packing Show produces.
bool StandardMasks(const Visual* v) {
    return v->red_mask == 0xFF0000 && v->green_mask == 0x00FF00 && v->blue_mask == 0x0000FF;
}

// XInitThreads has to come before other Xlib calls in a threaded program. The static makes it run
// once, and Open and AskToRaise both pass through here before they open a display.
bool ThreadsReady() {
    static const bool threads = XInitThreads() != 0;
    return threads;
}

// The property's bytes (format 8) or 32-bit items (format 32, as longs); false without it.
bool ReadProperty(Display* display, Window window, Atom property, int format, std::string& out) {
    Atom type = 0;
    int actualFormat = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so up to 16384 bytes are read. A longer property
    // leaves a remainder in `after` and is refused rather than compared in part.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, AnyPropertyType, &type, &actualFormat,
                           &count, &after, &data) != Success) {
        return false;
    }
    const bool ok = data && actualFormat == format && after == 0;
    // Xlib returns format 32 items as C longs, whatever their size: where a long has 8 bytes, one
    // process id yields 8 bytes, not 4.
    if (ok) out.assign(reinterpret_cast<const char*>(data), format == 8 ? count : count * sizeof(long));
    if (data) XFree(data);
    return ok;
}

// A window of another process on the same device root (this process's own window carries
// the same root when it shows one).
bool ShowsRoot(Display* display, Window window, Atom property, const std::string& root) {
    std::string value, pid;
    if (!ReadProperty(display, window, property, 8, value) || value != root) return false;
    // A window that names no process id counts as another process's window, so it is still asked
    // to raise.
    if (!ReadProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 32, pid)) return true;
    long owner = 0;
    std::memcpy(&owner, pid.data(), std::min(pid.size(), sizeof owner));
    return owner != static_cast<long>(getpid());
}

// Sends the raise message to every window below `parent` that shows the root.
int SendRaise(Display* display, Window parent, Atom property, Atom raise, const std::string& root, int depth) {
    Window rootWindow = 0, parentWindow = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &rootWindow, &parentWindow, &children, &count)) return 0;
    int sent = 0;
    for (unsigned int i = 0; i < count; ++i) {
        if (ShowsRoot(display, children[i], property, root)) {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = children[i];
            e.xclient.message_type = raise;
            e.xclient.format = 32;
            // No event mask: the event goes to the client that made the window.
            if (XSendEvent(display, children[i], False, NoEventMask, &e)) ++sent;
        } else if (depth > 1) {
            sent += SendRaise(display, children[i], property, raise, root, depth - 1);
        }
    }
    if (children) XFree(children);
    return sent;
}

}  // namespace

// Null also comes back for a missing surface, a screen that is not TrueColor with at least 24
// bits, or a failed image or eventfd. Each early return destroys the half-built object, whose
// destructor copes because the thread is not yet joinable.
std::unique_ptr<X11Display> X11Display::Open(const char* displayName, std::shared_ptr<WindowSurface> surface,
                                             int32_t scale, MainWindowLookup mainWindow,
                                             const std::string& recordInput) {
    if (!surface) return nullptr;
    if (!ThreadsReady()) return nullptr;
    std::unique_ptr<X11Display> d(new X11Display());
    d->x_ = std::make_unique<Connection>();
    Connection& x = *d->x_;
    x.display = XOpenDisplay(displayName);
    if (!x.display) return nullptr;
    const int screen = DefaultScreen(x.display);
    Visual* visual = DefaultVisual(x.display, screen);
    if (DefaultDepth(x.display, screen) < 24 || visual->c_class != TrueColor) return nullptr;
    d->surface_ = std::move(surface);
    d->scale_ = scale < 1 ? 1 : scale;
    d->translator_ = InputTranslator(d->scale_);
    d->mainWindow_ = mainWindow;
    const unsigned width = static_cast<unsigned>(d->surface_->Width() * d->scale_);
    const unsigned height = static_cast<unsigned>(d->surface_->Height() * d->scale_);
    d->window_ = XCreateSimpleWindow(x.display, RootWindow(x.display, screen), 0, 0, width, height, 0,
                                     BlackPixel(x.display, screen), BlackPixel(x.display, screen));
    // Events are selected before the window is mapped, so the first Expose is not missed.
    XSelectInput(x.display, d->window_,
                 KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                     ExposureMask | StructureNotifyMask);
    x.deleteWindow = XInternAtom(x.display, "WM_DELETE_WINDOW", False);
    // With this protocol set, the window manager's close button arrives as a ClientMessage for
    // HandleEvents instead of ending the connection.
    XSetWMProtocols(x.display, d->window_, &x.deleteWindow, 1);
    XStoreName(x.display, d->window_, "qelmo");
    x.raise = XInternAtom(x.display, kRaiseMessage, False);
    const std::string root = GetDeviceRoot();
    // The bytes go in without a terminating zero, and ShowsRoot compares them whole: the root must
    // be spelt the same in both processes to match.
    XChangeProperty(x.display, d->window_, XInternAtom(x.display, kRootProperty, False),
                    XInternAtom(x.display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(root.data()), static_cast<int>(root.size()));
    // A format 32 property is passed to Xlib as an array of longs, so the id must be widened
    // first.
    const long pid = static_cast<long>(getpid());
    XChangeProperty(x.display, d->window_, XInternAtom(x.display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    // The window keeps its size.
    XSizeHints hints{};
    // Equal minimum and maximum sizes tell the window manager not to offer resizing. The image is
    // allocated once for this size and never grows.
    hints.flags = PMinSize | PMaxSize;
    hints.min_width = hints.max_width = static_cast<int>(width);
    hints.min_height = hints.max_height = static_cast<int>(height);
    XSetWMNormalHints(x.display, d->window_, &hints);
    x.gc = XCreateGC(x.display, d->window_, 0, nullptr);
    // Four bytes for each window pixel: a 320 by 240 surface at scale 2 takes 640 * 480 * 4 =
    // 1228800 bytes. The image owns the buffer once XCreateImage succeeds; until then it must be
    // freed by hand.
    char* pixels = static_cast<char*>(std::calloc(static_cast<size_t>(width) * height, 4));
    if (!pixels) return nullptr;
    x.image = XCreateImage(x.display, visual, static_cast<unsigned>(DefaultDepth(x.display, screen)), ZPixmap, 0,
                           pixels, width, height, 32, 0);
    if (!x.image) {
        std::free(pixels);
        return nullptr;
    }
    XMapWindow(x.display, d->window_);
    XFlush(x.display);
    d->wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (d->wakeFd_ < 0) return nullptr;
    if (!recordInput.empty()) {
        // When the file cannot be opened, record_ stays null and the display runs without
        // recording.
        d->record_ = std::fopen(recordInput.c_str(), "w");
        d->recordStartMs_ = MonotonicMs();
    }
    // Started last, because Run uses the members set above without a lock.
    d->thread_ = std::thread([raw = d.get()] { raw->Run(); });
    return d;
}

X11Display::~X11Display() {
    if (thread_.joinable()) {
        // The flag must be set before the wake, so that the woken thread sees it and leaves its
        // loop.
        stop_ = true;
        Present();
        thread_.join();
    }
    if (wakeFd_ >= 0) close(wakeFd_);
    if (record_) std::fclose(record_);
}

void X11Display::Present() {
    const uint64_t one = 1;
    // The eventfd adds writes up, so several calls before the thread reads cost one wake. A write
    // refused because the counter is full does no harm, as the descriptor is already readable.
    if (wakeFd_ >= 0) (void)!write(wakeFd_, &one, sizeof(one));
}

// `count` is a total since the window opened, not a number of further frames: after Presented()
// returned 5, wait for 6. A pass with nothing dirty adds no frame, so such a wait can run into its
// timeout and return false.
bool X11Display::WaitPresented(uint64_t count, uint32_t timeoutMs) {
    std::unique_lock<std::mutex> lock(presentedMutex_);
    return presentedChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [&] { return presented_.load() >= count; });
}

void X11Display::Run() {
    bool everything = true;
    while (!stop_) {
        pollfd fds[2] = {{ConnectionNumber(x_->display), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        // Xlib may already have read events from the socket into its own queue, for instance
        // during XSync in Show. Polling the socket would not report those, so the queue is checked
        // first.
        if (XPending(x_->display) == 0) poll(fds, 2, kPollMs);
        if (fds[1].revents & POLLIN) {
            // Reading resets the eventfd to zero; otherwise each later poll would return at once.
            uint64_t value;
            (void)!read(wakeFd_, &value, sizeof(value));
        }
        if (stop_) break;
        // Events come before drawing, so that damage from an Expose is repaired in the same pass.
        HandleEvents();
        Show(everything);
        everything = false;
    }
}

void X11Display::HandleEvents() {
    while (XPending(x_->display) > 0) {
        XEvent e;
        XNextEvent(x_->display, &e);
        HostEvent h;
        switch (e.type) {
            case KeyPress:
            case KeyRelease: {
                char text[8] = {};
                KeySym symbol = 0;
                const int n = XLookupString(&e.xkey, text, sizeof(text), &symbol, nullptr);
                h.kind = e.type == KeyPress ? HostEvent::Kind::KeyDown : HostEvent::Kind::KeyUp;
                h.keySymbol = static_cast<uint32_t>(symbol);
                // Control characters are left out and arrive by key symbol alone: Return gives
                // 0x0D and sets no character, while the letter a gives 0x61.
                if (n == 1 && static_cast<unsigned char>(text[0]) >= 0x20) h.character = static_cast<uint8_t>(text[0]);
                break;
            }
            case ButtonPress:
            case ButtonRelease:
                h.kind = e.type == ButtonPress ? HostEvent::Kind::ButtonDown : HostEvent::Kind::ButtonUp;
                h.button = e.xbutton.button;
                // Positions stay in window pixels here; Record divides by the scale itself, and
                // the translator was given the scale in Open.
                h.x = e.xbutton.x;
                h.y = e.xbutton.y;
                break;
            case MotionNotify:
                h.kind = HostEvent::Kind::Motion;
                h.x = e.xmotion.x;
                h.y = e.xmotion.y;
                break;
            case ClientMessage:
                if (e.xclient.message_type == x_->raise) {
                    Raise();
                    continue;
                }
                // A close request carries the delete atom as its first data item; other client
                // messages are ignored.
                if (static_cast<Atom>(e.xclient.data.l[0]) != x_->deleteWindow) continue;
                h.kind = HostEvent::Kind::Close;
                break;
            case Expose:
                surface_->Mutex().lock();
                // The far edges are exclusive and rounded up. At scale 2, x 5 and width 4 cover
                // window pixels 5 to 8, which gives surface columns 2 up to but not including 5.
                surface_->AddDirty(gfx::IntRect{e.xexpose.x / scale_, e.xexpose.y / scale_,
                                                (e.xexpose.x + e.xexpose.width) / scale_ + 1,
                                                (e.xexpose.y + e.xexpose.height) / scale_ + 1});
                surface_->Mutex().unlock();
                continue;
            default: continue;
        }
        Record(h);
        // Looked up for each event, since the main window may change. Without one the event is
        // recorded but not delivered.
        const WindowHandle target = mainWindow_ ? mainWindow_() : nullptr;
        if (target) translator_.Deliver(h, target);
    }
}

bool X11Display::AskToRaise(const char* displayName, const std::string& deviceRoot) {
    if (deviceRoot.empty() || !ThreadsReady()) return false;
    Display* display = XOpenDisplay(displayName);
    if (!display) return false;
    const int sent = SendRaise(display, DefaultRootWindow(display), XInternAtom(display, kRootProperty, False),
                               XInternAtom(display, kRaiseMessage, False), deviceRoot, kSearchDepth);
    // Closing also flushes the queued messages. The result tells that a message was sent, not that
    // the window came to the front.
    XCloseDisplay(display);
    return sent > 0;
}

// On top of the others; under a window manager, asked of it as a pager would.
void X11Display::Raise() {
    Display* display = x_->display;
    XRaiseWindow(display, window_);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window_;
    e.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // from a pager: honoured even without user time
    // The request goes to the root window with the substructure masks because that is where a
    // window manager listens.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display);
}

// Writes one line per event, with milliseconds since opening and surface coordinates: at scale 2,
// a left press at window position 81, 60 after 1500 ms becomes "1500 down 40 30". Motion, key
// releases and other buttons leave no line.
void X11Display::Record(const HostEvent& h) {
    if (!record_) return;
    const uint64_t t = MonotonicMs() - recordStartMs_;
    const int32_t x = h.x / scale_, y = h.y / scale_;
    switch (h.kind) {
        case HostEvent::Kind::ButtonDown:
            if (h.button == kHostButtonLeft) std::fprintf(record_, "%llu down %d %d\n", (unsigned long long)t, x, y);
            break;
        case HostEvent::Kind::ButtonUp:
            if (h.button == kHostButtonLeft) std::fprintf(record_, "%llu up %d %d\n", (unsigned long long)t, x, y);
            break;
        case HostEvent::Kind::KeyDown: {
            const char* name = XKeysymToString(static_cast<KeySym>(h.keySymbol));
            if (name) std::fprintf(record_, "%llu key %s\n", (unsigned long long)t, name);
            break;
        }
        case HostEvent::Kind::Close: std::fprintf(record_, "%llu quit\n", (unsigned long long)t); break;
        default: break;
    }
    // Flushed at each event, so the script is kept up to here even if the process ends abruptly.
    std::fflush(record_);
}

void X11Display::Show(bool everything) {
    XImage* image = x_->image;
    gfx::IntRect dirty;
    {
        // Held while pixels are converted and released before the X calls, so that painting
        // threads do not wait for the X server.
        std::lock_guard<std::mutex> lock(surface_->Mutex());
        dirty = surface_->TakeDirty();
        // The pending rectangle is taken even when the whole surface is drawn, or the next pass
        // would draw it again.
        if (everything) dirty = surface_->Pixels().Bounds();
        if (dirty.IsEmpty()) return;
        const gfx::Surface& s = surface_->Pixels();
        const bool direct = StandardMasks(DefaultVisual(x_->display, DefaultScreen(x_->display))) &&
                            image->bits_per_pixel == 32;
        for (int32_t y = dirty.top; y < dirty.bottom; ++y) {
            for (int32_t x = dirty.left; x < dirty.right; ++x) {
                const gfx::Rgba c = gfx::UnpackColour(s.Format(), s.GetPixel(x, y));
                const unsigned long value = (unsigned long)c.r << 16 | (unsigned long)c.g << 8 | c.b;
                // Each surface pixel becomes a square: at scale 3, pixel (2, 1) fills image
                // columns 6 to 8 and rows 3 to 5.
                for (int32_t j = 0; j < scale_; ++j) {
                    const int py = y * scale_ + j;
                    auto* row = reinterpret_cast<uint32_t*>(image->data + static_cast<ptrdiff_t>(py) * image->bytes_per_line);
                    for (int32_t i = 0; i < scale_; ++i) {
                        if (direct) {
                            row[x * scale_ + i] = static_cast<uint32_t>(value);
                        } else {
                            XPutPixel(image, x * scale_ + i, py, value);
                        }
                    }
                }
            }
        }
    }
    // The image mirrors the whole window, so source and destination offsets are the same.
    XPutImage(x_->display, window_, x_->gc, image, dirty.left * scale_, dirty.top * scale_, dirty.left * scale_,
              dirty.top * scale_, static_cast<unsigned>(dirty.Width() * scale_),
              static_cast<unsigned>(dirty.Height() * scale_));
    // Waits until the server has handled the drawing, so a counted frame has really been put on
    // the window.
    XSync(x_->display, False);
    {
        // The counter is atomic, yet it is raised under the mutex: otherwise a waiter between its
        // check and its sleep could miss the notification.
        std::lock_guard<std::mutex> lock(presentedMutex_);
        ++presented_;
    }
    presentedChanged_.notify_all();
}

}  // namespace platform::display
