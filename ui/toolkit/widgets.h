// SPDX-License-Identifier: MIT
// Inside the toolkit: layout values turned into Qt's, and the few widgets Qt lacks as they stand.
#pragma once

#include <algorithm>

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/toolkit/design.h"

namespace ulmero::toolkit::detail {

int Pixels(double twips);
QRect Pixels(const Rect& rect);

QString ToQString(std::string_view utf8);
QLocale LocaleOf(std::string_view language);
QFont ToQFont(const Font& font);

class TopLevel final : public QWidget {
  public:
    void OnClose(std::function<void()> closed) { closed_ = std::move(closed); }
    // While the close is handled: the widget must outlive it.
    bool Closing() const { return closing_; }
    // A dialog to screen readers: all its texts read as it opens.
    void SetReadOnOpening(bool read) { readOnOpening_ = read; }
    bool ReadOnOpening() const { return readOnOpening_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> closed_;
    bool closing_ = false;
    bool readOnOpening_ = false;
};

// A text field that ignores a style's padding (adwaita-qt's high contrast, see docs/desktops.md) and,
// without the focus, shows ShownText of a text too wide for it; the text itself stays whole.
class TextField final : public QLineEdit {
  public:
    TextField(ShownText shown, QWidget* parent);

    void OnEnter(std::function<void()> enter) { enter_ = std::move(enter); }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // None where the text shows whole.
    struct Shown {
        QString text;
        QFont font;
    };
    std::optional<Shown> ShownInstead() const;
    QRect TextArea() const;
    void KeepTheFrameForTheText();

    ShownText shown_;
    std::function<void()> enter_;
};

// Its caption wraps at words; Space or Return presses it with the focus, never as a default button.
class WrappingButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A picture at its top-left corner; its focus ring is drawn at 3:1, as the styles' own does not read.
class PictureBox final : public QLabel {
  public:
    explicit PictureBox(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A one-pixel line, ends included; straight ones are drawn by ClientArea and LabelWidget, slanting by itself.
class LineWidget final : public QWidget {
  public:
    LineWidget(QPoint from, QPoint to, QWidget* parent);

    bool IsStraight() const { return from_.x() == to_.x() || from_.y() == to_.y(); }
    // In its parent's logical pixels.
    QPoint First() const { return pos() + QPoint(std::min(from_.x(), to_.x()), std::min(from_.y(), to_.y())); }
    QPoint Last() const { return pos() + QPoint(std::max(from_.x(), to_.x()), std::max(from_.y(), to_.y())); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QPoint from_;
    QPoint to_;
};

// Draws the straight lines stacked above it, on ClientArea's device pixels.
class LabelWidget final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws its straight lines in whole device pixels, so all are equally thick at any scale (docs/desktops.md).
class ClientArea final : public QWidget {
  public:
    ClientArea() = default;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ulmero::toolkit::detail
