// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/form_helpers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSessionManager>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

namespace {

// Qt knows a window's frame only once the window manager has put one round it,
// which is after the window is mapped: the first expose is the earliest moment.
class FrameWatcher : public QObject {
public:
    // The window is the watcher's parent and deletes it, so window_ needs no check of its own and
    // nobody else has to own the watcher.
    FrameWatcher(QWidget& window, std::function<void()> step)
        : QObject(&window)
        , window_(window)
        , step_(std::move(step)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
            // The native window may not exist before the first show, so its filter is installed
            // here. Doing so again at a later show adds no second filter, as Qt keeps one per
            // object.
            window_.windowHandle()->installEventFilter(this);
            pending_ = true;
        } else if (pending_ && watched == window_.windowHandle() &&
                   event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            // Cleared before the step runs, so that an expose the step brings about does not run
            // it again; only another show arms it.
            pending_ = false;
            step_();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> step_;
    bool pending_ = false;
};

void moveFrameToCentre(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The area may not start at 0: with x 1920 and width 1920, a frame 800 wide goes to 1920 + 560
    // = 2480.
    const QRect available = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    // move() places the frame's top-left corner.
    window.move(available.x() + (available.width() - frame.width()) / 2,
                available.y() + (available.height() - frame.height()) / 2);
}

} // namespace

void askBeforeSessionEnds(QWidget& window,
                          std::function<bool(const std::function<bool()>& mayAskUser)> mayEnd) {
    auto* application = qGuiApp;
    if (!application)
        return;
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(application, &QGuiApplication::commitDataRequest, &window,
                     [mayEnd = std::move(mayEnd)](QSessionManager& manager) {
                         // Permission to interact is requested only if mayEnd calls the function
                         // it is given, so a form with nothing to ask never holds up the session.
                         // That function refers to manager and must not be kept after the call.
                         if (!mayEnd([&manager] { return manager.allowsInteraction(); }))
                             manager.cancel();
                         manager.release();
                     });
}

void setFormFont(QWidget& form, const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    form.setFont(font);
}

// The step runs at once, with the frame perhaps still unknown, and again at the first expose after
// each show. It must therefore bear repeating, and whatever it captures must live as long as the
// window.
void whenFrameKnown(QWidget& window, const std::function<void()>& step) {
    step();
    new FrameWatcher(window, step);
}

void centreOnScreen(QWidget& window) {
    whenFrameKnown(window, [&window] { moveFrameToCentre(window); });
}

void setUpSpeedButton(QToolButton& button, const QString& name, const QString& caption,
                      const QString& accessibleName, const QIcon& icon) {
    button.setObjectName(name);
    button.setText(caption);
    button.setAccessibleName(accessibleName);
    button.setFocusPolicy(Qt::StrongFocus);
    if (!icon.isNull()) {
        button.setIcon(icon);
        button.setIconSize(QSize(16, 16));
    }
    // An empty caption gives an icon-only button even when the icon is null too.
    button.setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                              : icon.isNull()   ? Qt::ToolButtonTextOnly
                                                : Qt::ToolButtonTextBesideIcon);
}

QToolButton* makeSpeedButton(const QString& name, const QString& caption,
                             const QString& accessibleName, const QIcon& icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    setUpSpeedButton(*button, name, caption, accessibleName, icon);
    return button;
}
