// SPDX-License-Identifier: MIT
// What the program does before its first window: the scale factors it sets aside, and what it says
// while Qt starts, however the process ends.
#include <QTest>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/toolkit/display.h"
#include "ui/toolkit/scale_factor.h"

using namespace ulmero::toolkit;

namespace {

// What a process wrote to stderr, to its end (as long as anything keeps the pipe open), and how it ended.
struct Ended {
    std::string written;
    int status = 0;
};
Ended RunInChild(void (*body)()) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        qFatal("no pipe");
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe[1], STDERR_FILENO);
        close(pipe[0]);
        close(pipe[1]);
        body();
        _exit(0);
    }
    close(pipe[1]);
    Ended ended;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = read(pipe[0], buffer.data(), buffer.size())) != 0;) {
        if (got > 0) {
            ended.written.append(buffer.data(), static_cast<std::size_t>(got));
        }
    }
    close(pipe[0]);
    waitpid(child, &ended.status, 0);
    return ended;
}

// How a start can end while Qt's application is being made.
enum class End { Started, Exit, QuickExit, UnderscoreExit, Abort, Fatal, Trap, Segv, Term, Kill };
End ending = End::Started;

// Says something each way a start says it, then ends as `ending` asks.
void StartAndEnd() {
    qInstallMessageHandler(nullptr); // Qt's own, which writes to stderr
    for (const int signal : {SIGABRT, SIGSEGV, SIGTERM, SIGTRAP}) {
        std::signal(signal, SIG_DFL); // not the test's own reports of a crash
    }
    {
        const detail::DisplayCheck check("start_up_test");
        qWarning("said by Qt");
        std::fputs("written by a library\n", stderr);
        qCritical("an error of the application");
        switch (ending) {
        case End::Started:
            break;
        case End::Exit:
            std::exit(3);
        case End::QuickExit:
            std::quick_exit(4);
        case End::UnderscoreExit:
            _exit(5);
        case End::Abort:
            std::abort();
        case End::Fatal:
            qFatal("a fatal error");
        case End::Trap: // as GLib's g_error ends a process
            raise(SIGTRAP);
            break;
        case End::Segv:
            raise(SIGSEGV);
            break;
        case End::Term:
            raise(SIGTERM);
            break;
        case End::Kill:
            raise(SIGKILL);
            break;
        }
    }
    std::fputs("after the start\n", stderr);
}

constexpr int kExited = 0x1000; // expected statuses: an exit status plus this, or a signal's number

// stderr in a temporary file while `body` runs; what was written there.
template <class Body> std::string Written(Body body) {
    std::fflush(stderr);
    std::FILE* file = std::tmpfile();
    const int copy = dup(STDERR_FILENO);
    dup2(fileno(file), STDERR_FILENO);
    body();
    std::fflush(stderr);
    dup2(copy, STDERR_FILENO);
    close(copy);
    std::string text(4096, '\0');
    text.resize(static_cast<std::size_t>(std::max<ssize_t>(0, pread(fileno(file), text.data(), text.size(), 0))));
    std::fclose(file);
    return text;
}

constexpr std::array kScaleVariables = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

  private slots:
    void whatIsHeldReachesStderrHoweverTheStartEnds_data();
    void whatIsHeldReachesStderrHoweverTheStartEnds();
    void scaleFactorsNoScreenCanHaveAreSetAside_data();
    void scaleFactorsNoScreenCanHaveAreSetAside();
};

// Qt's messages are held while its application is made (display.h); however the process ends then, short
// of nothing, everything said reaches stderr in its order, and the process ends as it would have.
void StartUpTest::whatIsHeldReachesStderrHoweverTheStartEnds_data() {
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("after");
    QTest::newRow("started") << static_cast<int>(End::Started) << kExited + 0 << "after the start\n";
    QTest::newRow("exit") << static_cast<int>(End::Exit) << kExited + 3 << "";
    QTest::newRow("quick_exit") << static_cast<int>(End::QuickExit) << kExited + 4 << "";
    QTest::newRow("_exit") << static_cast<int>(End::UnderscoreExit) << kExited + 5 << "";
    QTest::newRow("abort") << static_cast<int>(End::Abort) << SIGABRT << "";
    QTest::newRow("a fatal message") << static_cast<int>(End::Fatal) << SIGABRT << "a fatal error\n";
    QTest::newRow("a trap") << static_cast<int>(End::Trap) << SIGTRAP << "";
    QTest::newRow("SIGSEGV") << static_cast<int>(End::Segv) << SIGSEGV << "";
    QTest::newRow("SIGTERM") << static_cast<int>(End::Term) << SIGTERM << "";
    QTest::newRow("SIGKILL") << static_cast<int>(End::Kill) << SIGKILL << "";
}

void StartUpTest::whatIsHeldReachesStderrHoweverTheStartEnds() {
    QFETCH(int, end);
    QFETCH(int, status);
    QFETCH(QString, after);
    ending = static_cast<End>(end);
    const Ended ended = RunInChild(&StartAndEnd);
    const std::string said = "said by Qt\nwritten by a library\nan error of the application\n" + after.toStdString();
#if defined(__SANITIZE_ADDRESS__)
    // At exit the leak checker looks at a start left half-made, and says so after what was held.
    if (ending == End::Exit) {
        QVERIFY2(ended.written.starts_with(said), ended.written.c_str());
        return;
    }
#endif
    QCOMPARE(QString::fromStdString(ended.written), QString::fromStdString(said));
    const int got = WIFEXITED(ended.status) ? kExited + WEXITSTATUS(ended.status) : WTERMSIG(ended.status);
    QCOMPARE(got, status);
}

// Each variable alone, and what they give together: a scale no screen can show goes, with one line, and
// what is left is what Qt reads.
void StartUpTest::scaleFactorsNoScreenCanHaveAreSetAside_data() {
    QTest::addColumn<QStringList>("set");   // VARIABLE=VALUE
    QTest::addColumn<QStringList>("lines"); // after "start_up_test: "
    QTest::addColumn<QStringList>("left");  // VARIABLE=VALUE, of the three
    const QString global =
        QStringLiteral("QT_SCALE_FACTOR=\"%1\" is not a scale factor a screen can have (a number from 0.0625 to 16); "
                       "start_up_test starts as if it were not set");
    const QString screens = QStringLiteral(
        "QT_SCREEN_SCALE_FACTORS=\"%1\" holds a scale factor a screen cannot have (each must be a number from "
        "0.0625 to 16); start_up_test starts as if it were not set");
    const QString together =
        QStringLiteral("%1 %2 the window %3 times, which no screen can show (the scale must be from 0.0625 to 16); "
                       "start_up_test starts as if %4 not set");
    const auto both = [&](const QString& named, const QString& scale) {
        return together.arg(named, QStringLiteral("together scale"), scale, QStringLiteral("they were"));
    };
    const auto one = [&](const QString& named, const QString& scale) {
        return together.arg(named, QStringLiteral("scales"), scale, QStringLiteral("it were"));
    };
    using L = QStringList;
    // Values no screen can have: Qt 6.4 crashes at the first key press with a negative factor, shows no
    // window with 0, NaN, an infinity or 10^9, and passes over text that is no number without a word.
    for (const char* value : {"-1", "0", "nan", "1e9", "inf", "64", "0.01", "1,5"}) {
        QTest::addRow("QT_SCALE_FACTOR=%s", value)
            << L{QStringLiteral("QT_SCALE_FACTOR=") + value} << L{global.arg(value)} << L{};
    }
    for (const char* value : {"-1", "0", "nan", "1e9", "1.5;-1", "screen=1e9"}) {
        QTest::addRow("QT_SCREEN_SCALE_FACTORS=%s", value)
            << L{QStringLiteral("QT_SCREEN_SCALE_FACTORS=") + value} << L{screens.arg(value)} << L{};
    }
    QTest::newRow("a quote and a control character")
        << L{"QT_SCALE_FACTOR=\"2\"\t"} << L{global.arg("\\\"2\\\"\\x09")} << L{};
    QTest::newRow("one set aside, the other kept") << L{"QT_SCALE_FACTOR=-1", "QT_SCREEN_SCALE_FACTORS=2"}
                                                   << L{global.arg("-1")} << L{"QT_SCREEN_SCALE_FACTORS=2"};
    // Usable ones, left to Qt.
    for (const char* value : {"1.5", " +2 ", "16", "0.0625"}) {
        QTest::addRow("QT_SCALE_FACTOR=%s", value)
            << L{QStringLiteral("QT_SCALE_FACTOR=") + value} << L{} << L{QStringLiteral("QT_SCALE_FACTOR=") + value};
    }
    QTest::newRow("empty: as if unset") << L{"QT_SCALE_FACTOR="} << L{} << L{"QT_SCALE_FACTOR="};
    QTest::newRow("an empty entry passed over")
        << L{"QT_SCREEN_SCALE_FACTORS=1.5;"} << L{} << L{"QT_SCREEN_SCALE_FACTORS=1.5;"};
    QTest::newRow("the font's dots per inch, 16 times 96") << L{"QT_FONT_DPI=1536"} << L{} << L{"QT_FONT_DPI=1536"};
    QTest::newRow("16 times, as the product of two")
        << L{"QT_SCALE_FACTOR=4", "QT_FONT_DPI=384"} << L{} << L{"QT_SCALE_FACTOR=4", "QT_FONT_DPI=384"};
    QTest::newRow("a screen's factor in place of the font's")
        << L{"QT_SCREEN_SCALE_FACTORS=2", "QT_FONT_DPI=10000"} << L{}
        << L{"QT_SCREEN_SCALE_FACTORS=2", "QT_FONT_DPI=10000"};
    QTest::newRow("few dots per inch do not scale down")
        << L{"QT_SCALE_FACTOR=16", "QT_FONT_DPI=48"} << L{} << L{"QT_SCALE_FACTOR=16", "QT_FONT_DPI=48"};
    // Each allowed, together a window no screen shows.
    QTest::newRow("16 and 16") << L{"QT_SCALE_FACTOR=16", "QT_SCREEN_SCALE_FACTORS=16"}
                               << L{both("QT_SCALE_FACTOR=\"16\" and QT_SCREEN_SCALE_FACTORS=\"16\"", "256")} << L{};
    QTest::newRow("1/16 and 1/16") << L{"QT_SCALE_FACTOR=0.0625", "QT_SCREEN_SCALE_FACTORS=0.0625"}
                                   << L{both("QT_SCALE_FACTOR=\"0.0625\" and QT_SCREEN_SCALE_FACTORS=\"0.0625\"",
                                             "0.00390625")}
                                   << L{};
    QTest::newRow("QT_FONT_DPI=10000") << L{"QT_FONT_DPI=10000"} << L{one("QT_FONT_DPI=\"10000\"", "104.167")} << L{};
    QTest::newRow("QT_FONT_DPI in C's hexadecimal")
        << L{"QT_FONT_DPI=0x2710"} << L{one("QT_FONT_DPI=\"0x2710\"", "104.167")} << L{};
    // Qt takes the factor of the font's dots per inch for a screen whose own factor is 1.
    QTest::newRow("all three") << L{"QT_SCALE_FACTOR=16", "QT_SCREEN_SCALE_FACTORS=1;2", "QT_FONT_DPI=192"}
                               << L{both("QT_SCALE_FACTOR=\"16\", QT_SCREEN_SCALE_FACTORS=\"1;2\" and "
                                         "QT_FONT_DPI=\"192\"",
                                         "32")}
                               << L{};
    QTest::newRow("a screen of several beyond") << L{"QT_SCALE_FACTOR=4", "QT_SCREEN_SCALE_FACTORS=DP-1=1.5;HDMI-1=8"}
                                                << L{both("QT_SCALE_FACTOR=\"4\" and "
                                                          "QT_SCREEN_SCALE_FACTORS=\"DP-1=1.5;HDMI-1=8\"",
                                                          "32")}
                                                << L{};
    QTest::newRow("one set aside alone, the rest beyond together")
        << L{"QT_SCALE_FACTOR=nan", "QT_SCREEN_SCALE_FACTORS=1", "QT_FONT_DPI=10000"}
        << L{global.arg("nan"), both("QT_SCREEN_SCALE_FACTORS=\"1\" and QT_FONT_DPI=\"10000\"", "104.167")} << L{};
}

void StartUpTest::scaleFactorsNoScreenCanHaveAreSetAside() {
    QFETCH(QStringList, set);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, left);
    for (const char* variable : kScaleVariables) {
        unsetenv(variable);
    }
    for (const QString& assignment : set) {
        const QByteArray bytes = assignment.toUtf8();
        const qsizetype equals = bytes.indexOf('=');
        setenv(bytes.left(equals).constData(), bytes.mid(equals + 1).constData(), 1);
    }
    const std::string written = Written([] { detail::DropUnusableScaleFactors("start_up_test"); });
    QString expected;
    for (const QString& line : lines) {
        expected += QStringLiteral("start_up_test: ") + line + u'\n';
    }
    QCOMPARE(QString::fromStdString(written), expected);
    QStringList kept;
    for (const char* variable : kScaleVariables) {
        if (const char* value = std::getenv(variable)) {
            kept << QString::fromUtf8(variable) + u'=' + QString::fromUtf8(value);
        }
    }
    QCOMPARE(kept, left);
}

QTEST_APPLESS_MAIN(StartUpTest)
#include "start_up_test.moc"
