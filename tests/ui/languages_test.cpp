// SPDX-License-Identifier: MIT
// The English and Portuguese switches, chosen from the File menu, against the caption table.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <memory>
#include <vector>

#include "driving.h"
#include "tests/ui/form1_fixture.h"
#include "tests/ui/layout.h"
#include "tests/ui/test_main.h"
#include "ui/main/form1.h"

using driving::Choose;
using driving::MessageAnswerer;

namespace {

using layout::CaptionRow;
using layout::kCaptions;

enum class Language { English, Portuguese };

struct Switch {
    const char* entry;
    const char* prompt;
    const char* title;
};

const Switch kEnglish{"Eng", "The language has been changed to English", "Alert"};
const Switch kPortuguese{"Port", "O idioma foi mudado para Português", "Alerta"};

// The caption a control shows after a switch: what the switch writes, or else what it kept, which reads
// the same in both languages.
QString Shown(const CaptionRow& caption, Language language) {
    const char* written = language == Language::English ? caption.english : caption.portuguese;
    return QString::fromUtf8(written != nullptr ? written : caption.design);
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Language>)

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void switches_data();
    void switches();
    void whichControlsEachSwitchWrites();
    void screenReadersHearTheNewNames();
    void resultsAreHeardWithTheUnitOfTheLanguage();
    void buttonsKeepTheirRowsUnderPortuguese();

  private:
    template <class Kind = QWidget, class Name> Kind* Find(const Name& name) const { return form_.Find<Kind>(name); }
    QString CaptionOf(const QString& control) const {
        QWidget* widget = Find(control);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            return label->text();
        }
        return qobject_cast<QPushButton*>(widget)->text();
    }
    // Everything on the main window that neither switch touches.
    QStringList Untouched() const;
    // Runs a switch from the menu, and checks its message and that the captions are in place when it opens.
    void Run(const Switch& which, Language language);

    driving::Form1Fixture form_;
};

void LanguagesTest::init() {
    QVERIFY(form_.Open());
}

void LanguagesTest::cleanup() {
    form_.Close();
}

QStringList LanguagesTest::Untouched() const {
    QWidget* window = form_->Window().Widget();
    QStringList all{window->windowTitle(), Find<QLabel>("Label16")->text()};
    for (int number = 1; number <= 32; ++number) {
        all << window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number))->text();
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        all << action->objectName() + QLatin1Char('=') + action->text();
    }
    return all;
}

void LanguagesTest::Run(const Switch& which, Language language) {
    QStringList atMessage;
    const MessageAnswerer answerer([&] {
        for (const CaptionRow& caption : kCaptions) {
            atMessage << CaptionOf(caption.control.ObjectName());
        }
    });
    QVERIFY(Choose(form_->Window().Widget(), which.entry));
    QCOMPARE(answerer.Shown().size(), std::size_t{1});
    const driving::Message& message = answerer.Shown().front();
    QCOMPARE(message.text, QString::fromUtf8(which.prompt));
    QCOMPARE(message.title, QString::fromUtf8(which.title));
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QStringList expected;
    for (const CaptionRow& caption : kCaptions) {
        expected << Shown(caption, language);
    }
    QCOMPARE(atMessage, expected);
}

void LanguagesTest::switches_data() {
    QTest::addColumn<std::vector<Language>>("switches");
    using enum Language;
    QTest::newRow("English at start") << std::vector{English};
    QTest::newRow("Portuguese") << std::vector{Portuguese};
    QTest::newRow("Portuguese twice") << std::vector{Portuguese, Portuguese};
    QTest::newRow("Portuguese, English") << std::vector{Portuguese, English};
    QTest::newRow("English, Portuguese, English twice") << std::vector{English, Portuguese, English, English};
}

void LanguagesTest::switches() {
    QFETCH(std::vector<Language>, switches);
    // Numbers typed in and results shown stay as they are through every switch.
    QWidget* window = form_->Window().Widget();
    for (int number = 1; number <= 32; ++number) {
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number)),
                         QStringLiteral("%1.5 typed").arg(number));
    }
    QTest::mouseClick(Find<QPushButton>("Command15"), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>("Text2")->text(), QStringLiteral(" 3.81000762001524"));
    const QStringList untouched = Untouched();

    for (const Language language : switches) {
        Run(language == Language::English ? kEnglish : kPortuguese, language);
        if (QTest::currentTestFailed()) {
            return;
        }
        for (const CaptionRow& caption : kCaptions) {
            QCOMPARE(CaptionOf(caption.control.ObjectName()), Shown(caption, language));
        }
        QCOMPARE(Untouched(), untouched);
    }
    // Whatever has been shown before, the last switch decides, and no About window opens.
    QVERIFY(form_->About().CurrentState() != ulmero::Form2::State::Shown);
}

void LanguagesTest::whichControlsEachSwitchWrites() {
    // A mark on every control of the caption table and on the notice: what a switch writes loses it.
    // English writes 39 controls, all but Label6; Portuguese 38, all but Label6 and Label11.
    QStringList controls{QStringLiteral("Label16")};
    for (const CaptionRow& caption : kCaptions) {
        controls << caption.control.ObjectName();
    }
    for (const Switch* which : {&kEnglish, &kPortuguese}) {
        for (const QString& control : controls) {
            QWidget* widget = Find(control);
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                label->setText(QStringLiteral("mark"));
            } else {
                qobject_cast<QPushButton*>(widget)->setText(QStringLiteral("mark"));
            }
        }
        {
            const MessageAnswerer answerer;
            QVERIFY(Choose(form_->Window().Widget(), which->entry));
        }
        QSet<QString> kept;
        for (const QString& control : controls) {
            if (CaptionOf(control) == QLatin1String("mark")) {
                kept << control;
            }
        }
        const QSet<QString> expected =
            which == &kEnglish ? QSet<QString>{"Label16", "Label6"} : QSet<QString>{"Label16", "Label6", "Label11"};
        QCOMPARE(kept, expected);
    }
}

void LanguagesTest::screenReadersHearTheNewNames() {
    for (const auto& [which, language] :
         {std::pair{&kPortuguese, Language::Portuguese}, std::pair{&kEnglish, Language::English}}) {
        Run(*which, language);
        for (const CaptionRow& caption : kCaptions) {
            if (caption.names == 0) {
                continue;
            }
            QWidget* field = Find(layout::FieldName(caption.names));
            QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), Shown(caption, language));
            // Set as the field's own name, which tells a screen reader of each change.
            QCOMPARE(field->accessibleName(), Shown(caption, language));
        }
        // The result fields and erase buttons, in the language of the captions.
        for (const layout::NameRow& row : layout::kNames) {
            const QString name = QString::fromUtf8(language == Language::English ? row.english : row.portuguese);
            QWidget* control = Find(row.control.ObjectName());
            QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), name);
            QCOMPARE(control->accessibleName(), name);
        }
        // The panels, each the group its erase button stands in.
        for (int panel = 0; panel < static_cast<int>(std::size(layout::kErase)); ++panel) {
            const layout::PanelGroup& group = layout::kPanelGroups[panel];
            QAccessibleInterface* erase =
                QAccessible::queryAccessibleInterface(Find(layout::kErase[panel].button.ObjectName()));
            QCOMPARE(erase->parent()->text(QAccessible::Name),
                     QString::fromUtf8(language == Language::English ? group.english : group.portuguese));
        }
    }
}

void LanguagesTest::resultsAreHeardWithTheUnitOfTheLanguage() {
    // At start, after Português and after English again: every row converted by Return in its field,
    // its result heard with its unit in the language of the captions.
    QStringList heard;
    const auto convertEveryRow = [&](bool portuguese) {
        const driving::Announcements announced(form_->Window().Widget());
        QVERIFY(announced.Holds());
        QStringList expected;
        for (const layout::PanelRow& row : layout::kPanels) {
            auto* input = Find<QLineEdit>(layout::FieldName(row.input));
            input->clear();
            input->setFocus();
            QTest::keyClicks(input, "12.5");
            QTest::keyClick(input, Qt::Key_Return);
            expected << layout::Heard(Find<QLineEdit>(layout::FieldName(row.result))->text(), row.result, portuguese);
        }
        // and every erase button heard to have emptied its panel
        for (int panel = 0; panel < static_cast<int>(std::size(layout::kErase)); ++panel) {
            QTest::mouseClick(Find<QPushButton>(layout::kErase[panel].button.ObjectName()), Qt::LeftButton);
            const layout::PanelGroup& group = layout::kPanelGroups[panel];
            expected << QString::fromUtf8(portuguese ? group.erasedPortuguese : group.erasedEnglish);
        }
        heard = announced.Texts();
        QCOMPARE(heard, expected);
    };
    convertEveryRow(false);
    QCOMPARE(heard.front(), QStringLiteral("31.750063500127 centimeters"));
    Run(kPortuguese, Language::Portuguese);
    convertEveryRow(true);
    QCOMPARE(heard.front(), QStringLiteral("31.750063500127 centímetros"));
    QCOMPARE(heard[7], QStringLiteral("0.3787879 pés")); // 12.5 cm to feet, 33 cm to the foot
    Run(kEnglish, Language::English);
    convertEveryRow(false);
    QCOMPARE(heard[7], QStringLiteral("0.3787879 feets"));
}

void LanguagesTest::buttonsKeepTheirRowsUnderPortuguese() {
    Run(kPortuguese, Language::Portuguese);
    QTest::keyClicks(Find<QLineEdit>("Text1"), "10");
    QTest::mouseClick(Find<QPushButton>("Command15"), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>("Text2")->text(), QStringLiteral(" 25.4000508001016"));
    QTest::keyClicks(Find<QLineEdit>("Text13"), "98.6");
    QTest::mouseClick(Find<QPushButton>("Command10"), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>("Text14")->text(), QStringLiteral("37"));
    QTest::mouseClick(Find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(Find<QLineEdit>("Text14")->text(), QStringLiteral("37"));
}

ULMERO_TEST_MAIN(LanguagesTest)
#include "languages_test.moc"
