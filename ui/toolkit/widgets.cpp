// SPDX-License-Identifier: MIT
#include "ui/toolkit/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

#include "ui/toolkit/contrast.h"

namespace ulmero::toolkit::detail {

int Pixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect Pixels(const Rect& rect) {
    return {Pixels(rect.left), Pixels(rect.top), Pixels(rect.width), Pixels(rect.height)};
}

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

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

QFont ToQFont(const Font& font) {
    QFont result(ToQString(font.face));
    result.setPointSizeF(font.points);
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    return result;
}

void MapMissingFonts() {
    // Free faces of nearly the same widths: Liberation Sans has those of Arial, which are close to MS Sans
    // Serif's, and Liberation Serif those of Times New Roman. Qt looks for a face itself before its
    // substitutes, so a machine that has the face keeps it. (Asking the font database whether it has the
    // face instead costs a full font match at start-up.)
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

ColourBinder::ColourBinder(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

void ColourBinder::Bind(QWidget* widget, QPalette::ColorRole slot, const Colour& colour,
                        std::optional<DrawnWith> drawnWith) {
    if (colour.IsRole() && NaturalSlot(colour.Role()) == slot) {
        return; // the widget's own palette has that colour there, and follows every change of it
    }
    if (colour.IsRole() || (drawnWith && !drawnWith->colour.IsRole())) {
        drawnWith.reset(); // two role colours are the scheme's to match, two fixed ones the layout's
    }
    bindings_.push_back({widget, slot, colour, drawnWith});
    Apply(bindings_.back());
}

bool ColourBinder::eventFilter(QObject* watched, QEvent* event) {
    // Sent after every change of the application's palette: QApplication::setPalette, a new style, and
    // the platform theme's changes of the scheme (a desktop turning dark).
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        for (const Binding& binding : bindings_) {
            Apply(binding);
        }
    }
    return false;
}

void ColourBinder::Apply(const Binding& binding) {
    if (binding.widget == nullptr) {
        return;
    }
    QPalette palette = binding.widget->palette();
    if (binding.drawnWith) {
        // Judged in the active group: the scheme as a window with the focus shows it. The inactive and
        // disabled groups are the scheme's own dimmed variants of it, in which its own texts may read less
        // well (a light scheme may grey the texts of a window without the focus): they take the active
        // group's judgement with their own colours, and so dim as the scheme's own controls do.
        const auto rgb = [](const QColor& colour) {
            return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                       static_cast<std::uint8_t>(colour.blue())};
        };
        const double ratio = binding.drawnWith->ratio;
        const Candidates active = CandidatesIn(binding, QPalette::Active);
        const Drawn drawn =
            ReadableColour(rgb(active.fixed), active.standIn ? std::optional(rgb(*active.standIn)) : std::nullopt,
                           rgb(active.against), ratio)
                .drawn;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const Candidates candidates = CandidatesIn(binding, group);
            QColor colour = candidates.fixed;
            if (drawn == Drawn::StandIn) {
                colour = *candidates.standIn;
            } else if (drawn == Drawn::Adjusted) {
                const Rgb adjusted = NearestReadable(rgb(candidates.fixed), rgb(candidates.against), ratio);
                colour = QColor(adjusted.red, adjusted.green, adjusted.blue);
            }
            palette.setColor(group, binding.slot, colour);
        }
    } else {
        palette.setColor(binding.slot, Resolve(binding.colour, QApplication::palette()));
    }
    binding.widget->setPalette(palette);
}

ColourBinder::Candidates ColourBinder::CandidatesIn(const Binding& binding, QPalette::ColorGroup group) {
    // What the widget shows of a colour in a slot: a role left in its own slot comes from the palette
    // Qt gives the widget's class, in each group; the others are bound, from the application's palette.
    const QPalette scheme = QApplication::palette();
    const QPalette own = QApplication::palette(binding.widget);
    const auto shown = [&](const Colour& colour, QPalette::ColorRole slot) {
        return colour.IsRole() && NaturalSlot(colour.Role()) == slot ? own.color(group, slot) : Resolve(colour, scheme);
    };
    const std::optional<ColourRole> standIn = binding.colour.StandIn();
    return {Resolve(binding.colour, scheme), standIn ? std::optional(shown(*standIn, binding.slot)) : std::nullopt,
            shown(binding.drawnWith->colour, binding.drawnWith->slot)};
}

void TopLevel::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event); // accepted: nothing of the program's own can refuse a close
    closing_ = true;
    if (closed_) {
        closed_();
    }
    closing_ = false;
}

void TopLevel::AskForFrame() {
    frameAsked_ = AskWindowManagerForFrame(*this);
}

QMarginsF TopLevel::FrameToCome() {
    if (isVisible()) {
        return {};
    }
    if (!frameToCome_) {
        frameToCome_ = frameAsked_ ? FrameAnswer(*frameAsked_, *this) : QMarginsF{};
    }
    return *frameToCome_;
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    // Qt's own buttons take Return only in dialogs.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
    // The style draws the button without its caption; the caption follows, wrapped.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if ((option.state & QStyle::State_Sunken) != 0) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) != 0 ? Qt::TextShowMnemonic
                                                                                  : Qt::TextHideMnemonic;
    painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

LineWidget::LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent), from_(from), to_(to) {}

void LineWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    if (from_.x() == to_.x() || from_.y() == to_.y()) {
        painter.fillRect(rect(), colour); // the widget is the line
    } else {
        painter.setPen(QPen(colour, 1));
        painter.drawLine(from_, to_);
    }
}

} // namespace ulmero::toolkit::detail
