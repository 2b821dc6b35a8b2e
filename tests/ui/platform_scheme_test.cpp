// SPDX-License-Identifier: MIT
// The main window in a colour scheme as a desktop gives it to Qt programs, on a real X server: a platform
// theme or a style, named by the test's environment (Qt's GTK theme with Adwaita dark, qt6ct with its
// "darker" colours, adwaita-qt's white on black, or none: Qt's own light scheme). With a number typed
// into every field, what the server shows is read back: every text reads against its background at
// 4.5:1 and every line against the window at 3:1, but for the result fields, whose two colours the
// layout fixes both and which show them as written. In a light scheme every fixed colour shows as
// written. schemes_test.cpp has the palettes behind this, on Qt's offscreen platform.
#include <QApplication>
#include <QLineEdit>
#include <QRegion>
#include <QStyle>
#include <QTest>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tests/ui/layout.h"
#include "tests/ui/test_main.h"
#include "ui/main/form1.h"
#include "ui/toolkit/contrast.h"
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

} // namespace

class PlatformSchemeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void texts_data();
    void texts();
    void lines_data();
    void lines();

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
    x_server::Image Image() const { return x_server::WindowImage(form_->Window().Widget()->winId()); }

    std::unique_ptr<ulmero::Form1> form_;
    bool light_ = false;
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
    QTRY_VERIFY(TextIn(Image(), PixelsOf(Control(layout::FieldName(32)), 3)).Contrast() > 1.5);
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

void PlatformSchemeTest::texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("panelRow"); // of the panels, from the top; -1 for the notice
    for (int row = 0; row < static_cast<int>(std::size(layout::kPanels)); ++row) {
        const layout::PanelRow& panel = layout::kPanels[row];
        for (const Text& text :
             {Text{layout::FieldName(panel.input), Kind::Field}, Text{layout::FieldName(panel.result), Kind::Field},
              Text{panel.label.ObjectName(), Kind::Label}, Text{panel.button.ObjectName(), Kind::Button}}) {
            QTest::newRow(qPrintable(text.name)) << text.name << static_cast<int>(text.kind) << row;
        }
    }
    for (const layout::EraseRow& erase : layout::kErase) {
        QTest::newRow(qPrintable(erase.button.ObjectName()))
            << erase.button.ObjectName() << static_cast<int>(Kind::Button) << -1;
    }
    QTest::newRow("Label16") << QStringLiteral("Label16") << static_cast<int>(Kind::Label) << -1;
}

void PlatformSchemeTest::texts() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, panelRow);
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
    if (name == QLatin1String("Text17")) {
        QVERIFY2(shown.glyph == 0x000000 && shown.background == 0xFFFFFF, what.constData());
    } else if (panelRow >= 8 && static_cast<Kind>(kind) == Kind::Field) {
        QVERIFY2(shown.background == 0xFFFFFF, what.constData());
    } else if (name == QLatin1String("Label16")) {
        QVERIFY2(shown.glyph == 0x0000C0, what.constData());
    }
}

void PlatformSchemeTest::lines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("black"); // &H00000000&, or else the scheme's window text
    for (const char* line : {"Line2", "Line1", "Line3", "Line7", "Line13"}) {
        QTest::newRow(line) << QString::fromLatin1(line) << false;
    }
    for (const char* line : {"Line4", "Line5", "Line6", "Line9", "Line11", "Line8", "Line12", "Line10"}) {
        QTest::newRow(line) << QString::fromLatin1(line) << true;
    }
}

void PlatformSchemeTest::lines() {
    // The line's colour against the window two pixels to either side of it, halfway along and a few
    // pixels on, clear of the lines that cross it there.
    QFETCH(QString, name);
    QFETCH(bool, black);
    const QWidget* line = Control(name);
    const QWidget* window = form_->Window().Widget();
    const qreal scale = window->devicePixelRatio();
    const x_server::Image image = Image();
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

ULMERO_TEST_MAIN(PlatformSchemeTest)
#include "platform_scheme_test.moc"
