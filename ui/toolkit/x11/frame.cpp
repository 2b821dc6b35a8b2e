// SPDX-License-Identifier: MIT
#include "ui/toolkit/x11/x11.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <xcb/xcb.h>

namespace ulmero::toolkit::x11 {

namespace {

// One that offers to tell answers almost at once.
constexpr auto kLongestWait = std::chrono::milliseconds(100);
// Each poll is also a round trip to the server, so the 100 ms of kLongestWait hold at most about
// 500 of them.
constexpr auto kPollInterval = std::chrono::microseconds(200);
// A busy window manager answers within a fraction of a second.
constexpr auto kLongestShowWait = std::chrono::seconds(2);
constexpr auto kAskAgainEvery = std::chrono::milliseconds(100);
// WM_NORMAL_HINTS: 18 values, the flags first and the gravity last (ICCCM 4.1.2.3).
constexpr std::uint32_t kSizeHints = 18;
// The flag that makes the gravity field count; without it a window manager may ignore the value.
constexpr std::uint32_t kHasGravity = 1U << 9;

// Replies from xcb are allocated with malloc and belong to the caller, hence free as the deleter.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

struct Atoms {
    xcb_atom_t supportingWmCheck;
    xcb_atom_t supported;
    xcb_atom_t requestFrameExtents;
    xcb_atom_t frameExtents;
};

// None when the server lacks one; the request's atom alone may be none.
std::optional<Atoms> KnownAtoms(xcb_connection_t* connection) {
    // In the order of the fields of Atoms; the indexes below rely on it.
    constexpr std::array<const char*, 4> names = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                                  "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // All four questions go out before the first reply is read, so they cost one round trip
        // together. The 1 asks for existing atoms only: a name nobody has used yet comes back as
        // none instead of being created.
        cookies[i] = xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    }
    std::array<xcb_atom_t, names.size()> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto reply = Own(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
    }
    if (atoms[0] == XCB_ATOM_NONE || atoms[1] == XCB_ATOM_NONE || atoms[3] == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    return Atoms{atoms[0], atoms[1], atoms[2], atoms[3]};
}

// The root window of the screen that DISPLAY names, or none if DISPLAY can't be parsed or names a
// screen the server lacks.
std::optional<xcb_window_t> Root(xcb_connection_t* connection) {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) {
        return std::nullopt;
    }
    std::free(host);
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem > 0; xcb_screen_next(&roots)) {
        // Counts down to the wanted screen: for ":0.1" screen starts at 1, the first root is
        // passed over and the second one is returned.
        if (screen-- == 0) {
            return roots.data->root;
        }
    }
    return std::nullopt;
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type, std::uint32_t longs) {
    return xcb_get_property(connection, 0, window, property, type, 0, longs);
}

// Empty where the window has none of that type, or has gone.
struct Values {
    Owned<xcb_get_property_reply_t> reply{nullptr, &std::free};

    // The span points into the reply, so it is valid only while this Values lives. A missing
    // property has format 0 and gives an empty span. The length comes in bytes: 16 bytes make 4
    // values.
    std::span<const std::uint32_t> Get() const {
        if (reply == nullptr || reply->format != 32) {
            return {};
        }
        const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(std::uint32_t);
        return {static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())), count};
    }
};

// A failed request, such as one for a destroyed window, leaves the reply null, which Get() turns
// into an empty span. The error is the caller's to free.
Values ReadProperty(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    Values values{Own(xcb_get_property_reply(connection, cookie, &error))};
    std::free(error);
    return values;
}

// TellsOnMapping leads to ShowAroundCentre, TellsBeforeMapping to Ask and Answer; with None the
// window is simply shown.
enum class Manager { None, TellsOnMapping, TellsBeforeMapping };

// The root's check property must name a window whose own check property names itself; a stale
// property on the root alone doesn't pass. Only the first 1024 supported atoms are read, so a
// request atom listed beyond them counts as unsupported.
Manager WindowManager(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms) {
    const auto checkCookie = AskProperty(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1);
    const auto supportedCookie = AskProperty(connection, root, atoms.supported, XCB_ATOM_ATOM, 1024);
    const Values check = ReadProperty(connection, checkCookie);
    const Values supported = ReadProperty(connection, supportedCookie);
    if (check.Get().size() != 1) {
        return Manager::None;
    }
    const xcb_window_t checkWindow = check.Get()[0];
    const Values itself =
        ReadProperty(connection, AskProperty(connection, checkWindow, atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1));
    if (itself.Get().size() != 1 || itself.Get()[0] != checkWindow) {
        return Manager::None; // what is left of a window manager that has ended
    }
    return atoms.requestFrameExtents != XCB_ATOM_NONE &&
                   std::ranges::find(supported.Get(), atoms.requestFrameExtents) != supported.Get().end()
               ? Manager::TellsBeforeMapping
               : Manager::TellsOnMapping;
}

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

} // namespace

// What is set here steers ShowNow later: native_ stays 0 without a window manager, native_ alone
// means the frame is told only on mapping, and native_ with asked_ means that the question is out.
Frame::Frame(QWidget& window) : QObject(&window), window_(window) {
    // Wayland places windows itself; offscreen has no frames.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return;
    }
    const std::optional<Atoms> atoms = KnownAtoms(connection);
    const std::optional<xcb_window_t> root = Root(connection);
    const Manager manager = atoms && root ? WindowManager(connection, *root, *atoms) : Manager::None;
    if (manager == Manager::None) {
        return;
    }
    // winId() creates the native window if there is none yet; the request and the later property
    // reads need its id.
    native_ = static_cast<xcb_window_t>(window.winId());
    if (manager == Manager::TellsOnMapping) {
        return; // ShowAroundCentre
    }
    // Set before the filter goes in and before Ask(), since both read it. Its time starts the
    // clock for kLongestWait and kLongestShowWait alike.
    asked_ = Asked{*root, atoms->requestFrameExtents, atoms->frameExtents, std::chrono::steady_clock::now()};
    QCoreApplication::instance()->installNativeEventFilter(this);
    Ask();
}

// Needs asked_. The message goes to the root, where the window manager listens, and names this
// window inside. The flush matters for repeats from the timer, as no read follows there to push
// the request out.
void Frame::Ask() const {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return;
    }
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = native_;
    request.type = asked_->request;
    xcb_send_event(connection, 0, asked_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

// The wait runs from the asking, not from this call: 60 ms after it, at most about 40 ms remain.
// The property is read at least once even past the limit, so later calls are a single quick look.
std::optional<QMarginsF> Frame::Answer() const {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    // Polled: no event is handled while a window is made (docs/desktops.md, "The window manager's frame").
    const auto giveUp = asked_->when + kLongestWait;
    for (;;) {
        const Values extents =
            ReadProperty(connection, AskProperty(connection, native_, asked_->property, XCB_ATOM_CARDINAL, 4));
        if (const auto sides = extents.Get(); sides.size() == 4) {
            const qreal ratio = window_.devicePixelRatioF();
            // The property lists left, right, top, bottom, while QMarginsF takes left, top, right,
            // bottom. With a ratio of 2, the values 2, 2, 60, 4 become margins of 1, 30, 1, 2.
            return QMarginsF(sides[0] / ratio, sides[2] / ratio, sides[1] / ratio, sides[3] / ratio);
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

// Only the first call on a hidden window may block. Its result is kept, empty margins included,
// until AnsweredLate replaces it.
QMarginsF Frame::Predicted() {
    if (window_.isVisible()) {
        return {};
    }
    if (!predicted_) {
        const std::optional<QMarginsF> answer = asked_ ? Answer() : std::nullopt;
        late_ = asked_ && !answer;
        predicted_ = answer.value_or(QMarginsF{});
    }
    return *predicted_;
}

// Only the latest place is kept, and it may run again from the event loop, so whatever it captures
// must live as long as this Frame.
void Frame::Place(std::function<void()> place) {
    place();
    placeAgain_ = std::move(place);
}

void Frame::Show(std::function<void()> show) {
    Predicted(); // settles late_
    if (late_ && !window_.isVisible()) {
        if (Answer()) {
            pendingShow_ = std::move(show);
            AnsweredLate(); // it came meanwhile, its event not yet handled
            return;
        }
        // A further Show during the wait replaces the pending one but starts no second set of
        // timers.
        const bool first = !pendingShow_;
        pendingShow_ = std::move(show);
        if (first) {
            // A starting window manager drops questions: asked again until it answers.
            Ask();
            askingAgain_ = new QTimer(this);
            QObject::connect(askingAgain_, &QTimer::timeout, this, [this] { Ask(); });
            askingAgain_->start(kAskAgainEvery);
            // Counted from the asking too: if Show comes 1.5 s after it, 500 ms are left; a
            // negative rest becomes 0. If the answer arrives first, this timer finds nothing
            // pending and shows nothing.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(asked_->when + kLongestShowWait -
                                                                           std::chrono::steady_clock::now());
            QTimer::singleShot(std::max(left, std::chrono::milliseconds(0)), this, [this] { ShowNow(); });
        }
        return;
    }
    pendingShow_ = std::move(show);
    ShowNow();
}

// If Show hasn't been called yet, this only places the window again and clears late_, so that the
// later Show goes ahead without waiting.
void Frame::AnsweredLate() {
    if (!late_ || window_.isVisible()) {
        return; // in time, or too late: the window manager has placed it
    }
    const std::optional<QMarginsF> answer = Answer();
    if (!answer) {
        return;
    }
    late_ = false;
    // Stored before placeAgain_ runs, so that a place which calls Predicted() gets the new
    // margins.
    predicted_ = *answer;
    if (placeAgain_) {
        placeAgain_();
    }
    ShowNow();
}

void Frame::ShowNow() {
    // Worked out before late_ is cleared: the frame is unknown if it couldn't be asked for or if
    // the wait ran out.
    const bool unknown = native_ != 0 && (!asked_ || late_);
    late_ = false;
    // Deleting at once is possible because this timer's own timeout runs only Ask(), not this
    // method.
    delete std::exchange(askingAgain_, nullptr);
    // Emptied before the call, so ShowPending() is already false while show runs and a second
    // ShowNow does nothing.
    if (auto show = std::exchange(pendingShow_, {})) {
        if (unknown) {
            ShowAroundCentre(show);
        } else {
            show();
        }
    }
}

// With centre gravity the frame spreads around the window's intended centre. A client 400 high
// placed at 100 has its centre at 300; with a title bar of 30 the whole then spans 85 to 515.
void Frame::ShowAroundCentre(const std::function<void()>& show) const {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        show();
        return;
    }
    // Grabbed: Qt writes the hints as it maps; the gravity goes in first (docs/desktops.md).
    xcb_grab_server(connection);
    // The grab holds up other clients only; Qt uses this same connection, so its mapping goes
    // through.
    show();
    const Values hints = ReadProperty(
        connection, AskProperty(connection, native_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, kSizeHints));
    if (const auto values = hints.Get(); values.size() == kSizeHints) {
        std::array<std::uint32_t, kSizeHints> centred{};
        std::ranges::copy(values, centred.begin());
        centred[0] |= kHasGravity;
        centred[kSizeHints - 1] = XCB_GRAVITY_CENTER;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native_, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, kSizeHints, centred.data());
    }
    // The flush sends the release off at once; until it reaches the server, all other clients stay
    // blocked.
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

// Returning true drops the event before Qt sees it. asked_ can be read here because the filter is
// installed only once it is set.
bool Frame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client rather than made by the server.
    const bool synthetic = (event->response_type & 0x80) != 0;
    switch (event->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY:
        return synthetic && !framed_ && reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == native_;
    case XCB_REPARENT_NOTIFY:
        // Stays true once set; from then on synthetic ConfigureNotify events pass through to Qt.
        framed_ = framed_ || reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == native_;
        return false;
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->window == native_ && property->atom == asked_->property &&
            property->state == XCB_PROPERTY_NEW_VALUE) {
            // After the events at hand, not in their middle.
            QTimer::singleShot(0, this, [this] { AnsweredLate(); });
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace ulmero::toolkit::x11
