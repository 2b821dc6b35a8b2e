// SPDX-License-Identifier: MIT
// Inside the toolkit: what screen readers are told beyond what Qt's widgets tell them by themselves.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ulmero::toolkit::detail {

// Installs, once, before the first window is made, the accessible interfaces of the toolkit's own (for
// the program's windows, every line edit whatever its class, menu entries and announcers), and a
// FocusFirst between the widgets and the platform's screen-reader bridge.
void InstallAccessibility();

// Qt tells screen readers that a widget has the focus once the widget has handled its focus event. A
// line edit entered by Tab selects its text while handling it, and a screen reader that hears of the
// selection before the focus reads the text as selected, then reads it again with the field. So what a
// line edit says of its selection and cursor while it takes the focus is held back until its focus has
// been told, and then said again as it stands: the screen reader reads the field with its selected text
// once, and the selection is no news to it. Every other event passes in its order.
//
// A line edit the focus leaves drops its selection, and what it says of that is dropped too: the
// screen reader would say "unselected" of a field the user has left, as the next control is read. So
// is the selection a line edit drops as its selected text is typed over or replaced: the screen reader
// hears of the text itself.
class FocusFirst final : public QObject {
  public:
    using Sink = void (*)(QAccessibleEvent* event);

    // Passes what Qt tells screen readers on to the sink; watches the application's focus events.
    FocusFirst(Sink sink, QObject* parent);

    void Update(QAccessibleEvent* event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Release();

    Sink sink_;
    QPointer<QLineEdit> entering_;  // while it takes the focus
    QPointer<QLineEdit> leaving_;   // while it loses it
    QPointer<QLineEdit> rewritten_; // until the event loop turns after a change of its text
    bool heldSelection_ = false;
    bool heldCursor_ = false;
};

// Controls of a window that screen readers take as one part of it, a panel, by its name: they say the
// name as the focus comes into the group from outside it, not as it moves within it. It shows nothing;
// its controls keep their places. A control belongs to one group at most.
class Group final : public QObject {
  public:
    Group(QWidget* area, const QList<QWidget*>& members);

    // The group the control belongs to, if any.
    static Group* Of(const QObject* control);

    QWidget* Area() const { return area_; }
    const QList<QPointer<QWidget>>& Members() const { return members_; }
    // Screen readers hear of a new name.
    QString Name() const { return name_; }
    void SetName(const QString& name);
    QLocale Locale() const { return locale_; }
    void SetLocale(const QLocale& locale) { locale_ = locale; }

  private:
    QWidget* area_;
    QList<QPointer<QWidget>> members_;
    QString name_;
    QLocale locale_;
};

// Makes a group a new object to screen readers after its language has changed, as RenewForLanguage.
void RenewGroupForLanguage(Group* group);

// Tells screen readers that what a widget is called has changed, as a label's new caption does. Some keep
// a label's name until they hear of a change, and name a field by its label: after a new caption they
// would call the field by the old one and the new one ("Inches Polegadas").
void TellRenamed(QWidget* widget);

// Makes a field a new object to screen readers after its label's caption has changed, from Qt 6.8 on:
// Orca 48 keeps the label it found for a field for as long as the field is the same object to it,
// whatever it hears of the change ("Inches Polegadas"). Qt's account of the field is dropped; the next
// one Qt makes has an id of its own.
void RenewLabelledField(QWidget* field);

// Makes a widget a new object to screen readers after its language has changed, where Qt tells them the
// language (6.10 on): Orca 51's accessibility library keeps an object's locale for as long as the
// object is the same to it.
void RenewForLanguage(QWidget* widget);

// Names a menu, and the entry that opens it, for screen readers: its caption without the access key's
// mark, and that it is a menu ("&Languages" is "Languages menu"). Qt has no role for either that reaches
// screen readers as a menu, and they would say "Languages" with no hint of what it opens.
void NameAsMenu(QMenu* menu);

// How a window's screen readers hear a text at once, wherever the focus is: a result as it comes, while
// the focus stays on the button that made it. Where Qt has an announcement event (6.8 on), the text is
// announced politely from the field it belongs to, once, and nothing more is added to the window. Before
// that, the window holds a place, unseen and never focused, that is a notification to screen readers,
// which they read out whenever it shows: a label in it takes the text, and it shows again. (Orca shows a
// notification's labels on a braille display, and nothing of its name.)
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class Announcer final : public QObject {
  public:
    explicit Announcer(QWidget* parent);

    void Announce(QWidget* from, const QString& text);
};
#else
class Announcer final : public QWidget {
  public:
    explicit Announcer(QWidget* parent);

    void Announce(QWidget* from, const QString& text);

  private:
    QLabel* text_;
};
#endif

} // namespace ulmero::toolkit::detail
