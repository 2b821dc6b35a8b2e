// SPDX-License-Identifier: MIT
// What screen readers are told beyond what Qt's widgets tell.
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

// Once, before the first window.
void InstallAccessibility();

// Focus before cursor, lest Orca read a field twice; dropped selections untold (docs/testing.md, "Every
// digit", "Selections dropped").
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
    QPointer<QLineEdit> leaving_;
    QPointer<QLineEdit> rewritten_; // until the event loop turns after its text changed
    bool heldSelection_ = false;
    bool heldCursor_ = false;
};

// One named panel to screen readers (docs/testing.md, "Panels").
class Group final : public QObject {
  public:
    Group(QWidget* area, const QList<QWidget*>& members);

    static Group* Of(const QObject* control); // none if it is in no group

    QWidget* Area() const { return area_; }
    const QList<QPointer<QWidget>>& Members() const { return members_; }
    QString Name() const { return name_; }
    void SetName(const QString& name); // told to screen readers
    QLocale Locale() const { return locale_; }
    void SetLocale(const QLocale& locale) { locale_ = locale; }

  private:
    QWidget* area_;
    QList<QPointer<QWidget>> members_;
    QString name_;
    QLocale locale_;
};

// As RenewForLanguage.
void RenewGroupForLanguage(Group* group);

// Lest a field be named "Inches Polegadas"; these three: docs/testing.md, "Captions that change".
void TellRenamed(QWidget* widget);

// From Qt 6.8: Orca 48 keeps a field's label while it is the same object.
void RenewLabelledField(QWidget* field);

// From Qt 6.10: Orca 51 keeps an object's locale likewise.
void RenewForLanguage(QWidget* widget);

// "Languages menu": Qt's menu role does not reach screen readers.
void NameAsMenu(QMenu* menu);

// Before Qt 6.8, an unseen notification whose label holds the text (docs/testing.md, "A result is
// heard", "Braille").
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
