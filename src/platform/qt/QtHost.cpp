#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace qthost {
namespace {

std::atomic<bool> g_terminateRequested{false};

void onTerminateSignal(int) { g_terminateRequested = true; }

}  // namespace

int runBackgroundWindow(int argc, char** argv, const RunOptions& options) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(options.title));

    QMainWindow window;
    window.setWindowTitle(QString::fromStdString(options.title));
    window.resize(1024, 768);
    window.statusBar()->show();
    window.show();

    // A signal handler may only set a flag; the event loop polls it and quits cleanly.
    std::signal(SIGTERM, onTerminateSignal);
    std::signal(SIGINT, onTerminateSignal);
    QTimer signalPoll;
    QObject::connect(&signalPoll, &QTimer::timeout, [&app] {
        if (g_terminateRequested) app.quit();
    });
    signalPoll.start(50);

    if (options.quitAfterMs >= 0) QTimer::singleShot(options.quitAfterMs, &app, &QApplication::quit);

    QTimer::singleShot(0, [] {
        std::fprintf(stderr, "orvanel: ready\n");
        std::fflush(stderr);
    });
    return app.exec();
}

}  // namespace qthost
