// Orvanel: entry point. Hands control to the desktop host.
#include "platform/qt/QtHost.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    qthost::RunOptions options;
    options.title = "Orvanel";
    // Test and automation hook: quit by itself after the given milliseconds.
    if (const char* quitAfter = std::getenv("ORVANEL_QUIT_AFTER_MS")) options.quitAfterMs = std::atoi(quitAfter);
    return qthost::runBackgroundWindow(argc, argv, options);
}
