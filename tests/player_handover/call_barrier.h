#pragma once
// Programs held by a debugger (this thread) where they call a routine of the
// system with a given text, such as the name of a kernel object or the path a
// file is moved to: a start held there stands still for as long as a test
// needs, and several held there are let go at the same instant. That is the
// moment of a burst of starts, or a program caught in the middle of its
// start-up, which a timing of process starts alone cannot make: under Wine,
// programs resumed together still reach a call milliseconds apart.
#include <windows.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace handover {

// A routine of kernel32 and, as its argument number `argument` (from 1), the
// text a call must pass to be held there.
struct CallStop {
  const char* routine;
  int argument;
  std::string text;
};

class CallBarrier {
 public:
  explicit CallBarrier(std::vector<CallStop> stops) : stops_(std::move(stops)) {}
  // Lets go and stops debugging (detach).
  ~CallBarrier();
  CallBarrier(const CallBarrier&) = delete;
  CallBarrier& operator=(const CallBarrier&) = delete;

  // Runs the debug loop of the programs this thread started with
  // DEBUG_ONLY_THIS_PROCESS until `count` calls are held at the stops, or
  // until the limit. The number held.
  std::size_t waitUntilHeld(std::size_t count, unsigned timeoutMs);
  // The held calls go on, one right after another; the programs stay
  // debugged, so their next call at a stop is held again.
  void letHeldGo();
  // The code as it was everywhere, every held call goes on, and no program is
  // debugged any more.
  void detach();
  // waitUntilHeld, then detach: the number that were held.
  std::size_t releaseWhenAllHeld(std::size_t count, unsigned timeoutMs);

 private:
  struct Debuggee {
    HANDLE process = nullptr;                // the debug event's handle, valid while debugged
    std::map<BYTE*, BYTE> breakpoints;       // address, the byte it replaced
    std::map<DWORD, BYTE*> stepping;         // thread, the breakpoint it steps over
    bool exited = false;
  };
  struct Held {
    DWORD process;
    DWORD thread;
    BYTE* at;
  };

  // One debug event handled; false when none came within `waitMs`.
  bool handleOne(DWORD waitMs);
  void trySetBreakpoints(Debuggee& debuggee);
  // Runs the thread standing at `at` over the original instruction there,
  // still debugged (the breakpoint comes back after that one step).
  void stepOver(Debuggee& debuggee, DWORD thread, BYTE* at);
  bool heldHere(Debuggee& debuggee, BYTE* at, const CONTEXT& context) const;

  std::vector<CallStop> stops_;
  std::map<DWORD, Debuggee> debuggees_;
  std::vector<Held> held_;
  bool detached_ = false;
};

}  // namespace handover
