// SPDX-License-Identifier: MIT
#include "ui/toolkit/display.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ulmero::toolkit::detail {

namespace {

// Holds back Qt's messages and whatever else is written to stderr while a DisplayCheck lives, so
// that a failure to open any display becomes one line with a remedy. Stderr is pointed at a
// temporary file; Hold stores Qt's messages and, between them, takes up what else was written,
// which keeps the order. Release puts stderr back and replays it all. Should the process end
// before that, exit handlers, signal handlers or a forked watcher copy the file to the real
// stderr. `holding` guards `held`, while the signal handlers do without the lock.
constexpr std::array kPlatformReports = {QLatin1String("Could not load the Qt platform plugin \""),
                                         QLatin1String("Could not find the Qt platform plugin \"")};
constexpr QLatin1String kNoPlatform("no Qt platform plugin could be initialized");

// A Qt message, or what a library wrote to stderr itself.
struct Said {
    std::string written; // empty for Qt's messages
    QtMsgType type = QtDebugMsg;
    std::optional<std::string> file, function, category;
    int line = 0;
    QString message;
};

struct Held {
    std::string program;
    bool inFile = false;
    off_t taken = 0; // how much of the file is in `said`
    std::vector<Said> said;
};
// Set from DisplayCheck's constructor until Release, and touched only with `holding` locked.
Held* held = nullptr;
std::mutex holding; // Qt may speak from its other threads too
QtMessageHandler previous = nullptr;

// Read by signal handlers too.
std::atomic<bool> inFile = false;
int stderrCopy = -1;
int watcherLife = -1; // a byte or its closing tells the watcher
pid_t watcher = -1;

// Signals whose default action ends the process.
constexpr std::array kEndingSignals = {SIGABRT, SIGBUS, SIGFPE,  SIGILL,  SIGSEGV, SIGSYS,  SIGTRAP, SIGXCPU, SIGXFSZ,
                                       SIGHUP,  SIGINT, SIGPIPE, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2};
// Both arrays run parallel to kEndingSignals.
std::array<struct sigaction, kEndingSignals.size()> previousActions{};
std::array<bool, kEndingSignals.size()> caught{};

// Null stays distinct from an empty text, and the copy outlives the message it came from.
std::optional<std::string> Copy(const char* text) {
    return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}
const char* Text(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

// Async-signal-safe, as everything down to TellWatcher is.
void WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t wrote = write(fd, bytes, size);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return;
        }
        bytes += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
}

// pread works from its own offset, so the position where stderr goes on writing does not move. An
// interrupted read adds 0 and is tried again; 0 bytes is the end.
void CopyFileTo(int from, int to) {
    std::array<char, 4096> buffer{};
    off_t offset = 0;
    for (ssize_t got; (got = pread(from, buffer.data(), buffer.size(), offset)) != 0; offset += got > 0 ? got : 0) {
        if (got < 0 && errno != EINTR) {
            return;
        }
        if (got > 0) {
            WriteAll(to, buffer.data(), static_cast<std::size_t>(got));
        }
    }
}

// The byte says the text has been given back; closing without one, as the kernel does for a dead
// process, says it has not.
void TellWatcher() {
    if (watcherLife >= 0) {
        WriteAll(watcherLife, "0", 1);
        close(std::exchange(watcherLife, -1));
    }
}

// Once, as written.
void GiveBackAsWritten() {
    // The exchange lets one caller through, so a signal during exit does not start a second copy.
    // The watcher is told last and stands by until the copy is done.
    if (inFile.exchange(false)) {
        CopyFileTo(STDERR_FILENO, stderrCopy);
        dup2(stderrCopy, STDERR_FILENO);
        TellWatcher();
    }
}

void OnEndingSignal(int signal) {
    GiveBackAsWritten();
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (kEndingSignals[i] == signal) {
            sigaction(signal, &previousActions[i], nullptr);
        }
    }
    // The signal is blocked while its handler runs, so this one waits until the return and then
    // meets the action that stood before.
    raise(signal);
}

void RestoreSignals() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (std::exchange(caught[i], false)) {
            sigaction(kEndingSignals[i], &previousActions[i], nullptr);
        }
    }
}

void CatchSignals() {
    struct sigaction action {};
    action.sa_handler = &OnEndingSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
        // A background job's ignored SIGINT stays ignored.
        caught[i] = previousActions[i].sa_handler != SIG_IGN;
        if (caught[i]) {
            sigaction(kEndingSignals[i], &action, nullptr);
        }
    }
}

// Gives the file back where no handler runs (_exit, SIGKILL).
void StartWatcher() {
    std::array<int, 2> life{};
    // Close-on-exec keeps programs started meanwhile from holding the pipe open after this process
    // has died.
    if (pipe2(life.data(), O_CLOEXEC) != 0) {
        return;
    }
    watcher = fork();
    if (watcher == 0) {
        // With its own write end open, the watcher would never see the pipe close.
        close(life[1]);
        // Ctrl+C reaches the whole process group, so the watcher must outlast it. Ignoring these
        // also drops the handlers inherited for them, and a broken pipe only makes a write fail.
        for (const int signal : {SIGHUP, SIGINT, SIGPIPE, SIGQUIT, SIGTERM}) {
            std::signal(signal, SIG_IGN);
        }
        char told = 0;
        ssize_t got = 0;
        while ((got = read(life[0], &told, 1)) < 0 && errno == EINTR) {
        }
        // No byte before the end: the process is gone and the file still holds its text.
        if (got == 0) {
            CopyFileTo(STDERR_FILENO, stderrCopy);
        }
        // _exit leaves out the exit handlers inherited through the fork, AtExit among them.
        _exit(0);
    }
    close(life[0]);
    if (watcher < 0) {
        close(life[1]);
        return;
    }
    watcherLife = life[1];
}

void EndWatcher() {
    TellWatcher();
    if (watcher > 0) {
        while (waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
        }
        watcher = -1;
    }
}

void AtExit() {
    GiveBackAsWritten();
}

void HoldStderr() {
    std::fflush(stderr);
    if (fcntl(STDERR_FILENO, F_GETFD) < 0) {
        return; // closed: the file would take its place
    }
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        return;
    }
    stderrCopy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (stderrCopy < 0 || dup2(fileno(file), STDERR_FILENO) < 0) {
        if (stderrCopy >= 0) {
            close(std::exchange(stderrCopy, -1));
        }
        std::fclose(file);
        return;
    }
    std::fclose(file); // stderr keeps it open
    held->inFile = true;
    // Exit handlers cannot be taken back, so they are registered once per process, however many
    // checks are made; they do nothing while no file is in use.
    static const bool registered = [] {
        std::atexit(&AtExit);
        std::at_quick_exit(&AtExit);
        return true;
    }();
    (void)registered;
    CatchSignals();
    inFile = true;
    // Forked last, as the watcher needs both the file on stderr and the copy of the real one.
    StartWatcher();
}

void UnholdStderr() {
    if (!held->inFile) {
        return;
    }
    std::fflush(stderr);
    // Cleared before the copy is closed, so that a signal from here on does not write to a
    // descriptor that is gone.
    inFile = false;
    dup2(stderrCopy, STDERR_FILENO);
    close(std::exchange(stderrCopy, -1));
    EndWatcher();
    RestoreSignals();
    held->inFile = false;
}

// Hold calls this before it stores a message, so a library's own lines keep their place between
// Qt's. With 120 bytes taken and the file grown to 150, the last 30 become one entry and `taken`
// becomes 150.
void TakeWritten() {
    if (!held->inFile) {
        return;
    }
    std::fflush(stderr);
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = pread(STDERR_FILENO, buffer.data(), buffer.size(), held->taken)) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(got));
        held->taken += got;
    }
    if (!text.empty()) {
        held->said.push_back({text, QtWarningMsg, {}, {}, {}, 0, QString::fromLocal8Bit(text)});
    }
}

// As Qt's own handler writes it, for an end that gives the file back.
void WriteIntoFile(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!held->inFile) {
        return;
    }
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
    WriteAll(STDERR_FILENO, text.constData(), static_cast<std::size_t>(text.size()));
    // Moved past this message, or TakeWritten would hold it again as a library's text.
    held->taken = lseek(STDERR_FILENO, 0, SEEK_END);
}

void Release() {
    // Comes first, since the file can no longer be read through stderr once that is put back.
    TakeWritten();
    UnholdStderr();
    qInstallMessageHandler(previous);
    for (const Said& said : held->said) {
        if (!said.written.empty()) {
            std::fwrite(said.written.data(), 1, said.written.size(), stderr);
        } else {
            const QMessageLogContext context(Text(said.file), said.line, Text(said.function), Text(said.category));
            previous(said.type, context, said.message);
        }
    }
    delete std::exchange(held, nullptr);
}

QString FirstLine(const QString& message) {
    return message.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Platform plugins' messages, uncategorised ones, and a library's own text.
bool AboutPlatform(const Said& said) {
    return !said.written.empty() || !said.category || said.category->starts_with("qt.qpa");
}

// No file left to open keeps Qt from loading its plugins (ulimit -n).
bool OutOfFiles() {
    // Success still leads on to the messages, since files that were open when Qt tried may have
    // been closed since.
    const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe >= 0) {
        close(probe);
    } else if (errno == EMFILE || errno == ENFILE) {
        return true;
    }
    for (const int error : {EMFILE, ENFILE}) {
        const QString text = QString::fromLocal8Bit(std::strerror(error));
        for (const Said& said : held->said) {
            if (said.message.contains(text)) {
                return true;
            }
        }
    }
    return false;
}

// One line: each platform tried, its first reason, and the remedy.
[[noreturn]] void NoDisplay(const QString& fatal) {
    std::string tried;
    std::string remedies;
    std::optional<QString> reason;
    for (const Said& said : held->said) {
        QString platform;
        for (const QLatin1String report : kPlatformReports) {
            if (said.written.empty() && said.message.startsWith(report)) {
                // The name runs to the closing quote: a report that goes on with xcb" in its text
                // gives xcb.
                platform = said.message.mid(report.size()).section(QLatin1Char('"'), 0, 0);
            }
        }
        if (platform.isEmpty()) {
            // The first fitting message since the last platform report is kept as the reason for
            // the next platform reported.
            if (!reason && AboutPlatform(said)) {
                reason = FirstLine(said.message);
            }
            continue;
        }
        tried += (tried.empty() ? "" : "; ") + platform.toStdString() + ": " +
                 reason.value_or(FirstLine(said.message)).toStdString();
        reason.reset();
        std::string remedy;
        if (platform == QLatin1String("xcb")) {
            remedy = "DISPLAY to a running X server (ssh -X forwards one)";
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            remedy = "WAYLAND_DISPLAY to a running Wayland compositor";
        }
        // Platforms named wayland and wayland-egl share one remedy, which is added once.
        if (!remedy.empty() && remedies.find(remedy) == std::string::npos) {
            remedies += (remedies.empty() ? "" : " or ") + remedy;
        }
    }
    // Asked before Release, which frees descriptors and so could let the probe succeed, and before
    // the messages it searches are cleared.
    const bool outOfFiles = OutOfFiles();
    const std::string program = held->program;
    held->said.clear(); // said in the one line
    Release();
    if (outOfFiles) {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        std::fprintf(stderr,
                     "%s: too many open files for Qt to load its platform plugin (%s); the limit is %llu (ulimit -n): "
                     "start %s with a higher one\n",
                     program.c_str(), tried.empty() ? FirstLine(fatal).toLocal8Bit().constData() : tried.c_str(),
                     static_cast<unsigned long long>(limit.rlim_cur), program.c_str());
    } else if (tried.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), FirstLine(fatal).toLocal8Bit().constData());
    } else {
        std::fprintf(stderr, "%s: no display to open a window on (%s); start %s in a desktop session%s%s\n",
                     program.c_str(), tried.c_str(), program.c_str(), remedies.empty() ? "" : ", or set ",
                     remedies.c_str());
    }
    std::_Exit(1); // nothing of the half-made application to end
}

// A missing platform ends in NoDisplay, which does not return. Any other fatal message first lets
// out everything held and then goes to the earlier handler; the rest is stored.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::unique_lock lock(holding);
    if (held != nullptr) {
        TakeWritten();
        if (type == QtFatalMsg && message.contains(kNoPlatform)) {
            NoDisplay(message);
        }
        if (type != QtFatalMsg) {
            held->said.push_back(
                {{}, type, Copy(context.file), Copy(context.function), Copy(context.category), context.line, message});
            WriteIntoFile(type, context, message); // a fatal warning (QT_FATAL_WARNINGS) ends the process next
            return;
        }
        Release();
    }
    // The mutex is not recursive and the earlier handler may speak or end the process, so it runs
    // unlocked.
    lock.unlock();
    previous(type, context, message);
}

} // namespace

DisplayCheck::DisplayCheck(std::string_view program) {
    // Hold may be entered from another thread as soon as it is installed; the lock makes it wait
    // until `previous` and the file are set.
    const std::lock_guard lock(holding);
    held = new Held;
    held->program = program;
    previous = qInstallMessageHandler(&Hold);
    // libwayland writes to stderr itself (docs/packaging.md, "No display").
    HoldStderr();
}

DisplayCheck::~DisplayCheck() {
    const std::lock_guard lock(holding);
    Release();
}

} // namespace ulmero::toolkit::detail
