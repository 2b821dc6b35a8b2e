// SPDX-License-Identifier: MIT
// Long random use of the real program, checked against the model after every action: the fields, the
// captions, the About window, where the focus is, whether the program goes on. A difference prints the
// seed, the step and the shortest sequence of actions found that still shows it.
//
//   ULMERO_MODEL_SEED      the seed of the random user (a fixed one by default)
//   ULMERO_MODEL_ACTIONS   how many actions to do (a few seconds' worth by default)
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <span>

#include "tests/ui/model/driver.h"
#include "tests/ui/model/model.h"
#include "tests/ui/model/user.h"
#include "tests/ui/test_main.h"

using namespace model;

namespace {

// Each random action goes first to the model and then to the real program, and the two states are
// compared before the next one is chosen. RandomUse asks the user for an action that suits the
// model's present state, and Run::Step carries it out on both sides. What the platform's line edit
// decided is copied into the model from the observation before comparing, so that only Ulmero's
// own behaviour is judged. On the first difference, Shrink replays shorter and shorter sequences
// through Replay. Every replay makes a new Run on the same Driver, which restarts the program and
// clears the clipboard, so no run depends on the one before.
constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kDefaultActions = 2000;

// A change to the model after a step: a fault planted on purpose, to see that the test finds it.
using Tamper = std::function<void(const Action&, const State& before, State& after)>;

// The subject is a fixed label without values, because Shrink compares it to tell whether a
// shorter sequence still shows the same kind of difference. The text carries the values, which may
// change as the sequence shrinks.
struct Difference {
    QString subject; // what differs: "field text", "focus", "About window", ...
    QString text;
};

// A text as it reads in a report: quoted, and shortened when long.
QString Shown(const QString& text) {
    // A default Action is of kind Type, so Describe gives the typing form: 1,5 becomes type "1,5",
    // and dropping five characters leaves "1,5" with its quotes. A change to that form in Describe
    // must be matched here.
    Action typing;
    typing.text = text;
    return typing.Describe().mid(5); // after "type "
}

QString ObjectName(ActiveWindow window) {
    switch (window) {
    case ActiveWindow::Form1:
        return QStringLiteral("Form1");
    case ActiveWindow::Form2:
        return QStringLiteral("Form2");
    case ActiveWindow::None:
        // With no active window the name is empty, and Compare then expects the program to report
        // an empty active window too.
        break;
    }
    return {};
}

// The platform's part of an action, read back from the program: the text, cursor and selection of the
// fields its line edit edited, and the clipboard where it put a selection there.
void TakeThePlatformsPart(State& state, const Outcome& outcome, const Observed& seen) {
    for (std::size_t i = 0; i < state.fields.size(); ++i) {
        Field& field = state.fields[i];
        switch (outcome.edits[i]) {
        // An edit of the text moves the cursor as well, so this case goes on into the next one and
        // takes the cursor and anchor too.
        case Edit::Text:
            field.text = seen.texts[i];
            [[fallthrough]];
        case Edit::Cursor:
            field.cursor = seen.cursors[i];
            field.anchor = seen.anchors[i];
            break;
        // These fields keep the model's values. Reading them back here would make Compare check
        // the program against itself.
        case Edit::None:
        case Edit::Written:
            break;
        }
    }
    // Without this flag the model's clipboard stands, so a program that changes the clipboard in
    // another action is caught by Compare.
    if (outcome.clipboardEdited) {
        state.clipboard = seen.clipboard;
    }
}

// Where the program and the model differ; during a message box only what the message may not change.
std::optional<Difference> Compare(const State& state, const Observed& seen, AboutTexts& aboutTexts,
                                  bool duringMessage) {
    // All 32 fields are compared after an action, not just those it concerned, so a write to the
    // wrong field shows at once. The first difference found is the one returned, so the order of
    // the checks decides the subject that Shrink works with.
    for (int i = 0; i < kFieldCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (seen.texts[at] != state.fields[at].text) {
            return Difference{QStringLiteral("field text"),
                              QStringLiteral("Text%1 is %2, the model says %3")
                                  .arg(i + 1)
                                  .arg(Shown(seen.texts[at]), Shown(state.fields[at].text))};
        }
        // A field shows its text from the cursor's side: after a conversion, the result from its first
        // character.
        if (seen.cursors[at] != state.fields[at].cursor) {
            return Difference{QStringLiteral("cursor"),
                              QStringLiteral("in Text%1 the cursor is at %2, the model says %3")
                                  .arg(i + 1)
                                  .arg(seen.cursors[at])
                                  .arg(state.fields[at].cursor)};
        }
    }
    for (std::size_t i = 0; i < Captions().size(); ++i) {
        if (seen.captions[i] != QString::fromUtf8(state.captions[i])) {
            return Difference{QStringLiteral("captions"),
                              QStringLiteral("%1 reads %2, the model says \"%3\"")
                                  .arg(Captions()[i].control.ObjectName(), Shown(seen.captions[i]),
                                       QString::fromUtf8(state.captions[i]))};
        }
    }
    if (seen.form1Shown != state.form1Shown) {
        return Difference{QStringLiteral("Form1"), state.form1Shown ? QStringLiteral("Form1 is not shown")
                                                                    : QStringLiteral("Form1 is still shown")};
    }
    // The number of windows is compared, not just whether there is one, so a second About window
    // made beside a hidden one is a difference.
    const int aboutWindows = state.about == AboutWindow::None ? 0 : 1;
    if (seen.aboutWindows != aboutWindows) {
        return Difference{
            QStringLiteral("About window"),
            QStringLiteral("%1 About windows exist, the model says %2").arg(seen.aboutWindows).arg(aboutWindows)};
    }
    // The text, place and visibility are read only when a window exists. They are compared for a
    // hidden window too, as it keeps them.
    if (aboutWindows == 1) {
        if (seen.aboutShown != (state.about == AboutWindow::Shown)) {
            return Difference{QStringLiteral("About window"), seen.aboutShown
                                                                  ? QStringLiteral("the About window shows, the model "
                                                                                   "says it is hidden")
                                                                  : QStringLiteral("the About window is hidden, the "
                                                                                   "model says it shows")};
        }
        // Check learns the author and address from the first text it is given, so this call also
        // changes aboutTexts. Later texts in the same run are held to what was learnt.
        const QString wrong = aboutTexts.Check(seen.aboutText, state.aboutText);
        if (!wrong.isEmpty()) {
            return Difference{QStringLiteral("About text"),
                              QStringLiteral("the About text %1; the model says it is the %2 text: %3")
                                  .arg(wrong,
                                       state.aboutText == AboutText::English ? QStringLiteral("English")
                                                                             : QStringLiteral("Portuguese"),
                                       Shown(seen.aboutText))};
        }
        // The expected place depends on the screen size the program was observed on, unless the
        // user has dragged the window; then the place of the drag counts.
        const QPoint expected = state.aboutMovedTo.value_or(AboutCentred(seen.screen));
        if (seen.aboutPosition != expected) {
            return Difference{QStringLiteral("About position"),
                              QStringLiteral("the About window is at (%1, %2), the model says (%3, %4)")
                                  .arg(seen.aboutPosition.x())
                                  .arg(seen.aboutPosition.y())
                                  .arg(expected.x())
                                  .arg(expected.y())};
        }
    }
    // A modal message takes the activation and the focus while it shows, so the checks from here
    // on wait for the observation after the message is gone.
    if (duringMessage) {
        return {};
    }
    const QString active = ObjectName(state.active);
    if (seen.activeWindow != active) {
        return Difference{
            QStringLiteral("active window"),
            QStringLiteral("the active window is \"%1\", the model says \"%2\"").arg(seen.activeWindow, active)};
    }
    QString focus;
    // The model's focus is remembered while another window is active, so it says where the focus
    // is only when Form1 is the active one. In the About window it is expected on Command1, and
    // with no active window the name stays empty.
    if (state.active == ActiveWindow::Form1) {
        focus = FocusCycle()[static_cast<std::size_t>(state.focus)].ObjectName();
    } else if (state.active == ActiveWindow::Form2) {
        focus = QStringLiteral("Command1");
    }
    // With no expected focus, only the control's name is compared, and the window it belongs to is
    // left out.
    if (seen.focus != focus || (!focus.isEmpty() && seen.focusWindow != active)) {
        return Difference{QStringLiteral("focus"), QStringLiteral("the focus is on %1 of %2, the model says %3 of %4")
                                                       .arg(seen.focus, seen.focusWindow, focus, active)};
    }
    if (focus.startsWith(QLatin1String("Text"))) {
        // The number in the control's name gives the index: "Text8" without its first four
        // characters is 8, so field 7.
        const Field& field = state.fields[static_cast<std::size_t>(focus.mid(4).toInt() - 1)];
        if (seen.cursor != field.cursor || seen.anchor != field.anchor) {
            // The loop over the fields has compared the cursors; the anchor is compared only here,
            // for the field with the focus. A difference in the anchor alone is also reported
            // under the subject "cursor".
            return Difference{QStringLiteral("cursor"),
                              QStringLiteral("in %1 the cursor is at %2 and the selection from %3, the model says "
                                             "%4 and %5")
                                  .arg(focus)
                                  .arg(seen.cursor)
                                  .arg(seen.anchor)
                                  .arg(field.cursor)
                                  .arg(field.anchor)};
        }
    }
    if (seen.clipboard != state.clipboard) {
        return Difference{QStringLiteral("clipboard"), QStringLiteral("the clipboard holds %1, the model says %2")
                                                           .arg(Shown(seen.clipboard), Shown(state.clipboard))};
    }
    return {};
}

// One run of the program against the model, from a fresh start.
class Run {
  public:
    Run(Driver& driver, Tamper tamper) : driver_(driver), tamper_(std::move(tamper)) {
        // The clipboard outlives the program, so it is emptied here to match the empty text given
        // to State::Start. Without this, a copy made in an earlier run would show as a difference
        // in this one.
        QGuiApplication::clipboard()->clear();
        driver_.Restart();
        state_ = State::Start(QString());
    }

    const State& Now() const { return state_; }
    int Skipped() const { return skipped_; }
    int Restarts() const { return restarts_; }
    int Messages() const { return messages_; }

    // How often each kind of action was done, and how often the main window was closed while the About
    // window showed, so that the program had to go on.
    QString Coverage() const {
        // The names stand in the order of Kind, whose value is the index into both this table and
        // done_. A new Kind needs a name in its place here and one more element in done_.
        static const char* const names[] = {"type",        "key",        "paste",       "Tab",  "Shift+Tab",
                                            "button",      "field",      "close Form1", "menu", "OK",
                                            "close About", "move About", "activate"};
        QStringList parts;
        for (std::size_t kind = 0; kind < std::size(names); ++kind) {
            parts += QStringLiteral("%1 %2").arg(QLatin1String(names[kind])).arg(done_[kind]);
        }
        return parts.join(QStringLiteral(", ")) +
               QStringLiteral("; Form1 closed while About showed: %1").arg(closedWithAboutShown_);
    }

    // Does the action on both; gives where they then differ.
    std::optional<Difference> Step(const Action& action) {
        // The state is copied only when there is a Tamper to give it to; an ordinary run passes
        // over the cost of the copy.
        const State before = tamper_ ? state_ : State{};
        // The model goes first because it decides whether the action can be done at all. It
        // changes state_ in place, so from here on state_ is what the program is expected to
        // become.
        const Outcome outcome = model::Step(state_, action);
        if (tamper_) {
            tamper_(action, before, state_);
        }
        // An action that cannot be done is not sent to the program, and nothing is compared for
        // it. It still counts as one of the actions asked for.
        if (!outcome.applies) {
            ++skipped_;
            return {};
        }
        ++done_[static_cast<std::size_t>(action.kind)];
        closedWithAboutShown_ += action.kind == Kind::CloseForm1 && state_.about == AboutWindow::Shown ? 1 : 0;
        const Performed performed = driver_.Perform(action);
        // After a hang there is nothing reliable to observe, so this comes before the checks of
        // messages, program end and state.
        if (performed.hung) {
            return Difference{QStringLiteral("hang"), QStringLiteral("the action did not come back")};
        }
        // The model foresees at most one message for an action, so a missing message and an extra
        // one are both caught by the count, before the contents are looked at.
        const std::size_t expected = outcome.message ? 1 : 0;
        if (performed.messages.size() != expected) {
            QString seen;
            for (const MessageSeen& message : performed.messages) {
                seen += QStringLiteral(" %1 / %2;").arg(Shown(message.message.text), Shown(message.message.title));
            }
            return Difference{
                QStringLiteral("message"),
                QStringLiteral("%1 messages showed (%2), the model says %3%4")
                    .arg(performed.messages.size())
                    .arg(seen)
                    .arg(expected)
                    .arg(outcome.message
                             ? QStringLiteral(": %1 / %2").arg(outcome.message->text, outcome.message->title)
                             : QString())};
        }
        if (outcome.message) {
            ++messages_;
            const MessageSeen& seen = performed.messages.front();
            if (seen.message != *outcome.message || !seen.problem.isEmpty()) {
                return Difference{
                    QStringLiteral("message"),
                    QStringLiteral("the message reads %1 under the title %2%3, the model says %4 / %5")
                        .arg(Shown(seen.message.text), Shown(seen.message.title),
                             seen.problem.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(seen.problem),
                             outcome.message->text, outcome.message->title)};
            }
            // The platform's part as seen during the message goes into a copy. state_ must stay as
            // the model left it, since it takes its own readings from the observation made after
            // the message.
            State during = state_;
            TakeThePlatformsPart(during, outcome, seen.during);
            if (auto difference = Compare(during, seen.during, aboutTexts_, true)) {
                difference->text = QStringLiteral("while the message shows, ") + difference->text;
                return difference;
            }
        }
        // The program must have ended exactly when the model stopped running, so ending too early
        // and staying alive too long are both differences.
        if (performed.ended != !state_.running) {
            return Difference{QStringLiteral("program end"), performed.ended
                                                                 ? QStringLiteral("the program ended, the model says "
                                                                                  "it goes on")
                                                                 : QStringLiteral("the program goes on, the model says "
                                                                                  "it ends")};
        }
        if (!state_.running) {
            ++restarts_;
            // Only the clipboard is carried over to the new start. The fresh program is then
            // observed and compared in this same step, so a restart that keeps an old field text
            // or caption is found at once.
            state_ = State::Start(state_.clipboard);
            if (auto difference = Restart()) {
                return difference;
            }
        }
        const Observed seen = driver_.Observe();
        // This must come before Compare, which would otherwise report the platform's cursor moves
        // and typed text as differences. The values also stay in state_ as the starting point of
        // the next action.
        TakeThePlatformsPart(state_, outcome, seen);
        return Compare(state_, seen, aboutTexts_, false);
    }

    // The program gone, nothing of it may be left; then it starts again.
    std::optional<Difference> Restart() {
        const QStringList left = driver_.Restart();
        if (!left.isEmpty()) {
            return Difference{
                QStringLiteral("windows left"),
                QStringLiteral("the program left windows behind: %1").arg(left.join(QStringLiteral(", ")))};
        }
        return {};
    }

  private:
    // The driver is borrowed and shared by successive runs, so it must outlive them. A new Run
    // restarts the program under any earlier Run, which must not be stepped afterwards.
    Driver& driver_;
    Tamper tamper_;
    State state_;
    // Kept across the restarts within a run, so the author and address must stay the same from one
    // program start to the next. A new Run learns them afresh.
    AboutTexts aboutTexts_;
    int skipped_ = 0;
    std::array<int, 13> done_{};
    int closedWithAboutShown_ = 0;
    int restarts_ = 0;
    int messages_ = 0;
};

struct Failure {
    int step; // index of the action that showed the difference
    Difference difference;
};

std::optional<Failure> Replay(Driver& driver, std::span<const Action> actions, const Tamper& tamper) {
    // A fresh Run gives each replay an empty clipboard, new About texts and a restarted program.
    // The replay stops at the first difference, and an empty sequence gives none.
    Run run(driver, tamper);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (auto difference = run.Step(actions[i])) {
            return Failure{static_cast<int>(i), *difference};
        }
    }
    return {};
}

// The shortest sequence found, from a fresh start, that still ends in a difference of the same subject:
// actions taken away in ever smaller chunks as long as it still fails, then typed and pasted texts
// shortened. Each try replays in a fresh program.
std::vector<Action> Shrink(Driver& driver, std::vector<Action> actions, const QString& subject, const Tamper& tamper,
                           int* tries) {
    QElapsedTimer clock;
    clock.start();
    // A candidate counts only if it fails with the same subject; otherwise shrinking could wander
    // off to another difference. On success the actions after the failing one are cut off: a
    // failure at index 4 of 10 leaves 5 actions.
    const auto fails = [&](std::vector<Action>& candidate) {
        ++*tries;
        const std::optional<Failure> failure = Replay(driver, candidate, tamper);
        if (!failure || failure->difference.subject != subject) {
            return false;
        }
        candidate.resize(static_cast<std::size_t>(failure->step) + 1);
        return true;
    };
    // Two minutes, checked between replays, so one already going is finished first. When the time
    // is up, the shortest sequence so far is returned.
    const auto inTime = [&] { return clock.elapsed() < 120'000; };

    std::size_t chunks = 2;
    while (actions.size() >= 2 && inTime()) {
        // The size is rounded up so that the chunks cover all the actions: 10 actions in 3 chunks
        // give a size of 4, so chunks of 4, 4 and 2. The last one may be short, hence the min
        // below.
        const std::size_t size = (actions.size() + chunks - 1) / chunks;
        bool smaller = false;
        for (std::size_t start = 0; start < actions.size() && inTime(); start += size) {
            std::vector<Action> candidate(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(),
                             actions.begin() + static_cast<std::ptrdiff_t>(std::min(actions.size(), start + size)),
                             actions.end());
            if (fails(candidate)) {
                actions = std::move(candidate);
                // The sequence is now shorter, so one chunk fewer keeps the chunk size about the
                // same. The search then starts again from the front.
                chunks = std::max<std::size_t>(chunks - 1, 2);
                smaller = true;
                break;
            }
        }
        // No chunk could be spared, so the chunks get smaller. Five actions are tried in 2, then
        // 4, then 5 chunks; at 5 each chunk is a single action, and when none of those can go this
        // stage ends.
        if (!smaller) {
            if (chunks >= actions.size()) {
                break;
            }
            chunks = std::min(chunks * 2, actions.size());
        }
    }
    // Then single actions and neighbouring pairs, such as a Tab and the Shift+Tab that undoes it; and
    // shorter texts.
    for (bool changed = true; changed && inTime();) {
        changed = false;
        for (std::size_t width : {std::size_t{2}, std::size_t{1}}) {
            // After a removal the start stays where it is, since the following action has moved
            // into that place. The last remaining action is never taken away.
            for (std::size_t start = 0; start + width <= actions.size() && actions.size() > 1 && inTime();) {
                std::vector<Action> candidate = actions;
                candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                                candidate.begin() + static_cast<std::ptrdiff_t>(start + width));
                if (fails(candidate)) {
                    actions = std::move(candidate);
                    changed = true;
                } else {
                    ++start;
                }
            }
        }
        for (std::size_t i = 0; i < actions.size() && inTime(); ++i) {
            // The text is halved as long as one half still fails: of "12345", first "12" is tried,
            // then "345". It is split by characters and not by code units, so a surrogate pair is
            // never cut in two.
            while (Characters(actions[i].text).size() > 1 && inTime()) {
                const QStringList characters = Characters(actions[i].text);
                bool shorter = false;
                for (const QStringList& part :
                     {characters.first(characters.size() / 2), characters.sliced(characters.size() / 2)}) {
                    std::vector<Action> candidate = actions;
                    candidate[i].text = part.join(QString());
                    if (fails(candidate)) {
                        actions = std::move(candidate);
                        shorter = changed = true;
                        break;
                    }
                }
                // Neither half fails alone, so this text stays as it is, even if a cut elsewhere
                // would work.
                if (!shorter) {
                    break;
                }
            }
        }
    }
    return actions;
}

QString Listing(std::span<const Action> actions) {
    QString listing;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        listing += QStringLiteral("  %1. %2\n").arg(i + 1).arg(actions[i].Describe());
    }
    return listing;
}

// The size of the shrunk sequence stays 0 when the run passed, and also when windows were left
// after the last action, as that failure is not shrunk.
struct Report {
    bool passed;
    QString text;
    std::size_t shrunkSize = 0;
};

// Random use against the model; on a difference, the report with the shrunk sequence.
Report RandomUse(std::uint64_t seed, int count, const Tamper& tamper) {
    Driver driver;
    User user(seed);
    std::vector<Action> done;
    Run run(driver, tamper);
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < count; ++step) {
        // The action is stored before it is done, so the failing one is the last in the list that
        // Shrink gets. The choice rests on the model's state, which by now includes what the
        // platform decided in earlier steps.
        done.push_back(user.Next(run.Now()));
        if (auto difference = run.Step(done.back())) {
            QString text = QStringLiteral("seed %1, step %2 of %3: %4\n  %5\n")
                               .arg(seed)
                               .arg(step + 1)
                               .arg(count)
                               .arg(done.back().Describe(), difference->text);
            int tries = 0;
            // These replays restart the program through the same driver, so the outer run no
            // longer matches it and is not used again on this path.
            const std::vector<Action> shrunk = Shrink(driver, done, difference->subject, tamper, &tries);
            // Shrink gives back only the actions, so they are replayed once more for the
            // difference they end in. Its values can differ from those of the long run; if this
            // replay does not fail, the report goes without that line.
            const std::optional<Failure> again = Replay(driver, shrunk, tamper);
            text += QStringLiteral("Shrunk in %1 replays to %2 actions from a fresh start, which fail at the last:\n%3")
                        .arg(tries)
                        .arg(shrunk.size())
                        .arg(Listing(shrunk));
            if (again) {
                text += QStringLiteral("  %1\n").arg(again->difference.text);
            }
            // The actions up to the failing one are enough, so the count is step + 1: a failure at
            // step index 41 is replayed with 42 actions.
            text += QStringLiteral("Replay with ULMERO_MODEL_SEED=%1 ULMERO_MODEL_ACTIONS=%2").arg(seed).arg(step + 1);
            return {false, text, shrunk.size()};
        }
    }
    // An action that does not end the program is not followed by a check for windows left behind,
    // so this last restart makes that check for the end of the run.
    if (auto difference = run.Restart()) {
        return {false, QStringLiteral("seed %1, after the last action: %2").arg(seed).arg(difference->text)};
    }
    return {true,
            QStringLiteral("seed %1: %2 actions (%3 could not be done in their state, %4 messages, %5 fresh starts) "
                           "in %6 s, all as the model says\n  done: %7")
                .arg(seed)
                .arg(count)
                .arg(run.Skipped())
                .arg(run.Messages())
                .arg(run.Restarts())
                .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                .arg(run.Coverage())};
}

std::uint64_t SeedFromEnvironment() {
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("ULMERO_MODEL_SEED").toULongLong(&ok);
    // An unset or unreadable value gives the default, while 0 is a seed like another. For the
    // number of actions below, 0 and negative values give the default.
    return ok ? seed : kDefaultSeed;
}

int ActionsFromEnvironment() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("ULMERO_MODEL_ACTIONS", &ok);
    return ok && count > 0 ? count : kDefaultActions;
}

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void randomUseAsTheModelSays();
    void aPlantedFaultIsFoundAndShrunk();
};

void ModelTest::initTestCase() {
    // The offscreen platform says, each time, that it cannot raise a window, grab the keyboard or pass on
    // size hints; nothing here needs them.
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            // Messages with another beginning go on to the handler that was installed before. It
            // is held in a static because a lambda must capture nothing to serve as a plain
            // function pointer.
            if (!message.startsWith(QLatin1String("This plugin does not support"))) {
                previous(type, context, message);
            }
        });
}

void ModelTest::randomUseAsTheModelSays() {
    const std::uint64_t seed = SeedFromEnvironment();
    const int count = ActionsFromEnvironment();
    qInfo("seed %llu, %d actions (set ULMERO_MODEL_SEED and ULMERO_MODEL_ACTIONS to change them)",
          static_cast<unsigned long long>(seed), count);
    // The empty Tamper tests as false in Run::Step, so the model is used unchanged.
    const Report report = RandomUse(seed, count, {});
    qInfo("%s", qUtf8Printable(report.text));
    QVERIFY2(report.passed, qUtf8Printable(report.text));
}

// A model that wrongly believes the erase button of panel 2 leaves Text8 alone: the run must stop at the
// first time it matters, when Text8 had a text, and shrink to the few actions that put one there and press
// that button.
void ModelTest::aPlantedFaultIsFoundAndShrunk() {
    const Tamper keepText8 = [](const Action& action, const State& before, State& after) {
        // The target counts through the convert buttons and then the erase buttons, wrapping round
        // by the remainder. The number of convert buttons plus 1 is therefore the second erase
        // button.
        if (action.kind == Kind::ClickButton &&
            action.target % static_cast<int>(ConvertButtons().size() + EraseButtons().size()) ==
                static_cast<int>(ConvertButtons().size()) + 1) {
            // This is Text8, counted from 0. When it was already empty with the cursor at the
            // start, putting it back changes nothing, so a press of the button then goes
            // unnoticed.
            after.fields[7] = before.fields[7];
        }
    };
    // The seed is fixed and the environment is not read, so changing the variables for the other
    // test does not affect whether this one meets the fault.
    const Report report = RandomUse(kDefaultSeed, 5000, keepText8);
    qInfo("%s", qUtf8Printable(report.text));
    QVERIFY(!report.passed);
    QVERIFY(report.text.contains(QLatin1String("Text8 is")));
    // Three actions are enough: a click into Text8, one typed character and a press of the erase
    // button. More than that means that Shrink left something it could have taken away.
    QVERIFY2(report.shrunkSize <= 3, qUtf8Printable(report.text));
    // The line end belongs to the text looked for, so that a longer name such as Command30 does
    // not match.
    QVERIFY(report.text.contains(QLatin1String("click Command3\n")));
}

ULMERO_TEST_MAIN(ModelTest)
#include "model_test.moc"
