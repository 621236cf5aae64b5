/*
 * Runs a copy of the built player as a process of its own and works its windows from outside. The
 * constructor copies the program and APlayerCaller.dll into a folder. start and startWith both go
 * through launch, which hands the journal path to the child as an environment variable.
 * mainWindow, closeButton and logoButton then find that process's windows by enumeration, and
 * pressFromOutside and chooseFromFileMenu post mouse and key messages to them. The
 * PROCESS_INFORMATION filled at launch is the state every later call reads, and the destructor
 * ends the process if it still runs.
 */
#include "tests/support/player_program.h"

#include <string>

#include "tests/support/wait.h"

namespace support {
namespace {

// Passed to matchTop through EnumWindows' LPARAM; found is set by the first window that matches,
// and a null className or caption accepts any value.
struct TopSearch {
  DWORD processId;
  const char* className;
  const char* caption;
  HWND found;
};

BOOL CALLBACK matchTop(HWND hwnd, LPARAM param) {
  TopSearch& s = *reinterpret_cast<TopSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  // Windows of other processes and hidden windows are skipped; returning TRUE goes on enumerating,
  // and FALSE stops at the first match.
  if (owner != s.processId || !IsWindowVisible(hwnd)) return TRUE;
  char text[256] = {};
  if (s.className) {
    GetClassNameA(hwnd, text, sizeof text);
    if (std::string(text) != s.className) return TRUE;
  }
  if (s.caption) {
    GetWindowTextA(hwnd, text, sizeof text);
    if (std::string(text) != s.caption) return TRUE;
  }
  s.found = hwnd;
  return FALSE;
}

struct ChildSearch {
  HWND parent;
  const std::function<bool(const RECT&, const RECT&)>* match;
  HWND found;
};

BOOL CALLBACK matchChild(HWND hwnd, LPARAM param) {
  ChildSearch& s = *reinterpret_cast<ChildSearch*>(param);
  RECT place, client;
  GetWindowRect(hwnd, &place);
  // GetWindowRect gives screen coordinates; mapping both corners into the parent's client
  // coordinates lets match compare against the client rectangle, so a button flush with the right
  // edge has place.right == client.right.
  MapWindowPoints(HWND_DESKTOP, s.parent, reinterpret_cast<POINT*>(&place), 2);
  GetClientRect(s.parent, &client);
  if (!(*s.match)(place, client)) return TRUE;
  s.found = hwnd;
  return FALSE;
}

// Everything before the last backslash; with no backslash, find_last_of gives npos and substr
// returns the whole path.
std::string folderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

}  // namespace

std::string windowsPath(std::string path) {
  // A path starting with '/' is put on drive Z:, so /home/a/p.exe becomes Z:\home\a\p.exe; a path
  // already in Windows form only has its slashes turned.
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

HWND visibleTopWindow(DWORD processId, const char* className, const char* caption) {
  TopSearch search{processId, className, caption, nullptr};
  EnumWindows(matchTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND childWindowWhere(HWND parent, const std::function<bool(const RECT&, const RECT&)>& match) {
  ChildSearch search{parent, &match, nullptr};
  EnumChildWindows(parent, matchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void pressFromOutside(HWND window, int x, int y) {
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

PlayerProgram::PlayerProgram(const std::string& builtProgram, const std::string& folder) {
  const std::string built = windowsPath(builtProgram);
  // The copy keeps the built program's file name and is placed in folder.
  path_ = folder + "\\" + built.substr(built.find_last_of('\\') + 1);
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  // The DLL comes from this test binary's folder, and existing files are overwritten. The && stops
  // after a failed first copy, so copied_ is true only when both copies succeed.
  copied_ = CopyFileA(built.c_str(), path_.c_str(), FALSE) &&
            CopyFileA((folderOf(self) + "\\APlayerCaller.dll").c_str(),
                      (folder + "\\APlayerCaller.dll").c_str(), FALSE);
}

PlayerProgram::PlayerProgram(const std::string& existingCopy)
    : path_(existingCopy), copied_(GetFileAttributesA(existingCopy.c_str()) != INVALID_FILE_ATTRIBUTES) {}

PlayerProgram::~PlayerProgram() {
  // A program that was never started has null handles and nothing to end.
  if (process_.hProcess == nullptr) return;
  if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
    // Ended with code 99 and given up to 5 s to go before both handles close.
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool PlayerProgram::start(const std::string& arguments, const std::string& journal,
                          const std::string& currentDirectory) {
  return launch(arguments, journal, currentDirectory, 0);
}

bool PlayerProgram::startWith(DWORD creationFlags, const std::string& arguments,
                              const std::string& journal) {
  return launch(arguments, journal, "C:\\", creationFlags);
}

bool PlayerProgram::launch(const std::string& arguments, const std::string& journal,
                           const std::string& currentDirectory, DWORD creationFlags) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string commandLine = "\"" + path_ + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  // The child takes the variable from this process's environment as it starts.
  SetEnvironmentVariableA("STANDIN_ENGINE_JOURNAL", journal.c_str());
  // path_ is also passed as the application name, so the program is not searched for. The null
  // environment makes the child inherit this process's block as it is at this moment.
  const bool started = CreateProcessA(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                                      creationFlags, nullptr, currentDirectory.c_str(), &startup, &process_) != 0;
  // Removed at once, so processes started later by this test do not get it.
  SetEnvironmentVariableA("STANDIN_ENGINE_JOURNAL", nullptr);
  return started;
}

HWND PlayerProgram::mainWindow(unsigned timeoutMs) {
  HWND main = nullptr;
  waitUntil(
      [&] {
        main = visibleTopWindow(process_.dwProcessId, nullptr, nullptr);
        char name[16] = {};
        if (main) GetClassNameA(main, name, sizeof name);
        // The pop-up menu, class #32768, is also a visible top-level window of the process; the
        // wait goes on while only that window is found.
        return main != nullptr && std::string(name) != "#32768";
      },
      timeoutMs);
  return main;
}

HWND PlayerProgram::open(const std::string& arguments, const std::string& journal, unsigned timeoutMs) {
  if (!start(arguments, journal)) return nullptr;
  HWND main = mainWindow(timeoutMs);
  // open waits a second time, with the same limit, until the close button exists, since the main
  // window can show before its buttons.
  if (main == nullptr || !waitUntil([&] { return closeButton(main) != nullptr; }, timeoutMs)) return nullptr;
  return main;
}

HWND PlayerProgram::closeButton(HWND main) {
  return childWindowWhere(main, [](const RECT& place, const RECT& client) {
    // 17 × 16, touching the top of the client area and its right edge.
    return place.right - place.left == 17 && place.bottom - place.top == 16 && place.top == 0 &&
           place.right == client.right;
  });
}

HWND PlayerProgram::logoButton(HWND main) {
  return childWindowWhere(main, [](const RECT& place, const RECT&) {
    return place.right - place.left == 120 && place.bottom - place.top == 46 && place.left == 0;
  });
}

bool PlayerProgram::chooseFromFileMenu(HWND main, std::initializer_list<WPARAM> keys) {
  SetForegroundWindow(main);
  // The press lands at the default point 8, 8, which is inside the 120 × 46 logo button.
  pressFromOutside(logoButton(main));
  HWND menu = nullptr;
  // Waits, with waitUntil's default limit, for a visible window of the menu class in the player's
  // process; keys are posted only after it shows.
  if (!waitUntil([&] { return (menu = visibleTopWindow(processId(), "#32768", nullptr)) != nullptr; })) return false;
  for (const WPARAM key : keys) {
    PostMessageA(menu, WM_KEYDOWN, key, 0);
    PostMessageA(menu, WM_KEYUP, key, 0);
  }
  return true;
}

bool PlayerProgram::suspend() {
  // SuspendThread and ResumeThread return (DWORD)-1 on failure and the previous suspend count
  // otherwise; the only thread touched is the one created at launch.
  return process_.hThread != nullptr && SuspendThread(process_.hThread) != static_cast<DWORD>(-1);
}

bool PlayerProgram::resume() {
  return process_.hThread != nullptr && ResumeThread(process_.hThread) != static_cast<DWORD>(-1);
}

bool PlayerProgram::ended() const {
  return process_.hProcess != nullptr && WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
}

int PlayerProgram::waitForExit(unsigned timeoutMs) {
  // A program that was never started gives -1, the same value as a timeout.
  if (process_.hProcess == nullptr) return -1;
  if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, 5000);
    return -1;
  }
  // If GetExitCodeProcess fails, code keeps its value of 1.
  DWORD code = 1;
  GetExitCodeProcess(process_.hProcess, &code);
  return static_cast<int>(code);
}

}  // namespace support
