// Both programs started from a folder whose name holds characters the code
// page lacks (Korean, an emoji): they still take their own folder's files, never
// those of the folder they were started from.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "engine-standin/standin_control.h"
#include "tests/standin/fixtures.h"
#include "tests/support/child.h"
#include "tests/support/player_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

namespace spine {
namespace {

std::wstring wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, result.data(), length);
  result.resize(result.size() - 1);
  return result;
}

bool writeWide(const std::wstring& path, const std::string& bytes) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  CloseHandle(file);
  return ok;
}

// A program started by its wide path in `currentDirectory`, the engine's
// journal going to `journal`; ended at the end of the object if still running.
class WideProgram {
 public:
  WideProgram(const std::wstring& path, const std::wstring& arguments, const std::string& currentDirectory,
              const std::string& journal) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + path + L"\" " + arguments;
    SetEnvironmentVariableA("STANDIN_ENGINE_JOURNAL", journal.c_str());
    started_ = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              wide(currentDirectory).c_str(), &startup, &process_) != 0;
    SetEnvironmentVariableA("STANDIN_ENGINE_JOURNAL", nullptr);
  }
  ~WideProgram() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  WideProgram(const WideProgram&) = delete;
  WideProgram& operator=(const WideProgram&) = delete;

  bool started() const { return started_; }
  DWORD processId() const { return process_.dwProcessId; }
  // The exit code, or -1 when it still ran at the limit.
  int waitForExit(unsigned timeoutMs = 15000) {
    if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 1;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

class ProgramFolder : public support::TempFolderTest {
 protected:
  void SetUp() override {
    // Hangul and an emoji: neither is in code page 936.
    own = wide(temp.path()) + L"\\\uD50C\uB808\uC774\uC5B4 \U0001F3B5";
    ASSERT_TRUE(CreateDirectoryW(own.c_str(), nullptr));
    launch = temp.file("launch");
    ASSERT_TRUE(CreateDirectoryA(launch.c_str(), nullptr));
  }
  // The test folder's removal goes by names in the code page, which cannot
  // name this folder: it goes first, by its wide names.
  void TearDown() override {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((own + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((own + L"\\" + found.cFileName).c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    EXPECT_TRUE(RemoveDirectoryW(own.c_str()));
  }
  // A copy of the built program and the engine beside this test in the folder.
  std::wstring copyIn(const std::string& builtProgram) {
    const std::string built = support::windowsPath(builtProgram);
    const std::wstring copy = own + L"\\" + wide(built.substr(built.find_last_of('\\') + 1));
    const std::string self = support::selfPath();
    const std::string engine = self.substr(0, self.find_last_of('\\')) + "\\APlayerCaller.dll";
    EXPECT_TRUE(CopyFileW(wide(built).c_str(), copy.c_str(), FALSE));
    EXPECT_TRUE(CopyFileW(wide(engine).c_str(), (own + L"\\APlayerCaller.dll").c_str(), FALSE));
    return copy;
  }

  std::wstring own;     // the programs' own folder
  std::string launch;   // the folder they are started from
};

// The settings and the playlist are the player's own folder's, and the
// settings of the folder it was started from stay as they were when it ends.
TEST_F(ProgramFolder, ThePlayerReadsItsOwnSettingsAndPlaylistAndWritesNothingElsewhere) {
  const std::wstring player = copyIn(QUORLE_PLAYER_EXE);
  const std::string ownMedia = temp.file("own.mp3"), otherMedia = temp.file("other.mp3");
  ASSERT_TRUE(support::writeFile(ownMedia, "") && support::writeFile(otherMedia, ""));
  ASSERT_TRUE(writeWide(own + L"\\设置.txt", "[设置]\r\n默认音量=35\r\n"));
  ASSERT_TRUE(writeWide(own + L"\\播放列表.txt", ownMedia + "\r\n"));
  const std::string launchSettings = "[设置]\r\n默认音量=77\r\n";
  ASSERT_TRUE(support::writeFile(launch + "\\设置.txt", launchSettings));
  ASSERT_TRUE(support::writeFile(launch + "\\播放列表.txt", otherMedia + "\r\n"));

  const std::string journal = temp.file("journal.txt");
  WideProgram program(player, L"", launch, journal);
  ASSERT_TRUE(program.started());
  const auto calls = [&](const char* routine) {
    std::vector<standin::JournalLine> found;
    for (const standin::JournalLine& line : standin::journalLines(support::readFile(journal)))
      if (line[0] == routine) found.push_back(line);
    return found;
  };
  ASSERT_TRUE(support::waitUntil([&] { return !calls("APlayer_OpenA").empty(); }, 15000))
      << support::readFile(journal);
  ASSERT_FALSE(calls("APlayer_SetVolume").empty());
  EXPECT_EQ(calls("APlayer_SetVolume")[0].at(2), "35");
  EXPECT_EQ(calls("APlayer_OpenA")[0].at(2), ownMedia);

  HWND close = nullptr;
  ASSERT_TRUE(support::waitUntil([&] {
    const HWND main = support::visibleTopWindow(program.processId(), nullptr, nullptr);
    close = main != nullptr ? support::PlayerProgram::closeButton(main) : nullptr;
    return close != nullptr;
  }, 15000));
  support::pressFromOutside(close);
  EXPECT_EQ(program.waitForExit(), 0);
  EXPECT_EQ(support::readFile(launch + "\\设置.txt"), launchSettings);
}

// Relative paths given to the conversion program are its own folder's.
TEST_F(ProgramFolder, TheConversionProgramWorksInItsOwnFolder) {
  const std::wstring kelvane = copyIn(QUORLE_KELVANE_EXE);
  ASSERT_TRUE(writeWide(own + L"\\source.wav", fixtures::wavOfMs(700)));
  WideProgram program(kelvane, L"\"source.wav\" \"converted.wav\"", launch, temp.file("journal.txt"));
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.waitForExit(), 0);
  EXPECT_NE(GetFileAttributesW((own + L"\\converted.wav").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA((launch + "\\converted.wav").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace spine
