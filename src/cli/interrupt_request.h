#pragma once

// Ctrl+C as a request to stop at the next safe point instead of ending the
// program at once: a batch of devices stops between two devices, never in the
// middle of a write. A wait for a line of input ends when the request comes.

namespace skarvion::cli {

// From now on Ctrl+C (SIGINT; the console's Ctrl+C and Ctrl+Break on
// Windows) only sets the request.
void catchInterruptRequests();

// Whether Ctrl+C was pressed since catchInterruptRequests.
bool interruptRequested();

} // namespace skarvion::cli
