#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

// For the start-up benchmark (bench/startup), which cannot see inside the
// process: with EVODURU_EXIT_AFTER_FIRST_PAINT=1 the program prints the
// steady-clock time at which the window's first paint has been flushed and
// then quits. Without the variable it does nothing.
class FirstPaintProbe final : public QObject {
public:
    static void InstallIfAsked(QWidget& window) {
        if (qEnvironmentVariableIntValue("EVODURU_EXIT_AFTER_FIRST_PAINT") == 1) {
            window.installEventFilter(new FirstPaintProbe(&window));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: it runs once this paint, the children's and the flush
            // to the screen are done.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::Report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;

    static void Report() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint-ns %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool seen_ = false;
};
