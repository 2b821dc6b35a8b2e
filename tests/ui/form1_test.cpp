// SPDX-License-Identifier: MIT
// The main window driven as a user drives it: typing, clicking, Tab and Shift+Tab, closing.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "driving.h"
#include "tests/ui/form1_fixture.h"
#include "tests/ui/layout.h"
#include "tests/ui/test_main.h"
#include "ui/forms/fonts.h"
#include "ui/main/form1.h"
#include "ui/toolkit/colours/contrast.h"
#include "ui/toolkit/window.h"

namespace {

using layout::FieldName;
using layout::InTwips;
using layout::kTwips;

// What to type into the input field of each row, and what the result field must then show. Each text
// converts differently under each of the sixteen conversions, so a button wired to the wrong conversion
// or the wrong fields shows.
struct Typing {
    layout::Control button;
    const char* typed;
    const char* expected;
};

// clang-format off
const Typing kTypings[] = {
    {{"Command15"},   "10",    " 25.4000508001016"},
    {{"Command1", 1}, "2.5 x", " 0.98425"},
    {{"Command4"},    "98.6",  "158.681620409935"},
    {{"Command5"},    "12abc", "7.45644"},
    {{"Command20"},   "1.1",   "0.0279400564856962"},
    {{"Command21"},   "10",    "393.7"},
    {{"Command7"},    "2.5 x", "82.5"},
    {{"Command8"},    "98.6",  "2.987879"},
    {{"Command13"},   "12abc", "5.44464609800363"},
    {{"Command14"},   "1.1",   "2.42440005254746"},
    {{"Command10"},   "98.6",  "37"},
    {{"Command11"},   "10",    "50"},
    {{"Command17"},   "2.5 x", "275.5"},
    {{"Command18"},   "12abc", "-261"},
    {{"Command23"},   "1.1",   "1.00917433379987"},
    {{"Command24"},   "10",    "10.9"},
};
// clang-format on

// The rows of the panels as the user sees them, by the controls' object names and design captions.
struct Row {
    QString input;
    QString label;
    QString labelCaption;
    QString button;
    QString buttonCaption;
    QString result;
    int resultField;
    const char* typed;
    const char* expected;
};

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (const Typing& typing : kTypings) {
            const layout::PanelRow& row = layout::RowOf(typing.button);
            all.push_back({FieldName(row.input), row.label.ObjectName(), layout::DesignCaption(row.label),
                           row.button.ObjectName(), layout::DesignCaption(row.button), FieldName(row.result),
                           row.result, typing.typed, typing.expected});
        }
        return all;
    }();
    return rows;
}

// The colour shown at a logical pixel of an image grabbed from a widget, at any scale factor.
QColor ShownAt(const QImage& image, QPoint logical) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>((logical.x() + 0.5) * ratio),
                            static_cast<int>((logical.y() + 0.5) * ratio));
}

// How many lines of caption a button shows: bands of pixel rows holding dark text.
int CaptionLines(QWidget* button) {
    const QImage image = button->grab().toImage();
    const int margin = static_cast<int>(std::ceil(3 * image.devicePixelRatio()));
    int lines = 0;
    bool inLine = false;
    for (int y = margin; y < image.height() - margin; ++y) {
        bool dark = false;
        for (int x = margin; x < image.width() - margin && !dark; ++x) {
            dark = qGray(image.pixel(x, y)) < 128;
        }
        lines += dark && !inLine ? 1 : 0;
        inLine = dark;
    }
    return lines;
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startState();
    void convertButtons_data();
    void convertButtons();
    void emptyInputConvertsAsZero();
    void resultsShowFromTheirFirstCharacter();
    void resultsReadAsTheRightNumber_data();
    void resultsReadAsTheRightNumber();
    void aShortenedResultKeepsItsWholeText();
    void aNumberWithNoShorterFormShowsSmaller();
    void returnInAnInputFieldConvertsItsRow_data();
    void returnInAnInputFieldConvertsItsRow();
    void returnInAResultFieldChangesNothing();
    void fewestKeysToAHeardResult_data();
    void fewestKeysToAHeardResult();
    void fewestKeysByPane_data();
    void fewestKeysByPane();
    void keysPressTheFocusedButton();
    void altWithALetterTypesNothing_data();
    void altWithALetterTypesNothing();
    void ctrlEditingKeysWork();
    void panelsAreNamedGroups();
    void f6MovesBetweenPanels_data();
    void f6MovesBetweenPanels();
    void eraseButtons_data();
    void eraseButtons();
    void tabWalksTheTabIndexes();
    void geometryInTwips_data();
    void geometryInTwips();
    void coloursFollowTheLayoutAndThePalette();
    void fieldsAndButtonsLieAboveLabels();
    void picturesShowTheirFiles();
    void thePictureStripShowsTheFocus_data();
    void thePictureStripShowsTheFocus();
    void fontsAndCaptions();
    void screenReaderNames();
    void closingEndsTheProgram();

  private:
    template <class Kind = QWidget, class Name> Kind* Find(const Name& name) const { return form_.Find<Kind>(name); }
    QLineEdit* Field(const QString& name) const { return Find<QLineEdit>(name); }
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }
    QWidget* Client() const { return Find("Text1")->parentWidget(); }

    driving::Form1Fixture form_;
};

void Form1Test::init() {
    QVERIFY(form_.Open());
}

void Form1Test::cleanup() {
    form_.Close();
}

void Form1Test::startState() {
    QWidget* window = form_->Window().Widget();
    QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(window->windowTitle(), QStringLiteral("Ulmero v3.0 Final Release"));
    QVERIFY(!window->windowIcon().isNull());
    for (int number = 1; number <= 32; ++number) {
        QCOMPARE(window->findChild<QLineEdit*>(FieldName(number))->text(), QString());
    }
    for (const Row& row : Rows()) {
        QCOMPARE(Find<QLabel>(row.label)->text(), row.labelCaption);
        QCOMPARE(Find<QPushButton>(row.button)->text(), row.buttonCaption);
    }
    for (const layout::EraseRow& erase : layout::kErase) {
        QCOMPARE(Find<QPushButton>(erase.button.ObjectName())->text(), QStringLiteral("Erase Fields"));
    }
    QCOMPARE(QApplication::focusWidget(), Field("Text1"));

    // Restored, the window has its design client size below its menu bar, centred on the screen by halves
    // subtracted in twips, however small the screen: 800 pixels wide gives 6000 - 5797.5 = 202.5 twips,
    // 640 gives -997.5.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize client = layout::kForm1Client;
    const int outerHeight = client.height() + window->findChild<QMenuBar*>()->height() * kTwips;
    const QPoint centred(layout::CentredEdge(screen.width(), client.width()),
                         layout::CentredEdge(screen.height(), outerHeight));
    QCOMPARE(window->normalGeometry(), QRect(centred, QSize(client.width() / kTwips, outerHeight / kTwips)));
    window->showNormal();
    QTRY_VERIFY(!window->windowState().testFlag(Qt::WindowMaximized));
    QTRY_COMPARE(Client()->size(), client / kTwips);
}

void Form1Test::convertButtons_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(Rows().size()); ++row) {
        QTest::newRow(qPrintable(Rows()[static_cast<std::size_t>(row)].button)) << row;
    }
}

void Form1Test::convertButtons() {
    QFETCH(int, row);
    const Row& r = Rows()[static_cast<std::size_t>(row)];
    QLineEdit* input = Field(r.input);
    QLineEdit* result = Field(r.result);

    const driving::Announcements announced(form_->Window().Widget()); // heard at once, the focus on the button
    QVERIFY(announced.Holds());
    QTest::keyClicks(result, "typed over"); // replaced, never read
    QTest::keyClicks(input, r.typed);
    QTest::mouseClick(Find<QPushButton>(r.button), Qt::LeftButton);
    QCOMPARE(result->text(), QString::fromUtf8(r.expected));
    QCOMPARE(input->text(), QString::fromUtf8(r.typed));

    QTest::mouseClick(Find<QPushButton>(r.button), Qt::LeftButton);
    QCOMPARE(result->text(), QString::fromUtf8(r.expected));
    const QString heard = layout::Heard(QString::fromUtf8(r.expected), r.resultField);
    QCOMPARE(announced.Texts(), QStringList({heard, heard}));
    for (int number = 1; number <= 32; ++number) {
        const QString name = FieldName(number);
        if (name != r.input && name != r.result) {
            QVERIFY2(form_->Window().Widget()->findChild<QLineEdit*>(name)->text().isEmpty(), qPrintable(name));
        }
    }
}

void Form1Test::emptyInputConvertsAsZero() {
    QTest::mouseClick(Find<QPushButton>("Command15"), Qt::LeftButton);
    QCOMPARE(Field("Text2")->text(), QStringLiteral(" 0"));
    QTest::mouseClick(Find<QPushButton>("Command18"), Qt::LeftButton);
    QCOMPARE(Field("Text24")->text(), QStringLiteral("-273"));
}

void Form1Test::resultsShowFromTheirFirstCharacter() {
    for (const Row& r : Rows()) {
        QLineEdit* input = Field(r.input);
        QLineEdit* result = Field(r.result);
        QTest::keyClicks(input, "12.5");
        QTest::mouseClick(Find<QPushButton>(r.button), Qt::LeftButton);
        QCOMPARE(result->cursorPosition(), 0);
        QCOMPARE(input->cursorPosition(), 4); // where the user left it

        const QImage shown = result->grab().toImage();
        QTest::keyClick(result, Qt::Key_Home);
        QVERIFY2(result->grab().toImage() == shown, qPrintable(r.result));
    }
    // Wider than their fields: shown from their tails, they would read as 0.75 cm and 0.715 kg.
    for (const auto& [field, text] :
         {std::pair{"Text2", " 31.750063500127"}, std::pair{"Text18", "5.67150635208711"}}) {
        QCOMPARE(Field(field)->text(), QString::fromLatin1(text));
        QVERIFY(Field(field)->fontMetrics().horizontalAdvance(Field(field)->text()) > Field(field)->width());
    }
}

void Form1Test::resultsReadAsTheRightNumber_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("shown"); // while the field does not have the focus
    // Shown from their start and cut off at the field's edge, the first four read "6.21369984302",
    // "2.54000501584" and the like, the fifth "1.60934707723", the sixth "220399996208": numbers of
    // other magnitudes. The shortened mantissa keeps its exponent, or the number takes one.
    const auto row = [](const char* name, const char* button, const char* typed, const char* result,
                        const char* shown) {
        QTest::newRow(name) << QString::fromLatin1(button) << QString::fromLatin1(typed) << QString::fromUtf8(result)
                            << QString::fromUtf8(shown);
    };
    row("0.0001 km to miles", "Command5", "0.0001", "6.21369984302873E-05", "6.21369…E-05");
    row("0.00001 in to cm", "Command15", "0.00001", " 2.54000501584423E-05", " 2.5400…E-05");
    row("0.0001 lb to kg", "Command13", "0.0001", "4.53720496705025E-05", "4.53720…E-05");
    row("0.0001 yd to m", "Command23", "0.0001", "9.17431169484289E-05", "9.17431…E-05");
    row("1E37 miles to km", "Command4", "1E37", "1.60934707723511E+37", "1.6093…E+37");
    row("1E13 kg to lb", "Command14", "1E13", "22039999620841.5", "2.2039…E+13");
    row("1E15 cm to in", "Command1_1", "1E15", " 393699994878398", " 3.9369…E+14");
    row("-1E14 cm to in", "Command1_1", "-1E14", "-39370000148358.8", "-3.9370…E+13");
    row("-0.00001 km to miles", "Command5", "-0.00001", "-6.21369984302873E-06", "-6.2136…E-06");
    row("12.5 in to cm", "Command15", "12.5", " 31.750063500127", " 31.7500635…");
    row("0.0001 m to yd", "Command24", "0.0001", "0.000108999997246428", "0.00010899…");
    // What fits shows as it is.
    row("1E39 miles to km", "Command4", "1E39", "Infinity", "Infinity");
    row("98.6 F to C", "Command10", "98.6", "37", "37");
}

void Form1Test::resultsReadAsTheRightNumber() {
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, shown);
    const auto row = std::ranges::find(layout::kPanels, button, [](const auto& r) { return r.button.ObjectName(); });
    QLineEdit* field = Field(FieldName(row->result));
    QTest::keyClicks(Field(FieldName(row->input)), typed);
    QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    QCOMPARE(field->text(), result);

    // The field shows what a field holding that text shows: the same pixels.
    QLineEdit reference(Client());
    reference.setGeometry(field->geometry());
    reference.setPalette(field->palette());
    reference.show();
    reference.setTextMargins(field->textMargins());
    reference.setText(shown);
    reference.setCursorPosition(0);
    QVERIFY(QApplication::focusWidget() != field);
    QVERIFY2(field->grab().toImage() == reference.grab().toImage(), qPrintable(field->objectName()));
}

void Form1Test::aShortenedResultKeepsItsWholeText() {
    QTest::keyClicks(Field("Text19"), "1E13");
    QTest::mouseClick(Find<QPushButton>("Command14"), Qt::LeftButton);
    QLineEdit* field = Field("Text20");
    const QString whole = QStringLiteral("22039999620841.5");
    QCOMPARE(field->text(), whole);
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value), whole);
    const QImage shortened = field->grab().toImage();

    // Its tooltip shows the whole text; a field whose text fits has none.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &help);
    QTRY_COMPARE(QToolTip::text(), whole);
    QToolTip::hideText();
    QTest::keyClicks(Field("Text21"), "1");
    QTest::mouseClick(Find<QPushButton>("Command17"), Qt::LeftButton);
    QHelpEvent fitting(QEvent::ToolTip, QPoint(5, 5), Field("Text22")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Field("Text22"), &fitting);
    QVERIFY(!QToolTip::isVisible());

    // With the focus it is a field like any other: it shows its text from the cursor, with no mark, and
    // edits and copies the whole text.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
    QCOMPARE(QApplication::focusWidget(), field);
    QVERIFY(field->grab().toImage() != shortened);
    QTest::keyClick(field, Qt::Key_End);
    QCOMPARE(field->cursorPosition(), whole.size());
    QTest::keyClick(field, Qt::Key_Home);
    QCOMPARE(field->cursorPosition(), 0);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("22039999620841."));

    // And without it again, it shows the shortened text of what it now holds.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != field);
    QLineEdit reference(Client());
    reference.setGeometry(field->geometry());
    reference.setPalette(field->palette());
    reference.show();
    reference.setText(QStringLiteral("2.2039…E+13"));
    QVERIFY(field->grab().toImage() == reference.grab().toImage());
}

void Form1Test::aNumberWithNoShorterFormShowsSmaller() {
    // Typed into a result field: no digit after the point to give way, and an exponent beyond any other
    // form. It shows whole, in the largest font by quarter points that holds it, as a field in that font
    // shows it.
    QLineEdit* field = Field("Text2");
    QTest::keyClicks(field, "-1E+99999999999999");
    Find("Command2")->setFocus();
    QLineEdit reference(Client());
    reference.setGeometry(field->geometry());
    reference.setPalette(field->palette());
    reference.show();
    reference.setText(field->text());
    reference.setCursorPosition(0);
    const QImage shown = field->grab().toImage();
    QVERIFY(shown != reference.grab().toImage()); // cut off at the right in the field's own font
    std::optional<double> matched;
    for (double points = field->font().pointSizeF(); points >= 4 && !matched; points -= 0.25) {
        QFont smaller = field->font();
        smaller.setPointSizeF(points);
        reference.setFont(smaller);
        if (reference.grab().toImage() == shown) {
            matched = points;
        }
    }
    QVERIFY(matched);
    QVERIFY2(*matched < field->font().pointSizeF() && *matched >= field->font().pointSizeF() / 2,
             qPrintable(QString::number(*matched)));
    QVERIFY(QFontMetrics(reference.font()).horizontalAdvance(field->text()) < field->width() - 4);

    // Longer still, the text would be too small to read: it is cut off at the right, with a mark.
    field->setText(QStringLiteral("-1E+") + QString(60, QLatin1Char('9')));
    reference.setFont(field->font());
    // In the 75 pixels the field shows text in, less the pixel a cursor after it would take.
    reference.setText(QFontMetrics(field->font()).elidedText(field->text(), Qt::ElideRight, 74));
    QVERIFY(reference.text().endsWith(QStringLiteral("…")));
    QVERIFY(field->grab().toImage() == reference.grab().toImage());
}

void Form1Test::returnInAnInputFieldConvertsItsRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QKeyCombination>("key");
    for (int row = 0; row < static_cast<int>(Rows().size()); ++row) {
        const QString input = Rows()[static_cast<std::size_t>(row)].input;
        QTest::newRow(qPrintable(input + QStringLiteral(", Return"))) << row << QKeyCombination(Qt::Key_Return);
        QTest::newRow(qPrintable(input + QStringLiteral(", keypad Enter")))
            << row << (Qt::KeypadModifier | Qt::Key_Enter);
    }
}

void Form1Test::returnInAnInputFieldConvertsItsRow() {
    // Return in an input field does what the row's convert button does, and the focus stays in the
    // field, its cursor and selection where the user left them.
    QFETCH(int, row);
    QFETCH(QKeyCombination, key);
    const Row& r = Rows()[static_cast<std::size_t>(row)];
    QLineEdit* input = Field(r.input);
    QLineEdit* result = Field(r.result);
    const driving::Announcements announced(form_->Window().Widget());
    QVERIFY(announced.Holds());
    QTest::keyClicks(result, "typed over");
    QTest::mouseClick(input, Qt::LeftButton);
    QTest::keyClicks(input, r.typed);
    QTest::keyClick(input, Qt::Key_Left, Qt::ShiftModifier);
    const int cursor = input->cursorPosition();

    QTest::keyClick(input, key.key(), key.keyboardModifiers());
    QCOMPARE(result->text(), QString::fromUtf8(r.expected));
    QCOMPARE(QApplication::focusWidget(), input);
    QCOMPARE(input->text(), QString::fromUtf8(r.typed));
    QCOMPARE(input->cursorPosition(), cursor);
    QCOMPARE(input->selectedText().size(), 1);
    QCOMPARE(result->cursorPosition(), 0);
    QCOMPARE(announced.Texts(), QStringList{layout::Heard(QString::fromUtf8(r.expected), r.resultField)});

    // The button gives the same, heard the same; Return again, the same once more.
    const QString byReturn = result->text();
    result->clear();
    QTest::mouseClick(Find<QPushButton>(r.button), Qt::LeftButton);
    QCOMPARE(result->text(), byReturn);
    input->setFocus();
    QTest::keyClick(input, key.key(), key.keyboardModifiers());
    QCOMPARE(result->text(), byReturn);
    QCOMPARE(announced.Texts(), QStringList(3, announced.Texts().front()));
    for (int number = 1; number <= 32; ++number) {
        const QString name = FieldName(number);
        if (name != r.input && name != r.result) {
            QVERIFY2(form_->Window().Widget()->findChild<QLineEdit*>(name)->text().isEmpty(), qPrintable(name));
        }
    }

    // With another modifier, Return is no conversion.
    result->clear();
    for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier}) {
        QTest::keyClick(input, key.key(), key.keyboardModifiers() | modifier);
    }
    QCOMPARE(result->text(), QString());
    QCOMPARE(announced.Texts().size(), 3);
}

void Form1Test::returnInAResultFieldChangesNothing() {
    QWidget* window = form_->Window().Widget();
    for (int number = 1; number <= 32; ++number) {
        QTest::keyClicks(window->findChild<QLineEdit*>(FieldName(number)), QStringLiteral("%1.5 kept").arg(number));
    }
    const driving::Announcements announced(window);
    QVERIFY(announced.Holds());
    const auto texts = [window] {
        QStringList all;
        for (int number = 1; number <= 32; ++number) {
            all << window->findChild<QLineEdit*>(FieldName(number))->text();
        }
        return all;
    };
    const QStringList before = texts();
    for (const Row& r : Rows()) {
        QLineEdit* result = Field(r.result);
        QTest::mouseClick(result, Qt::LeftButton);
        QTest::keyClick(result, Qt::Key_Return);
        QTest::keyClick(result, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), result);
        QCOMPARE(texts(), before);
    }
    QCOMPARE(announced.Texts(), QStringList());
}

void Form1Test::fewestKeysToAHeardResult_data() {
    // From start, the focus in Text1, to the result of the first row of each panel heard: Tab or Shift+Tab
    // to its input field, whichever reaches it sooner, "12.5" and Return. Every key counts, each typed
    // character, Tab and Shift+Tab as one (and F6 and Shift+F6 below).
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("tabs"); // Shift+Tab where negative
    QTest::addColumn<int>("keys");
    QTest::newRow("1, inches to centimeters") << QStringLiteral("Text1") << 0 << 5;
    QTest::newRow("2, miles to kilometers") << QStringLiteral("Text5") << 6 << 11;
    QTest::newRow("3, inches to meters") << QStringLiteral("Text25") << -15 << 20;
    QTest::newRow("4, feet to centimeters") << QStringLiteral("Text9") << 13 << 18;
    QTest::newRow("5, pounds to kilos") << QStringLiteral("Text17") << 20 << 25;
    QTest::newRow("6, Fahrenheit to Celsius") << QStringLiteral("Text13") << 28 << 33;
    QTest::newRow("7, Celsius to Kelvin") << QStringLiteral("Text21") << -22 << 27;
    QTest::newRow("8, yards to meters") << QStringLiteral("Text29") << -8 << 13;
}

void Form1Test::fewestKeysToAHeardResult() {
    QFETCH(QString, input);
    QFETCH(int, tabs);
    QFETCH(int, keys);
    const Row& r = *std::ranges::find(Rows(), input, &Row::input);
    const driving::Announcements announced(form_->Window().Widget());
    QVERIFY(announced.Holds());
    int pressed = 0;
    for (int tab = 0; tab < std::abs(tabs); ++tab, ++pressed) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, tabs < 0 ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(QApplication::focusWidget(), Field(input));
    for (const char* key : {"1", "2", ".", "5"}) {
        QTest::keyClicks(QApplication::focusWidget(), key);
        ++pressed;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ++pressed;
    QCOMPARE(pressed, keys);
    QCOMPARE(announced.Texts().size(), 1);
    QCOMPARE(announced.Texts().front(), layout::Heard(Field(r.result)->text(), r.resultField));
    QCOMPARE(QApplication::focusWidget(), Field(input));
    // The other way round is no shorter, through the 57 controls that take the focus.
    QVERIFY(std::abs(tabs) <= 57 - std::abs(tabs));
}

void Form1Test::fewestKeysByPane_data() {
    // The same from start by panes: F6 or Shift+F6 to the panel's first field, whichever reaches it
    // sooner, "12.5" and Return.
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("panes"); // Shift+F6 where negative
    QTest::addColumn<int>("keys");
    QTest::newRow("1, inches to centimeters") << QStringLiteral("Text1") << 0 << 5;
    QTest::newRow("2, miles to kilometers") << QStringLiteral("Text5") << 1 << 6;
    QTest::newRow("3, inches to meters") << QStringLiteral("Text25") << 2 << 7;
    QTest::newRow("4, feet to centimeters") << QStringLiteral("Text9") << 3 << 8;
    QTest::newRow("5, pounds to kilos") << QStringLiteral("Text17") << 4 << 9;
    QTest::newRow("6, Fahrenheit to Celsius") << QStringLiteral("Text13") << -3 << 8;
    QTest::newRow("7, Celsius to Kelvin") << QStringLiteral("Text21") << -2 << 7;
    QTest::newRow("8, yards to meters") << QStringLiteral("Text29") << -1 << 6;
}

void Form1Test::fewestKeysByPane() {
    QFETCH(QString, input);
    QFETCH(int, panes);
    QFETCH(int, keys);
    const Row& r = *std::ranges::find(Rows(), input, &Row::input);
    const driving::Announcements announced(form_->Window().Widget());
    int pressed = 0;
    for (int pane = 0; pane < std::abs(panes); ++pane, ++pressed) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, panes < 0 ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(QApplication::focusWidget(), Field(input));
    QTest::keyClicks(QApplication::focusWidget(), "12.5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    pressed += 5;
    QCOMPARE(pressed, keys);
    QCOMPARE(announced.Texts(), QStringList(layout::Heard(Field(r.result)->text(), r.resultField)));
    // The other way round is no shorter, round the eight panels.
    QVERIFY(std::abs(panes) <= 8 - std::abs(panes));
}

void Form1Test::altWithALetterTypesNothing_data() {
    // Alt with a key that opens no menu, in a field holding "12.5" with its cursor at the end.
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Alt+P") << QKeyCombination(Qt::AltModifier, Qt::Key_P);
    QTest::newRow("Alt+Shift+P") << QKeyCombination(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_P);
    QTest::newRow("Alt+1") << QKeyCombination(Qt::AltModifier, Qt::Key_1);
    QTest::newRow("Alt+.") << QKeyCombination(Qt::AltModifier, Qt::Key_Period);
    QTest::newRow("Alt+Space") << QKeyCombination(Qt::AltModifier, Qt::Key_Space);
    QTest::newRow("Alt+keypad 5") << QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, Qt::Key_5);
}

void Form1Test::altWithALetterTypesNothing() {
    QFETCH(QKeyCombination, key);
    for (const char* name : {"Text1", "Text18"}) { // an input field and a result field
        QLineEdit* field = Field(name);
        field->setFocus();
        QTest::keyClicks(field, "12.5");
        QTest::keyClick(field, key.key(), key.keyboardModifiers());
        QCOMPARE(field->text(), QStringLiteral("12.5"));
        QTest::keyClicks(field, "0");
        QCOMPARE(field->text(), QStringLiteral("12.50")); // and typing goes on where it was
        QCOMPARE(QApplication::focusWidget(), field);
    }
    // Alt+F and Alt+H still open their menus from a field.
    auto* bar = form_->Window().Widget()->findChild<QMenuBar*>();
    for (const auto& [letter, menu] : {std::pair{Qt::Key_F, "File"}, std::pair{Qt::Key_H, "Help"}}) {
        Field("Text1")->setFocus();
        QTest::keyClick(Field("Text1"), letter, Qt::AltModifier);
        QTRY_VERIFY(bar->activeAction() != nullptr && bar->activeAction()->menu() != nullptr &&
                    bar->activeAction()->menu()->isVisible());
        QCOMPARE(bar->activeAction()->objectName(), QString::fromLatin1(menu));
        QTest::keyClick(bar->activeAction()->menu(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), Field("Text1"));
        QCOMPARE(Field("Text1")->text(), QStringLiteral("12.50"));
    }
}

void Form1Test::ctrlEditingKeysWork() {
    QLineEdit* field = Field("Text1");
    field->setFocus();
    QTest::keyClicks(field, "12.5");
    const struct {
        Qt::Key key;
        const char* text;
    } steps[] = {
        {Qt::Key_A, "12.5"},                          // select all
        {Qt::Key_C, "12.5"},                          // copied
        {Qt::Key_X, ""},                              // cut
        {Qt::Key_V, "12.5"},                          // pasted back
        {Qt::Key_V, "12.512.5"}, {Qt::Key_Z, "12.5"}, // undone
    };
    for (const auto& step : steps) {
        QTest::keyClick(field, step.key, Qt::ControlModifier);
        QCOMPARE(field->text(), QString::fromLatin1(step.text));
    }
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12.5"));
}

// Each panel is a group to screen readers, called by its units: it holds the fields and convert buttons
// of its rows and its erase button, Command15 too, however late the focus reaches it, and stands among
// the client area's children in their place. The unit labels and everything outside the panels stay
// children of the client area.
void Form1Test::panelsAreNamedGroups() {
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(Client());
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < client->childCount(); ++i) {
        children << client->child(i);
        QCOMPARE(client->indexOfChild(children.back()), i);
    }
    QList<QAccessibleInterface*> groups;
    for (int panel = 0; panel < static_cast<int>(std::size(layout::kErase)); ++panel) {
        QList<QObject*> members;
        for (const layout::PanelRow& row : {layout::kPanels[2 * panel], layout::kPanels[2 * panel + 1]}) {
            members << Field(FieldName(row.input)) << Find(row.button.ObjectName()) << Field(FieldName(row.result));
        }
        members << Find(layout::kErase[panel].button.ObjectName());
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(members.back())->parent();
        QVERIFY(group != nullptr);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QString::fromUtf8(layout::kPanelGroups[panel].english));
        QCOMPARE(group->parent()->object(), Client());
        QVERIFY(children.contains(group));
        QVERIFY(!groups.contains(group));
        groups << group;
        QList<QObject*> held;
        for (int i = 0; i < group->childCount(); ++i) {
            held << group->child(i)->object();
            QCOMPARE(group->indexOfChild(group->child(i)), i);
        }
        QCOMPARE(QSet<QObject*>(held.begin(), held.end()), QSet<QObject*>(members.begin(), members.end()));
        QCOMPARE(held.size(), members.size());
        for (QObject* member : members) {
            QCOMPARE(QAccessible::queryAccessibleInterface(member)->parent(), group);
            QVERIFY(!children.contains(QAccessible::queryAccessibleInterface(member)));
            // Found at its place on the screen, through its group.
            const QPoint at = QAccessible::queryAccessibleInterface(member)->rect().center();
            QCOMPARE(client->childAt(at.x(), at.y()), group);
            QCOMPARE(group->childAt(at.x(), at.y())->object(), member);
        }
        QVERIFY(group->rect().contains(QAccessible::queryAccessibleInterface(members.front())->rect()));
        // A member's name is its own, not the group's.
        QVERIFY(QAccessible::queryAccessibleInterface(members.back())->text(QAccessible::Name) !=
                group->text(QAccessible::Name));
    }
    // Panel 1 holds its upper convert button, which the focus reaches after panel 5.
    QCOMPARE(QAccessible::queryAccessibleInterface(Find("Command15"))->parent(), groups.front());
    for (const char* outside : {"Label1", "Label2_1", "Label16", "Picture5"}) {
        QCOMPARE(QAccessible::queryAccessibleInterface(Find(outside))->parent(), client);
    }
    // The groups in order, top to bottom, where their first fields stood.
    QList<QAccessibleInterface*> inOrder;
    for (QAccessibleInterface* child : children) {
        if (child->role() == QAccessible::Grouping) {
            inOrder << child;
        }
    }
    QCOMPARE(inOrder, groups);
}

void Form1Test::f6MovesBetweenPanels_data() {
    // From a control, F6 to the first input field of the next panel down, wrapping, and Shift+F6 to
    // that of the panel above. From outside the panels, F6 goes to panel 1 and Shift+F6 to panel 8.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    QTest::newRow("Text1, panel 1") << "Text1"
                                    << "Text5"
                                    << "Text29";
    QTest::newRow("Text4, panel 1's last field") << "Text4"
                                                 << "Text5"
                                                 << "Text29";
    QTest::newRow("Command15, panel 1") << "Command15"
                                        << "Text5"
                                        << "Text29";
    QTest::newRow("Command2, panel 1's erase button") << "Command2"
                                                      << "Text5"
                                                      << "Text29";
    QTest::newRow("Text6, panel 2") << "Text6"
                                    << "Text25"
                                    << "Text1";
    QTest::newRow("Command21, panel 3") << "Command21"
                                        << "Text9"
                                        << "Text5";
    QTest::newRow("Text11, panel 4") << "Text11"
                                     << "Text17"
                                     << "Text25";
    QTest::newRow("Text20, panel 5") << "Text20"
                                     << "Text13"
                                     << "Text9";
    QTest::newRow("Command9, panel 6") << "Command9"
                                       << "Text21"
                                       << "Text17";
    QTest::newRow("Text24, panel 7") << "Text24"
                                     << "Text29"
                                     << "Text13";
    QTest::newRow("Command22, panel 8") << "Command22"
                                        << "Text1"
                                        << "Text21";
    QTest::newRow("Picture5, outside the panels") << "Picture5"
                                                  << "Text1"
                                                  << "Text29";
}

void Form1Test::f6MovesBetweenPanels() {
    QFETCH(QString, from);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    for (const auto& [modifiers, to] : {std::pair{Qt::KeyboardModifiers(Qt::NoModifier), next},
                                        std::pair{Qt::KeyboardModifiers(Qt::ShiftModifier), previous}}) {
        Find(from)->setFocus();
        Field(to)->setText(QStringLiteral("98.6"));
        QTest::keyClick(Find(from), Qt::Key_F6, modifiers);
        QCOMPARE(QApplication::focusWidget(), Field(to));
        // Its text selected, as by Tab: typing takes its place.
        QCOMPARE(Field(to)->selectedText(), QStringLiteral("98.6"));
        QTest::keyClicks(Field(to), "12.5");
        QCOMPARE(Field(to)->text(), QStringLiteral("12.5"));
    }
    // Eight presses go round the panels once, either way.
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        Find(from)->setFocus();
        QTest::keyClick(Find(from), Qt::Key_F6, modifiers);
        QWidget* first = QApplication::focusWidget();
        QSet<QWidget*> visited{first};
        for (int press = 1; press < 8; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited.size(), 8);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
        QCOMPARE(QApplication::focusWidget(), first);
    }
}

void Form1Test::keysPressTheFocusedButton() {
    // No button is a default button, which Return would press from elsewhere.
    for (QPushButton* button : form_->Window().Widget()->findChildren<QPushButton*>()) {
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
    QTest::mouseClick(Field("Text3"), Qt::LeftButton);
    QTest::keyClicks(Field("Text3"), "10");

    QTest::keyClick(Field("Text3"), Qt::Key_Tab);
    QWidget* convert = Find("Command1_1");
    QCOMPARE(QApplication::focusWidget(), convert);
    const QKeyCombination presses[] = {Qt::Key_Return, Qt::KeypadModifier | Qt::Key_Enter, Qt::Key_Space};
    for (QKeyCombination key : presses) {
        Field("Text4")->clear();
        QTest::keyClick(convert, key.key(), key.keyboardModifiers());
        QCOMPARE(Field("Text4")->text(), QStringLiteral(" 3.937"));
    }
    Field("Text4")->clear();
    QTest::keyClick(convert, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Field("Text4")->text(), QString());

    QTest::keyClick(convert, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find("Command2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Field("Text3")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Find("Command2"));
}

void Form1Test::eraseButtons_data() {
    QTest::addColumn<int>("panel");
    for (int panel = 0; panel < static_cast<int>(std::size(layout::kErase)); ++panel) {
        QTest::newRow(layout::kErase[panel].button.name) << panel;
    }
}

void Form1Test::eraseButtons() {
    QFETCH(int, panel);
    const layout::EraseRow& erase = layout::kErase[panel];
    QWidget* window = form_->Window().Widget();
    for (int number = 1; number <= 32; ++number) {
        QTest::keyClicks(window->findChild<QLineEdit*>(FieldName(number)), QStringLiteral("%1 kept").arg(number));
    }
    const driving::Announcements announced(window);
    QVERIFY(announced.Holds());
    QTest::mouseClick(Find<QPushButton>(erase.button.ObjectName()), Qt::LeftButton);
    // What it did, heard once; the emptied fields are no news.
    QCOMPARE(announced.Texts(), QStringList(QString::fromUtf8(layout::kPanelGroups[panel].erasedEnglish)));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(announced.All().front().from, Find(erase.button.ObjectName()));
    QCOMPARE(announced.All().front().politeness, QAccessible::AnnouncementPoliteness::Polite);
#endif
    for (int number = 1; number <= 32; ++number) {
        const QString name = FieldName(number);
        const bool emptied = std::ranges::any_of(erase.fields, [&](int field) { return name == FieldName(field); });
        QCOMPARE(window->findChild<QLineEdit*>(name)->text(),
                 emptied ? QString() : QStringLiteral("%1 kept").arg(number));
    }
    QCOMPARE(Find<QPushButton>(erase.button.ObjectName())->text(), QStringLiteral("Erase Fields"));
}

void Form1Test::tabWalksTheTabIndexes() {
    // Labels carry tab indexes but never take the focus; the rest take it in order of index, wrapping.
    std::vector<layout::TabIndex> stops(std::begin(layout::kTabIndexes), std::end(layout::kTabIndexes));
    std::ranges::sort(stops, {}, &layout::TabIndex::index);
    std::vector<QWidget*> cycle;
    for (const layout::TabIndex& stop : stops) {
        if (!QLatin1String(stop.control.name).startsWith(QLatin1String("Label"))) {
            cycle.push_back(Find(stop.control.ObjectName()));
        }
    }
    QCOMPARE(cycle.size(), std::size_t{57});
    QCOMPARE(QApplication::focusWidget(), cycle.front());

    // Among the steps: Command14 -> Command15, Command18 -> Text25, Command24 -> Picture5 -> Text1.
    for (std::size_t step = 1; step <= cycle.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* expected = cycle[step % cycle.size()];
        QVERIFY2(QApplication::focusWidget() == expected,
                 qPrintable(QStringLiteral("Tab from %1 went to %2, not %3")
                                .arg(cycle[step - 1]->objectName(), QApplication::focusWidget()->objectName(),
                                     expected->objectName())));
    }
    for (std::size_t step = cycle.size(); step >= 1; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QWidget* expected = cycle[step - 1];
        QVERIFY2(QApplication::focusWidget() == expected,
                 qPrintable(QStringLiteral("Shift+Tab from %1 went to %2, not %3")
                                .arg(cycle[step % cycle.size()]->objectName(),
                                     QApplication::focusWidget()->objectName(), expected->objectName())));
    }
}

void Form1Test::geometryInTwips_data() {
    QTest::addColumn<QRect>("twips");
    // Every control: the columns and their exceptions, the erase buttons spanning two rows, the strip and
    // the notice; and the lines, one pixel (15 twips) thick, both ends included.
    for (const layout::Control& control : layout::Form1Controls()) {
        QTest::newRow(qPrintable(control.ObjectName())) << layout::DesignOf(control).twips;
    }
    for (const layout::LineRow& line : layout::kLines) {
        QTest::newRow(line.name) << layout::Covered(line);
    }
}

void Form1Test::geometryInTwips() {
    QFETCH(QRect, twips);
    QCOMPARE(InTwips(Find(QTest::currentDataTag())), twips);
}

void Form1Test::coloursFollowTheLayoutAndThePalette() {
    // A colour scheme unlike any fixed colour of the layout, so that role colours can be told apart, and in
    // which every fixed colour reads against the role colour it is drawn with, so that all show as written
    // (the button face is light enough for the blue notice; schemes_test.cpp has those that do not read).
    const QPalette original = QApplication::palette();
    QPalette scheme = original;
    scheme.setColor(QPalette::Base, QColor(0x10, 0x20, 0x30));       // window background
    scheme.setColor(QPalette::Text, QColor(0x40, 0x50, 0x60));       // window text
    scheme.setColor(QPalette::Button, QColor(0xB0, 0xC0, 0xD0));     // button face
    scheme.setColor(QPalette::ButtonText, QColor(0xA0, 0xB0, 0xC0)); // button text
    QApplication::setPalette(scheme);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });

    const QImage shown = Client()->grab().toImage();
    const QColor windowBackground(0x10, 0x20, 0x30), windowText(0x40, 0x50, 0x60), buttonFace(0xB0, 0xC0, 0xD0);
    QCOMPARE(ShownAt(shown, {100, 25}), windowBackground);         // Text1
    QCOMPARE(ShownAt(shown, {100, 281}), QColor(Qt::white));       // Text17, &H00FFFFFF&
    QCOMPARE(ShownAt(shown, {480, 25}), QColor(0xC0, 0xC0, 0xC0)); // Text2, &H00C0C0C0&
    QCOMPARE(ShownAt(shown, {200, 8}), windowText);                // Line2
    QCOMPARE(ShownAt(shown, {24, 300}), windowText);               // Line13
    QCOMPARE(ShownAt(shown, {200, 264}), QColor(Qt::black));       // Line4
    QCOMPARE(ShownAt(shown, {504, 100}), QColor(Qt::black));       // Line8
    QCOMPARE(ShownAt(shown, {540, 10}), buttonFace);               // the window
    QCOMPARE(ShownAt(shown, {190, 40}), buttonFace);               // Label1
    QCOMPARE(ShownAt(shown, {702, 100}), buttonFace);              // Picture5, right of its picture
    QCOMPARE(ShownAt(shown, {640, 431}), buttonFace);              // Picture5, below its picture
    QCOMPARE(ShownAt(shown, {520, 520}), buttonFace);              // Label16, below its text

    QCOMPARE(Field("Text1")->palette().color(QPalette::Text), windowText);
    QCOMPARE(Field("Text17")->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(Field("Text2")->palette().color(QPalette::Text), QColor(0xFF, 0, 0)); // &H000000FF&
    QCOMPARE(Find("Label1")->palette().color(QPalette::WindowText), QColor(0xA0, 0xB0, 0xC0));
    QCOMPARE(Find("Label16")->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0)); // &H00C00000&
}

void Form1Test::fieldsAndButtonsLieAboveLabels() {
    // Label1 reaches 225 twips under Command2, Label2 index 0 reaches 15.
    QCOMPARE(Client()->childAt(210, 20), Find("Command2"));
    QCOMPARE(Client()->childAt(200, 60), Find("Command2"));
    QCOMPARE(Client()->childAt(150, 20), Find("Label1"));

    const QPixmap picture = Find<QLabel>("Picture5")->pixmap();
    QCOMPARE(picture.size(), QSize(115, 407));
}

void Form1Test::picturesShowTheirFiles() {
    // Compiled in ready to paint, the picture strip and the icon show the pixels of their files.
    const auto same = [](const QImage& shown, const QString& file) {
        const QImage expected =
            QImage(QStringLiteral(ULMERO_RESOURCES "/") + file).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected);
    };
    same(Find<QLabel>("Picture5")->pixmap().toImage(), QStringLiteral("picture5.png"));
    same(form_->Window().Widget()->windowIcon().pixmap(32, 32).toImage(), QStringLiteral("icon.png"));
}

void Form1Test::thePictureStripShowsTheFocus_data() {
    // The picture strip's background (the window's) and the scheme's highlight colour.
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("light, at start") << QColor() << QColor();
    QTest::newRow("Adwaita dark") << QColor(0x35, 0x35, 0x35) << QColor(0x15, 0x53, 0x9E);
    QTest::newRow("high contrast, white on black") << QColor(0x30, 0x30, 0x30) << QColor(0x0F, 0x3B, 0x71);
    QTest::newRow("highlight as the window") << QColor(0xEF, 0xEF, 0xEF) << QColor(0xEF, 0xEF, 0xEF);
}

void Form1Test::thePictureStripShowsTheFocus() {
    // Reached with Tab, as from Command24, the strip shows a ring along the edges of its picture (in its
    // top-left corner, smaller than the strip), in a colour that reads against the window at 3:1 at
    // least; without the focus it shows its picture and background.
    QFETCH(QColor, window);
    QFETCH(QColor, highlight);
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
    if (window.isValid()) {
        QPalette scheme = original;
        scheme.setColor(QPalette::Button, window); // the window's background is the button face
        scheme.setColor(QPalette::Window, window);
        scheme.setColor(QPalette::Highlight, highlight);
        QApplication::setPalette(scheme);
    }
    QWidget* picture = Find("Picture5");
    const QImage unfocused = picture->grab().toImage();
    Find("Command24")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    const QImage focused = picture->grab().toImage();
    QVERIFY(focused != unfocused);

    const QColor background = picture->palette().color(QPalette::Window);
    const QSize size = layout::kPicture5Picture;
    const QPoint edges[] = {{0, size.height() / 2},
                            {1, size.height() / 2},
                            {size.width() - 1, size.height() / 2},
                            {size.width() / 2, 0},
                            {size.width() / 2, 1},
                            {size.width() / 2, size.height() - 1},
                            {size.width() - 2, size.height() - 2}};
    const QColor ring = ShownAt(focused, edges[0]);
    const auto rgb = [](const QColor& c) {
        return ulmero::toolkit::Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                                    static_cast<std::uint8_t>(c.blue())};
    };
    const double contrast = ulmero::toolkit::ContrastRatio(rgb(ring), rgb(background));
    QVERIFY2(contrast >= ulmero::toolkit::kLineContrast,
             qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ring.name(), background.name()).arg(contrast)));
    for (const QPoint& edge : edges) {
        QCOMPARE(ShownAt(focused, edge), ring);
    }
    // Inside the ring the strip is as it was; without the focus it is as it was everywhere.
    QCOMPARE(ShownAt(focused, {size.width() / 2, size.height() / 2}),
             ShownAt(unfocused, {size.width() / 2, size.height() / 2}));
    QCOMPARE(ShownAt(focused, {size.width(), size.height() / 2}), background);
    QCOMPARE(ShownAt(focused, {size.width() / 2, size.height()}), background);
    QTest::keyClick(picture, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Field("Text1"));
    QVERIFY(picture->grab().toImage() == unfocused);
}

void Form1Test::fontsAndCaptions() {
    const bool hasMsSansSerif = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
    const bool hasTimes = QFontDatabase::hasFamily(QStringLiteral("Times New Roman"));
    for (const Row& row : Rows()) {
        auto* label = Find<QLabel>(row.label);
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QCOMPARE(label->font().weight(), QFont::Normal);
        QCOMPARE(QFontInfo(label->font()).family(), hasMsSansSerif ? "MS Sans Serif" : "Liberation Sans");
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(row.label));
        QCOMPARE(CaptionLines(Find(row.button)), 1);
    }
    for (const layout::EraseRow& erase : layout::kErase) {
        QCOMPARE(CaptionLines(Find(erase.button.ObjectName())), 2); // "Erase" above "Fields"
    }
    auto* notice = Find<QLabel>("Label16");
    QCOMPARE(notice->font().pointSizeF(), 12.0);
    QCOMPARE(notice->font().weight(), QFont::Bold);
    QCOMPARE(QFontInfo(notice->font()).family(), hasTimes ? "Times New Roman" : "Liberation Serif");
    QVERIFY(notice->wordWrap());
    QCOMPARE(notice->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void Form1Test::screenReaderNames() {
    const auto name = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    // The window is announced as a window, by its caption. Its focus action brings it to the front and
    // leaves the focus on the control that had it.
    QWidget* topLevel = form_->Window().Widget();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(topLevel);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Ulmero v3.0 Final Release"));
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    QVERIFY(frame->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    frame->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QTRY_COMPARE(QApplication::activeWindow(), topLevel);
    QCOMPARE(QApplication::focusWidget(), Field("Text1"));
    // An input field is called by its unit label; a result field, a convert button and an erase button
    // by a name of its own, whatever their captions say; the picture strip by what it shows.
    for (const Row& row : Rows()) {
        QCOMPARE(name(Field(row.input)), row.labelCaption);
    }
    for (const layout::NameRow& row : layout::kNames) {
        QCOMPARE(name(Find(row.control.ObjectName())), QString::fromUtf8(row.english));
    }
    QCOMPARE(name(Find("Picture5")), QString::fromUtf8(layout::kPicture5Name));
    QCOMPARE(QAccessible::queryAccessibleInterface(Find("Picture5"))->role(), QAccessible::Graphic);
    // The input field follows the caption of its label; the convert button and the result field keep
    // their names.
    ulmero::toolkit::Window& window = form_->Window();
    window.SetCaption({"Label2", 0}, "Centímetros");
    window.SetCaption({"Command1", 1}, "Converter para polegadas");
    QCOMPARE(name(Field("Text3")), QStringLiteral("Centímetros"));
    QCOMPARE(Find<QPushButton>("Command1_1")->text(), QStringLiteral("Converter para polegadas"));
    QCOMPARE(name(Find("Command1_1")), QStringLiteral("Convert centimeters to inches"));
    QCOMPARE(name(Field("Text4")), QStringLiteral("Inches, result"));
    QCOMPARE(name(Field("Text11")), QStringLiteral("Centimeters")); // Label2 index 1 is another label
    window.SetAccessibleName({"Text4"}, "Polegadas, resultado");
    QCOMPARE(name(Field("Text4")), QStringLiteral("Polegadas, resultado"));
    QCOMPARE(QString::fromStdString(window.DesignAccessibleName({"Text4"})), QStringLiteral("Inches, result"));
}

void Form1Test::closingEndsTheProgram() {
    // A window that was never shown does not keep the program running; closing runs nothing of the
    // program's own, so the fields keep their texts.
    ulmero::toolkit::Window hidden(
        {"Hidden", "Hidden", "", 1500, 1500, ulmero::toolkit::kSystemButtonFace, ulmero::forms::kFormFont});
    QTest::keyClicks(Field("Text1"), "10");
    QWidget* window = form_->Window().Widget();
    QTimer::singleShot(0, window, &QWidget::close);
    const driving::Watchdog watchdog;
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    QCOMPARE(Field("Text1")->text(), QStringLiteral("10"));
}

ULMERO_TEST_MAIN(Form1Test)
#include "form1_test.moc"
