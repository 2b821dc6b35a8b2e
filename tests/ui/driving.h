// SPDX-License-Identifier: MIT
// Driving the windows as a user does: the menus from the keyboard, message boxes answered with OK, the
// close box, and a guard for tests that run the program's event loop.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace driving {

// Ends the event loops that a test starts, with a failure, if they are still running after a long while,
// so that a fault shows as a failure rather than a hang. A modal window left open is closed first, so
// that what opened it returns as well.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::milliseconds after = std::chrono::seconds(10), int exitCode = 1) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [exitCode] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
            QCoreApplication::exit(exitCode);
        });
        timer_.start(after);
    }

  private:
    QTimer timer_;
};

// The control of the window with that object name; a test that names a control the window does not have
// stops there.
template <class Kind = QWidget> Kind* Find(const QWidget* window, const QString& name) {
    auto* control = window->findChild<Kind*>(name);
    if (control == nullptr) {
        qFatal("%s has no %s", qPrintable(window->objectName()), qPrintable(name));
    }
    return control;
}

// Runs `then` each time the object receives an event of the type, before the object handles it, for as
// long as the object lives.
inline void OnEvent(QObject* object, QEvent::Type type, std::function<void()> then) {
    class Watcher final : public QObject {
      public:
        Watcher(QObject* watched, QEvent::Type type, std::function<void()> then)
            : QObject(watched), type_(type), then_(std::move(then)) {
            watched->installEventFilter(this);
        }

      protected:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == type_) {
                then_();
            }
            return false;
        }

      private:
        QEvent::Type type_;
        std::function<void()> then_;
    };
    new Watcher(object, type, std::move(then));
}

// Notes what screen readers hear at once from a window, for as long as it lives: on Qt 6.8 and later
// every announcement event (its text, and the object it comes from), and before that what the window's
// notification holds each time it shows, which is when they read it out (its object is the
// notification): its name, or where it has none the texts of its labels, which is all Orca shows of it
// on a braille display. Holds() is false where the window has no way to be heard: before 6.8 no notification.
class Announcements {
  public:
    struct Heard {
        QString text;
        QPointer<QObject> from;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::AnnouncementPoliteness politeness;
#endif
    };

    explicit Announcements(QWidget* window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        Q_UNUSED(window);
        listening_ = this;
        previous_ = QAccessible::installUpdateHandler(&Announcements::Update);
#else
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification) {
                OnEvent(child, QEvent::Show, [child, heard = heard_] {
                    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(child);
                    QString text = notification->text(QAccessible::Name);
                    for (int i = 0; text.isEmpty() && i < notification->childCount(); ++i) {
                        if (notification->child(i)->role() == QAccessible::StaticText) {
                            text = notification->child(i)->text(QAccessible::Name);
                        }
                    }
                    heard->push_back({text, child});
                });
                holds_ = true;
                return;
            }
        }
#endif
    }
    ~Announcements() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::installUpdateHandler(previous_);
        listening_ = nullptr;
#endif
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    bool Holds() const {
        return holds_;
    }
    const std::vector<Heard>& All() const {
        return *heard_;
    }
    QStringList Texts() const {
        QStringList texts;
        for (const Heard& heard : *heard_) {
            texts << heard.text;
        }
        return texts;
    }

  private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Notes the event, then passes it on to where it was going.
    static void Update(QAccessibleEvent* event) {
        if (listening_ != nullptr && event->type() == QAccessible::Announcement) {
            auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
            listening_->heard_->push_back({announcement->message(), event->object(), announcement->politeness()});
        }
        const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(listening_->previous_);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(self);
    }
    static inline Announcements* listening_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    bool holds_ = true;
#else
    bool holds_ = false;
#endif
    std::shared_ptr<std::vector<Heard>> heard_ = std::make_shared<std::vector<Heard>>();
};

inline bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// What a message box showed.
struct Message {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    QList<QMessageBox::StandardButton> buttons;
};

// Answers every message box that opens while it lives by clicking its OK button, and notes what each
// showed. `meanwhile` runs while each box is open, before it is answered.
class MessageAnswerer {
  public:
    explicit MessageAnswerer(std::function<void()> meanwhile = {}) : meanwhile_(std::move(meanwhile)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
        poll_.start(0);
    }

    const std::vector<Message>& Shown() const { return shown_; }

  private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == answered_) {
            return;
        }
        answered_ = box;
        Message message{box->text(), box->windowTitle(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons()) {
            message.buttons.push_back(box->standardButton(button));
        }
        shown_.push_back(message);
        if (meanwhile_) {
            meanwhile_();
        }
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    std::function<void()> meanwhile_;
    std::vector<Message> shown_;
    QPointer<QMessageBox> answered_;
    QTimer poll_;
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// How a user reaches each menu entry from the keyboard: Alt and the menu's access key, then the entry's
// access key; an entry without one is reached with the arrow keys and Enter (a menu opened from the
// keyboard shows its first entry highlighted).
struct MenuPath {
    const char* entry;
    std::vector<Key> keys;
};

inline const MenuPath kMenuPaths[] = {
    {"Erase", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_E}}},
    {"Port", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_L}, {Qt::Key_Return}}},
    {"Eng", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_L}, {Qt::Key_Down}, {Qt::Key_Return}}},
    {"Exit", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}}},
    {"About", {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_A}}},
};

// Presses keys as a user does: into the open menu if there is one, else into the focused control.
inline void Press(QWidget* window, const Key& key) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
    }
    QTest::keyClick(target, key.key, key.modifiers);
}

// Chooses a menu entry of `window` ("Erase", "Port", "Eng", "Exit", "About") from the keyboard, after
// bringing the window to the front as a user would; returns whether exactly that entry ran, once. A
// message box the entry shows must be answered, by a MessageAnswerer, for this to return.
inline bool Choose(QWidget* window, const char* entry) {
    if (QApplication::activeWindow() != window && !ShowActive(window)) {
        return false;
    }
    std::vector<std::pair<QAction*, std::unique_ptr<QSignalSpy>>> spies;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->menu() == nullptr) {
            spies.emplace_back(action, std::make_unique<QSignalSpy>(action, &QAction::triggered));
        }
    }
    for (const MenuPath& path : kMenuPaths) {
        if (qstrcmp(path.entry, entry) == 0) {
            for (const Key& key : path.keys) {
                Press(window, key);
            }
        }
    }
    bool ranAlone = QApplication::activePopupWidget() == nullptr;
    for (const auto& [action, spy] : spies) {
        ranAlone = ranAlone && spy->count() == (action->objectName() == QLatin1String(entry) ? 1 : 0);
    }
    return ranAlone;
}

// What the platform sends a window when the user presses its close box.
inline void PressCloseBox(QWidget* window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// Windows that Qt is still to delete once their close has been handled.
inline void FinishClosing() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace driving
