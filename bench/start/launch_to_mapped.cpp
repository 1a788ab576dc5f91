// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch_to_mapped.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <QFile>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// Counted from just before the launch, so process creation uses up part of it.
constexpr auto mapTimeout = std::chrono::seconds(20);

// Returns the child's pid, or -1 if it could not be started. The program is given as a path:
// posix_spawn does not search PATH.
int spawn(const QString& program, const QStringList& arguments) {
    std::vector<QByteArray> texts{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    // These pointers lead into texts, so they are taken only once texts is complete, and texts
    // must live until posix_spawn returns.
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

} // namespace

// connection_ is set only when the server answered. Callers check connected() before run(), which
// uses the connection unconditionally.
LaunchToMapped::LaunchToMapped() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, and that too has to be released with
    // xcb_disconnect.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    // The display name may choose a screen: for :0.1 screenNumber is 1 and the iterator moves on
    // once.
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screen);
    connection_ = connection;
    root_ = screen.data->root;
    // Reports maps of the root's direct children, which is where a window manager puts its frames.
    // The round trip in drain() then makes sure the server has handled this request before the
    // first launch.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    drain();
}

LaunchToMapped::~LaunchToMapped() {
    if (connection_)
        xcb_disconnect(connection_);
}

// Everything the server sent up to now, read and dropped: the unmaps of the
// last program's windows are no part of the next run.
void LaunchToMapped::drain() {
    // The reply comes after every event the server sent before it, so once it is here those events
    // are in xcb's queue and the loop below finds them all.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        free(event);
}

// The event is not matched to pid: the first framed window on the screen ends the wait, so nothing
// else should open one during a run.
LaunchToMapped::Outcome
LaunchToMapped::waitForFrameMap(int pid, std::chrono::steady_clock::time_point deadline) {
    pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
    for (;;) {
        // Empties the queue before poll(), because events xcb has already read no longer make the
        // descriptor readable. It also comes before the check for the program's end, so a map
        // already received wins.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> held(event, &free);
            // The top bit only marks events sent by another client, so it is masked off.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // Menus and tooltips map themselves; a window of the program is framed.
            if (map->event == root_ && !map->override_redirect)
                return Outcome::Mapped;
        }
        // This also reaps the child, so after Ended the pid must not be used again.
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return Outcome::Ended;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A lost connection is reported as TimedOut too, since no map could arrive any more.
        if (left.count() <= 0 || xcb_connection_has_error(connection_))
            return Outcome::TimedOut;
        // The program's end is noticed within 50 ms at most.
        poll(&wait, 1, int(std::min<long long>(left.count(), 50)));
    }
}

std::optional<std::chrono::steady_clock::duration>
LaunchToMapped::run(const QString& program, const QStringList& arguments) {
    drain();
    const auto start = std::chrono::steady_clock::now();
    const int pid = spawn(program, arguments);
    if (pid < 0)
        return std::nullopt;
    const Outcome outcome = waitForFrameMap(pid, start + mapTimeout);
    // Taken before the program is told to end, so its shutdown is not counted.
    const auto took = std::chrono::steady_clock::now() - start;
    // After Ended the child is already reaped and its pid may belong to another process, so no
    // signal is sent.
    if (outcome != Outcome::Ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    drain();
    if (outcome != Outcome::Mapped)
        return std::nullopt;
    return took;
}

// Needs no X connection. A program that dies by a signal or exits with anything but 0 gives no
// time.
std::optional<std::chrono::steady_clock::duration>
LaunchToMapped::runToEnd(const QString& program, const QStringList& arguments) {
    const auto start = std::chrono::steady_clock::now();
    const int pid = spawn(program, arguments);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::chrono::steady_clock::now() - start;
}

// Takes a copy because it sorts. For 4, 1, 2, 3 it gives (2 + 3) / 2 = 2.5; for no values, 0.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void launchAgainstBareWindow(benchmark::State& state, const QString& program,
                             const std::function<void()>& reset) {
    LaunchToMapped launcher;
    if (!launcher.connected()) {
        state.SkipWithError("no X server: run it under tests/support/on-x-server.sh");
        return;
    }
    const QString bare = QStringLiteral(GRV_BARE_WINDOW);
    std::vector<double> programMs;
    std::vector<double> bareMs;
    // Flipped after each round, so neither program always gets the start that follows the other's.
    bool programFirst = false;
    for (auto _ : state) {
        std::optional<std::chrono::steady_clock::duration> programTook;
        std::optional<std::chrono::steady_clock::duration> bareTook;
        for (int turn = 0; turn < 2; ++turn) {
            // With programFirst false, turn 0 runs the bare window and turn 1 the program; with
            // true it is the other way round.
            if ((turn == 0) == programFirst) {
                // Done before run() starts its clock, so the reset is not part of the time.
                reset();
                programTook = launcher.run(program);
            } else {
                bareTook = launcher.run(bare);
            }
        }
        // A round counts only if both windows came up, which keeps programMs and bareMs the same
        // length. If both failed, the message names the program.
        if (!programTook || !bareTook) {
            state.SkipWithError(programTook ? "the bare window was not mapped"
                                            : "the program's window was not mapped");
            break;
        }
        const double programSeconds = std::chrono::duration<double>(*programTook).count();
        // Manual time is in seconds and needs UseManualTime() at registration. The bare window's
        // time goes only into the counters.
        state.SetIterationTime(programSeconds);
        programMs.push_back(programSeconds * 1000);
        bareMs.push_back(std::chrono::duration<double>(*bareTook).count() * 1000);
        programFirst = !programFirst;
    }
    const double programMedian = median(programMs);
    const double bareMedian = median(bareMs);
    state.counters["median_ms"] = programMedian;
    state.counters["bare_median_ms"] = bareMedian;
    // bareMedian is 0 when no round was completed; the ratio is then 0 instead of a division by
    // zero.
    state.counters["ratio"] = bareMedian > 0 ? programMedian / bareMedian : 0;
    // Each round's own ratio: a load on the machine that comes and goes
    // weighs on both starts of a round alike.
    std::vector<double> roundRatios;
    // Starts of 300 against 100 ms and, under load, 900 against 300 ms both give 3.
    for (size_t i = 0; i < programMs.size(); ++i)
        roundRatios.push_back(programMs[i] / bareMs[i]);
    state.counters["round_ratio_median"] = median(roundRatios);
}
