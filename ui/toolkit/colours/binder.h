// SPDX-License-Identifier: MIT
// Inside the toolkit: the colours of the layout as the widgets' palettes hold them, kept readable in any
// colour scheme (contrast.h).
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/toolkit/colours/contrast.h"
#include "ui/toolkit/design.h"

namespace ulmero::toolkit::detail {

Rgb ToRgb(const QColor& colour);
QColor ToQColor(Rgb colour);

// Where the palette holds a role colour: text fields' background in Base, for instance.
QPalette::ColorRole NaturalSlot(ColourRole role);
QColor Resolve(const Colour& colour, const QPalette& scheme);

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
// Two fixed colours drawn together are the layout's own pair and stay as written, unless both stand for
// roles: then they are judged as the fixed colours beside those roles are, so that a control whose
// colours the layout fixes both changes with its neighbours that share one of them. The first of the
// pair bound is judged against the role the other stands for (a white field with black text as the
// white fields with the window's text), the second against the first as drawn, so that it reads on it.
//
// A window without the focus reads as well as one with it: where the scheme dims a text's colour in
// its inactive group below 4.5:1 against its background (adwaita-qt's high-contrast styles grey the
// texts of a window behind the About window or a message box that far), and the text reads in the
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
    // What a bound colour is judged against: the colour it is drawn with, the role that colour stands for,
    // or the colour the widget's palette holds for it (bound, and so judged, before).
    enum class Against { DrawnWith, ItsStandIn, AsDrawn };
    struct Binding {
        QPointer<QWidget> widget;
        QPalette::ColorRole slot;
        Colour colour;
        std::optional<DrawnWith> drawnWith;
        Against against = Against::DrawnWith;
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

} // namespace ulmero::toolkit::detail
