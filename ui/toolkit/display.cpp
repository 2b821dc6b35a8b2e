// SPDX-License-Identifier: MIT
#include "ui/toolkit/display.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ulmero::toolkit::detail {

namespace {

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
    std::FILE* stderrFile = nullptr; // stderr meanwhile; none if not redirected
    int stderrCopy = -1;
    off_t taken = 0; // how much of `stderrFile` is in `said`
    std::vector<Said> said;
};
Held* held = nullptr; // while a DisplayCheck lives
std::mutex holding;   // Qt may speak from its other threads too
QtMessageHandler previous = nullptr;

std::optional<std::string> Copy(const char* text) {
    return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}
const char* Text(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

void TakeWritten() {
    if (held->stderrFile == nullptr) {
        return;
    }
    std::fflush(stderr);
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = pread(fileno(held->stderrFile), buffer.data(), buffer.size(), held->taken)) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(got));
        held->taken += got;
    }
    if (!text.empty()) {
        held->said.push_back({text, QtWarningMsg, {}, {}, {}, 0, QString::fromLocal8Bit(text)});
    }
}

// Everything held goes where it would have gone.
void Release() {
    TakeWritten();
    if (held->stderrFile != nullptr) {
        std::fflush(stderr);
        dup2(held->stderrCopy, STDERR_FILENO);
        close(held->stderrCopy);
        std::fclose(held->stderrFile);
    }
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

// A platform plugin's category, none, or a library's own text; Qt's other start messages are not.
bool AboutPlatform(const Said& said) {
    return !said.written.empty() || !said.category || said.category->starts_with("qt.qpa");
}

// One line: each platform tried with its first reason, and how to give a display.
[[noreturn]] void NoDisplay(const QString& fatal) {
    std::string tried;
    std::string remedies;
    std::optional<QString> reason;
    for (const Said& said : held->said) {
        QString platform;
        for (const QLatin1String report : kPlatformReports) {
            if (said.written.empty() && said.message.startsWith(report)) {
                platform = said.message.mid(report.size()).section(QLatin1Char('"'), 0, 0);
            }
        }
        if (platform.isEmpty()) {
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
        if (!remedy.empty() && remedies.find(remedy) == std::string::npos) {
            remedies += (remedies.empty() ? "" : " or ") + remedy;
        }
    }
    const std::string program = held->program;
    held->said.clear(); // said in the one line, or not about the display
    Release();
    if (tried.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), FirstLine(fatal).toLocal8Bit().constData());
    } else {
        std::fprintf(stderr, "%s: no display to open a window on (%s); start %s in a desktop session%s%s\n",
                     program.c_str(), tried.c_str(), program.c_str(), remedies.empty() ? "" : ", or set ",
                     remedies.c_str());
    }
    std::_Exit(1); // nothing of the half-made application to end
}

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
            return;
        }
        Release(); // and the fatal message ends the program, as it would have
    }
    lock.unlock();
    previous(type, context, message);
}

} // namespace

DisplayCheck::DisplayCheck(std::string_view program) {
    const std::lock_guard lock(holding);
    held = new Held;
    held->program = program;
    previous = qInstallMessageHandler(&Hold);
    // libwayland writes to stderr itself ("XDG_RUNTIME_DIR is invalid or not set").
    held->stderrFile = std::tmpfile();
    if (held->stderrFile != nullptr) {
        std::fflush(stderr);
        held->stderrCopy = dup(STDERR_FILENO);
        if (held->stderrCopy < 0 || dup2(fileno(held->stderrFile), STDERR_FILENO) < 0) {
            if (held->stderrCopy >= 0) {
                close(held->stderrCopy);
            }
            std::fclose(std::exchange(held->stderrFile, nullptr));
        }
    }
}

DisplayCheck::~DisplayCheck() {
    const std::lock_guard lock(holding);
    Release();
}

} // namespace ulmero::toolkit::detail
