// Program start and end, the message loop and the wait for pending messages.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "framework/files.h"
#include "framework/program.h"
#include "framework/windows_routines.h"
#include "tests/support/child.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/temp_folder.h"

namespace {

using StartProgramTest = support::TempFolderTest;

TEST_F(StartProgramTest, TheProgramsFolderBecomesTheCurrentDirectory) {
  ASSERT_NE(fw::currentDirectory(), fw::programFolder());
  EXPECT_EQ(fw::ownerWindow(), nullptr);
  fw::startProgram();
  EXPECT_EQ(fw::currentDirectory(), fw::programFolder());
  HWND owner = static_cast<HWND>(fw::ownerWindow());
  ASSERT_NE(owner, nullptr);
  EXPECT_TRUE(IsWindow(owner));
  EXPECT_FALSE(IsWindowVisible(owner));
}

// What the system reports of the program's own path, and of short forms.
std::wstring reportedPath;
std::wstring reportedShortForm;   // empty: the volume keeps no short names

DWORD WINAPI reportPath(HMODULE, LPWSTR buffer, DWORD size) {
  if (reportedPath.size() >= size) return size;
  reportedPath.copy(buffer, reportedPath.size());
  buffer[reportedPath.size()] = L'\0';
  return static_cast<DWORD>(reportedPath.size());
}

// Without short names the system gives the path as it is.
DWORD WINAPI reportShortForm(LPCWSTR path, LPWSTR buffer, DWORD size) {
  const std::wstring answer = reportedShortForm.empty() ? std::wstring(path) : reportedShortForm;
  if (answer.size() >= size) return static_cast<DWORD>(answer.size() + 1);
  answer.copy(buffer, answer.size());
  buffer[answer.size()] = L'\0';
  return static_cast<DWORD>(answer.size());
}

void reportThePathGiven() {
  fw::win::GetModuleFileNameW.replaceForTests(reportPath);
  fw::win::GetShortPathNameW.replaceForTests(reportShortForm);
}

// A folder name with characters the code page lacks is named by its short
// form; where there is none, the program has no path it could use.
TEST(ProgramPath, IsTheShortFormWhereTheCodePageCannotNameTheFolder) {
  const struct {
    const char* what;
    std::wstring path, shortForm;
    std::string folder, fileName;
  } cases[] = {
      {"a Chinese folder", L"C:\\播放器\\程序.exe", L"C:\\BOFANG~1\\CHENGX~1.EXE", "C:\\播放器", "程序.exe"},
      {"a Korean folder", L"C:\\\uD50C\uB808\uC774\uC5B4\\p.exe", L"C:\\D50C~1\\p.exe", "C:\\D50C~1", "p.exe"},
      {"an emoji folder", L"D:\\\U0001F3B5 x\\p.exe", L"D:\\_X~1\\p.exe", "D:\\_X~1", "p.exe"},
      {"a Korean folder without a short name", L"C:\\\uD50C\uB808\\p.exe", L"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reportedPath = c.path;
    reportedShortForm = c.shortForm;
    reportThePathGiven();
    EXPECT_EQ(fw::programFolder(), c.folder);
    EXPECT_EQ(fw::programFileName(), c.fileName);
    EXPECT_EQ(fw::programPath(), c.folder.empty() ? "" : c.folder + "\\" + c.fileName);
  }
  fw::win::GetModuleFileNameW.replaceForTests(nullptr);
  fw::win::GetShortPathNameW.replaceForTests(nullptr);
}

// Keeps the fatal report's caption and text in "fatal.txt" of the current
// folder, for the parent, and ends the process.
class ReportKeepingSeam : public support::ScriptedSeam {
 public:
  ReportKeepingSeam() { realExit = true; }
  int messageBox(const fw::Text& text, const fw::Text& caption, unsigned flags) override {
    support::writeFile("fatal.txt", caption + "\n" + text);
    return ScriptedSeam::messageBox(text, caption, flags);
  }
};

QUORLE_CHILD(start_in_a_folder_without_a_name) {
  ReportKeepingSeam seam;
  reportedPath = L"C:\\\uD50C\uB808\uC774\uC5B4 \U0001F3B5\\p.exe";
  reportedShortForm.clear();
  reportThePathGiven();
  fw::startProgram();
  return 0;   // reached only when the start went on
}

// Started where the code page cannot name its folder and no short name
// exists, the program ends through the fatal report instead of taking the
// folder it was started in for its own.
TEST_F(StartProgramTest, AFolderNoPathCanNameEndsTheProgramThroughTheFatalReport) {
  EXPECT_EQ(support::runChild(support::childCommandLine("start_in_a_folder_without_a_name")), -1);
  EXPECT_EQ(support::readFile(temp.file("fatal.txt")),
            "错误\n程序所在文件夹的路径中含有系统代码页无法表示的字符，而该磁盘又没有为它保存短文件名，"
            "程序无法找到自己的文件。请把程序移到路径只含中文、英文字符的文件夹后再运行。");
}

int exitRoutineRuns = 0;
void countExitRoutine() { ++exitRoutineRuns; }

TEST(EndProgram, RunsTheExitRoutineOnceThenEndsThroughTheSeam) {
  support::ScriptedSeam seam;
  exitRoutineRuns = 0;
  fw::setExitRoutine(countExitRoutine);
  fw::endProgram(5);
  EXPECT_EQ(exitRoutineRuns, 1);
  EXPECT_TRUE(seam.ended);
  EXPECT_EQ(seam.exitCode, 5);
  fw::endProgram(0);   // a second end finds the clean-up done
  EXPECT_EQ(exitRoutineRuns, 1);
  EXPECT_EQ(seam.exitCode, 0);
}

std::string exitRoutineFile;
void writeExitRoutineFile() { support::writeFile(exitRoutineFile, "cleaned up"); }

// Ends for real through the production seam with the code given.
QUORLE_CHILD(end_program) {
  exitRoutineFile = arguments.at(1);
  fw::setExitRoutine(writeExitRoutineFile);
  fw::endProgram(std::stoi(arguments.at(0)));
  return 99;   // never reached
}

using EndProgramTest = support::TempFolderTest;

TEST_F(EndProgramTest, ThePlainEndExitsWithTheCodeAfterTheExitRoutine) {
  const std::string file = temp.file("exit routine.txt");
  EXPECT_EQ(support::runChild(support::childCommandLine("end_program", {"3", "\"" + file + "\""})), 3);
  EXPECT_EQ(support::readFile(file), "cleaned up");
  EXPECT_EQ(support::runChild(support::childCommandLine("end_program", {"0", "\"" + file + "\""})), 0);
}

int appMessages = 0;
LRESULT CALLBACK countingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) {
    ++appMessages;
    if (wParam == 1) PostQuitMessage(4);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND countingWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = countingProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "FrameworkServicesCounting";
  RegisterClassA(&windowClass);
  return CreateWindowExA(0, "FrameworkServicesCounting", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

TEST(MessageLoop, PendingMessagesAreHandledAndAQuitIsKeptForTheLoop) {
  appMessages = 0;
  HWND window = countingWindow();
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < 3; ++i) PostMessageA(window, WM_APP, 0, 0);
  PostQuitMessage(9);
  PostMessageA(window, WM_APP, 0, 0);
  fw::handlePendingMessages();
  EXPECT_EQ(appMessages, 4);
  // The quit still ends the message loop that this wait ran inside of.
  EXPECT_EQ(fw::runMessageLoop(), 9);
  DestroyWindow(window);
}

TEST(MessageLoop, RunsUntilAQuitAndReturnsItsCode) {
  appMessages = 0;
  HWND window = countingWindow();
  PostMessageA(window, WM_APP, 0, 0);
  PostMessageA(window, WM_APP, 1, 0);   // its handler posts the quit
  EXPECT_EQ(fw::runMessageLoop(), 4);
  EXPECT_EQ(appMessages, 2);
  DestroyWindow(window);
}

}  // namespace
