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
#include <QToolTip>
#include <QTransform>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ui/toolkit/colours/binder.h"
#include "ui/toolkit/colours/contrast.h"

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

QLocale LocaleOf(std::string_view language) {
    return QLocale(ToQString(language));
}

QFont ToQFont(const Font& font) {
    QFont result(ToQString(font.face));
    result.setPointSizeF(font.points);
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    return result;
}

void TopLevel::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event); // the program never refuses a close
    closing_ = true;
    if (closed_) {
        closed_();
    }
    closing_ = false;
}

namespace {

// QLineEdit's private margin at either side of its text.
constexpr int kLineEditMargin = 2;

// A smaller font below this share of the field's blurs the digits at the layout's 8 points.
constexpr double kSmallestShare = 0.5;
constexpr double kPointStep = 0.25;

} // namespace

namespace {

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

bool IsPlainReturn(const QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

} // namespace

namespace {

// Past this length a text is more than anyone types into a field, and Qt's line edit lays it out more
// slowly than the window may take to answer (three million digits pasted: minutes). Qt's own default.
constexpr int kLongestText = 32767;

// An edit that would make the text longer goes whole, rather than be cut: a cut text may read as
// another number (blanks before "12", an exponent at the end).
class LengthLimit final : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*position*/) const override {
        return input.size() > kLongestText ? Invalid : Acceptable;
    }
};

} // namespace

TextField::TextField(ShownText shown, QWidget* parent) : QLineEdit(parent), shown_(shown) {
    setValidator(new LengthLimit(this));
    connect(this, &QLineEdit::inputRejected, this, [this] {
        QApplication::beep();
        QToolTip::showText(mapToGlobal(QPoint(0, height())),
                           QStringLiteral("Left out: a field holds up to %1 characters.").arg(kLongestText), this);
    });
}

void TextField::keyPressEvent(QKeyEvent* event) {
    if (enter_ && IsPlainReturn(event)) {
        event->accept();
        enter_();
        return;
    }
    // Alt with a key that opens no menu reaches the field, which would type the key's character.
    if ((event->modifiers() & Qt::AltModifier) != 0 && !event->text().isEmpty() && event->text().front().isPrint()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TextField::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && shown_ != nullptr) {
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
        KeepTheFrameForTheText(); // after the style's polish, which may set text margins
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
    // No style margins; where the frame still leaves less than the font's height, it gives up to 1 px.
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
    if (shown_ == nullptr || hasFocus()) {
        return std::nullopt;
    }
    // Within its margins, a pixel spare for the cursor.
    const int room = TextArea().width() - 2 * kLineEditMargin;
    const auto fitsIn = [this, room](const QFont& font, const QString& shown) {
        return qRound(TextLine(shown, font, this).line.naturalTextWidth()) + 1 <= room;
    };
    const QFont own = font();
    if (fitsIn(own, text())) {
        return std::nullopt;
    }
    const std::optional<std::string> given = shown_(text().toStdString(), [&](std::string_view candidate) {
        return fitsIn(own, QString::fromUtf8(candidate.data(), static_cast<qsizetype>(candidate.size())));
    });
    if (given) {
        const QString shown = QString::fromStdString(*given);
        if (fitsIn(own, shown)) {
            return Shown{shown, own};
        }
        const bool inPoints = own.pointSizeF() > 0;
        const double full = inPoints ? own.pointSizeF() : own.pixelSize();
        const double width = TextLine(shown, own, this).line.naturalTextWidth();
        QFont smaller = own;
        for (double size = std::floor(full * room / width / kPointStep) * kPointStep; size >= full * kSmallestShare;
             size -= kPointStep) {
            if (inPoints) {
                smaller.setPointSizeF(size);
            } else {
                smaller.setPixelSize(static_cast<int>(size));
            }
            if (fitsIn(smaller, shown)) {
                return Shown{shown, smaller};
            }
        }
        // None that reads: only typed text is that long.
    }
    return Shown{QFontMetrics(own).elidedText(text(), Qt::ElideRight, room - 1), own};
}

void TextField::paintEvent(QPaintEvent* event) {
    const std::optional<Shown> shown = ShownInstead();
    if (!shown) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Unfocused: no cursor or selection.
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
    // A line edit's baseline: at 1.25 the layout's differs by a fraction.
    line.layout.draw(&painter,
                     QPoint(area.x() + kLineEditMargin, top - (qRound(line.line.ascent()) - metrics.ascent())));
}

void WrappingButton::keyPressEvent(QKeyEvent* event) {
    // Qt's own buttons take Return only in dialogs.
    if (IsPlainReturn(event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) != 0 ? Qt::TextShowMnemonic
                                                                                  : Qt::TextHideMnemonic;
    // Takes what it needs of the style's padding, lest adwaita-qt's cut descenders (docs/desktops.md).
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
    // Inside the picture's edges, 2 logical pixels rounded to device pixels.
    const qreal scale = devicePixelRatioF();
    const QPixmap shown = pixmap();
    const QSizeF pictureSize = shown.isNull() ? QSizeF(size()) : shown.deviceIndependentSize();
    const QRect picture = QStyle::alignedRect(layoutDirection(), alignment(), pictureSize.toSize(), contentsRect());
    const QRect device = QRectF(QPointF(picture.topLeft()) * scale, pictureSize * scale)
                             .toAlignedRect()
                             .intersected(QRectF(QPointF(0, 0), QSizeF(size()) * scale).toAlignedRect());
    const int ring = std::max(1, static_cast<int>(std::lround(2 * scale)));
    const QColor background = palette().color(backgroundRole());
    const QColor colour =
        ToQColor(NearestReadable(ToRgb(palette().color(QPalette::Highlight)), ToRgb(background), kLineContrast));
    QPainter painter(this);
    painter.scale(1 / scale, 1 / scale); // in device pixels
    painter.fillRect(QRect(device.left(), device.top(), device.width(), ring), colour);
    painter.fillRect(QRect(device.left(), device.bottom() - ring + 1, device.width(), ring), colour);
    painter.fillRect(QRect(device.left(), device.top(), ring, device.height()), colour);
    painter.fillRect(QRect(device.right() - ring + 1, device.top(), ring, device.height()), colour);
}

LineWidget::LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent), from_(from), to_(to) {}

namespace {

QRectF StraightLineBand(const LineWidget& line, const QTransform& toDevice) {
    const int thickness = std::max(1, static_cast<int>(std::lround(toDevice.m11())));
    const auto device = [&](QPoint logical) { return toDevice.map(QPointF(logical)).toPoint(); };
    const QRect band(device(line.First()), device(line.Last()) + QPoint(thickness - 1, thickness - 1));
    return toDevice.inverted().mapRect(QRectF(band));
}

} // namespace

void LineWidget::paintEvent(QPaintEvent* /*event*/) {
    if (IsStraight()) {
        return; // the client area and the labels under it draw it
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(from_, to_);
}

void LineWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The client area may draw the line a device pixel past the widget.
    if (event->type() == QEvent::PaletteChange && IsStraight() && parentWidget() != nullptr) {
        parentWidget()->update(geometry().adjusted(-1, -1, 1, 1));
    }
}

namespace {

// Straight lines from child `first` on, on the device's pixels.
void DrawStraightLines(QPainter& painter, const QWidget& area, QPoint origin, qsizetype first) {
    const QTransform toDevice = QTransform::fromTranslate(-origin.x(), -origin.y()) * painter.deviceTransform();
    const QTransform toPainter = QTransform::fromTranslate(-origin.x(), -origin.y());
    // LineWidget has no meta-object of its own, so findChildren would take every widget for one.
    const QObjectList& children = area.children();
    for (qsizetype i = first; i < children.size(); ++i) {
        const auto* line = dynamic_cast<const LineWidget*>(children.at(i));
        if (line != nullptr && line->IsStraight() && line->isVisible()) {
            painter.fillRect(toPainter.mapRect(StraightLineBand(*line, toDevice)),
                             line->palette().color(QPalette::WindowText));
        }
    }
}

} // namespace

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    DrawStraightLines(painter, *this, QPoint(0, 0), 0);
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (const QWidget* area = parentWidget()) {
        QPainter painter(this);
        DrawStraightLines(painter, *area, pos(), area->children().indexOf(this) + 1);
    }
}

} // namespace ulmero::toolkit::detail
