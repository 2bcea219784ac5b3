#include "platform/display/X11Display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/time/Clock.h"

namespace platform::display {

struct X11Display::Connection {
    Display* display = nullptr;
    Atom deleteWindow = 0;
    XImage* image = nullptr;
    GC gc = nullptr;
    ~Connection() {
        if (image) XDestroyImage(image);
        if (gc) XFreeGC(display, gc);
        if (display) XCloseDisplay(display);
    }
};

namespace {

constexpr int kPollMs = 16;

bool StandardMasks(const Visual* v) {
    return v->red_mask == 0xFF0000 && v->green_mask == 0x00FF00 && v->blue_mask == 0x0000FF;
}

}  // namespace

std::unique_ptr<X11Display> X11Display::Open(const char* displayName, std::shared_ptr<WindowSurface> surface,
                                             int32_t scale, MainWindowLookup mainWindow,
                                             const std::string& recordInput) {
    if (!surface) return nullptr;
    static const bool threads = XInitThreads() != 0;
    if (!threads) return nullptr;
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
    XSelectInput(x.display, d->window_,
                 KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                     ExposureMask | StructureNotifyMask);
    x.deleteWindow = XInternAtom(x.display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(x.display, d->window_, &x.deleteWindow, 1);
    XStoreName(x.display, d->window_, "qelmo");
    // The window keeps its size.
    XSizeHints hints{};
    hints.flags = PMinSize | PMaxSize;
    hints.min_width = hints.max_width = static_cast<int>(width);
    hints.min_height = hints.max_height = static_cast<int>(height);
    XSetWMNormalHints(x.display, d->window_, &hints);
    x.gc = XCreateGC(x.display, d->window_, 0, nullptr);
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
        d->record_ = std::fopen(recordInput.c_str(), "w");
        d->recordStartMs_ = MonotonicMs();
    }
    d->thread_ = std::thread([raw = d.get()] { raw->Run(); });
    return d;
}

X11Display::~X11Display() {
    if (thread_.joinable()) {
        stop_ = true;
        Present();
        thread_.join();
    }
    if (wakeFd_ >= 0) close(wakeFd_);
    if (record_) std::fclose(record_);
}

void X11Display::Present() {
    const uint64_t one = 1;
    if (wakeFd_ >= 0) (void)!write(wakeFd_, &one, sizeof(one));
}

bool X11Display::WaitPresented(uint64_t count, uint32_t timeoutMs) {
    std::unique_lock<std::mutex> lock(presentedMutex_);
    return presentedChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [&] { return presented_.load() >= count; });
}

void X11Display::Run() {
    bool everything = true;
    while (!stop_) {
        pollfd fds[2] = {{ConnectionNumber(x_->display), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (XPending(x_->display) == 0) poll(fds, 2, kPollMs);
        if (fds[1].revents & POLLIN) {
            uint64_t value;
            (void)!read(wakeFd_, &value, sizeof(value));
        }
        if (stop_) break;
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
                if (n == 1 && static_cast<unsigned char>(text[0]) >= 0x20) h.character = static_cast<uint8_t>(text[0]);
                break;
            }
            case ButtonPress:
            case ButtonRelease:
                h.kind = e.type == ButtonPress ? HostEvent::Kind::ButtonDown : HostEvent::Kind::ButtonUp;
                h.button = e.xbutton.button;
                h.x = e.xbutton.x;
                h.y = e.xbutton.y;
                break;
            case MotionNotify:
                h.kind = HostEvent::Kind::Motion;
                h.x = e.xmotion.x;
                h.y = e.xmotion.y;
                break;
            case ClientMessage:
                if (static_cast<Atom>(e.xclient.data.l[0]) != x_->deleteWindow) continue;
                h.kind = HostEvent::Kind::Close;
                break;
            case Expose:
                surface_->Mutex().lock();
                surface_->AddDirty(gfx::IntRect{e.xexpose.x / scale_, e.xexpose.y / scale_,
                                                (e.xexpose.x + e.xexpose.width) / scale_ + 1,
                                                (e.xexpose.y + e.xexpose.height) / scale_ + 1});
                surface_->Mutex().unlock();
                continue;
            default: continue;
        }
        Record(h);
        const WindowHandle target = mainWindow_ ? mainWindow_() : nullptr;
        if (target) translator_.Deliver(h, target);
    }
}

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
    std::fflush(record_);
}

void X11Display::Show(bool everything) {
    XImage* image = x_->image;
    gfx::IntRect dirty;
    {
        std::lock_guard<std::mutex> lock(surface_->Mutex());
        dirty = surface_->TakeDirty();
        if (everything) dirty = surface_->Pixels().Bounds();
        if (dirty.IsEmpty()) return;
        const gfx::Surface& s = surface_->Pixels();
        const bool direct = StandardMasks(DefaultVisual(x_->display, DefaultScreen(x_->display))) &&
                            image->bits_per_pixel == 32;
        for (int32_t y = dirty.top; y < dirty.bottom; ++y) {
            for (int32_t x = dirty.left; x < dirty.right; ++x) {
                const gfx::Rgba c = gfx::UnpackColour(s.Format(), s.GetPixel(x, y));
                const unsigned long value = (unsigned long)c.r << 16 | (unsigned long)c.g << 8 | c.b;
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
    XPutImage(x_->display, window_, x_->gc, image, dirty.left * scale_, dirty.top * scale_, dirty.left * scale_,
              dirty.top * scale_, static_cast<unsigned>(dirty.Width() * scale_),
              static_cast<unsigned>(dirty.Height() * scale_));
    XSync(x_->display, False);
    {
        std::lock_guard<std::mutex> lock(presentedMutex_);
        ++presented_;
    }
    presentedChanged_.notify_all();
}

}  // namespace platform::display
