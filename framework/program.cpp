#include "framework/program.h"

#include <windows.h>

#include "framework/files.h"
#include "framework/modal.h"
#include "framework/windows_routines.h"

namespace fw {
namespace {

constexpr char kOwnerClass[] = "fw.Owner";
constexpr char kFolderWithoutName[] =
    "程序所在文件夹的路径中含有系统代码页无法表示的字符，而该磁盘又没有为它保存短文件名，"
    "程序无法找到自己的文件。请把程序移到路径只含中文、英文字符的文件夹后再运行。";

HWND owner = nullptr;
void (*exitRoutine)() = nullptr;
bool exitRoutineRan = false;

// Libraries that anything in the process loads by name (one the program
// ships, and what such a library and the system's own load for themselves) are
// no longer looked for in the current folder, which may be any folder the user
// opened a file from. The rest of the usual search stays as the system has it:
// a shipped library is found on PATH where it is not beside the program, and
// what it loads for itself is found where its maker put it. The system's own
// libraries come from the system folder whatever the search (outside.h).
//
// The folder named in the current folder's place is the program's, which the
// search takes first anyway. An empty name would say the same to Windows, but
// a system that reads it as "no folder named" (Wine does) goes on searching
// the current folder.
void leaveTheCurrentFolderOutOfTheLibrarySearch(const Text& programFolder) {
  win::SetDllDirectoryA(programFolder.c_str());
}

}  // namespace

void startProgram() {
  Text folder = programFolder();
  // Any other folder made current would have its files taken for the
  // program's own: its settings read, and written.
  if (folder.empty()) fatalError(kFolderWithoutName);
  // "C:" alone would name the drive's current directory, not its root.
  if (!folder.empty() && folder.back() == ':') folder += '\\';
  leaveTheCurrentFolderOutOfTheLibrarySearch(folder);
  setCurrentDirectory(folder);

  if (owner != nullptr) return;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kOwnerClass;
  RegisterClassExA(&windowClass);
  owner = CreateWindowExA(0, kOwnerClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
}

void* ownerWindow() { return owner; }

void setExitRoutine(void (*routine)()) { exitRoutine = routine; }

int runMessageLoop() {
  MSG message;
  for (;;) {
    BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return -1;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void handlePendingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The quit belongs to the message loop this wait runs inside of.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void sleepMilliseconds(unsigned milliseconds) { Sleep(milliseconds); }

TextArray commandLineArguments() { return commandLineArguments(Text(win::GetCommandLineA())); }

void endProgram(int exitCode) {
  if (exitRoutine != nullptr && !exitRoutineRan) {
    exitRoutineRan = true;
    exitRoutine();
  }
  modalSeam().endProcess(exitCode);
}

}  // namespace fw
