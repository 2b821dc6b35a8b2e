// SPDX-License-Identifier: MIT
// Inside the toolkit: the layout's colours in the widgets' palettes, readable in any scheme.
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

// Text fields' background in Base, for instance.
QPalette::ColorRole NaturalSlot(ColourRole role);
QColor Resolve(const Colour& colour, const QPalette& scheme);

// Keeps the layout's colours through every palette change. A fixed colour drawn with a role colour is
// drawn as written where the pair reads (4.5:1 text, 3:1 line), else as its stand-in role, else made
// lighter or darker (judged in the active group); two fixed colours stay as written unless both stand
// for roles. The rule is told in docs/desktops.md, "Colour schemes".
class ColourBinder final : public QObject {
  public:
    struct DrawnWith {
        Colour colour;
        QPalette::ColorRole slot;
        double ratio;
    };

    explicit ColourBinder(QObject* parent);

    void Bind(QWidget* widget, QPalette::ColorRole slot, const Colour& colour,
              std::optional<DrawnWith> drawnWith = std::nullopt);
    // Keeps the active text colour where a scheme dims it below 4.5:1; after the widget's bindings.
    void KeepReadableWithoutFocus(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // AsDrawn: the colour already bound, and judged, in the widget's palette.
    enum class Against { DrawnWith, ItsStandIn, AsDrawn };
    struct Binding {
        QPointer<QWidget> widget;
        QPalette::ColorRole slot;
        Colour colour;
        std::optional<DrawnWith> drawnWith;
        Against against = Against::DrawnWith;
    };
    // In one group of the palette.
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
