// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Launch to mapped, as a player waits for it: a program is started and timed
// until the window manager maps its first window on the X server of DISPLAY.
// The window manager maps a frame around the program's window; the frame is a
// child of the root window, whose map this client sees.

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <optional>
#include <QStringList>
#include <vector>
#include <xcb/xcb.h>

class LaunchToMapped {
public:
    LaunchToMapped();
    ~LaunchToMapped();
    LaunchToMapped(const LaunchToMapped&) = delete;
    LaunchToMapped& operator=(const LaunchToMapped&) = delete;

    // Whether DISPLAY names a server this client reached.
    bool connected() const { return connection_ != nullptr; }

    // Starts program with arguments, waits for its window to be mapped, then
    // ends it (SIGTERM) and waits for it; the time from the start to the map,
    // or none when the program ended first or nothing was mapped in time.
    std::optional<std::chrono::steady_clock::duration> run(const QString& program,
                                                           const QStringList& arguments = {});

    // Starts program and waits for it to end: the time it took, or none when
    // it failed.
    static std::optional<std::chrono::steady_clock::duration>
    runToEnd(const QString& program, const QStringList& arguments);

private:
    enum class Outcome { Mapped, Ended, TimedOut };
    Outcome waitForFrameMap(int pid, std::chrono::steady_clock::time_point deadline);
    void drain();

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

// The middle value (the mean of the two middle ones of an even count).
double median(std::vector<double> values);

// Launches program and the bare window by turns, the one first in one round
// the other first in the next, each until its window is mapped; reset runs
// before each launch of program. The program's times are the benchmark's;
// the medians of both, their ratio and the median of each round's ratio are
// counters.
void launchAgainstBareWindow(benchmark::State& state, const QString& program,
                             const std::function<void()>& reset);
