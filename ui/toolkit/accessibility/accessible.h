// SPDX-License-Identifier: MIT
// Inside the toolkit: what screen readers are told beyond what Qt's widgets tell them by themselves.
#pragma once

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ulmero::toolkit::detail {

// Once, before the first window: the toolkit's accessible interfaces and a FocusFirst.
void InstallAccessibility();

// Holds a line edit's selection and cursor events until its focus has been told: Qt tells the focus
// last, and Orca would read the text twice (docs/testing.md, "Every digit").
class FocusFirst final : public QObject {
  public:
    using Sink = void (*)(QAccessibleEvent* event);

    FocusFirst(Sink sink, QObject* parent);

    void Update(QAccessibleEvent* event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Release();

    Sink sink_;
    QPointer<QLineEdit> entering_;
    bool heldSelection_ = false;
    bool heldCursor_ = false;
};

// Tells screen readers a widget's name changed, lest they name its field by both captions
// ("Inches Polegadas"); this and the two below: docs/testing.md, "Captions that change".
void TellRenamed(QWidget* widget);

// From Qt 6.8: Orca 48 keeps a field's label for as long as the field is the same object.
void RenewLabelledField(QWidget* field);

// From Qt 6.10: Orca 51 keeps an object's locale for as long as it is the same object.
void RenewForLanguage(QWidget* widget);

// "&Languages" is "Languages menu" to screen readers: Qt has no menu role that reaches them.
void NameAsMenu(QMenu* menu);

// Has screen readers hear a text at once, wherever the focus is: Qt's announcement event from 6.8,
// before it an unseen notification that reads as it shows (docs/testing.md, "A result is heard").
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
};
#endif

} // namespace ulmero::toolkit::detail
