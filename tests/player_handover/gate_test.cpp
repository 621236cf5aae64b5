// A start in this process meets the desktop's real event and start gate in
// the states a machine is in after ordinary use, with the hand-over file's
// reads and the waits for the gate counted as the start makes them: a start
// that finds no running first instance reads the record once and runs on its
// own without waiting.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/windows_routines.h"
#include "player/app/hand_over.h"
#include "tests/player_handover/instance_fixture.h"
#include "tests/player_spine/player_fixture.h"

namespace handover {
namespace {

std::string recordPath;
int recordReads = 0;
std::vector<DWORD> gateWaits;

HANDLE WINAPI countingOpen(LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                           DWORD disposition, DWORD flags, HANDLE templateFile) {
  if (name != nullptr && lstrcmpiA(name, recordPath.c_str()) == 0) ++recordReads;
  return CreateFileA(name, access, share, security, disposition, flags, templateFile);
}

DWORD WINAPI countingWait(HANDLE object, DWORD milliseconds) {
  const DWORD result = WaitForSingleObject(object, milliseconds);
  gateWaits.push_back(result);
  return result;
}

class Gate : public spine::PlayerTest {
 protected:
  ~Gate() override {
    fw::win::CreateFileA.replaceForTests(nullptr);
    fw::win::WaitForSingleObject.replaceForTests(nullptr);
  }

  // Starts the player here, with the desktop's own event and gate, counting.
  void startHere() {
    fw::win::CreateEventA.replaceForTests(nullptr);
    fw::win::CreateMutexA.replaceForTests(nullptr);
    recordPath = handOverFilePath();
    recordReads = 0;
    gateWaits.clear();
    fw::win::CreateFileA.replaceForTests(countingOpen);
    fw::win::WaitForSingleObject.replaceForTests(countingWait);
    spine::setPlayerArguments(inQuotes(clip));
    startPlayer();
  }
  // This process went on as a player of its own and plays its file.
  void expectRunsOnItsOwn() {
    EXPECT_FALSE(seam.ended);
    const auto opened = spine::journalCalls("APlayer_OpenA");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].at(2), clip);
  }
  std::string programFolder(const std::string& limit) {
    const std::string folder = temp.file("program");
    CreateDirectoryA(folder.c_str(), nullptr);
    EXPECT_TRUE(support::writeFile(folder + "\\设置.txt", "[设置]\r\n限定运行时间=" + limit + "\r\n"));
    return folder;
  }

  std::string a = makeFile("a.mp3");
  std::string b = makeFile("b.mp3");
  std::string clip = makeFile("clip.mp3");
};

// Open a file, later another, close the first: the second player holds the
// event, and the file still names the first. A start then is no first
// instance and finds no running one: it reads the record once and runs at once.
TEST_F(Gate, AfterTheFirstPlayerClosedWhileAnotherRunsAStartReadsTheRecordOnceAndRunsOnItsOwn) {
  // A limit of 0: the second start runs on its own beside the first.
  FirstInstance first(programFolder("0"), inQuotes(a), a);
  ASSERT_NE(first.main, nullptr);
  support::PlayerProgram second(first.program.path());
  const std::string secondJournal = temp.file("second-journal.txt");
  ASSERT_NE(second.open(inQuotes(b), secondJournal), nullptr);
  support::pressFromOutside(support::PlayerProgram::closeButton(first.main));
  ASSERT_EQ(first.program.waitForExit(), 0);
  ASSERT_EQ(support::readFile(handOverFilePath()).rfind(std::to_string(first.program.processId()) + "\r\n", 0), 0u);

  startHere();
  expectRunsOnItsOwn();
  EXPECT_EQ(recordReads, 1) << "the record was looked at again and again";
  EXPECT_EQ(gateWaits, std::vector<DWORD>{WAIT_OBJECT_0});
}

// A start that ended while it held the gate (killed, or crashed, between its
// event and its record) leaves it abandoned: the next start takes it as free,
// and gives it back, so the start after that does not wait either.
TEST_F(Gate, AGateLeftByAStartThatEndedHoldingItIsTakenAndGivenBack) {
  // The handle stays open, so the gate outlives the thread that ends owning it.
  std::thread([] {
    HANDLE gate = CreateMutexA(nullptr, TRUE, player::kStartGateName);
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << "another start holds the gate";
  }).join();

  FirstInstance first(programFolder("600000"), inQuotes(a), a);
  ASSERT_NE(first.main, nullptr);
  EXPECT_EQ(support::readFile(handOverFilePath()).rfind(std::to_string(first.program.processId()) + "\r\n", 0), 0u);

  startHere();
  EXPECT_EQ(gateWaits, std::vector<DWORD>{WAIT_OBJECT_0}) << "the first instance kept the gate";
  EXPECT_EQ(recordReads, 1);
}

}  // namespace
}  // namespace handover
