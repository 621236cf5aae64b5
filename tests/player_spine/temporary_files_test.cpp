// The player's files in the temporary folder, which every program of the user
// shares: the logo picture and the hand-over file stay the player's own,
// whatever someone put in that folder or the environment names.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine-standin/standin_control.h"
#include "tests/support/child.h"
#include "tests/support/file_links.h"
#include "tests/support/player_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

namespace spine {
namespace {

const std::string kLogo = "Quorle播放器.BMP";

std::vector<standin::JournalLine> calls(const std::string& journal, const std::string& routine) {
  std::vector<standin::JournalLine> found;
  for (standin::JournalLine& line : standin::journalLines(support::readFile(journal)))
    if (line[0] == routine) found.push_back(std::move(line));
  return found;
}

bool isBitmapOf24Bits(const std::string& bytes) {
  return bytes.size() > 30 && bytes.substr(0, 2) == "BM" && static_cast<unsigned char>(bytes[28]) == 24;
}

class TemporaryFiles : public support::TempFolderTest {
 protected:
  // A copy of the program in a folder of its own, started without arguments:
  // true once it has passed the logo (the volume follows it).
  bool startPlayer(support::PlayerProgram& player, const std::string& journal) {
    if (!player.copied() || !player.start("", journal)) return false;
    return support::waitUntil([&] { return !calls(journal, "APlayer_SetVolume").empty(); }, 15000);
  }
  std::string programFolder() {
    const std::string folder = temp.file("program");
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
  }
};

// A link under the name the logo is converted through, or under the logo's own
// name, leads to a file of the user's, or to where one would be made: the
// user's file stays as it was, the link stays, no file appears where it leads.
// A link to an existing file under the logo's name is an existing logo, handed
// to the engine as it is.
TEST_F(TemporaryFiles, LinksPlantedUnderTheLogosNamesAreNeverWrittenThrough) {
  const struct {
    const char* what;
    std::string name;
    support::FileLink kind;
    bool targetGone;   // the link leads to nothing yet
  } cases[] = {
      {"a hard link beside the logo", kLogo + ".bmp~", support::FileLink::kHard, false},
      {"a symbolic link beside the logo", kLogo + ".bmp~", support::FileLink::kSymbolic, false},
      {"a symbolic link to nothing yet as the logo", kLogo, support::FileLink::kSymbolic, true},
      {"a hard link as the logo", kLogo, support::FileLink::kHard, false},
      {"a symbolic link as the logo", kLogo, support::FileLink::kSymbolic, false},
  };
  const std::string owned = "the user's own file\r\n";
  const std::string folder = programFolder();
  int run = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string shared = temp.file("shared" + std::to_string(run));
    ASSERT_TRUE(CreateDirectoryA(shared.c_str(), nullptr));
    SetEnvironmentVariableA("TEMP", shared.c_str());
    const std::string target = temp.file("owned" + std::to_string(run) + ".txt");
    const std::string journal = temp.file("journal" + std::to_string(run++) + ".txt");
    ASSERT_TRUE(support::writeFile(target, owned));
    support::FileLinks planted(shared, {c.name}, target, c.kind);
    ASSERT_TRUE(planted.made());
    if (c.targetGone) {
      ASSERT_TRUE(DeleteFileA(target.c_str()));
    }

    {
      support::PlayerProgram player(QUORLE_PLAYER_EXE, folder);
      ASSERT_TRUE(startPlayer(player, journal));
    }
    const std::string link = shared + "\\" + c.name;
    if (c.targetGone) {
      EXPECT_EQ(GetFileAttributesA(target.c_str()), INVALID_FILE_ATTRIBUTES) << "made through the link";
      continue;
    }
    // Compared whole, not printed: a written picture would fill the log.
    EXPECT_TRUE(support::readFile(target) == owned) << "written through the link";
    EXPECT_TRUE(support::readFile(link) == owned) << "the link was moved or replaced";
    const auto logos = calls(journal, "APlayer_SetCustomLogo");
    ASSERT_EQ(logos.size(), 1u);
    if (c.name != kLogo) {
      // Converted through another name: the logo is the picture all the same.
      EXPECT_TRUE(isBitmapOf24Bits(support::readFile(shared + "\\" + kLogo)));
      EXPECT_NE(logos[0].at(2), "0") << "the bitmap loaded";
    }
  }
  SetEnvironmentVariableA("TEMP", temp.path().c_str());
}

// A variable of this process's environment, which the programs it starts
// inherit, set for the scope's lifetime.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name), previous_(support::environmentValue(name)) {
    SetEnvironmentVariableA(name, value.c_str());
  }
  ~ScopedVariable() { SetEnvironmentVariableA(name_, previous_.empty() ? nullptr : previous_.c_str()); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::string previous_;
};

// TEMP and TMP empty: the logo and the hand-over file go to the folder the
// system gives for temporary files (here the user's profile, which it takes
// next), not to the root of the current drive, and a later start in the same
// environment finds the record there and hands its path over.
TEST_F(TemporaryFiles, WithTempAndTmpEmptyBothFilesGoToTheSystemsTemporaryFolder) {
  const std::string folder = programFolder();
  ASSERT_TRUE(support::writeFile(folder + "\\设置.txt", "[设置]\r\n限定运行时间=600000\r\n"));
  const std::string profile = temp.file("profile");
  ASSERT_TRUE(CreateDirectoryA(profile.c_str(), nullptr));
  ScopedVariable emptyTemp("TEMP", ""), emptyTmp("TMP", ""), home("USERPROFILE", profile);

  support::PlayerProgram first(QUORLE_PLAYER_EXE, folder);
  ASSERT_TRUE(startPlayer(first, temp.file("first-journal.txt")));
  EXPECT_TRUE(isBitmapOf24Bits(support::readFile(profile + "\\" + kLogo)));
  EXPECT_EQ(support::readFile(profile + "\\Qmvrtaxe.tmp").rfind(std::to_string(first.processId()) + "\r\n", 0), 0u)
      << "no record of the first instance beside the logo";

  support::PlayerProgram later(first.path());
  const std::string laterJournal = temp.file("later-journal.txt");
  const std::string quoted = std::string("\"").append(temp.file("b.mp3")).append("\"");
  ASSERT_TRUE(later.start(quoted, laterJournal));
  EXPECT_EQ(later.waitForExit(), 0);
  EXPECT_EQ(support::readFile(laterJournal), "") << "the later start made an engine of its own";
}

// TEMP empty and the system's folder naming no folder either: neither file is
// written anywhere, the engine goes without a logo, and a later start finds no
// record and runs as a player of its own.
TEST_F(TemporaryFiles, WithoutAnyTemporaryFolderNeitherFileIsWrittenAndEachStartRunsOnItsOwn) {
  const std::string folder = programFolder();
  ASSERT_TRUE(support::writeFile(folder + "\\设置.txt", "[设置]\r\n限定运行时间=600000\r\n"));
  const std::string missing = temp.file("no such folder");
  ScopedVariable emptyTemp("TEMP", ""), missingTmp("TMP", missing);

  support::PlayerProgram first(QUORLE_PLAYER_EXE, folder);
  const std::string journal = temp.file("first-journal.txt");
  ASSERT_TRUE(startPlayer(first, journal));
  EXPECT_TRUE(calls(journal, "APlayer_SetCustomLogo").empty()) << "a logo was written somewhere";
  EXPECT_EQ(GetFileAttributesA(missing.c_str()), INVALID_FILE_ATTRIBUTES);

  support::PlayerProgram later(first.path());
  const std::string laterJournal = temp.file("later-journal.txt");
  ASSERT_TRUE(later.start("", laterJournal));
  EXPECT_NE(later.mainWindow(), nullptr) << "the later start found a record";
  EXPECT_TRUE(calls(laterJournal, "APlayer_SetCustomLogo").empty());
}

}  // namespace
}  // namespace spine
