// SPDX-License-Identifier: MIT
// The separator a result field writes a whole number's exponent form with, where it shortens one: the
// one the results are written with, the C library's, whatever Qt makes of the locale's name. CTest runs
// it with LC_ALL set before the program starts, as Qt reads it once: "de_AT.UTF-8", a locale that the
// C library does not have (LOCPATH names the tests' locales only), where it gives "." and Qt ","; and
// "de_DE.UTF-8", one of the tests' locales, where both give ",".
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <string>

#include "core/number_text.h"
#include "tests/ui/form1_fixture.h"
#include "tests/ui/layout.h"
#include "tests/ui/test_main.h"

class ResultSeparatorTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(form_.Open()); }
    void cleanup() { form_.Close(); }
    void aWholeNumberShortensWithTheResultsSeparator();

  private:
    driving::Form1Fixture form_;
};

void ResultSeparatorTest::aWholeNumberShortensWithTheResultsSeparator() {
    struct Locale {
        const char* name;
        const char* results; // the separator the results are written with
        const char* qt;      // the one Qt's system locale has, which the window does not use
    };
    const Locale kLocales[] = {{"de_AT.UTF-8", ".", ","}, {"de_DE.UTF-8", ",", ","}};
    const QByteArray name = qgetenv("LC_ALL");
    const auto* locale = std::ranges::find_if(kLocales, [&](const Locale& l) { return name == l.name; });
    QVERIFY2(locale != std::end(kLocales), "LC_ALL is neither de_AT.UTF-8 nor de_DE.UTF-8");
    QCOMPARE(ulmero::RegionalDecimalSeparator(), std::string(locale->results));
    QCOMPARE(QLocale::system().decimalPoint(), QString::fromUtf8(locale->qt));

    // 1E15 centimeters to inches: a whole number, written without a separator, too wide for its field.
    const auto row = std::ranges::find(layout::kPanels, QStringLiteral("Command1_1"),
                                       [](const auto& r) { return r.button.ObjectName(); });
    auto* field = form_.Find<QLineEdit>(layout::FieldName(row->result));
    QTest::keyClicks(form_.Find<QLineEdit>(layout::FieldName(row->input)), "1E15");
    QTest::mouseClick(form_.Find<QPushButton>("Command1_1"), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral(" 393699994878398"));

    // It shows what a field holding the exponent form in the results' separator shows: the same pixels.
    QLineEdit reference(field->parentWidget());
    reference.setGeometry(field->geometry());
    reference.setPalette(field->palette());
    reference.show();
    reference.setTextMargins(field->textMargins());
    reference.setText(QStringLiteral(" 3") + QString::fromUtf8(locale->results) + QStringLiteral("9369…E+14"));
    reference.setCursorPosition(0);
    QVERIFY(QApplication::focusWidget() != field);
    QVERIFY(field->grab().toImage() == reference.grab().toImage());
}

ULMERO_TEST_MAIN_IN_CALLERS_LOCALE(ResultSeparatorTest)
#include "result_separator_test.moc"
