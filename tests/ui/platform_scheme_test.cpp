// SPDX-License-Identifier: MIT
// The main window in a colour scheme as a desktop gives it to Qt programs, on a real X server: a platform
// theme or a style, named by the test's environment (Qt's GTK theme with Adwaita dark, qt6ct with its
// "darker" colours, adwaita-qt's high-contrast styles, or none: Qt's own light scheme), at the scale
// factor the environment gives. With a number typed into every field, what the server shows is read
// back: every text reads against its background at 4.5:1 and every line against the window at 3:1,
// with the window active and behind the About window, but for the result fields, whose two colours the
// layout fixes both and which show them as written. In a light scheme every fixed colour shows as
// written. Every caption and every text shows whole, in English and in Portuguese; a result wider than
// its field shows as the right number; the picture strip shows the focus. schemes_test.cpp has the
// palettes behind this, on Qt's offscreen platform.
#include <QAbstractAnimation>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "tests/ui/layout.h"
#include "tests/ui/test_main.h"
#include "ui/main/form1.h"
#include "ui/toolkit/colours/contrast.h"
#include "ui/toolkit/window.h"
#include "x_server.h"

using ulmero::toolkit::ContrastRatio;
using ulmero::toolkit::kLineContrast;
using ulmero::toolkit::kTextContrast;
using ulmero::toolkit::Rgb;

namespace {

Rgb ToRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
            static_cast<std::uint8_t>(rgb)};
}

QString Hex(std::uint32_t rgb) {
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

// A text as the server shows it: its background, the colour most pixels of the control's inside have,
// and its glyphs, the pixel farthest from that (the core of a stroke, not the edges that smoothing
// blends into the background).
struct Shown {
    std::uint32_t glyph;
    std::uint32_t background;

    double Contrast() const { return ContrastRatio(ToRgb(glyph), ToRgb(background)); }
    QString Describe() const {
        return QStringLiteral("%1 on %2, %3:1").arg(Hex(glyph), Hex(background)).arg(Contrast(), 0, 'f', 2);
    }
};

Shown TextIn(const x_server::Image& image, const std::vector<QPoint>& pixels) {
    std::map<std::uint32_t, int> counts;
    for (const QPoint& p : pixels) {
        ++counts[image.At(p.x(), p.y())];
    }
    std::uint32_t background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            background = colour;
            most = count;
        }
    }
    const auto distance = [&](std::uint32_t colour) {
        int sum = 0;
        for (const unsigned shift : {16U, 8U, 0U}) {
            const int d = static_cast<int>((colour >> shift) & 0xFFU) - static_cast<int>((background >> shift) & 0xFFU);
            sum += d * d;
        }
        return sum;
    };
    std::uint32_t glyph = background;
    for (const auto& [colour, count] : counts) {
        if (distance(colour) > distance(glyph)) {
            glyph = colour;
        }
    }
    return {glyph, background};
}

enum class Kind { Field, Button, Label };

struct Text {
    QString name;
    Kind kind;
};

// Where a text's glyphs lie, in device pixels: the pixels that differ from those without the text by a
// quarter of the most that any does at least, so that smoothing counts alike whatever the colours.
using Pixels = std::vector<std::pair<QPoint, std::uint32_t>>;

std::optional<QRect> InkOf(const Pixels& shown, const Pixels& without) {
    const auto distance = [](std::uint32_t one, std::uint32_t other) {
        int sum = 0;
        for (const unsigned shift : {16U, 8U, 0U}) {
            const int d = static_cast<int>((one >> shift) & 0xFFU) - static_cast<int>((other >> shift) & 0xFFU);
            sum += d * d;
        }
        return std::sqrt(static_cast<double>(sum));
    };
    double farthest = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        farthest = std::max(farthest, distance(shown[i].second, without[i].second));
    }
    std::optional<QRect> ink;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (farthest > 0 && distance(shown[i].second, without[i].second) >= farthest / 4) {
            const QRect pixel(shown[i].first, QSize(1, 1));
            ink = ink ? ink->united(pixel) : pixel;
        }
    }
    return ink;
}

// The ink of a text drawn alone, unclipped, as `flags` place it in a rectangle of `size` logical pixels,
// in device pixels at `scale`, from the rectangle's corner.
QRect InkRectAlone(const QString& text, const QFont& font, QSize size, int flags, qreal scale) {
    QImage image((QSizeF(size) * scale).toSize() + QSize(40, 40), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(10, 10), size), flags | Qt::TextDontClip, text);
    }
    Pixels pixels;
    Pixels white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            pixels.emplace_back(QPoint(x, y), image.pixel(x, y) & 0xFFFFFFU);
            white.emplace_back(QPoint(x, y), 0xFFFFFFU);
        }
    }
    const std::optional<QRect> ink = InkOf(pixels, white);
    return ink ? ink->translated(-(QPointF(10, 10) * scale).toPoint()) : QRect();
}

QSize InkOfAlone(const QString& text, const QFont& font, QSize size, int flags, qreal scale) {
    return InkRectAlone(text, font, size, flags, scale).size();
}

} // namespace

class PlatformSchemeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void texts_data();
    void texts();
    void theWhiteFieldsLookAlike_data();
    void theWhiteFieldsLookAlike();
    void lines_data();
    void lines();
    void resultsReadAsTheRightNumber_data();
    void resultsReadAsTheRightNumber();
    void thePictureStripShowsTheFocus();
    void captionsAndTextsShowWhole_data();
    void captionsAndTextsShowWhole();
    void textsAreCentredInTheirFields_data();
    void textsAreCentredInTheirFields();

  private:
    QWidget* Control(const QString& name) const {
        auto* control = form_->Window().Widget()->findChild<QWidget*>(name);
        if (control == nullptr) {
            qFatal("no %s", qPrintable(name));
        }
        return control;
    }
    // The server's pixels of the part of a control that shows, `inset` logical pixels inside its edges.
    std::vector<QPoint> PixelsOf(const QWidget* control, int inset) const;
    // What the server shows of the window, read once after each change (Painted()).
    const x_server::Image& Image() const {
        if (!image_) {
            image_ = x_server::WindowImage(form_->Window().Widget()->winId());
        }
        return *image_;
    }
    // The main window with the focus, or behind the About window, which stands clear of it.
    void SetActive(bool active);
    // The server's pixels of a control's inside, `inset` logical pixels inside its edges, each with its
    // place in the window, in device pixels.
    Pixels PixelsWithPlaces(const QWidget* control, int inset) const;
    // Once the server shows what the control now holds, in a state at rest.
    void Painted(QWidget* control) const;
    // Whether the style is fading a control from one state to another (a hover or the focus leaving, in
    // adwaita-qt's styles), which Qt moves on only while it handles events.
    bool Fading() const;

    std::unique_ptr<ulmero::Form1> form_;
    bool light_ = false;
    mutable std::optional<x_server::Image> image_;
};

void PlatformSchemeTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The scheme the environment asks for must be the one shown, or the test would prove nothing.
    const QByteArray expected = qgetenv("ULMERO_TEST_SCHEME");
    QVERIFY2(expected == "light" || expected == "dark", "ULMERO_TEST_SCHEME must be light or dark");
    light_ = expected == "light";
    const QPalette scheme = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        QVERIFY2((scheme.color(role).lightnessF() > 0.5) == light_,
                 qPrintable(QStringLiteral("the scheme is not %1: %2 in slot %3 (the platform theme %4, the style %5; "
                                           "tools/install-deps test installs them)")
                                .arg(QString::fromLatin1(expected), scheme.color(role).name())
                                .arg(role)
                                .arg(qEnvironmentVariable("QT_QPA_PLATFORMTHEME", QStringLiteral("none")),
                                     QApplication::style()->name())));
    }

    QCursor::setPos(0, 0); // nothing hovers
    form_ = std::make_unique<ulmero::Form1>();
    form_->Show(); // with no window manager the window keeps its design size
    QWidget* window = form_->Window().Widget();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window with the focus, as the user types in it: the scheme's active colours.
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    for (int number = 1; number <= 32; ++number) {
        QTest::keyClicks(window->findChild<QLineEdit*>(layout::FieldName(number)), "12.5");
    }
    // Painted once the last field shows its text.
    QTRY_VERIFY(TextIn(x_server::WindowImage(window->winId()), PixelsOf(Control(layout::FieldName(32)), 3)).Contrast() >
                1.5);
}

void PlatformSchemeTest::cleanupTestCase() {
    form_.reset();
}

std::vector<QPoint> PlatformSchemeTest::PixelsOf(const QWidget* control, int inset) const {
    // What shows of a label: fields and buttons lie above the labels they overlap.
    const QRegion visible = control->visibleRegion();
    const QRect inside = control->rect().adjusted(inset, inset, -inset, -inset);
    const QWidget* window = form_->Window().Widget();
    const qreal scale = window->devicePixelRatio();
    std::vector<QPoint> pixels;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (visible.contains(QPoint(x, y))) {
                const QPoint at = control->mapTo(window, QPoint(x, y)) * scale;
                pixels.push_back(at);
            }
        }
    }
    return pixels;
}

void PlatformSchemeTest::SetActive(bool active) {
    QWidget* window = form_->Window().Widget();
    const bool aboutOpen = form_->About().CurrentState() != ulmero::Form2::State::None;
    if (active == !aboutOpen) {
        return;
    }
    if (active) {
        form_->About().Window()->Close();
        window->activateWindow();
    } else {
        form_->About().Open();
        QWidget* about = form_->About().Window()->Widget();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        about->move(0, 0); // clear of the main window, centred below it
        QTRY_COMPARE(x_server::WindowGeometry(about->winId()).x, 0);
    }
    QTRY_VERIFY(window->isActiveWindow() == active);
    // Painted anew in its state, where the About window was too.
    QTest::qWait(200);
    Painted(window);
}

void PlatformSchemeTest::texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("panelRow"); // of the panels, from the top; -1 for the notice
    QTest::addColumn<bool>("active");
    for (const bool active : {true, false}) {
        const QString state = active ? QString() : QStringLiteral(", behind About");
        for (int row = 0; row < static_cast<int>(std::size(layout::kPanels)); ++row) {
            const layout::PanelRow& panel = layout::kPanels[row];
            for (const Text& text :
                 {Text{layout::FieldName(panel.input), Kind::Field}, Text{layout::FieldName(panel.result), Kind::Field},
                  Text{panel.label.ObjectName(), Kind::Label}, Text{panel.button.ObjectName(), Kind::Button}}) {
                QTest::newRow(qPrintable(text.name + state))
                    << text.name << static_cast<int>(text.kind) << row << active;
            }
        }
        for (const layout::EraseRow& erase : layout::kErase) {
            QTest::newRow(qPrintable(erase.button.ObjectName() + state))
                << erase.button.ObjectName() << static_cast<int>(Kind::Button) << -1 << active;
        }
        QTest::newRow(qPrintable(QStringLiteral("Label16") + state))
            << QStringLiteral("Label16") << static_cast<int>(Kind::Label) << -1 << active;
    }
}

void PlatformSchemeTest::texts() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, panelRow);
    QFETCH(bool, active);
    SetActive(active);
    // Inside a field's or a button's frame; a label's text begins at its top edge.
    const Shown shown = TextIn(Image(), PixelsOf(Control(name), static_cast<Kind>(kind) == Kind::Label ? 0 : 3));
    const QByteArray what = (name + QStringLiteral(": ") + shown.Describe()).toUtf8();
    const bool result = panelRow >= 0 && name == layout::FieldName(layout::kPanels[panelRow].result);
    if (result) {
        // Red on light grey, &H000000FF& on &H00C0C0C0&, in any scheme.
        QVERIFY2(shown.glyph == 0xFF0000 && shown.background == 0xC0C0C0, what.constData());
        return;
    }
    QVERIFY2(shown.Contrast() >= kTextContrast, what.constData());
    if (!light_) {
        return;
    }
    // In a light scheme the fixed colours as written: Text17 black on white, the other fields of panels 5
    // to 8 white, the notice blue, &H00C00000&.
    const layout::ControlDesign design = layout::DesignOf(layout::Form1Control(name));
    if (design.text && design.text->role == layout::Role::Fixed) {
        QVERIFY2(shown.glyph == design.text->fixed, what.constData());
    }
    if (design.background.role == layout::Role::Fixed) {
        QVERIFY2(shown.background == design.background.fixed, what.constData());
    }
}

void PlatformSchemeTest::theWhiteFieldsLookAlike_data() {
    QTest::addColumn<bool>("active");
    QTest::newRow("active") << true;
    QTest::newRow("behind About") << false;
}

void PlatformSchemeTest::theWhiteFieldsLookAlike() {
    // The eight input fields of panels 5 to 8, which the layout makes white, show one background whether
    // the scheme keeps the white or not (Text17 with its black text too), each text reading on it.
    QFETCH(bool, active);
    SetActive(active);
    const x_server::Image& image = Image();
    std::optional<Shown> first;
    for (const int field : layout::kWhiteInputs) {
        const QString name = layout::FieldName(field);
        const Shown shown = TextIn(image, PixelsOf(Control(name), 3));
        const QByteArray what = (name + QStringLiteral(": ") + shown.Describe()).toUtf8();
        QVERIFY2(shown.Contrast() >= kTextContrast, what.constData());
        if (light_) {
            QVERIFY2(shown.background == 0xFFFFFF, what.constData());
        }
        if (!first) {
            first = shown;
        }
        QVERIFY2(shown.background == first->background,
                 qPrintable(QStringLiteral("%1, not %2 as %3")
                                .arg(QString::fromUtf8(what), Hex(first->background),
                                     layout::FieldName(layout::kWhiteInputs[0]))));
    }
}

void PlatformSchemeTest::lines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("black"); // &H00000000&, or else the scheme's window text
    for (const layout::LineRow& line : layout::kLines) {
        QTest::newRow(line.name) << QString::fromLatin1(line.name) << (line.colour == layout::kBlack);
    }
}

void PlatformSchemeTest::lines() {
    // The line's colour against the window two pixels to either side of it, halfway along and a few
    // pixels on, clear of the lines that cross it there.
    SetActive(true);
    QFETCH(QString, name);
    QFETCH(bool, black);
    const QWidget* line = Control(name);
    const QWidget* window = form_->Window().Widget();
    const qreal scale = window->devicePixelRatio();
    const x_server::Image& image = Image();
    const bool across = line->width() > line->height();
    const QPoint middle = line->mapTo(window, line->rect().center() + (across ? QPoint(5, 0) : QPoint(0, 5))) * scale;
    const QPoint aside = (across ? QPoint(0, 2) : QPoint(2, 0)) * scale;
    const std::uint32_t colour = image.At(middle.x(), middle.y());
    for (const QPoint& beside : {middle - aside, middle + aside}) {
        const Shown shown{colour, image.At(beside.x(), beside.y())};
        const QByteArray what = (name + QStringLiteral(": ") + shown.Describe()).toUtf8();
        QVERIFY2(shown.Contrast() >= kLineContrast, what.constData());
        if (light_ && black) {
            QVERIFY2(colour == 0x000000, what.constData());
        }
    }
}

Pixels PlatformSchemeTest::PixelsWithPlaces(const QWidget* control, int inset) const {
    const QWidget* window = form_->Window().Widget();
    const qreal scale = window->devicePixelRatio();
    const QPoint corner = control->mapTo(window, QPoint(0, 0));
    const QRect inside = QRect(QPointF((corner.x() + inset) * scale, (corner.y() + inset) * scale).toPoint(),
                               QPointF((corner.x() + control->width() - inset) * scale - 1,
                                       (corner.y() + control->height() - inset) * scale - 1)
                                   .toPoint()) &
                         QRect(QPoint(0, 0), (QSizeF(window->size()) * scale).toSize());
    // The server's pixels of that part alone.
    const x_server::Image image =
        x_server::WindowImage(window->winId(), {inside.x(), inside.y(), inside.width(), inside.height()});
    // What shows of a control: fields and buttons lie above the labels they overlap.
    const QRegion visible = control->visibleRegion();
    Pixels pixels;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (visible.contains(QPoint(qFloor(x / scale) - corner.x(), qFloor(y / scale) - corner.y()))) {
                pixels.emplace_back(QPoint(x, y), image.At(x, y));
            }
        }
    }
    return pixels;
}

bool PlatformSchemeTest::Fading() const {
    const auto running = [](const QObject* owner) {
        return std::ranges::any_of(owner->findChildren<QAbstractAnimation*>(), [](const QAbstractAnimation* animation) {
            return animation->state() == QAbstractAnimation::Running;
        });
    };
    return running(QApplication::style()) || running(form_->Window().Widget());
}

void PlatformSchemeTest::Painted(QWidget* control) const {
    // A fade half done would be painted as it stands, in a colour of neither state; a paint that finds
    // the control's state changed starts one.
    do {
        QTRY_VERIFY2(!Fading(), "the style's fades do not end");
        control->repaint(); // and on its way to the server, which has drawn it once it answers
    } while (Fading());
    QGuiApplication::sync();
    image_.reset();
}

void PlatformSchemeTest::resultsReadAsTheRightNumber_data() {
    // Each result as a shortened mantissa: the start that must stay, the digits of which as many as fit
    // follow, and the exponent. The shortened text must keep a few digits.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("exponent");
    const auto row = [](const char* name, const char* button, const char* typed, const char* start, const char* digits,
                        const char* exponent) {
        QTest::newRow(name) << QString::fromLatin1(button) << QString::fromLatin1(typed) << QString::fromLatin1(start)
                            << QString::fromLatin1(digits) << QString::fromLatin1(exponent);
    };
    row("0.0001 km to miles", "Command5", "0.0001", "6.", "21369984302873", "E-05");
    row("0.00001 in to cm", "Command15", "0.00001", " 2.", "54000501584423", "E-05");
    row("0.0001 lb to kg", "Command13", "0.0001", "4.", "53720496705025", "E-05");
    row("0.0001 yd to m", "Command23", "0.0001", "9.", "17431169484289", "E-05");
    row("1E37 miles to km", "Command4", "1E37", "1.", "60934707723511", "E+37");
    row("1E13 kg to lb", "Command14", "1E13", "2.", "20399996208415", "E+13");
    row("12.5 in to cm", "Command1_1", "12.5", " 4.", "92125", "");
    row("12.5 in to cm", "Command15", "12.5", " 31.", "750063500127", "");
}

void PlatformSchemeTest::resultsReadAsTheRightNumber() {
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, start);
    QFETCH(QString, digits);
    QFETCH(QString, exponent);
    SetActive(true);
    const auto row = std::ranges::find(layout::kPanels, button, [](const auto& r) { return r.button.ObjectName(); });
    auto* input = qobject_cast<QLineEdit*>(Control(layout::FieldName(row->input)));
    auto* field = qobject_cast<QLineEdit*>(Control(layout::FieldName(row->result)));
    input->clear();
    QTest::keyClicks(input, typed);
    QTest::mouseClick(qobject_cast<QPushButton*>(Control(button)), Qt::LeftButton);
    QVERIFY(QApplication::focusWidget() != field);
    Painted(field);
    const auto shown = PixelsWithPlaces(field, 0);

    // The field shows what a field holding a shortened text shows in its place, pixel for pixel on the
    // server: find which, from the most digits that could stand.
    QLineEdit reference(field->parentWidget());
    reference.setGeometry(field->geometry());
    reference.setPalette(field->palette());
    field->hide();
    const auto showAgain = qScopeGuard([&] { field->show(); });
    reference.show();
    reference.setTextMargins(field->textMargins());
    QString whole = start + digits + exponent;
    std::optional<QString> matched;
    for (int kept = static_cast<int>(digits.size()); kept >= 0 && !matched; --kept) {
        const QString candidate =
            start + digits.left(kept) + (kept < digits.size() ? QStringLiteral("…") : QString()) + exponent;
        reference.setText(candidate);
        reference.setCursorPosition(0);
        Painted(&reference);
        if (PixelsWithPlaces(&reference, 0) == shown) {
            matched = candidate;
        }
    }
    QVERIFY2(matched, qPrintable(field->objectName() + QStringLiteral(" shows no shortening of ") + whole));
    QVERIFY2(matched->size() - start.size() - exponent.size() >= 4,
             qPrintable(field->objectName() + QStringLiteral(" shows ") + *matched)); // 3 digits and the mark
    qInfo("%s shows \"%s\"", qPrintable(field->objectName()), qPrintable(*matched));
}

void PlatformSchemeTest::thePictureStripShowsTheFocus() {
    SetActive(true);
    QWidget* picture = Control(QStringLiteral("Picture5"));
    const qreal scale = picture->devicePixelRatio();
    const QPointF corner = QPointF(picture->mapTo(form_->Window().Widget(), QPoint(0, 0))) * scale;
    // Every device pixel the strip touches, also those it covers in part at its edges.
    const QRect touched = QRectF(corner, QSizeF(picture->size()) * scale).toAlignedRect();
    const auto strip = [&] {
        const x_server::Image& image = Image();
        Pixels pixels;
        for (int y = touched.top(); y <= touched.bottom(); ++y) {
            for (int x = touched.left(); x <= touched.right(); ++x) {
                pixels.emplace_back(QPoint(x, y), image.At(x, y));
            }
        }
        return pixels;
    };
    Control(QStringLiteral("Command24"))->setFocus();
    Painted(picture);
    const auto unfocused = strip();
    // Where the picture shows, as Qt placed it: every pixel unlike the strip's ground, which shows to the
    // right of the picture and below it (the picture's edges are greys no scheme's button face has).
    const std::uint32_t ground = Image().At(touched.right() - 2, touched.center().y());
    std::optional<QRect> marked;
    for (const auto& [place, colour] : unfocused) {
        if (colour != ground) {
            marked = marked ? marked->united(QRect(place, QSize(1, 1))) : QRect(place, QSize(1, 1));
        }
    }
    QVERIFY(marked);
    // Scale times its 115 x 407 pixels, with a column or row it covers in part.
    QVERIFY(qAbs(marked->width() - layout::kPicture5Picture.width() * scale) < 2);
    QVERIFY(qAbs(marked->height() - layout::kPicture5Picture.height() * scale) < 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    Painted(picture);
    const auto focused = strip();
    QVERIFY(focused != unfocused);
    // The ring marks the picture, which lies in the strip's top-left corner, smaller than the strip: what
    // changed is the picture's place in device pixels (scale times its 115 x 407 pixels, with a column or
    // row it covers in part), and the ring is as thick on every side, 2 logical pixels rounded, measured
    // along the middle of each.
    std::optional<QRect> changed;
    for (std::size_t i = 0; i < focused.size(); ++i) {
        if (focused[i].second != unfocused[i].second) {
            const QRect pixel(focused[i].first, QSize(1, 1));
            changed = changed ? changed->united(pixel) : pixel;
        }
    }
    QVERIFY(changed);
    QVERIFY2(*changed == *marked,
             qPrintable(QStringLiteral("the ring spans %1, %2 to %3, %4; the picture %5, %6 to %7, %8")
                            .arg(changed->left())
                            .arg(changed->top())
                            .arg(changed->right())
                            .arg(changed->bottom())
                            .arg(marked->left())
                            .arg(marked->top())
                            .arg(marked->right())
                            .arg(marked->bottom())));
    const x_server::Image& image = Image();
    const std::uint32_t ring = image.At(marked->left(), marked->center().y());
    // From a point on the edge, inwards: the ring's thickness there, and the window beside it outside.
    struct Side {
        const char* name;
        QPoint edge;
        QPoint inwards;
    };
    const Side sides[] = {
        {"left", QPoint(marked->left(), marked->center().y()), QPoint(1, 0)},
        {"right", QPoint(marked->right(), marked->center().y()), QPoint(-1, 0)},
        {"top", QPoint(marked->center().x(), marked->top()), QPoint(0, 1)},
        {"bottom", QPoint(marked->center().x(), marked->bottom()), QPoint(0, -1)},
    };
    const int expected = std::max(1, static_cast<int>(std::lround(2 * scale)));
    for (const Side& side : sides) {
        int thickness = 0;
        for (QPoint at = side.edge; image.At(at.x(), at.y()) == ring && thickness < 20; at += side.inwards) {
            ++thickness;
        }
        const QPoint outside = side.edge - side.inwards;
        const Shown mark{ring, image.At(outside.x(), outside.y())};
        const QString what = QStringLiteral("the focus ring on the %1: %2 pixels, %3")
                                 .arg(QLatin1String(side.name))
                                 .arg(thickness)
                                 .arg(mark.Describe());
        QVERIFY2(thickness == expected, qPrintable(what));
        QVERIFY2(mark.Contrast() >= kLineContrast, qPrintable(what));
        qInfo("%s", qPrintable(what));
    }
    QTest::keyClick(picture, Qt::Key_Tab);
}

void PlatformSchemeTest::captionsAndTextsShowWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("caption"); // the row of the caption table; -1 for a field
    QTest::addColumn<QString>("text");
    for (int row = 0; row < static_cast<int>(std::size(layout::kCaptions)); ++row) {
        const layout::CaptionRow& caption = layout::kCaptions[row];
        if (!QLatin1String(caption.control.name).startsWith(QLatin1String("Command"))) {
            continue; // labels have no padding to cut them off
        }
        const QString name = caption.control.ObjectName();
        QTest::newRow(qPrintable(name)) << name << row << QString::fromUtf8(caption.design);
        QTest::newRow(qPrintable(name + QStringLiteral(", Portuguese")))
            << name << row << QString::fromUtf8(caption.portuguese);
    }
    // Descenders, an accent and a comma in fields of every kind, and a long result that shows whole.
    for (const char* field : {"Text1", "Text2", "Text17", "Text19"}) {
        QTest::newRow(field) << QString::fromLatin1(field) << -1 << QStringLiteral("Ájgpqy,");
    }
    QTest::newRow("Text6, -Infinity") << QStringLiteral("Text6") << -1 << QStringLiteral("-Infinity");
}

void PlatformSchemeTest::captionsAndTextsShowWhole() {
    // The glyphs' ink on the server, where the control differs from itself without the text, is as large
    // as that of the same text drawn alone, unclipped: no descender, accent or end is cut off.
    QFETCH(QString, name);
    QFETCH(int, caption);
    QFETCH(QString, text);
    SetActive(true);
    QWidget* control = Control(name);
    Control(QStringLiteral("Picture5"))->setFocus(); // no cursor blinks in a field
    ulmero::toolkit::Window& window = form_->Window();
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<ulmero::toolkit::ControlName> button;
    if (caption >= 0) {
        const layout::Control& c = layout::kCaptions[caption].control;
        button.emplace(c.name, c.index);
        flags = Qt::AlignCenter | Qt::TextWordWrap;
    }
    const QString before = button ? QString::fromStdString(window.Caption(*button))
                                  : QString::fromStdString(window.Text({qPrintable(name)}));
    const auto show = [&](const QString& shown) {
        if (button) {
            window.SetCaption(*button, shown.toStdString());
        } else {
            window.SetText({qPrintable(name)}, shown.toStdString());
        }
        Painted(control);
        return PixelsWithPlaces(control, 0);
    };
    const Pixels without = show(QString());
    const Pixels shown = show(text);
    show(before);
    const std::optional<QRect> ink = InkOf(shown, without);
    QVERIFY(ink);
    const qreal scale = form_->Window().Widget()->devicePixelRatio();
    const QSize alone = InkOfAlone(text, control->font(), control->size(), flags, scale);
    // At a scale that puts glyphs between device pixels, where they fall decides a pixel more or less.
    const int slack = scale == std::floor(scale) ? 0 : 1;
    QVERIFY2(std::abs(ink->width() - alone.width()) <= slack && std::abs(ink->height() - alone.height()) <= slack,
             qPrintable(QStringLiteral("%1 shows ink of %2 x %3, the text alone %4 x %5")
                            .arg(name)
                            .arg(ink->width())
                            .arg(ink->height())
                            .arg(alone.width())
                            .arg(alone.height())));
}

void PlatformSchemeTest::textsAreCentredInTheirFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // An input field of each colour and a result field; digits, and a text with an accent and descenders.
    for (const char* field : {"Text1", "Text17", "Text19", "Text2"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, 12.5").arg(QLatin1String(field))))
            << QString::fromLatin1(field) << QStringLiteral("12.5");
        QTest::newRow(qPrintable(QStringLiteral("%1, Ájgpqy").arg(QLatin1String(field))))
            << QString::fromLatin1(field) << QStringLiteral("Ájgpqy");
    }
}

void PlatformSchemeTest::textsAreCentredInTheirFields() {
    // A field's text stands as high in it as the same text centred alone in a box of the field's size: as
    // much room above its ink as the centred text has, and below, to a device pixel (a line edit rounds
    // the half pixel down, in Qt's own style too).
    QFETCH(QString, name);
    QFETCH(QString, text);
    SetActive(true);
    QWidget* control = Control(name);
    Control(QStringLiteral("Picture5"))->setFocus(); // no cursor blinks in a field
    ulmero::toolkit::Window& window = form_->Window();
    const std::string before = window.Text({qPrintable(name)});
    const auto show = [&](const QString& shown) {
        window.SetText({qPrintable(name)}, shown.toStdString());
        Painted(control);
        return PixelsWithPlaces(control, 0);
    };
    const Pixels without = show(QString());
    const Pixels shown = show(text);
    window.SetText({qPrintable(name)}, before);
    const std::optional<QRect> ink = InkOf(shown, without);
    QVERIFY(ink);
    const qreal scale = form_->Window().Widget()->devicePixelRatio();
    const QPoint corner = (QPointF(control->mapTo(form_->Window().Widget(), QPoint(0, 0))) * scale).toPoint();
    const int height = qRound(control->height() * scale);
    const QRect alone = InkRectAlone(text, control->font(), control->size(), Qt::AlignLeft | Qt::AlignVCenter, scale);
    const int above = ink->top() - corner.y();
    const int below = corner.y() + height - 1 - ink->bottom();
    const int aloneAbove = alone.top();
    const int aloneBelow = height - 1 - alone.bottom();
    const QString what = QStringLiteral("%1: %2 pixels above the text and %3 below it; centred alone, %4 and %5")
                             .arg(name)
                             .arg(above)
                             .arg(below)
                             .arg(aloneAbove)
                             .arg(aloneBelow);
    qInfo("%s", qPrintable(what));
    QVERIFY2(std::abs(above - aloneAbove) <= 1 && std::abs(below - aloneBelow) <= 1, qPrintable(what));
}

ULMERO_TEST_MAIN(PlatformSchemeTest)
#include "platform_scheme_test.moc"
