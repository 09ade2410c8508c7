#pragma once
// The desktop host: runs the Qt event loop and shows the program's windows.
#include <string>

namespace qthost {

struct RunOptions {
    std::string title;       // window title of the background window
    int quitAfterMs = -1;    // when >= 0, quit by itself after this many milliseconds
};

// Starts the application object, shows the background window and runs the event loop until the
// window closes or a termination signal (SIGTERM, SIGINT) arrives. Returns the exit code.
int runBackgroundWindow(int argc, char** argv, const RunOptions& options);

}  // namespace qthost
