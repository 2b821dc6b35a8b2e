// SPDX-License-Identifier: MIT
// Colour schemes: the colours every text and every line of both windows is drawn in, and how well each
// reads, in a light, a dark and a high-contrast scheme and in odd ones, switched while the windows are
// open. A light scheme shows the layout's colours exactly; in any scheme a text drawn in a fixed colour
// and a scheme colour reads at 4.5:1 at least, and a line at 3:1 against the window; and in a window
// without the focus every text reads that reads in one with it, however far the scheme dims it.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <iterator>
#include <tuple>
#include <vector>

#include "driving.h"
#include "tests/ui/form1_fixture.h"
#include "tests/ui/layout.h"
#include "tests/ui/test_main.h"
#include "ui/main/form1.h"
#include "ui/toolkit/colours/contrast.h"
#include "ui/toolkit/window.h"

namespace {

using ulmero::toolkit::ContrastRatio;
using ulmero::toolkit::kLineContrast;
using ulmero::toolkit::kTextContrast;
using ulmero::toolkit::Rgb;

// A colour of the layout: fixed, or a role of the scheme (by the palette slot that holds it).
struct Design {
    QPalette::ColorRole role = QPalette::NoRole;
    QRgb fixed = 0;

    bool IsRole() const { return role != QPalette::NoRole; }
    // As a control shows it in a slot of its palette, in a group of the scheme's. A role in the slot that
    // holds it in every palette (a field's base in Base) follows each group of the scheme; a role in
    // another slot (a label's text in the button text colour) is given from the active group.
    QColor In(const QPalette& scheme, QPalette::ColorGroup group = QPalette::Active,
              QPalette::ColorRole shownIn = QPalette::NoRole) const {
        return IsRole() ? scheme.color(role == shownIn ? group : QPalette::Active, role) : QColor(fixed);
    }
};

// A colour of the layout (tests/ui/layout.h): its role by the palette slot that holds it, or fixed.
Design Of(layout::Colour colour) {
    switch (colour.role) {
    case layout::Role::WindowBackground:
        return {QPalette::Base};
    case layout::Role::WindowText:
        return {QPalette::Text};
    case layout::Role::ButtonFace:
        return {QPalette::Button};
    case layout::Role::ButtonText:
        return {QPalette::ButtonText};
    case layout::Role::Fixed:
        break;
    }
    return {QPalette::NoRole, colour.fixed};
}

enum class Kind { Field, Button, Label, Line };

// A control and its two colours as the layout gives them; a line's background is the window it is drawn
// on.
struct Control {
    QString name;
    Kind kind;
    Design text;
    Design background;
};

// Every text and line of the main window with the colours the layout gives it: the input fields of
// panels 1 to 4 in the scheme's, Text17 black on white, the other fields of panels 5 to 8 white under
// the scheme's window text; the lines on the window's background.
std::vector<Control> MainWindowControls() {
    std::vector<Control> controls;
    for (const layout::Control& control : layout::Form1Controls()) {
        const layout::ControlDesign design = layout::DesignOf(control);
        const auto kind = [&] {
            switch (design.kind) {
            case layout::Kind::Input:
            case layout::Kind::Result:
                return Kind::Field;
            case layout::Kind::Convert:
            case layout::Kind::Erase:
                return Kind::Button;
            case layout::Kind::UnitLabel:
            case layout::Kind::Notice:
            case layout::Kind::Picture:
                break;
            }
            return Kind::Label;
        }();
        if (design.text) { // the picture strip has none
            controls.push_back({control.ObjectName(), kind, Of(*design.text), Of(design.background)});
        }
    }
    for (const layout::LineRow& line : layout::kLines) {
        controls.push_back({QString::fromLatin1(line.name), Kind::Line, Of(line.colour), Of(layout::kButtonFace)});
    }
    return controls;
}

// The About window's controls keep the scheme's colours.
const Control kAboutControls[] = {
    {QStringLiteral("Label1"), Kind::Label, Of(layout::kButtonText), Of(layout::kButtonFace)},
    {QStringLiteral("Command1"), Kind::Button, Of(layout::kButtonText), Of(layout::kButtonFace)},
};

// The two colours a control is drawn in: for a field its text on its base, for a button its caption on
// its face, for a label its text on its background, for a line its colour on the window's background.
struct Pair {
    QColor text;
    QColor background;
};

// The slots of a control's palette that hold them.
std::pair<QPalette::ColorRole, QPalette::ColorRole> SlotsOf(Kind kind) {
    switch (kind) {
    case Kind::Field:
        return {QPalette::Text, QPalette::Base};
    case Kind::Button:
        return {QPalette::ButtonText, QPalette::Button};
    case Kind::Label:
    case Kind::Line:
        break;
    }
    return {QPalette::WindowText, QPalette::Window};
}

Pair DrawnIn(const QWidget* control, Kind kind, QPalette::ColorGroup group) {
    const auto [text, background] = SlotsOf(kind);
    const QWidget* behind = kind == Kind::Line ? control->window() : control;
    return {control->palette().color(group, text), behind->palette().color(group, background)};
}

Rgb ToRgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// What a scheme is expected to do to the fixed colour of a control that does not read in it as written.
enum class Becomes {
    StandIn, // the role the fixed colour stands for: the scheme's window background for white, its window
             // text for black
    Lighter, // the same hue, lighter
    Darker,  // the same hue, darker
};

struct Expected {
    QString control;
    Becomes becomes;
    QPalette::ColorRole standIn = QPalette::NoRole;
};

struct Scheme {
    const char* name;
    bool set;       // the application's palette is set to it; the first row is the palette at start
    bool realistic; // every pair of two role colours reads too, as it does in the schemes people use
    QPalette palette;
    std::vector<Expected> expected; // the fixed colours that do not read as written; the rest stay so
};

// The groups of the palette that the windows show: the active one, which is judged, and the inactive
// one, of a window without the focus, which follows it.
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive};

// A palette from the light one, with the six colours the layouts draw in.
QPalette With(const QPalette& light, QRgb window, QRgb windowText, QRgb base, QRgb text, QRgb button, QRgb buttonText) {
    QPalette palette = light;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, buttonText);
    return palette;
}

// The same palette with the inactive group dimmed, as some styles show a window without the focus: its
// texts greyed, nearer to their backgrounds.
QPalette Dimmed(QPalette palette, QRgb window, QRgb texts, QRgb base, QRgb button) {
    palette.setColor(QPalette::Inactive, QPalette::Window, window);
    palette.setColor(QPalette::Inactive, QPalette::Base, base);
    palette.setColor(QPalette::Inactive, QPalette::Button, button);
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Inactive, text, texts);
    }
    return palette;
}

std::vector<Expected> Each(const std::vector<QString>& controls, Becomes becomes,
                           QPalette::ColorRole standIn = QPalette::NoRole) {
    std::vector<Expected> result;
    for (const QString& control : controls) {
        result.push_back({control, becomes, standIn});
    }
    return result;
}

std::vector<Expected> Joined(std::initializer_list<std::vector<Expected>> parts) {
    std::vector<Expected> result;
    for (const auto& part : parts) {
        result.insert(result.end(), part.begin(), part.end());
    }
    return result;
}

// Text17, whose two colours the layout fixes both, black on white: they stand for the window's text and
// background as the colours of its neighbours do, and change with theirs.
bool IsBlackOnWhite(const Control& control) {
    return control.kind == Kind::Field && !control.text.IsRole() && !control.background.IsRole() &&
           control.background.fixed == 0xFFFFFF;
}

// The controls drawn in a fixed colour beside a colour of the scheme's, which a scheme may have to change:
// the eight white fields (seven under the scheme's window text, and Text17), the black lines on its
// window, and the notice.
std::vector<QString> WhiteFields() {
    std::vector<QString> fields;
    for (const Control& control : MainWindowControls()) {
        if (control.kind == Kind::Field && !control.background.IsRole() && control.background.fixed == 0xFFFFFF) {
            fields.push_back(control.name);
        }
    }
    return fields;
}
std::vector<QString> BlackLines() {
    std::vector<QString> lines;
    for (const layout::LineRow& line : layout::kLines) {
        if (line.colour == layout::kBlack) {
            lines.push_back(QString::fromLatin1(line.name));
        }
    }
    return lines;
}
const std::vector<QString> kNotice = {QStringLiteral("Label16")};

// The light scheme is the palette at start.
std::vector<Scheme> Schemes(const QPalette& light) {
    return {
        {"light, at start", false, true, light, {}},
        // qt6ct's "darker" colours.
        {"dark", true, true, With(light, 0x222020, 0xFFFFFF, 0x3D3D3D, 0xFFFFFF, 0x424245, 0xFFFFFF),
         Joined({Each(WhiteFields(), Becomes::StandIn, QPalette::Base), Each(kNotice, Becomes::Lighter),
                 Each(BlackLines(), Becomes::StandIn, QPalette::Text)})},
        {"high contrast, white on black", true, true,
         With(light, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF),
         Joined({Each(WhiteFields(), Becomes::StandIn, QPalette::Base), Each(kNotice, Becomes::Lighter),
                 Each(BlackLines(), Becomes::StandIn, QPalette::Text)})},
        {"high contrast, black on white",
         true,
         true,
         With(light, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000),
         {}},
        // adwaita-qt's light and dark colours, which grey the texts of a window without the focus to 2.9:1
        // and 4.2:1 against their backgrounds: the fixed colours follow the active group's judgement there.
        {"light, dimmed without the focus",
         true,
         true,
         Dimmed(With(light, 0xF6F5F4, 0x2E3436, 0xFFFFFF, 0x2E3436, 0xF6F5F4, 0x2E3436), 0xF6F5F4, 0x929595, 0xFCFCFC,
                0xF6F5F4),
         {}},
        // adwaita-qt's high-contrast colours, which grey the texts of a window without the focus to 2.7:1.
        {"high contrast, dimmed without the focus",
         true,
         true,
         Dimmed(With(light, 0xFDFDFC, 0x272C2E, 0xFFFFFF, 0x272C2E, 0xFAFAF9, 0x272C2E), 0xF6F5F4, 0x929595, 0xFCFCFC,
                0xF6F5F4),
         {}},
        {"dark, dimmed without the focus", true, true,
         Dimmed(With(light, 0x353535, 0xEEEEEC, 0x2D2D2D, 0xEEEEEC, 0x373737, 0xEEEEEC), 0x353535, 0x919190, 0x303030,
                0x353535),
         Joined({Each(WhiteFields(), Becomes::StandIn, QPalette::Base), Each(kNotice, Becomes::Lighter),
                 Each(BlackLines(), Becomes::StandIn, QPalette::Text)})},
        // A mid-grey face: the blue notice reads only darker, the black lines as they are.
        {"mid grey", true, false, With(light, 0x708090, 0x405060, 0x102030, 0x405060, 0x708090, 0xA0B0C0),
         Each(kNotice, Becomes::Darker)},
        // Grey on grey: neither white nor the scheme's window background reads under the window text.
        {"grey on grey", true, false, With(light, 0x777777, 0x888888, 0x808080, 0x8F8F8F, 0x777777, 0x888888),
         Joined({Each(WhiteFields(), Becomes::Darker), Each(kNotice, Becomes::Darker)})},
        // Murky: neither black nor the scheme's window text reads as a line on the window.
        {"murky", true, false, With(light, 0x303030, 0x3A3A3A, 0x343434, 0x383838, 0x303030, 0x3A3A3A),
         Joined({Each(kNotice, Becomes::Lighter), Each(BlackLines(), Becomes::Lighter)})},
        {"light again", true, true, light, {}},
    };
}

QString Name(const QColor& colour) {
    return colour.name();
}

} // namespace

class SchemesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyTextAndLineReads_data();
    void everyTextAndLineReads();

  private:
    void Check(const QWidget* window, const Control& control, const Scheme& scheme);

    driving::Form1Fixture form_;
    QPalette light_;
};

void SchemesTest::initTestCase() {
    light_ = QApplication::palette();
    QVERIFY(form_.Open());
    form_->About().Open();
    QVERIFY(QTest::qWaitForWindowExposed(form_->About().Window()->Widget()));
    for (int number = 1; number <= 32; ++number) {
        QTest::keyClicks(form_.Find<QLineEdit>(layout::FieldName(number)), "12.5");
    }
}

void SchemesTest::cleanupTestCase() {
    form_.Close();
}

void SchemesTest::everyTextAndLineReads_data() {
    // The rows run in order on the same two windows: each is a change of scheme while they are open.
    QTest::addColumn<int>("row");
    const std::vector<Scheme> schemes = Schemes(light_);
    for (int row = 0; row < static_cast<int>(schemes.size()); ++row) {
        QTest::newRow(schemes[row].name) << row;
    }
}

void SchemesTest::everyTextAndLineReads() {
    QFETCH(int, row);
    const Scheme scheme = Schemes(light_)[row];
    if (scheme.set) {
        QApplication::setPalette(scheme.palette);
    }
    QWidget* main = form_.Window();
    for (const Control& control : MainWindowControls()) {
        Check(main, control, scheme);
    }
    for (const Control& control : kAboutControls) {
        Check(form_->About().Window()->Widget(), control, scheme);
    }
    // The menus' captions, in whichever text colour a style draws them, on the window's colour.
    if (scheme.realistic) {
        const QPalette menuBar = main->findChild<QMenuBar*>()->palette();
        for (const QPalette::ColorGroup group : kGroups) {
            for (const QPalette::ColorRole text : {QPalette::ButtonText, QPalette::WindowText}) {
                const double contrast =
                    ContrastRatio(ToRgb(menuBar.color(group, text)), ToRgb(menuBar.color(group, QPalette::Window)));
                QVERIFY2(
                    contrast >= kTextContrast,
                    qPrintable(
                        QStringLiteral("the menu bar, group %1, slot %2: %3:1").arg(group).arg(text).arg(contrast)));
            }
        }
    }

    // The colours are those that show: the fields' and labels' backgrounds and the lines.
    QWidget* client = driving::Find(main, QStringLiteral("Text1"))->parentWidget();
    const QImage shown = client->grab().toImage();
    for (const Control& control : MainWindowControls()) {
        const QWidget* widget = driving::Find(main, control.name);
        const Pair drawn =
            DrawnIn(widget, control.kind, main->isActiveWindow() ? QPalette::Active : QPalette::Inactive);
        QPoint at;
        QColor colour = drawn.background;
        switch (control.kind) {
        case Kind::Field:
            at = widget->geometry().topLeft() + QPoint(widget->width() - 5, widget->height() / 2);
            break;
        case Kind::Label:
            at = widget->geometry().topLeft() + QPoint(1, 0);
            break;
        case Kind::Line:
            at = widget->geometry().center();
            colour = drawn.text;
            break;
        case Kind::Button:
            continue; // the style shades the face
        }
        const qreal ratio = shown.devicePixelRatio();
        const QColor pixel =
            shown.pixelColor(static_cast<int>((at.x() + 0.5) * ratio), static_cast<int>((at.y() + 0.5) * ratio));
        QVERIFY2(pixel == colour,
                 qPrintable(QStringLiteral("%1 shows %2, not %3").arg(control.name, Name(pixel), Name(colour))));
    }

    // The eight fields the layout makes white look alike in every scheme: one background, in both groups,
    // whether it stays white or changes.
    const std::vector<QString> white = WhiteFields();
    QCOMPARE(white.size(), std::size_t{8});
    for (const QPalette::ColorGroup group : kGroups) {
        const QColor first = driving::Find(main, white.front())->palette().color(group, QPalette::Base);
        for (const QString& field : white) {
            const QColor base = driving::Find(main, field)->palette().color(group, QPalette::Base);
            QVERIFY2(base == first, qPrintable(QStringLiteral("group %1: %2 has %3, %4 %5")
                                                   .arg(group)
                                                   .arg(field, Name(base), white.front(), Name(first))));
        }
    }
}

void SchemesTest::Check(const QWidget* window, const Control& control, const Scheme& scheme) {
    const QWidget* widget = driving::Find(window, control.name);
    const double needed = control.kind == Kind::Line ? kLineContrast : kTextContrast;
    const auto* expected = [&]() -> const Expected* {
        for (const Expected& e : scheme.expected) {
            if (e.control == control.name && window == form_.Window()) {
                return &e;
            }
        }
        return nullptr;
    }();
    const auto [textSlot, backgroundSlot] = SlotsOf(control.kind);
    const Pair active = DrawnIn(widget, control.kind, QPalette::Active);
    const bool readsActive = ContrastRatio(ToRgb(active.text), ToRgb(active.background)) >= needed;
    for (const QPalette::ColorGroup group : kGroups) {
        const Pair drawn = DrawnIn(widget, control.kind, group);
        const double contrast = ContrastRatio(ToRgb(drawn.text), ToRgb(drawn.background));
        const QString what = QStringLiteral("%1 (%2 on %3, %4:1)")
                                 .arg(control.name, Name(drawn.text), Name(drawn.background))
                                 .arg(contrast, 0, 'f', 2);

        // The scheme's colours are drawn as the scheme gives them, the fixed ones as written unless
        // they are one of the pair that does not read.
        // Text17's background is judged as its neighbours' is; its text then reads on it.
        const bool blackOnWhite = IsBlackOnWhite(control);
        const bool mixed = control.text.IsRole() != control.background.IsRole();
        const bool judged = mixed || blackOnWhite;
        const bool backgroundJudged = control.text.IsRole() || blackOnWhite;
        const Design& fixed = backgroundJudged ? control.background : control.text;
        const QColor& fixedDrawn = backgroundJudged ? drawn.background : drawn.text;
        const QPalette::ColorRole fixedSlot = backgroundJudged ? backgroundSlot : textSlot;
        const std::tuple<Design, QColor, QPalette::ColorRole> sides[] = {
            {control.text, drawn.text, textSlot}, {control.background, drawn.background, backgroundSlot}};
        for (const auto& [design, colour, slot] : sides) {
            if (design.IsRole() || !judged || expected == nullptr) {
                // A text that the scheme dims below 4.5:1 in a window without the focus keeps the
                // colour it has in one with the focus.
                QColor given = design.In(scheme.palette, group, slot);
                if (group == QPalette::Inactive && control.kind != Kind::Line && slot == textSlot && readsActive &&
                    ContrastRatio(ToRgb(given), ToRgb(drawn.background)) < kTextContrast) {
                    given = active.text;
                }
                QVERIFY2(colour == given, qPrintable(what));
            }
        }
        // The active group is judged; the inactive one, of a window without the focus, may be dimmed
        // by the scheme as long as every text still reads.
        if (group == QPalette::Inactive && control.kind != Kind::Line && readsActive) {
            QVERIFY2(contrast >= needed, qPrintable(what));
        }
        if (judged && group == QPalette::Active) {
            QVERIFY2(contrast >= needed, qPrintable(what));
        } else if (scheme.realistic && control.text.IsRole() && group == QPalette::Active) {
            QVERIFY2(contrast >= needed, qPrintable(what));
        }
        if (expected == nullptr) {
            continue;
        }
        QVERIFY2(judged, qPrintable(what));
        if (blackOnWhite) {
            // Its black gives way to the text its neighbours are drawn in, on the background they share.
            const QWidget* neighbour = driving::Find(window, QStringLiteral("Text19"));
            QVERIFY2(drawn.text == DrawnIn(neighbour, control.kind, group).text, qPrintable(what));
        }
        const QColor written = fixed.In(scheme.palette);
        switch (expected->becomes) {
        case Becomes::StandIn:
            QVERIFY2(fixedDrawn == Design{expected->standIn}.In(scheme.palette, group, fixedSlot), qPrintable(what));
            break;
        case Becomes::Lighter:
        case Becomes::Darker: {
            // Qt's own HSL: the hue and saturation are the written colour's, to the rounding of 8 bits.
            QVERIFY2(qAbs(fixedDrawn.hslHueF() - written.hslHueF()) < 0.01, qPrintable(what));
            QVERIFY2(qAbs(fixedDrawn.hslSaturationF() - written.hslSaturationF()) < 0.05, qPrintable(what));
            const bool lighter = fixedDrawn.lightnessF() > written.lightnessF();
            QVERIFY2(lighter == (expected->becomes == Becomes::Lighter), qPrintable(what));
            break;
        }
        }
    }
}

ULMERO_TEST_MAIN(SchemesTest)
#include "schemes_test.moc"
