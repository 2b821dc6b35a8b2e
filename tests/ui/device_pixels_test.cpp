// SPDX-License-Identifier: MIT
// The main window on a real X server at a scale factor (QT_SCALE_FACTOR), measured in the server's own
// pixels. At a whole scale (2) every part of the layout is exactly that many times its logical size, and
// in its place. At any scale (1.25, 1.5, 1.75 too), with or without a window manager, every line is as
// thick as every other, the scale rounded, from the device pixel where its first logical pixel begins,
// and lines meet where the layout joins them. The other window tests measure in logical pixels, on Qt's
// offscreen platform.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "tests/ui/layout.h"
#include "tests/ui/test_main.h"
#include "ui/main/form1.h"
#include "ui/toolkit/window.h"
#include "x_server.h"

using layout::kTwips;

namespace {

QString Hex(std::uint32_t rgb) {
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

} // namespace

class DevicePixelsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowSize();
    void outlinesOfFieldsAndButtons_data();
    void outlinesOfFieldsAndButtons();
    void lines_data();
    void lines();
    void pictureStrip();

  private:
    // A layout position in twips as a pixel of the X server, in the window: where the logical pixel
    // begins, rounded.
    int Device(int twips) const { return static_cast<int>(std::lround(twips / kTwips * scale_)); }
    QPoint Device(QPoint twips) const {
        const QPoint logical = client_ + twips / kTwips;
        return {static_cast<int>(std::lround(logical.x() * scale_)),
                static_cast<int>(std::lround(logical.y() * scale_))};
    }
    // The checks that hold at a whole scale only, in a window at its design size.
    bool Whole() const { return scale_ == std::floor(scale_); }
    bool Framed() const { return qEnvironmentVariableIsSet("EXPECT_WINDOW_MANAGER"); }
    // What the server shows of the window now.
    x_server::Image Shown() const { return x_server::WindowImage(form_->Window().Widget()->winId()); }

    std::unique_ptr<ulmero::Form1> form_;
    qreal scale_ = 0;
    QPoint client_;       // the client area's corner in the window, in logical pixels
    QPoint clientOrigin_; // the same in the server's pixels, at a whole scale
    std::uint32_t background_ = 0;
};

void DevicePixelsTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    scale_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(scale_ >= 1, "QT_SCALE_FACTOR must be 1 or more");
    form_ = std::make_unique<ulmero::Form1>();
    form_->Show(); // with no window manager the window keeps its design size; with one it is maximised
    QWidget* window = form_->Window().Widget();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->devicePixelRatio(), scale_);
    // The client area begins below the menu bar, if there is one.
    const QWidget* client = window->findChild<QWidget*>(QStringLiteral("Text1"))->parentWidget();
    client_ = client->mapTo(window, QPoint(0, 0));
    clientOrigin_ = Device(QPoint(0, 0));
    background_ = static_cast<std::uint32_t>(window->palette().color(QPalette::Window).rgb()) & 0xFFFFFFU;
    // Painted once the picture strip shows.
    const QPoint strip = Device(layout::DesignOf({"Picture5"}).twips.topLeft()) + QPoint(1, 1);
    QTRY_VERIFY(Shown().At(strip.x(), strip.y()) != background_);
}

void DevicePixelsTest::cleanupTestCase() {
    form_.reset();
}

void DevicePixelsTest::windowSize() {
    // 773 x 538 logical pixels of client area, below the menu bar, placed by the start-up centring.
    if (!Whole() || Framed()) {
        QSKIP("at a whole scale, at the design size only");
    }
    QWidget* window = form_->Window().Widget();
    const x_server::Geometry geometry = x_server::WindowGeometry(window->winId());
    QCOMPARE(QSize(geometry.width, geometry.height),
             QSize(Device(layout::kForm1Client.width()), clientOrigin_.y() + Device(layout::kForm1Client.height())));
    QCOMPARE(QPoint(geometry.x, geometry.y), window->pos() * scale_);
}

void DevicePixelsTest::outlinesOfFieldsAndButtons_data() {
    QTest::addColumn<QRect>("twips");
    // Every column at its top, most at their bottom, and Text17, of colours of its own.
    for (const char* name : {"Text1", "Command2", "Command15", "Text2", "Text17", "Command22", "Command24", "Text32"}) {
        QTest::newRow(name) << layout::DesignOf({name}).twips;
    }
}

void DevicePixelsTest::outlinesOfFieldsAndButtons() {
    // A field or button has a one-pixel outline: at each edge, halfway along it, the outline is exactly
    // as many server pixels thick as the scale, just inside the edge, and the window shows just outside.
    if (!Whole()) {
        QSKIP("at a whole scale only: the style draws the outlines");
    }
    QFETCH(QRect, twips);
    const QPoint topLeft = Device(twips.topLeft());
    const QSize size(Device(twips.width()), Device(twips.height()));
    const QPoint middle = topLeft + QPoint(size.width() / 2, size.height() / 2);
    const x_server::Image shown = Shown();
    struct Edge {
        const char* side;
        QPoint first; // the outermost pixel of the control
        QPoint inward;
    };
    const Edge edges[] = {
        {"left", {topLeft.x(), middle.y()}, {1, 0}},
        {"right", {topLeft.x() + size.width() - 1, middle.y()}, {-1, 0}},
        {"top", {middle.x(), topLeft.y()}, {0, 1}},
        {"bottom", {middle.x(), topLeft.y() + size.height() - 1}, {0, -1}},
    };
    for (const Edge& edge : edges) {
        const auto at = [&](int step) {
            const QPoint p = edge.first + edge.inward * step;
            return shown.At(p.x(), p.y());
        };
        const std::uint32_t outline = at(0);
        QVERIFY2(at(-1) == background_, qPrintable(QStringLiteral("%1 edge: %2 outside").arg(edge.side, Hex(at(-1)))));
        QVERIFY2(outline != background_, edge.side);
        const int scale = static_cast<int>(scale_);
        for (int step = 1; step < scale; ++step) {
            QVERIFY2(at(step) == outline, qPrintable(QStringLiteral("%1 edge: the outline is thinner").arg(edge.side)));
        }
        QVERIFY2(at(scale) != outline, qPrintable(QStringLiteral("%1 edge: the outline is thicker").arg(edge.side)));
    }
}

void DevicePixelsTest::lines_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    for (const layout::LineRow& line : layout::kLines) {
        QTest::newRow(line.name) << line.from << line.to;
    }
}

void DevicePixelsTest::lines() {
    // A line of one logical pixel covers a band as thick as the scale, rounded, from end to end, both
    // ends included, the last one as thick as the line: so every line is as thick as every other, across
    // and along, and a line that ends on another covers that one's band. Halfway along, the window shows
    // on both sides of it.
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const int thickness = std::max(1, static_cast<int>(std::lround(scale_)));
    const QPoint start = Device(from);
    const QPoint end = Device(to) + QPoint(thickness - 1, thickness - 1);
    const x_server::Image shown = Shown();
    const std::uint32_t colour = shown.At(start.x(), start.y());
    QCOMPARE(Hex(colour), Hex(0x000000)); // the default window text colour, and black
    for (int y = start.y(); y <= end.y(); ++y) {
        for (int x = start.x(); x <= end.x(); ++x) {
            QVERIFY2(shown.At(x, y) == colour, qPrintable(QStringLiteral("a gap at %1, %2").arg(x).arg(y)));
        }
    }
    // Halfway along, and a few pixels on, clear of the lines that cross it there.
    const QPoint middle = (start + end) / 2 + QPoint(5, 5) * thickness;
    if (from.y() == to.y()) {
        QCOMPARE(Hex(shown.At(middle.x(), start.y() - 1)), Hex(background_));
        QCOMPARE(Hex(shown.At(middle.x(), end.y() + 1)), Hex(background_));
    } else {
        QCOMPARE(Hex(shown.At(start.x() - 1, middle.y())), Hex(background_));
        QCOMPARE(Hex(shown.At(end.x() + 1, middle.y())), Hex(background_));
    }
}

void DevicePixelsTest::pictureStrip() {
    // The picture covers exactly scale times its 115 x 407 pixels from the strip's corner: inside its
    // edges the picture (its ground is darker than the window), outside them the background.
    if (!Whole()) {
        QSKIP("at a whole scale only: the picture's last pixels are blended at others");
    }
    const QPoint corner = Device(layout::DesignOf({"Picture5"}).twips.topLeft());
    const QSize size = layout::kPicture5Picture * static_cast<int>(scale_);
    const x_server::Image shown = Shown();
    const auto edge = [&](QPoint inside, QPoint outside) {
        QVERIFY2(shown.At(inside.x(), inside.y()) != background_,
                 qPrintable(QStringLiteral("no picture at %1, %2").arg(inside.x()).arg(inside.y())));
        QVERIFY2(shown.At(outside.x(), outside.y()) == background_,
                 qPrintable(QStringLiteral("picture at %1, %2").arg(outside.x()).arg(outside.y())));
    };
    for (int y = 0; y < size.height(); ++y) {
        edge(corner + QPoint(0, y), corner + QPoint(-1, y));
        edge(corner + QPoint(size.width() - 1, y), corner + QPoint(size.width(), y));
    }
    for (int x = 0; x < size.width(); ++x) {
        edge(corner + QPoint(x, 0), corner + QPoint(x, -1));
        edge(corner + QPoint(x, size.height() - 1), corner + QPoint(x, size.height()));
    }
}

ULMERO_TEST_MAIN(DevicePixelsTest)
#include "device_pixels_test.moc"
