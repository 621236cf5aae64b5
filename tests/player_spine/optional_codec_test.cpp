// A library that the engine asks for by its bare name, as an optional codec,
// is looked for through the system's usual search, from which the player takes
// the current folder: after 打开文件 has made the media's folder the current
// one, a file of that name left beside the media never runs, while one in a
// folder on PATH does. The menu holds the shared display's input while open.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "engine-standin/optional_codec.h"
#include "engine-standin/standin_control.h"
#include "tests/standin/fixtures.h"
#include "tests/support/child.h"
#include "tests/support/player_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

namespace spine {
namespace {

// The file names of the open dialog's name box, by the dialog's kind.
constexpr int kNameBoxes[] = {0x47c, 0x480};

std::string folderIn(const support::TempFolder& temp, const char* name) {
  const std::string folder = temp.file(name);
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

// The planted library under the optional codec's name in `folder`: its entry
// point leaves "<its path>.ran".
std::string plantCodec(const std::string& folder) {
  const std::string planted = folder + "\\" + standin::kOptionalCodecLibrary;
  EXPECT_TRUE(CopyFileA(support::windowsPath(QUORLE_PLANTED_LIBRARY).c_str(), planted.c_str(), FALSE)) << planted;
  return planted;
}

bool ran(const std::string& planted) {
  return GetFileAttributesA((planted + ".ran").c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Types `text` into the dialog's name box and presses 打开 (OK); true once
// the dialog has done what that asks.
bool typeAndAccept(HWND dialog, HWND nameBox, const std::string& text) {
  SendMessageA(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(dialog, WM_COMMAND, IDOK, 0, SMTO_NORMAL, 10000, &result) != 0;
}

using OptionalCodec = support::TempFolderTest;

TEST_F(OptionalCodec, PlantedBesideTheMediaItNeverRunsButOnPathItDoes) {
  support::PlayerProgram player(QUORLE_PLAYER_EXE, folderIn(temp, "program"));
  ASSERT_TRUE(player.copied());
  const std::string media = folderIn(temp, "media");
  const std::string clip = media + "\\clip.wav";
  ASSERT_TRUE(support::writeFile(clip, fixtures::wavOfMs(60000)));
  const std::string besideTheMedia = plantCodec(media);
  const std::string codecs = folderIn(temp, "codecs");
  const std::string onPath = plantCodec(codecs);
  ASSERT_FALSE(HasFailure());
  const std::string journal = temp.file("journal.txt");

  HWND main = nullptr;
  {
    support::EnvironmentValue path("PATH", codecs + ";" + support::environmentValue("PATH"));
    main = player.open("", journal);
  }
  ASSERT_NE(main, nullptr);

  // 文件 > 打开 > 打开文件(&A): the logo button pops up the menu, Down and Right
  // open the first item's sub-menu, A chooses.
  ASSERT_TRUE(player.chooseFromFileMenu(main, {VK_DOWN, VK_RIGHT, 'A'}));
  HWND dialog = nullptr;
  HWND nameBox = nullptr;
  ASSERT_TRUE(support::waitUntil(
      [&] {
        dialog = support::visibleTopWindow(player.processId(), "#32770", nullptr);
        for (const int id : kNameBoxes)
          if (dialog != nullptr && nameBox == nullptr) nameBox = GetDlgItem(dialog, id);
        return nameBox != nullptr;
      },
      15000))
      << "no open dialog";
  // The media's folder first, which the dialog goes to, then the file in it:
  // the dialog leaves the folder it shows current.
  ASSERT_TRUE(typeAndAccept(dialog, nameBox, media));
  ASSERT_TRUE(typeAndAccept(dialog, nameBox, "clip.wav"));

  EXPECT_TRUE(support::waitUntil(
      [&] {
        for (const standin::JournalLine& line : standin::journalLines(support::readFile(journal)))
          if (line.size() == 3 && line[0] == "APlayer_OpenA" && line[2] == clip) return true;
        return false;
      },
      15000))
      << "the chosen file was not opened";
  // The journal's line comes before the open asks for the codec: the one on
  // PATH running marks the end of that search, which found the other first
  // where the current folder was still searched.
  EXPECT_TRUE(support::waitUntil([&] { return ran(onPath); }, 15000))
      << "the engine asked for its codec, and PATH is searched";
  EXPECT_FALSE(ran(besideTheMedia)) << "the library beside the media ran inside the player";

  support::pressFromOutside(support::PlayerProgram::closeButton(main));
  EXPECT_EQ(player.waitForExit(), 0);
}

}  // namespace
}  // namespace spine
