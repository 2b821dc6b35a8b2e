// SPDX-License-Identifier: MIT
// Layout values in Qt's terms, and the widgets Qt lacks.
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
    // The widget must outlive the close.
    bool Closing() const { return closing_; }
    void SetReadOnOpening(bool read) { readOnOpening_ = read; }
    bool ReadOnOpening() const { return readOnOpening_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> closed_;
    bool closing_ = false;
    bool readOnOpening_ = false;
};

// Ignores adwaita-qt's high-contrast padding (docs/desktops.md); unfocused, shows ShownText.
class TextField final : public QLineEdit {
  public:
    TextField(ShownText shown, QWidget* parent);

    // Alt with a character's key types nothing.
    void OnEnter(std::function<void()> enter) { enter_ = std::move(enter); }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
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

// Wraps at words; Return presses it only with the focus.
class WrappingButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Its own focus ring at 3:1: the styles' does not read.
class PictureBox final : public QLabel {
  public:
    explicit PictureBox(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws itself only when slanting.
class LineWidget final : public QWidget {
  public:
    LineWidget(QPoint from, QPoint to, QWidget* parent);

    bool IsStraight() const { return from_.x() == to_.x() || from_.y() == to_.y(); }
    QPoint First() const { return pos() + QPoint(std::min(from_.x(), to_.x()), std::min(from_.y(), to_.y())); }
    QPoint Last() const { return pos() + QPoint(std::max(from_.x(), to_.x()), std::max(from_.y(), to_.y())); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QPoint from_;
    QPoint to_;
};

// Draws the straight lines above it, on ClientArea's device pixels.
class LabelWidget final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Whole device pixels: lines equally thick at any scale (docs/desktops.md).
class ClientArea final : public QWidget {
  public:
    ClientArea() = default;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ulmero::toolkit::detail
