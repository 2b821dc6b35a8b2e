// SPDX-License-Identifier: MIT
#include "ui/toolkit/colours/binder.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

#include "ui/toolkit/colours/contrast.h"

namespace ulmero::toolkit::detail {

// Puts the colours a layout asks for into its widgets' palettes and keeps them readable as the
// application palette changes. Bind records a colour for one palette slot and applies it at once;
// KeepReadableWithoutFocus does the same for a text and background pair whose inactive text may be
// too faint. The event filter replays both lists, bindings first and in the order they were made,
// since a later binding may be judged against an earlier one and the text pairs read what the
// bindings drew.
Rgb ToRgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QColor ToQColor(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

// The slot is where a palette already keeps that role's colour, so a role bound to its own slot
// needs no work. NoRole is reached only by a value outside the enumerators.
QPalette::ColorRole NaturalSlot(ColourRole role) {
    switch (role) {
    case ColourRole::WindowBackground:
        return QPalette::Base;
    case ColourRole::WindowText:
        return QPalette::Text;
    case ColourRole::ButtonFace:
        return QPalette::Button;
    case ColourRole::ButtonText:
        return QPalette::ButtonText;
    }
    return QPalette::NoRole;
}

QColor Resolve(const Colour& colour, const QPalette& scheme) {
    if (!colour.IsRole()) {
        return {colour.Red(), colour.Green(), colour.Blue()};
    }
    return scheme.color(NaturalSlot(colour.Role()));
}

ColourBinder::ColourBinder(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

void ColourBinder::Bind(QWidget* widget, QPalette::ColorRole slot, const Colour& colour,
                        std::optional<DrawnWith> drawnWith) {
    if (colour.IsRole() && NaturalSlot(colour.Role()) == slot) {
        return; // Qt keeps a role in its own slot
    }
    Against against = Against::DrawnWith;
    if (colour.IsRole()) {
        drawnWith.reset(); // two role colours are the scheme's to match
    } else if (drawnWith && !drawnWith->colour.IsRole()) {
        if (colour.StandIn() && drawnWith->colour.StandIn()) {
            against = IsBound(widget, drawnWith->slot) ? Against::AsDrawn : Against::ItsStandIn;
        } else {
            drawnWith.reset(); // two fixed colours that stand for nothing are the layout's
        }
    }
    bindings_.push_back({widget, slot, colour, drawnWith, against});
    Apply(bindings_.back());
}

bool ColourBinder::eventFilter(QObject* watched, QEvent* event) {
    // After every application palette change: setPalette, a new style, a desktop turning dark.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        for (const Binding& binding : bindings_) {
            Apply(binding);
        }
        for (const TextPair& pair : texts_) {
            Apply(pair);
        }
    }
    // False lets the application handle the event as usual.
    return false;
}

void ColourBinder::KeepReadableWithoutFocus(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background) {
    texts_.push_back({widget, text, background});
    Apply(texts_.back());
}

// A role left in its own slot was never recorded, so it counts as unbound. A deleted widget's
// pointer is null and matches no live widget.
bool ColourBinder::IsBound(const QWidget* widget, QPalette::ColorRole slot) const {
    return std::ranges::any_of(
        bindings_, [&](const Binding& binding) { return binding.widget == widget && binding.slot == slot; });
}

void ColourBinder::Apply(const TextPair& pair) const {
    if (pair.widget == nullptr) {
        return;
    }
    // A bound colour is in the widget's palette already; others come from the class's scheme palette.
    QPalette palette = pair.widget->palette();
    const QPalette scheme = QApplication::palette(pair.widget);
    // An unbound slot is read from the scheme, not from the widget, whose inactive text may still
    // hold what an earlier call put there.
    const auto shown = [&](QPalette::ColorGroup group, QPalette::ColorRole slot) {
        return ToRgb(IsBound(pair.widget, slot) ? palette.color(group, slot) : scheme.color(group, slot));
    };
    const Rgb text = shown(QPalette::Inactive, pair.text);
    const Rgb background = shown(QPalette::Inactive, pair.background);
    const Rgb active = shown(QPalette::Active, pair.text);
    // Only dimming is undone: where the active pair is itself below 4.5:1, the scheme's choice
    // stands. Black text that turns to grey 153 on white falls from 21:1 to 2.85:1, so it is drawn
    // black again.
    const bool dimmedTooFar = ContrastRatio(text, background) < kTextContrast &&
                              ContrastRatio(active, shown(QPalette::Active, pair.background)) >= kTextContrast;
    const Rgb drawn = dimmedTooFar ? NearestReadable(active, background, kTextContrast) : text;
    if (palette.color(QPalette::Inactive, pair.text) != ToQColor(drawn)) {
        palette.setColor(QPalette::Inactive, pair.text, ToQColor(drawn));
        pair.widget->setPalette(palette);
    }
}

void ColourBinder::Apply(const Binding& binding) {
    if (binding.widget == nullptr) {
        return;
    }
    QPalette palette = binding.widget->palette();
    if (binding.drawnWith) {
        // Judged in the active group; the dimmed groups follow with their own colours.
        const double ratio = binding.drawnWith->ratio;
        const Candidates active = CandidatesIn(binding, QPalette::Active);
        const Drawn drawn =
            ReadableColour(ToRgb(active.fixed), active.standIn ? std::optional(ToRgb(*active.standIn)) : std::nullopt,
                           ToRgb(active.against), ratio)
                .drawn;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const Candidates candidates = CandidatesIn(binding, group);
            QColor colour = candidates.fixed;
            if (drawn == Drawn::StandIn) {
                colour = *candidates.standIn;
            } else if (drawn == Drawn::Adjusted) {
                colour = ToQColor(NearestReadable(ToRgb(candidates.fixed), ToRgb(candidates.against), ratio));
            }
            palette.setColor(group, binding.slot, colour);
        }
    } else {
        // Without a group, setColor fills all three groups with the one colour.
        palette.setColor(binding.slot, Resolve(binding.colour, QApplication::palette()));
    }
    binding.widget->setPalette(palette);
}

// Needs a binding with `drawnWith`; Apply calls it only then.
ColourBinder::Candidates ColourBinder::CandidatesIn(const Binding& binding, QPalette::ColorGroup group) {
    // A role in its own slot comes from the class's palette; the others are bound.
    const QPalette scheme = QApplication::palette();
    const QPalette own = QApplication::palette(binding.widget);
    const auto shown = [&](const Colour& colour, QPalette::ColorRole slot) {
        return colour.IsRole() && NaturalSlot(colour.Role()) == slot ? own.color(group, slot) : Resolve(colour, scheme);
    };
    const std::optional<ColourRole> standIn = binding.colour.StandIn();
    const DrawnWith& with = *binding.drawnWith;
    QColor against;
    switch (binding.against) {
    case Against::DrawnWith:
        against = shown(with.colour, with.slot);
        break;
    case Against::ItsStandIn:
        against = shown(*with.colour.StandIn(), with.slot);
        break;
    case Against::AsDrawn:
        // The earlier binding has already written this slot, at first and in each replay.
        against = binding.widget->palette().color(group, with.slot);
        break;
    }
    return {Resolve(binding.colour, scheme), standIn ? std::optional(shown(*standIn, binding.slot)) : std::nullopt,
            against};
}

} // namespace ulmero::toolkit::detail
