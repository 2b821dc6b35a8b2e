// SPDX-License-Identifier: MIT
#include "ui/toolkit/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "ui/toolkit/contrast.h"
#include "ui/toolkit/shown_number.h"

namespace ulmero::toolkit::detail {

namespace {

Rgb ToRgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QColor ToQColor(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

} // namespace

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
        for (const TextPair& pair : texts_) {
            Apply(pair);
        }
    }
    return false;
}

void ColourBinder::KeepReadableWithoutFocus(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background) {
    texts_.push_back({widget, text, background});
    Apply(texts_.back());
}

bool ColourBinder::IsBound(const QWidget* widget, QPalette::ColorRole slot) const {
    return std::ranges::any_of(
        bindings_, [&](const Binding& binding) { return binding.widget == widget && binding.slot == slot; });
}

void ColourBinder::Apply(const TextPair& pair) const {
    if (pair.widget == nullptr) {
        return;
    }
    // A bound colour is in the widget's palette already; the others are the scheme's, as Qt gives them
    // to the widget's class (the widget's own palette holds what this set before the scheme changed).
    QPalette palette = pair.widget->palette();
    const QPalette scheme = QApplication::palette(pair.widget);
    const auto shown = [&](QPalette::ColorGroup group, QPalette::ColorRole slot) {
        return ToRgb(IsBound(pair.widget, slot) ? palette.color(group, slot) : scheme.color(group, slot));
    };
    const Rgb text = shown(QPalette::Inactive, pair.text);
    const Rgb background = shown(QPalette::Inactive, pair.background);
    const Rgb active = shown(QPalette::Active, pair.text);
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

namespace {

// How long a show waits, from the asking, for a window manager that said it would tell the frame and has
// not: one that is busy answers within a fraction of a second (and maps no window meanwhile).
constexpr auto kLongestShowWait = std::chrono::seconds(2);
constexpr auto kAskAgainEvery = std::chrono::milliseconds(100);

} // namespace

TopLevel::~TopLevel() {
    if (frameAsked_) {
        StopWatchingFrame(*frameAsked_);
    }
}

void TopLevel::AskForFrame() {
    frameAsked_ = AskWindowManagerForFrame(*this);
    if (frameAsked_) {
        WatchFrame(*frameAsked_, this, [this] { FrameKnownLate(); });
    }
}

QMarginsF TopLevel::FrameToCome() {
    if (isVisible()) {
        return {};
    }
    if (!frameToCome_) {
        const std::optional<QMarginsF> answer = frameAsked_ ? FrameAnswer(*frameAsked_, *this) : std::nullopt;
        answerLate_ = frameAsked_ && !answer;
        frameToCome_ = answer.value_or(QMarginsF{});
    }
    return *frameToCome_;
}

void TopLevel::OnFrameKnownLate(std::function<void()> placeAgain) {
    placeAgain_ = std::move(placeAgain);
}

void TopLevel::ShowWhenFramed(std::function<void()> show) {
    FrameToCome(); // settles whether the answer is late
    if (answerLate_ && !isVisible()) {
        if (const std::optional<QMarginsF> answer = FrameAnswer(*frameAsked_, *this)) {
            pendingShow_ = std::move(show);
            FrameKnownLate(); // it came meanwhile, its event not yet handled
            return;
        }
        const bool first = !pendingShow_;
        pendingShow_ = std::move(show);
        if (first) {
            // A window manager in its first moments takes questions without answering them: the question
            // is put again now and then, until the answer comes.
            AskAgain(*frameAsked_);
            askingAgain_ = new QTimer(this);
            QObject::connect(askingAgain_, &QTimer::timeout, this, [this] { AskAgain(*frameAsked_); });
            askingAgain_->start(kAskAgainEvery);
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(frameAsked_->when + kLongestShowWait -
                                                                           std::chrono::steady_clock::now());
            QTimer::singleShot(std::max(left, std::chrono::milliseconds(0)), this, [this] { ShowNow(); });
        }
        return;
    }
    pendingShow_ = std::move(show);
    ShowNow();
}

void TopLevel::FrameKnownLate() {
    if (!answerLate_ || isVisible()) {
        return; // answered in time, or too late to matter: the window manager has placed the window
    }
    const std::optional<QMarginsF> answer = FrameAnswer(*frameAsked_, *this);
    if (!answer) {
        return;
    }
    answerLate_ = false;
    frameToCome_ = *answer;
    if (placeAgain_) {
        placeAgain_();
    }
    ShowNow();
}

void TopLevel::ShowNow() {
    answerLate_ = false; // from now on the window manager places the window
    delete std::exchange(askingAgain_, nullptr);
    if (auto show = std::exchange(pendingShow_, {})) {
        show();
    }
}

namespace {

// A line edit's own margins around its text, inside the style's text area: 2 pixels at either side.
constexpr int kLineEditMargin = 2;

// A font smaller than the field's may show a result no smaller than this much of it: below, digits
// blur into each other at the layout's 8 points.
constexpr double kSmallestShare = 0.5;
constexpr double kPointStep = 0.25;

} // namespace

namespace {

// A text laid out on one line as a line edit lays out its own.
struct TextLine {
    TextLine(const QString& text, const QFont& font, const QPaintDevice* device) : layout(text, font, device) {
        QTextOption option = layout.textOption();
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
    QTextLayout layout;
    QTextLine line;
};

} // namespace

TextField::TextField(bool result, QWidget* parent) : QLineEdit(parent), result_(result) {}

bool TextField::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && result_) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (ShownInstead()) {
            QToolTip::showText(help->globalPos(), text(), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish) {
        KeepTheFrameForTheText(); // after the style's own polish, which may set text margins
    }
    return handled;
}

void TextField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        KeepTheFrameForTheText();
    }
}

void TextField::KeepTheFrameForTheText() {
    // No margins of the style's; and where even the style's frame leaves less than the font's height,
    // the text takes what it lacks from the frame, up to the thinnest frame there is, one pixel.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int lacking = fontMetrics().height() - area.height();
    const int room = std::min(area.top() - 1, height() - 2 - area.bottom());
    const int grow = std::clamp((lacking + 1) / 2, 0, std::max(room, 0));
    const QMargins margins(0, -grow, 0, -grow);
    if (textMargins() != margins) {
        setTextMargins(margins);
    }
}

QRect TextField::TextArea() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

std::optional<TextField::Shown> TextField::ShownInstead() const {
    if (!result_ || hasFocus()) {
        return std::nullopt;
    }
    // A text fits where a line edit shows it whole: within its text area, less its own margins, with a
    // pixel to spare for a cursor after the text.
    const int room = TextArea().width() - 2 * kLineEditMargin;
    const auto fitsIn = [this, room](const QFont& font, const QString& shown) {
        return qRound(TextLine(shown, font, this).line.naturalTextWidth()) + 1 <= room;
    };
    const QFont own = font();
    // A whole number written with an exponent takes the regional separator: the one the result styles
    // other than the inches to centimeters one write, and the one its reader reads a separator as.
    const ShownNumber shown = NumberAsShown(
        text().toStdString(),
        [&](std::string_view candidate) {
            return fitsIn(own, QString::fromUtf8(candidate.data(), static_cast<qsizetype>(candidate.size())));
        },
        QLocale::system().decimalPoint().toStdString());
    switch (shown.way) {
    case ShownNumber::Way::Whole:
        return std::nullopt;
    case ShownNumber::Way::Shortened:
        return Shown{QString::fromStdString(shown.text), own};
    case ShownNumber::Way::Smaller: {
        // The largest size, by quarter points, at which the whole text fits.
        const bool inPoints = own.pointSizeF() > 0;
        const double full = inPoints ? own.pointSizeF() : own.pixelSize();
        const double width = TextLine(text(), own, this).line.naturalTextWidth();
        QFont smaller = own;
        for (double size = std::floor(full * room / width / kPointStep) * kPointStep; size >= full * kSmallestShare;
             size -= kPointStep) {
            if (inPoints) {
                smaller.setPointSizeF(size);
            } else {
                smaller.setPixelSize(static_cast<int>(size));
            }
            if (fitsIn(smaller, text())) {
                return Shown{text(), smaller};
            }
        }
        break; // none that reads: typed into the field, for no result is as long
    }
    case ShownNumber::Way::NotANumber:
        break;
    }
    return Shown{QFontMetrics(own).elidedText(text(), Qt::ElideRight, room - 1), own};
}

void TextField::paintEvent(QPaintEvent* event) {
    const std::optional<Shown> shown = ShownInstead();
    if (!shown) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The field as a line edit draws it, with the text shown in the place of its own: centred in the
    // text area and after the line edit's margin, as a line edit holding that text in that font draws it.
    // The field has no focus: there is no cursor, and no selection shows.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = TextArea();
    painter.setClipRect(area);
    const QFontMetrics metrics(shown->font);
    const int top = area.y() + (area.height() - metrics.height() + 1) / 2;
    const TextLine line(shown->text, shown->font, this);
    painter.setPen(palette().text().color());
    // A line edit lays its line out from the top, and keeps its baseline where the font's ascent puts
    // it: at scales such as 1.25 the two differ by a fraction of a pixel.
    line.layout.draw(&painter,
                     QPoint(area.x() + kLineEditMargin, top - (qRound(line.line.ascent()) - metrics.ascent())));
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

    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) != 0 ? Qt::TextShowMnemonic
                                                                                  : Qt::TextHideMnemonic;
    // The caption takes what it needs of the style's padding, no more: the layout's buttons are 17
    // pixels high, and a style's padding for buttons of its own making (adwaita-qt's high-contrast
    // styles leave 9 pixels) would cut off the caption's descenders.
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const auto fits = [&](const QRect& room) {
        const QRect needed = fontMetrics().boundingRect(room, flags, caption);
        return needed.height() <= room.height() && needed.width() <= room.width();
    };
    while (!fits(area) && rect().contains(area.adjusted(-1, -1, 1, 1))) {
        area.adjust(-1, -1, 1, 1);
    }
    if ((option.state & QStyle::State_Sunken) != 0) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Two pixels wide, inside the box's edges.
    constexpr int kRing = 2;
    const QColor background = palette().color(backgroundRole());
    const QColor ring =
        ToQColor(NearestReadable(ToRgb(palette().color(QPalette::Highlight)), ToRgb(background), kLineContrast));
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(kRing, kRing, -kRing, -kRing);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, ring);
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
