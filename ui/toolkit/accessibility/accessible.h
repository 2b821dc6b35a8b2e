// SPDX-License-Identifier: MIT
// What screen readers are told beyond what Qt's widgets tell.
#pragma once

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ulmero::toolkit::detail {

// Once, before the first window.
void InstallAccessibility();

// Qt tells a field's focus after its cursor, and Orca reads it twice (docs/testing.md, "Every digit").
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

// Lest a field be named "Inches Polegadas"; these three: docs/testing.md, "Captions that change".
void TellRenamed(QWidget* widget);

// From Qt 6.8: Orca 48 keeps a field's label while it is the same object.
void RenewLabelledField(QWidget* field);

// From Qt 6.10: Orca 51 keeps an object's locale likewise.
void RenewForLanguage(QWidget* widget);

// "Languages menu": Qt's menu role does not reach screen readers.
void NameAsMenu(QMenu* menu);

// Before Qt 6.8, an unseen notification (docs/testing.md, "A result is heard").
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
