#include "tests/player_handover/call_barrier.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace handover {
namespace {

constexpr BYTE kBreakpointInstruction = 0xCC;   // int3
constexpr DWORD kTrapFlag = 0x100;
// Longer texts than the one waited for are not it.
constexpr std::size_t kLongestText = 1024;
// How long detach waits for threads stepping over a breakpoint to take their
// step: a thread left with the trap flag set would fault once undebugged.
constexpr DWORD kStepsDoneMs = 5000;

// System libraries lie where they lie in this process in every process of the
// desktop; a breakpoint is only set once the program's code there reads the same.
BYTE* routineAddress(const char* routine) {
  return reinterpret_cast<BYTE*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), routine));
}

bool writeByte(HANDLE process, BYTE* at, BYTE value) {
  SIZE_T written = 0;
  if (!WriteProcessMemory(process, at, &value, 1, &written) || written != 1) return false;
  FlushInstructionCache(process, at, 1);
  return true;
}

std::string readText(HANDLE process, uintptr_t address) {
  std::string text;
  while (address != 0 && text.size() < kLongestText) {
    char c = 0;
    SIZE_T read = 0;
    if (!ReadProcessMemory(process, reinterpret_cast<void*>(address + text.size()), &c, 1, &read) ||
        read != 1 || c == 0) {
      break;
    }
    text += c;
  }
  return text;
}

// The thread stands at the routine's first instruction: its argument number
// `argument` (from 1), read as the address of a text.
std::string textArgument(HANDLE process, const CONTEXT& context, int argument) {
#ifdef _WIN64
  const DWORD64 registers[] = {context.Rcx, context.Rdx, context.R8, context.R9};
  if (argument < 1 || argument > 4) return std::string();
  return readText(process, static_cast<uintptr_t>(registers[argument - 1]));
#else
  // Above the return address, one 4-byte slot an argument.
  DWORD address = 0;
  SIZE_T read = 0;
  ReadProcessMemory(process, reinterpret_cast<void*>(static_cast<uintptr_t>(context.Esp) + 4u * argument),
                    &address, sizeof address, &read);
  return readText(process, address);
#endif
}

void setInstructionPointer(CONTEXT& context, BYTE* at) {
#ifdef _WIN64
  context.Rip = reinterpret_cast<DWORD64>(at);
#else
  context.Eip = static_cast<DWORD>(reinterpret_cast<uintptr_t>(at));
#endif
}

// The thread's context with the instruction pointer back at `at` (the
// breakpoint's own address: the call runs from its first instruction once the
// code is back), the trap flag set when `step`.
void standAt(DWORD thread, BYTE* at, bool step, CONTEXT* seen = nullptr) {
  HANDLE handle = OpenThread(THREAD_GET_CONTEXT | THREAD_SET_CONTEXT, FALSE, thread);
  CONTEXT context{};
  context.ContextFlags = CONTEXT_FULL;
  GetThreadContext(handle, &context);
  setInstructionPointer(context, at);
  if (step) context.EFlags |= kTrapFlag;
  SetThreadContext(handle, &context);
  CloseHandle(handle);
  if (seen != nullptr) *seen = context;
}

}  // namespace

CallBarrier::~CallBarrier() { detach(); }

void CallBarrier::trySetBreakpoints(Debuggee& debuggee) {
  for (const CallStop& stop : stops_) {
    BYTE* const at = routineAddress(stop.routine);
    if (at == nullptr || debuggee.breakpoints.count(at) != 0) continue;
    BYTE code[16] = {};
    SIZE_T read = 0;
    if (!ReadProcessMemory(debuggee.process, at, code, sizeof code, &read) || read != sizeof code) continue;
    if (std::memcmp(code, at, sizeof code) != 0) continue;
    if (writeByte(debuggee.process, at, kBreakpointInstruction)) debuggee.breakpoints[at] = code[0];
  }
}

bool CallBarrier::heldHere(Debuggee& debuggee, BYTE* at, const CONTEXT& context) const {
  for (const CallStop& stop : stops_) {
    if (routineAddress(stop.routine) == at && textArgument(debuggee.process, context, stop.argument) == stop.text)
      return true;
  }
  return false;
}

void CallBarrier::stepOver(Debuggee& debuggee, DWORD thread, BYTE* at) {
  standAt(thread, at, true);
  writeByte(debuggee.process, at, debuggee.breakpoints[at]);
  debuggee.stepping[thread] = at;
}

bool CallBarrier::handleOne(DWORD waitMs) {
  DEBUG_EVENT event{};
  if (!WaitForDebugEvent(&event, waitMs)) return false;
  Debuggee& debuggee = debuggees_[event.dwProcessId];
  DWORD answer = DBG_CONTINUE;
  BYTE* heldAt = nullptr;
  switch (event.dwDebugEventCode) {
    case CREATE_PROCESS_DEBUG_EVENT:
      debuggee.process = event.u.CreateProcessInfo.hProcess;
      if (event.u.CreateProcessInfo.hFile) CloseHandle(event.u.CreateProcessInfo.hFile);
      break;
    case LOAD_DLL_DEBUG_EVENT:
      if (event.u.LoadDll.hFile) CloseHandle(event.u.LoadDll.hFile);
      break;
    case EXIT_THREAD_DEBUG_EVENT:
      debuggee.stepping.erase(event.dwThreadId);
      break;
    case EXIT_PROCESS_DEBUG_EVENT:
      debuggee.exited = true;
      debuggee.stepping.clear();
      break;
    case EXCEPTION_DEBUG_EVENT: {
      const EXCEPTION_RECORD& record = event.u.Exception.ExceptionRecord;
      auto* address = static_cast<BYTE*>(record.ExceptionAddress);
      BYTE* at = nullptr;
      if (record.ExceptionCode == EXCEPTION_BREAKPOINT) {
        if (debuggee.breakpoints.count(address) != 0) at = address;
        else if (debuggee.breakpoints.count(address - 1) != 0) at = address - 1;
      }
      const auto stepping = debuggee.stepping.find(event.dwThreadId);
      if (at != nullptr) {
        CONTEXT context{};
        standAt(event.dwThreadId, at, false, &context);
        if (heldHere(debuggee, at, context)) {
          heldAt = at;
        } else {
          stepOver(debuggee, event.dwThreadId, at);
        }
      } else if (record.ExceptionCode == EXCEPTION_SINGLE_STEP && stepping != debuggee.stepping.end()) {
        writeByte(debuggee.process, stepping->second, kBreakpointInstruction);
        debuggee.stepping.erase(stepping);
      } else if (record.ExceptionCode != EXCEPTION_BREAKPOINT) {
        // The program's own exceptions go to its own handlers; the loader's
        // breakpoint at the start is answered as every debugger does.
        answer = DBG_EXCEPTION_NOT_HANDLED;
      }
      break;
    }
    default:
      break;
  }
  if (debuggee.process != nullptr && !debuggee.exited) trySetBreakpoints(debuggee);
  if (heldAt != nullptr) {
    held_.push_back({event.dwProcessId, event.dwThreadId, heldAt});
  } else {
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, answer);
  }
  return true;
}

std::size_t CallBarrier::waitUntilHeld(std::size_t count, unsigned timeoutMs) {
  const DWORD start = GetTickCount();
  while (held_.size() < count && GetTickCount() - start < timeoutMs) handleOne(50);
  return held_.size();
}

void CallBarrier::letHeldGo() {
  for (const Held& held : held_) {
    Debuggee& debuggee = debuggees_[held.process];
    if (!debuggee.exited) stepOver(debuggee, held.thread, held.at);
    ContinueDebugEvent(held.process, held.thread, DBG_CONTINUE);
  }
  held_.clear();
}

void CallBarrier::detach() {
  if (detached_) return;
  detached_ = true;
  // Steps under way are finished first, where no held thread keeps the
  // program standing still.
  const auto stepsPending = [&] {
    for (const auto& [id, debuggee] : debuggees_) {
      if (debuggee.stepping.empty()) continue;
      bool standing = false;
      for (const Held& held : held_) standing = standing || held.process == id;
      if (!standing) return true;
    }
    return false;
  };
  const DWORD start = GetTickCount();
  while (stepsPending() && GetTickCount() - start < kStepsDoneMs) handleOne(50);
  // The code as it was everywhere first, then every held call goes on, one
  // right after another.
  for (auto& [id, debuggee] : debuggees_) {
    if (debuggee.exited) continue;
    for (const auto& [at, original] : debuggee.breakpoints) writeByte(debuggee.process, at, original);
  }
  for (const Held& held : held_) ContinueDebugEvent(held.process, held.thread, DBG_CONTINUE);
  held_.clear();
  for (auto& [id, debuggee] : debuggees_) {
    if (!debuggee.exited) DebugActiveProcessStop(id);
  }
}

std::size_t CallBarrier::releaseWhenAllHeld(std::size_t count, unsigned timeoutMs) {
  const std::size_t held = waitUntilHeld(count, timeoutMs);
  detach();
  return held;
}

}  // namespace handover
