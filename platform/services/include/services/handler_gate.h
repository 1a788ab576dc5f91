// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class WindowsServices;

// Runs a window's handlers through the default error handler, one at a time.
// A handler that is still running has, in this single-threaded program, a
// modal window open (a dialog, a message or error box); while it is open the
// window's other gated handlers do nothing. Modality alone does not stop
// them: a screen reader can press any button of any window.
class HandlerGate {
public:
    explicit HandlerGate(WindowsServices& services)
        : services_(services) {}

    bool busy() const { return running_ || held_ > 0; }
    // Shut from hold() until the matching release(): for a modal window shown
    // without an event loop of its own (QDialog::open), which returns at once
    // and whose own buttons finish the work.
    void hold() { ++held_; }
    void release() {
        if (held_ > 0)
            --held_;
    }
    // False when the handler did not run because another one is running.
    bool run(const std::function<void()>& handler);
    // For connect(): connect(button, &QPushButton::clicked, this, gate_.wrap([this] { ... }));
    template <typename Handler> auto wrap(Handler handler) {
        return [this, handler]() {
            run(handler);
        };
    }

private:
    WindowsServices& services_;
    bool running_ = false;
    int held_ = 0;
};
