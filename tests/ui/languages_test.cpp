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
#include "tests/ui/test_main.h"
#include "ui/main/form1.h"

using driving::Choose;
using driving::MessageAnswerer;

namespace {

// The captions of the panels as each language shows them, and the field each one names for screen
// readers (the unit label the input field of its row, the convert button the result field). Label6,
// Label9 and Label11 read the same in both; neither switch writes Label6, and only the English one
// writes Label11.
struct Caption {
    const char* control;
    const char* english;
    const char* portuguese;
    const char* names;
};

// clang-format off
const Caption kCaptions[] = {
    {"Label1",     "Inches",                 "Polegadas",                  "Text1"},
    {"Command15",  "Convert to centimeters", "Converter para centímetros", "Text2"},
    {"Label2_0",   "Centimeters",            "Centímetros",                "Text3"},
    {"Command1_1", "Convert to inches",      "Converter para polegadas",   "Text4"},
    {"Command2",   "Erase Fields",           "Apagar Campos",              nullptr},
    {"Label3_0",   "Miles",                  "Milhas",                     "Text5"},
    {"Command4",   "Convert to kilometers",  "Converter para kilometros",  "Text6"},
    {"Label4",     "Kilometers",             "Kilometros",                 "Text7"},
    {"Command5",   "Convert to miles",       "Converter para milhas",      "Text8"},
    {"Command3",   "Erase Fields",           "Apagar Campos",              nullptr},
    {"Label12",    "Inches",                 "Polegadas",                  "Text25"},
    {"Command20",  "Convert to meters",      "Converter para metros",      "Text26"},
    {"Label13",    "Meters",                 "Metros",                     "Text27"},
    {"Command21",  "Convert to inches",      "Converter para polegadas",   "Text28"},
    {"Command19",  "Erase Fields",           "Apagar Campos",              nullptr},
    {"Label5",     "Feets",                  "Pés",                        "Text9"},
    {"Command7",   "Convert to centimeters", "Converter para centímetros", "Text10"},
    {"Label2_1",   "Centimeters",            "Centímetros",                "Text11"},
    {"Command8",   "Convert to feets",       "Converter para pés",         "Text12"},
    {"Command6",   "Erase Fields",           "Apagar Campos",              nullptr},
    {"Label8",     "Pounds",                 "Libras",                     "Text17"},
    {"Command13",  "Convert to kilos",       "Converter para kilos",       "Text18"},
    {"Label9",     "Kilos",                  "Kilos",                      "Text19"},
    {"Command14",  "Convert to pounds",      "Converter para libras",      "Text20"},
    {"Command12",  "Erase Fields",           "Apagar Campos",              nullptr},
    {"Label6",     "Farenheit",              "Farenheit",                  "Text13"},
    {"Command10",  "Convert to celsius",     "Converter para celsos",      "Text14"},
    {"Label7",     "Celsius",                "Celsos",                     "Text15"},
    {"Command11",  "Convert to farenheit",   "Converter para farenheit",   "Text16"},
    {"Command9",   "Erase Fields",           "Apagar Campos",              nullptr},
    {"Label10",    "Celsius",                "Celsos",                     "Text21"},
    {"Command17",  "Convert to kelvin",      "Converter para kelvin",      "Text22"},
    {"Label11",    "Kelvin",                 "Kelvin",                     "Text23"},
    {"Command18",  "Convert to celsius",     "Converter para celsos",      "Text24"},
    {"Command16",  "Erase Fields",           "Apagar Campos",              nullptr},
    {"Label14",    "Yards",                  "Jardas",                     "Text29"},
    {"Command23",  "Convert to meters",      "Converter para metros",      "Text30"},
    {"Label15",    "Meters",                 "Metros",                     "Text31"},
    {"Command24",  "Convert to yards",       "Converter para jardas",      "Text32"},
    {"Command22",  "Erase Fields",           "Apagar Campos",              nullptr},
};
// clang-format on

enum class Language { English, Portuguese };

struct Switch {
    const char* entry;
    const char* prompt;
    const char* title;
};

const Switch kEnglish{"Eng", "The language has been changed to English", "Alert"};
const Switch kPortuguese{"Port", "O idioma foi mudado para Português", "Alerta"};

QString Shown(const Caption& caption, Language language) {
    return QString::fromUtf8(language == Language::English ? caption.english : caption.portuguese);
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
    void buttonsKeepTheirRowsUnderPortuguese();

  private:
    template <class Kind = QWidget> Kind* Find(const char* name) const {
        return driving::Find<Kind>(form_->Window().Widget(), QString::fromLatin1(name));
    }
    QString CaptionOf(const char* control) const {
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

    std::unique_ptr<ulmero::Form1> form_;
};

void LanguagesTest::init() {
    qputenv("LC_ALL", "C.UTF-8");
    form_ = std::make_unique<ulmero::Form1>();
    form_->Show();
    QVERIFY(driving::ShowActive(form_->Window().Widget()));
}

void LanguagesTest::cleanup() {
    form_.reset();
    driving::FinishClosing();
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
        for (const Caption& caption : kCaptions) {
            atMessage << CaptionOf(caption.control);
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
    for (const Caption& caption : kCaptions) {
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
        for (const Caption& caption : kCaptions) {
            QCOMPARE(CaptionOf(caption.control), Shown(caption, language));
        }
        QCOMPARE(Untouched(), untouched);
    }
    // Whatever has been shown before, the last switch decides, and no About window opens.
    QVERIFY(form_->About().CurrentState() != ulmero::Form2::State::Shown);
}

void LanguagesTest::whichControlsEachSwitchWrites() {
    // A mark on every control of the caption table and on the notice: what a switch writes loses it.
    // English writes 39 controls, all but Label6; Portuguese 38, all but Label6 and Label11.
    std::vector<const char*> controls{"Label16"};
    for (const Caption& caption : kCaptions) {
        controls.push_back(caption.control);
    }
    for (const Switch* which : {&kEnglish, &kPortuguese}) {
        for (const char* control : controls) {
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
        for (const char* control : controls) {
            if (CaptionOf(control) == QLatin1String("mark")) {
                kept << QString::fromLatin1(control);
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
        for (const Caption& caption : kCaptions) {
            if (caption.names == nullptr) {
                continue;
            }
            QWidget* field = Find(caption.names);
            QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), Shown(caption, language));
            // Set as the field's own name, which tells a screen reader of each change.
            QCOMPARE(field->accessibleName(), Shown(caption, language));
        }
    }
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
