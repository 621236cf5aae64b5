#pragma once
// The player's instance marker is one named event for every process of the
// desktop, and the gate its starts take in turn one named mutex. A player
// started inside a test process gets an event and a gate of its own (the names
// with this process's id added), so tests running side by side never take one
// another for the first instance nor wait for one another's turn; players
// started as programs of their own keep the real names.
namespace support {

// For the rest of this process.
void keepInstanceEventToThisProcess();

}  // namespace support
