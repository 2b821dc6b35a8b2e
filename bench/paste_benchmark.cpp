// SPDX-License-Identifier: MIT
// A text of 1 MiB pasted into an input field of the real window, converted, and the window answering
// again: how long each takes, on Qt's offscreen platform. A benchmark, not a test; run it by hand:
//
//   tools/bench --build-only && build/bench/bench/paste_benchmark
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "ui/forms/fonts.h"
#include "ui/main/form1.h"
#include "ui/toolkit/program.h"

namespace {

constexpr int kMiB = 1 << 20;

// The texts pasted, 1 MiB of characters each: the digits of one huge number, blanks that the reading
// removes before a small number, letters, and a character outside ASCII (2 MiB once in UTF-8); then
// as many digits as a field holds, and three million.
enum Text { Digits, Blanks, Letters, Accented };
struct Pasted {
    Text text;
    qsizetype length;
};
constexpr std::pair<const char*, Pasted> kTexts[] = {
    {"digits", {Digits, kMiB}},     {"blanks", {Blanks, kMiB}},        {"letters", {Letters, kMiB}},
    {"accented", {Accented, kMiB}}, {"digits_32767", {Digits, 32767}}, {"digits_3000000", {Digits, 3'000'000}}};

QString Make(Pasted pasted) {
    const qsizetype length = pasted.length;
    switch (pasted.text) {
    case Digits:
        return QString(QStringLiteral("1234567890")).repeated(length / 10 + 1).left(length);
    case Blanks:
        return QString(length - 2, u' ') + QStringLiteral("12");
    case Letters:
        return QString(QStringLiteral("abcdefghijklmnopqrstuvwxyz")).repeated(length / 26 + 1).left(length);
    case Accented:
        return QString(length, u'é');
    }
    return {};
}

std::unique_ptr<ulmero::Form1> form1;
QLineEdit* text1;
QWidget* window() {
    return form1->Window().Widget();
}
QPushButton* command15;

void Key(Qt::Key key, const char* text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, QString::fromLatin1(text), modifiers);
}

// The resident size of the process, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

// Replaces the text of Text1 with the clipboard's, from the keyboard.
void Paste() {
    text1->setFocus();
    Key(Qt::Key_A, "\x01", Qt::ControlModifier);
    Key(Qt::Key_V, "\x16", Qt::ControlModifier);
}

// An event posted to the window's event loop and handled, with whatever it has to repaint first.
void RoundTrip() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// A field takes a paste whole, or, past the longest text it holds, leaves it out and keeps its own.
void Prepare(benchmark::State& state, Pasted pasted) {
    text1->clear();
    QGuiApplication::clipboard()->setText(Make(pasted));
    Paste();
    RoundTrip();
    if (text1->text().size() != pasted.length && !text1->text().isEmpty()) {
        state.SkipWithError("the paste was cut");
    }
    state.counters["taken"] = text1->text().isEmpty() ? 0 : 1;
}

// Ctrl+A, Ctrl+V: 1 MiB in place of 1 MiB. Also how much more memory the process holds after each paste
// (the line edit keeps what it needs to undo it), and in all at the end.
void PasteMiB(benchmark::State& state, Pasted text) {
    Prepare(state, text);
    const double before = ResidentMiB();
    for (auto _ : state) {
        Paste();
    }
    RoundTrip();
    state.counters["MiB_kept_per_paste"] = (ResidentMiB() - before) / static_cast<double>(state.iterations());
    state.counters["resident_MiB"] = ResidentMiB();
}
// A click on Command15 converting 1 MiB of input.
void ConvertMiB(benchmark::State& state, Pasted text) {
    Prepare(state, text);
    for (auto _ : state) {
        QTest::mouseClick(command15, Qt::LeftButton);
    }
    RoundTrip();
}
// The window answering an event while it shows 1 MiB of text, repainting the field first.
void RoundTripWithMiB(benchmark::State& state, Pasted text) {
    Prepare(state, text);
    for (auto _ : state) {
        text1->update();
        RoundTrip();
    }
}
// A key typed at the end of the field that holds 1 MiB, until the window is ready for the next.
void KeyInMiBField(benchmark::State& state, Pasted text) {
    Prepare(state, text);
    Key(Qt::Key_End, "");
    for (auto _ : state) {
        Key(Qt::Key_X, "x");
        RoundTrip();
    }
}
// A key typed into another field while Text1 holds 1 MiB.
void KeyElsewhere(benchmark::State& state, Pasted text) {
    Prepare(state, text);
    QLineEdit* text3 = window()->findChild<QLineEdit*>(QStringLiteral("Text3"));
    text3->setFocus();
    for (auto _ : state) {
        Key(Qt::Key_X, "x");
        RoundTrip();
        state.PauseTiming();
        text3->clear();
        state.ResumeTiming();
    }
    text1->setFocus();
}
// All of it, as the user sees it: paste, convert, and the window ready for the next key.
void PasteConvertAnswer(benchmark::State& state, Pasted text) {
    Prepare(state, text);
    for (auto _ : state) {
        Paste();
        QTest::mouseClick(command15, Qt::LeftButton);
        RoundTrip();
    }
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ulmero::toolkit::Application application(argc, argv, ULMERO_APP_ID, ulmero::forms::kFontStandIns);
    form1 = std::make_unique<ulmero::Form1>();
    form1->Show();
    QWidget* window = form1->Window().Widget();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qFatal("the window does not become active");
    }
    text1 = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    command15 = window->findChild<QPushButton*>(QStringLiteral("Command15"));

    const std::pair<const char*, void (*)(benchmark::State&, Pasted)> benchmarks[] = {
        {"PasteMiB", PasteMiB},           {"ConvertMiB", ConvertMiB},     {"RoundTripWithMiB", RoundTripWithMiB},
        {"KeyInMiBField", KeyInMiBField}, {"KeyElsewhere", KeyElsewhere}, {"PasteConvertAnswer", PasteConvertAnswer}};
    for (const auto& [name, run] : benchmarks) {
        for (const auto& [textName, text] : kTexts) {
            benchmark::RegisterBenchmark((std::string(name) + '/' + textName).c_str(), run, text)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form1.reset();
    return 0;
}
