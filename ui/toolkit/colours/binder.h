// SPDX-License-Identifier: MIT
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

// Declares a binder that puts a layout's colours into widgets' palette slots and does so again
// after each application palette change. A fixed colour bound with a DrawnWith can be replaced or
// adjusted to reach that ratio against the colour it is drawn with. Bindings are kept in the order
// of the calls, on which later ones can depend.
Rgb ToRgb(const QColor& colour);
QColor ToQColor(Rgb colour);

// Text field background -> Base.
QPalette::ColorRole NaturalSlot(ColourRole role);
QColor Resolve(const Colour& colour, const QPalette& scheme);

// The layout's colours, readable through every palette change (docs/desktops.md, "Colour schemes").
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
    // Where a scheme dims inactive text below 4.5:1; after the widget's bindings.
    void KeepReadableWithoutFocus(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What a binding is measured against: the partner colour as given, the role that partner
    // stands for, or what the widget's palette already holds for it.
    enum class Against { DrawnWith, ItsStandIn, AsDrawn };
    struct Binding {
        QPointer<QWidget> widget;
        QPalette::ColorRole slot;
        Colour colour;
        std::optional<DrawnWith> drawnWith;
        Against against = Against::DrawnWith;
    };
    // One palette group's colours, from which Apply picks or adjusts.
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

    // Widgets are not owned; an entry whose widget is gone stays and is skipped.
    std::vector<Binding> bindings_;
    std::vector<TextPair> texts_;
};

} // namespace ulmero::toolkit::detail
