// SPDX-License-Identifier: MIT
// Inside the toolkit: layout values turned into Qt's, and the few widgets Qt lacks as they stand.
#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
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
    static void Apply(const Binding& binding);
    static Candidates CandidatesIn(const Binding& binding, QPalette::ColorGroup group);

    std::vector<Binding> bindings_;
};

// A window of the program: a top-level widget that says when it has been closed, by its close box, the
// close command of its system menu, the platform's close keystroke or close().
class TopLevel final : public QWidget {
  public:
    void OnClose(std::function<void()> closed) { closed_ = std::move(closed); }
    // True while the close is being handled: the widget must outlive it.
    bool Closing() const { return closing_; }
    // Asks the window manager for the frame it will put around the window, once the window's flags are
    // set; the answer is read when first needed.
    void AskForFrame();
    // Until the window is first shown, the frame the window manager will put around it (none where it
    // cannot tell); none once it is shown, when Qt's frame geometry holds the real frame.
    QMarginsF FrameToCome();
    // Whether screen readers read out all its texts as it opens: it is a dialog to them.
    void SetReadOnOpening(bool read) { readOnOpening_ = read; }
    bool ReadOnOpening() const { return readOnOpening_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> closed_;
    bool closing_ = false;
    bool readOnOpening_ = false;
    std::optional<FrameAsked> frameAsked_;
    std::optional<QMarginsF> frameToCome_;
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
