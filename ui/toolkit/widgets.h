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

// Twips to logical pixels, to the nearest.
int Pixels(double twips);
QRect Pixels(const Rect& rect);

QString ToQString(std::string_view utf8);
// The locale of a language written as a BCP 47 tag, "en" or "pt-BR".
QLocale LocaleOf(std::string_view language);
QFont ToQFont(const Font& font);

// A window of the program: a top-level widget that says when it has been closed, by its close box, the
// close command of its system menu, the platform's close keystroke or close().
class TopLevel final : public QWidget {
  public:
    void OnClose(std::function<void()> closed) { closed_ = std::move(closed); }
    // True while the close is being handled: the widget must outlive it.
    bool Closing() const { return closing_; }
    // Whether screen readers read out all its texts as it opens: it is a dialog to them.
    void SetReadOnOpening(bool read) { readOnOpening_ = read; }
    bool ReadOnOpening() const { return readOnOpening_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> closed_;
    bool closing_ = false;
    bool readOnOpening_ = false;
};

// A single-line text field. Its text keeps the whole inside of the style's frame: a style may pad the
// text for fields of its own making (adwaita-qt's high-contrast styles do, at the sides and above and
// below), which in the layout's low, narrow fields cuts off descenders and leaves a result a few
// characters where Qt's own style shows most of it.
//
// A field given what to show of a text wider than itself (ShownText) shows that while it does not have
// the focus, and its tooltip the whole text: a result field never shows a number of another magnitude.
// Its text stays whole all the while (text(), copying, screen readers, Home and End); with the focus it
// shows and edits its text as any field does.
class TextField final : public QLineEdit {
  public:
    TextField(ShownText shown, QWidget* parent);

    // Return, or the keypad's Enter, without other modifiers runs `enter`; the focus stays in the field.
    // Without one, the field does nothing with them, as a line edit does.
    // Alt with a character's key types nothing.
    void OnEnter(std::function<void()> enter) { enter_ = std::move(enter); }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // What shows of the text while the field does not have the focus: none where the text shows whole,
    // as a line edit shows it.
    struct Shown {
        QString text;
        QFont font;
    };
    std::optional<Shown> ShownInstead() const;
    // Where a line edit draws its text: inside the style's frame, within the text margins.
    QRect TextArea() const;
    void KeepTheFrameForTheText();

    ShownText shown_;
    std::function<void()> enter_;
};

// A push button whose caption wraps at word boundaries, centred, when it is wider than the button.
// With the focus, Space or Return presses it, as on any desktop; it is never a default button that
// Return presses from elsewhere.
class WrappingButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A picture box: a picture at its top-left corner, on the background. It takes the focus, and shows it
// as the keyboard's focus is shown on the window's other controls, by a ring around the picture in the
// scheme's highlight colour, at 3:1 at least against the background (contrast.h): the styles' own
// focus rectangle is drawn in a tint of it (Qt's own style) or a light grey (adwaita-qt's) that does
// not read.
class PictureBox final : public QLabel {
  public:
    explicit PictureBox(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A solid one-pixel line in the palette's WindowText colour, between two points of the widget, both
// included. A vertical or horizontal one is drawn by the client area it lies on (ClientArea), in whole
// device pixels that may reach past the widget's own, and over a label that lies under it by that label
// (LabelWidget); a slanting one by itself.
class LineWidget final : public QWidget {
  public:
    LineWidget(QPoint from, QPoint to, QWidget* parent);

    // Vertical or horizontal.
    bool IsStraight() const { return from_.x() == to_.x() || from_.y() == to_.y(); }
    // Its first and last logical pixel, the top-left and the bottom-right one, in its parent.
    QPoint First() const { return pos() + QPoint(std::min(from_.x(), to_.x()), std::min(from_.y(), to_.y())); }
    QPoint Last() const { return pos() + QPoint(std::max(from_.x(), to_.x()), std::max(from_.y(), to_.y())); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QPoint from_;
    QPoint to_;
};

// A label: the vertical and horizontal lines stacked above it (LineWidget) it draws over itself, on the
// same device pixels as the client area draws the rest of them.
class LabelWidget final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A window's client area, below its menu bar: it draws the vertical and horizontal lines of the layout
// that lie on it (LineWidget), in whole device pixels: each logical pixel of a line begins at the device
// pixel where the scale puts the start of that pixel (rounded), and spans the scale rounded, across the
// line and at its last pixel. Filled as their logical pixels fall, a line one logical pixel thick would
// be one device pixel thick or two at a scale of 1.5 as its place fell, and vertical and horizontal
// lines would differ; drawn this way every line is as thick as every other, and a line that ends on
// another covers that one's pixels, so lines that meet in the layout meet on the screen. No control
// overlaps a line, so drawing them beneath every control changes nothing else; a label that a
// line lies over draws that part of it itself (LabelWidget).
class ClientArea final : public QWidget {
  public:
    ClientArea() = default;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ulmero::toolkit::detail
