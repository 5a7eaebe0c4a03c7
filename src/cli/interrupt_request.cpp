#include "cli/interrupt_request.h"

#include <QtGlobal>

#include <atomic>
#include <csignal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace skarvion::cli {

namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

#ifdef Q_OS_WIN
// Runs on a thread of its own; TRUE keeps the process alive.
BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    requested = true;
    return TRUE;
}
#else
void onInterrupt(int) {
    requested = true;
}
#endif

} // namespace

void catchInterruptRequests() {
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
#else
    // Without SA_RESTART, so that a read waiting for a line returns at once.
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
#endif
}

bool interruptRequested() {
    return requested;
}

} // namespace skarvion::cli
