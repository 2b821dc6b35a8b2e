// SPDX-License-Identifier: MIT
// Inside the toolkit: layout values turned into Qt's, and the few widgets Qt lacks as they stand.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMarginsF>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/design.h"
#include "ui/toolkit/frame.h"

namespace ulmero::toolkit::detail {

// Twips to logical pixels, to the nearest.
int Pixels(double twips);
QRect Pixels(const Rect& rect);

QString ToQString(std::string_view utf8);
// Where the palette holds a role colour: text fields' background in Base, for instance.
QPalette::ColorRole NaturalSlot(ColourRole role);
QColor Resolve(const Colour& colour, const QPalette& scheme);
QFont ToQFont(const Font& font);

// Maps the faces the layouts ask for to free faces of nearly the same widths, where the machine lacks
// them. The application does it once, before the first window is made.
void MapMissingFonts();

// Keeps colours of widgets as the layout gives them: fixed colours as written, role colours from the
// application's current palette, again after every change of it. A role colour in its own slot of the
// palette (a button's face in Button) needs nothing: Qt keeps it so by itself.
//
// A fixed colour drawn with a role colour, a text on its background or a line beside the window, must
// read in every scheme: at 4.5:1 for a text and 3:1 for a line (contrast.h). Wherever the pair reads it
// is drawn as written, so that a scheme in which the layout reads shows it exactly; where it does not,
// the role the fixed colour stands for takes its place if that reads, and otherwise the fixed colour
// made lighter or darker by the least that reads (ReadableColour). That is judged in the active group of
// the palette; the inactive and disabled groups, the scheme's dimmed variants, follow the judgement with
// their own colours.
//
// A window without the focus reads as well as one with it: where the scheme dims a text's colour in
// its inactive group below 4.5:1 against its background (adwaita-qt's high-contrast styles grey the
// texts of a window behind the About window or a message box to 2.7:1), and the text reads in the
// active group, the text keeps its active colour, as the labels do. (A dimmed colour made just dark
// enough would not do: the thin strokes of an 8-point text never reach their full colour.)
class ColourBinder final : public QObject {
  public:
    // The colour that a bound colour is drawn with, and the contrast the pair needs.
    struct DrawnWith {
        Colour colour;
        QPalette::ColorRole slot; // where the widget's palette holds it
        double ratio;
    };

    explicit ColourBinder(QObject* parent);

    void Bind(QWidget* widget, QPalette::ColorRole slot, const Colour& colour,
              std::optional<DrawnWith> drawnWith = std::nullopt);
    // The widget's text, in the palette's `text` slot on its `background` slot, reads in a window
    // without the focus too. After the widget's own bindings.
    void KeepReadableWithoutFocus(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Binding {
        QPointer<QWidget> widget;
        QPalette::ColorRole slot;
        Colour colour;
        std::optional<DrawnWith> drawnWith;
    };
    // The colours a bound fixed colour is judged with, in one group of the palette: the fixed colour
    // itself, the role it stands for (if it stands for one) and the colour it is drawn with.
    struct Candidates {
        QColor fixed;
        std::optional<QColor> standIn;
        QColor against;
    };
    struct TextPair {
        QPointer<QWidget> widget;
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    };
    static void Apply(const Binding& binding);
    static Candidates CandidatesIn(const Binding& binding, QPalette::ColorGroup group);
    void Apply(const TextPair& pair) const;
    bool IsBound(const QWidget* widget, QPalette::ColorRole slot) const;

    std::vector<Binding> bindings_;
    std::vector<TextPair> texts_;
};

// A window of the program: a top-level widget that says when it has been closed, by its close box, the
// close command of its system menu, the platform's close keystroke or close().
class TopLevel final : public QWidget {
  public:
    void OnClose(std::function<void()> closed) { closed_ = std::move(closed); }
    // True while the close is being handled: the widget must outlive it.
    bool Closing() const { return closing_; }
    ~TopLevel() override;

    // Asks the window manager for the frame it will put around the window, once the window's flags are
    // set; the answer is read when first needed.
    void AskForFrame();
    // Until the window is first shown, the frame the window manager will put around it (none where it
    // cannot tell, or has not told by the time the answer is first needed); none once it is shown, when
    // Qt's frame geometry holds the real frame.
    QMarginsF FrameToCome();
    // Whether screen readers read out all its texts as it opens: it is a dialog to them.
    void SetReadOnOpening(bool read) { readOnOpening_ = read; }
    bool ReadOnOpening() const { return readOnOpening_; }

    // Where the window manager had not answered by the time the frame was first needed, `placeAgain` runs
    // once it answers while the window is not yet shown: FrameToCome() then gives the frame it told.
    void OnFrameKnownLate(std::function<void()> placeAgain);
    // Runs `show` now; or, while the window manager has not yet told the frame it was asked for, once it
    // tells (after `placeAgain`), and at the latest a little while after the asking. The window manager
    // handles its requests in turn, so it would answer before it could map the window anyway: the window
    // shows no later for that, and shows where it belongs.
    void ShowWhenFramed(std::function<void()> show);
    // Whether a show is waiting for the window manager's answer.
    bool ShowPending() const { return static_cast<bool>(pendingShow_); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void FrameKnownLate();
    void ShowNow();

    std::function<void()> closed_;
    bool closing_ = false;
    bool readOnOpening_ = false;
    std::optional<FrameAsked> frameAsked_;
    std::optional<QMarginsF> frameToCome_;
    bool answerLate_ = false; // the frame was needed before the window manager told it
    std::function<void()> placeAgain_;
    std::function<void()> pendingShow_;
    QTimer* askingAgain_ = nullptr; // while a show waits
};

// A single-line text field. Its text keeps the whole inside of the style's frame: a style may pad the
// text for fields of its own making (adwaita-qt's high-contrast styles by 8 pixels at the sides and 2
// above and below), which in the layout's fields of 19 pixels cuts off descenders and leaves a result
// 8 characters where Qt's own style shows 13.
//
// A result field, while it does not have the focus, never shows a number of another magnitude: where
// the whole text does not fit, it shows the number shortened as shown_number.h says, and its tooltip
// the whole text. Its text stays whole all the while (text(), copying, screen readers, Home and End);
// with the focus it shows and edits its text as any field does.
class TextField final : public QLineEdit {
  public:
    TextField(bool result, QWidget* parent);

  protected:
    bool event(QEvent* event) override;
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

    bool result_;
};

// A push button whose caption wraps at word boundaries, centred, when it is wider than the button.
// With the focus, Space or Return presses it, as on any desktop; it is never a default button that
// Return presses from elsewhere.
class CaptionButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A picture box: a picture at its top-left corner, on the background. It takes the focus, and shows it
// as the keyboard's focus is shown on the window's other controls, by a ring in the scheme's highlight
// colour, at 3:1 at least against the background (contrast.h): the styles' own focus rectangle is drawn
// in a tint of it (Qt's own style) or a light grey (adwaita-qt's) that reads at 1.5:1.
class PictureBox final : public QLabel {
  public:
    explicit PictureBox(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A solid one-pixel line in the palette's WindowText colour, between two points of the widget, both
// included.
class LineWidget final : public QWidget {
  public:
    LineWidget(QPoint from, QPoint to, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint from_;
    QPoint to_;
};

} // namespace ulmero::toolkit::detail
