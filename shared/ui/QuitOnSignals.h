#pragma once

class QCoreApplication;

namespace ui {

// Ends the application's event loop on SIGTERM, SIGINT and SIGHUP instead of ending the process on the spot, so a
// program stopped by the desktop's session, by `kill` or by Ctrl+C in a terminal unwinds like one whose window was
// closed and puts back what it changed on the computer (the speakers' mute switch).
void quitOnSignals(QCoreApplication& app);

}  // namespace ui
