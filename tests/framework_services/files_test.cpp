// File existence and attributes, the attribute-masked directory search, whole
// files, the environment and the program's own folder.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/files.h"
#include "framework/windows_routines.h"
#include "tests/support/directory_link.h"
#include "tests/support/file_links.h"
#include "tests/support/long_path.h"
#include "tests/support/temp_folder.h"

namespace {

using fw::Text;

class FilesTest : public support::TempFolderTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support::writeFile(temp.file("a.mp3"), "x"));
    ASSERT_TRUE(support::writeFile(temp.file("电影.mp4"), "x"));
    ASSERT_TRUE(CreateDirectoryA(temp.file("Sub").c_str(), nullptr));
  }
};

// The rule's own answer: a directory search with the path as its pattern.
bool searchFinds(const Text& path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

TEST_F(FilesTest, ExistsExactlyWhenADirectorySearchFindsAnEntry) {
  ASSERT_TRUE(support::writeFile(temp.file("a long file name.mp3"), "x"));
  // 錦 is the GBK bytes E5 5C: its trail byte is a backslash.
  ASSERT_TRUE(support::writeFile(temp.file("錦"), "x"));
  ASSERT_TRUE(CreateDirectoryA(temp.file("夹錦").c_str(), nullptr));
  char shortName[MAX_PATH] = {};
  ASSERT_NE(GetShortPathNameA(temp.file("a long file name.mp3").c_str(), shortName, MAX_PATH), 0u);
  const Text drive = temp.path().substr(0, 2);

  // Where the expected answer is left open, the platform's search decides and
  // the test holds the existence test to whatever that is.
  struct Case {
    Text path;
    std::optional<bool> exists;
  };
  const std::vector<Case> cases = {
      {temp.file("a.mp3"), true},
      {temp.file("电影.mp4"), true},
      {temp.file("Sub"), true},                 // folders exist
      {temp.file("*.mp4"), true},               // a matching pattern exists
      {temp.file("?.mp3"), true},
      {temp.file("*.avi"), false},
      {temp.file("b.mp3"), false},
      {temp.file("missing\\b.mp3"), false},
      {"a.mp3", true},                          // relative to the current directory
      {shortName, true},                        // the 8.3 form of a long name
      {temp.file("錦"), true},
      {temp.file("夹錦"), true},
      {temp.file("夹錦") + "\\", std::nullopt},
      {temp.file("Sub\\"), std::nullopt},       // a trailing backslash
      {temp.file("Sub/"), std::nullopt},
      {temp.file("a.mp3\\"), std::nullopt},
      {temp.file("Sub\\."), std::nullopt},
      {temp.file("Sub\\.."), std::nullopt},
      {temp.file("a.mp3."), std::nullopt},
      {temp.file("a.mp3 "), std::nullopt},
      {temp.file("a.mp3::$DATA"), std::nullopt},
      {drive + "\\", std::nullopt},             // the drive root
      {drive, std::nullopt},
      {"C:\\", std::nullopt},
      {"\\\\?\\" + temp.file("a.mp3"), std::nullopt},
      {"nul", std::nullopt},
      {"", false},
      {"http://x", false},
      {"https://example.invalid/live.m3u8", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const bool found = searchFinds(c.path);
    if (c.exists) {
      ASSERT_EQ(found, *c.exists) << "the case does not show what it is meant to";
    }
    EXPECT_EQ(fw::fileExists(c.path), found);
    EXPECT_EQ(fw::isExistingFile(c.path), found && !fw::hasFolderBit(c.path));
    EXPECT_EQ(fw::fileExistence(c.path) == fw::Existence::kExists, found);
  }
}

// Absent only where the system said "not found"; where it could not look, the
// answer is that nobody knows, whether or not something is there.
TEST_F(FilesTest, ExistenceHasAThirdAnswerWhereTheSystemCannotLook) {
  support::LongPath longFile(temp.path(), "长.wav", 300);
  ASSERT_TRUE(longFile.made());
  ASSERT_TRUE(longFile.write("x"));
  support::LongPath longMissing(temp.path(), "无.wav", 300);
  ASSERT_TRUE(longMissing.made());
  const Text longFolder = longFile.path().substr(0, longFile.path().rfind('\\'));
  ASSERT_GT(longFolder.size(), 260u);

  using fw::Existence;
  const struct {
    Text path;
    Existence answer;
  } cases[] = {
      {temp.file("a.mp3"), Existence::kExists},
      {temp.file("Sub"), Existence::kExists},
      {temp.file("*.mp4"), Existence::kExists},
      {temp.file("b.mp3"), Existence::kAbsent},
      {temp.file("missing\\b.mp3"), Existence::kAbsent},
      {temp.file("*.avi"), Existence::kAbsent},
      {"", Existence::kAbsent},
      {longFile.path(), Existence::kUnknown},      // 300 bytes: past the ANSI routines
      {longMissing.path(), Existence::kUnknown},
      {longFolder, Existence::kUnknown},
      {"\\\\?\\" + longFile.path(), Existence::kUnknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(fw::fileExistence(c.path), c.answer);
    EXPECT_EQ(fw::fileExists(c.path), c.answer == Existence::kExists);
  }
}

TEST_F(FilesTest, AttributesAndTheFolderBit) {
  EXPECT_EQ(fw::fileAttributes(temp.file("a.mp3")) & fw::kFolderAttribute, 0u);
  EXPECT_FALSE(fw::hasFolderBit(temp.file("a.mp3")));
  EXPECT_TRUE(fw::hasFolderBit(temp.file("Sub")));
  // Unreadable attributes are all bits set, so they count as a folder.
  EXPECT_EQ(fw::fileAttributes(temp.file("missing")), fw::kAttributesUnreadable);
  EXPECT_TRUE(fw::hasFolderBit(temp.file("missing")));
  EXPECT_EQ(fw::fileAttributes(""), fw::kAttributesUnreadable);
}

// A link reaches the folder it leads to: the same identity, whichever path
// names it, and the reparse-point attribute on the link's own entry.
TEST_F(FilesTest, TheSameFolderHasOneIdentityWhateverPathOrLinkNamesIt) {
  ASSERT_TRUE(CreateDirectoryA(temp.file("Sub\\Deeper").c_str(), nullptr));
  support::DirectoryLink up(temp.file("Sub\\up"), "..");
  ASSERT_TRUE(up.made());
  const std::optional<fw::FileIdentity> top = fw::fileIdentity(temp.path());
  ASSERT_TRUE(top.has_value());
  for (const Text& same : {temp.path() + "\\", temp.file("Sub\\up"), temp.file("Sub\\up\\"),
                           temp.file("Sub\\up\\Sub\\up"), temp.file("Sub\\..")}) {
    SCOPED_TRACE(same);
    EXPECT_EQ(fw::fileIdentity(same), top);
  }
  const std::optional<fw::FileIdentity> sub = fw::fileIdentity(temp.file("Sub"));
  ASSERT_TRUE(sub.has_value());
  EXPECT_NE(sub, top);
  EXPECT_EQ(fw::fileIdentity(temp.file("Sub\\up\\Sub")), sub);
  EXPECT_NE(fw::fileIdentity(temp.file("Sub\\Deeper")), sub);
  EXPECT_NE(fw::fileIdentity(temp.file("a.mp3")), std::nullopt) << "a file has one too";
  EXPECT_EQ(fw::fileIdentity(temp.file("missing")), std::nullopt);
  EXPECT_EQ(fw::fileIdentity(""), std::nullopt);

  EXPECT_NE(fw::fileAttributes(temp.file("Sub\\up")) & fw::kReparsePointAttribute, 0u);
  EXPECT_EQ(fw::fileAttributes(temp.file("Sub")) & fw::kReparsePointAttribute, 0u);
}

// Every name the search gives for the pattern and mask, up to its empty end.
std::multiset<Text> searchAll(const Text& pattern, uint32_t mask) {
  std::multiset<Text> names;
  fw::FileSearch search;
  for (Text name = search.first(pattern, mask); !name.empty(); name = search.next()) {
    names.insert(name);
    if (names.size() > 100) break;
  }
  EXPECT_EQ(search.next(), "");   // the end stays the end
  return names;
}

class FileSearchTest : public support::TempFolderTest {
 protected:
  void make(const Text& name, DWORD attributes) {
    ASSERT_TRUE(support::writeFile(temp.file(name), "x"));
    ASSERT_TRUE(SetFileAttributesA(temp.file(name).c_str(), attributes));
  }
  void TearDown() override {
    // Read-only, hidden and system files must be plain again to be removed.
    for (const char* name : {"hidden.mp3", "system.mp3", "readonly.mp3", "normal.mp3"}) {
      SetFileAttributesA(temp.file(name).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
  }
};

TEST_F(FileSearchTest, ReturnsOnlyEntriesWithABitOfTheMask) {
  make("hidden.mp3", FILE_ATTRIBUTE_HIDDEN);
  make("system.mp3", FILE_ATTRIBUTE_SYSTEM);
  make("readonly.mp3", FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(CreateDirectoryA(temp.file("Sub").c_str(), nullptr));
  const Text all = temp.file("*");

  // Mask 55 (read-only, hidden, system, folder, archive): hidden and system
  // files come back, and so do the entries . and .. for the caller to drop.
  std::multiset<Text> found = searchAll(all, 55);
  for (const char* name : {".", "..", "Sub", "hidden.mp3", "system.mp3", "readonly.mp3"}) {
    EXPECT_EQ(found.count(name), 1u) << name;
  }
  EXPECT_EQ(searchAll(all, FILE_ATTRIBUTE_HIDDEN), (std::multiset<Text>{"hidden.mp3"}));
  EXPECT_EQ(searchAll(all, FILE_ATTRIBUTE_SYSTEM), (std::multiset<Text>{"system.mp3"}));
  EXPECT_EQ(searchAll(all, FILE_ATTRIBUTE_DIRECTORY), (std::multiset<Text>{".", "..", "Sub"}));
  EXPECT_EQ(searchAll(temp.file("Sub\\*"), FILE_ATTRIBUTE_DIRECTORY),
            (std::multiset<Text>{".", ".."}));
  // Names only, never a folder part; nothing at all for a missing folder.
  EXPECT_EQ(searchAll(temp.file("s*.mp3"), 55), (std::multiset<Text>{"system.mp3"}));
  EXPECT_TRUE(searchAll(temp.file("missing\\*"), 55).empty());
}

TEST_F(FileSearchTest, GivesTheAttributesOfTheEntryItReturnedLast) {
  make("hidden.mp3", FILE_ATTRIBUTE_HIDDEN);
  ASSERT_TRUE(CreateDirectoryA(temp.file("Sub").c_str(), nullptr));
  fw::FileSearch search;
  int seen = 0;
  for (Text name = search.first(temp.file("*"), 55); !name.empty(); name = search.next()) {
    EXPECT_EQ(search.attributes(), GetFileAttributesA(temp.file(name).c_str())) << name;
    ++seen;
  }
  EXPECT_EQ(seen, 4);   // ., .., Sub, hidden.mp3
  EXPECT_EQ(search.attributes(), 0u) << "nothing once the search has ended";
}

TEST_F(FileSearchTest, PassesOverAFileWithOnlyTheNormalAttribute) {
  make("normal.mp3", FILE_ATTRIBUTE_NORMAL);
  if (GetFileAttributesA(temp.file("normal.mp3").c_str()) != FILE_ATTRIBUTE_NORMAL) {
    GTEST_SKIP() << "this file system reports every file with the archive bit (Wine does)";
  }
  EXPECT_EQ(searchAll(temp.file("*.mp3"), 55).count("normal.mp3"), 0u);
}

using WholeFileTest = support::TempFolderTest;

TEST_F(WholeFileTest, WriteReplacesTheWholeContent) {
  const Text path = temp.file("示例图片.BMP");
  const fw::Bytes first(100000, '\x89');
  ASSERT_TRUE(fw::writeWholeFile(path, first));
  fw::Bytes back;
  ASSERT_TRUE(fw::readWholeFile(path, back));
  EXPECT_EQ(back, first);
  const fw::Bytes shorter("a\0b\r\n", 5);
  ASSERT_TRUE(fw::writeWholeFile(path, shorter));
  ASSERT_TRUE(fw::readWholeFile(path, back));
  EXPECT_EQ(back, shorter);
  ASSERT_TRUE(fw::writeWholeFile(path, ""));
  ASSERT_TRUE(fw::readWholeFile(path, back));
  EXPECT_EQ(back, "");
}

TEST_F(WholeFileTest, ReportsFilesThatCannotBeWrittenOrRead) {
  EXPECT_FALSE(fw::writeWholeFile(temp.file("missing\\x.txt"), "x"));
  fw::Bytes back = "old";
  EXPECT_FALSE(fw::readWholeFile(temp.file("missing.txt"), back));
  EXPECT_EQ(back, "");
}

// A file made new in a folder others share: whatever someone put under its
// name beforehand is a name taken, and what a link there leads to, or would
// lead to, stays as it was.
TEST_F(WholeFileTest, ANewFileIsMadeOnlyWhereTheNameIsFree) {
  const std::string owned = "the user's own file";
  const struct {
    const char* what;
    std::optional<support::FileLink> link;   // otherwise a file of its own
    bool targetGone;                          // a link leading to nothing yet
  } cases[] = {
      {"a file", std::nullopt, false},
      {"a hard link", support::FileLink::kHard, false},
      {"a symbolic link", support::FileLink::kSymbolic, false},
      {"a symbolic link to a missing file", support::FileLink::kSymbolic, true},
  };
  int run = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string target = temp.file("owned" + std::to_string(run) + ".txt");
    const std::string name = "taken" + std::to_string(run++) + ".new";
    ASSERT_TRUE(support::writeFile(target, owned));
    std::optional<support::FileLinks> planted;
    if (c.link) {
      planted.emplace(temp.path(), std::vector<std::string>{name}, target, *c.link);
      ASSERT_TRUE(planted->made());
    } else {
      ASSERT_TRUE(support::writeFile(temp.file(name), owned));
    }
    if (c.targetGone) {
      ASSERT_TRUE(DeleteFileA(target.c_str()));
    }

    EXPECT_EQ(fw::writeNewFile(temp.file(name), "written"), fw::NewFile::kNameTaken);
    if (c.targetGone) {
      EXPECT_EQ(GetFileAttributesA(target.c_str()), INVALID_FILE_ATTRIBUTES) << "the link was followed";
    } else {
      EXPECT_EQ(support::readFile(target), owned);
      EXPECT_EQ(support::readFile(temp.file(name)), owned);
    }
  }
  EXPECT_EQ(fw::writeNewFile(temp.file("free.new"), "written"), fw::NewFile::kWritten);
  EXPECT_EQ(support::readFile(temp.file("free.new")), "written");
  EXPECT_EQ(fw::writeNewFile(temp.file("missing\\x.new"), "written"), fw::NewFile::kFailed);
}

// Wine follows no link on an exclusive create, but the system's own file
// system follows a symbolic link to a missing file unless told to open the
// link itself: every exclusive create asks for that.
struct Create {
  std::string path;
  DWORD disposition;
  DWORD flags;
};
decltype(fw::win::CreateFileA)::Pointer realCreateFile = nullptr;
std::vector<Create> creates;

HANDLE WINAPI recordCreateFile(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                               DWORD disposition, DWORD flags, HANDLE model) {
  creates.push_back({path, disposition, flags});
  return realCreateFile(path, access, share, security, disposition, flags, model);
}

TEST_F(WholeFileTest, EachExclusiveCreateOpensALinkUnderTheNameAsTheLinkItself) {
  realCreateFile = fw::win::CreateFileA.address();
  creates.clear();
  fw::win::CreateFileA.replaceForTests(recordCreateFile);
  const std::string path = temp.file("record.txt");
  const std::string firstBeside = path + ".first";
  ASSERT_TRUE(support::writeFile(firstBeside, "taken"));
  const bool replaced = fw::replaceWholeFile(path, "new");
  const fw::NewFile made = fw::writeNewFile(temp.file("made.txt"), "new");
  const Text beside = fw::writeNewFileBeside(path, firstBeside, "beside");
  fw::win::CreateFileA.replaceForTests(nullptr);

  EXPECT_TRUE(replaced);
  EXPECT_EQ(made, fw::NewFile::kWritten);
  EXPECT_EQ(support::readFile(firstBeside), "taken");
  ASSERT_NE(beside, "");
  EXPECT_EQ(beside.rfind(path + "." + std::to_string(GetCurrentProcessId()) + ".", 0), 0u) << beside;
  EXPECT_EQ(support::readFile(beside), "beside");
  // The replacement's file beside, the new file, the name taken and the one after it.
  ASSERT_EQ(creates.size(), 4u);
  for (const Create& create : creates) {
    SCOPED_TRACE(create.path);
    EXPECT_EQ(create.disposition, static_cast<DWORD>(CREATE_NEW));
    EXPECT_EQ(create.flags & FILE_FLAG_OPEN_REPARSE_POINT, static_cast<DWORD>(FILE_FLAG_OPEN_REPARSE_POINT));
  }
}

// The replace's move as the system answers it while another program holds
// the file: refused `refusals` times with `refusal` (-1: every time), then done.
int refusalsLeft = 0;
DWORD refusal = 0;
int moves = 0;

BOOL WINAPI scriptedMove(LPCSTR from, LPCSTR to, DWORD flags) {
  ++moves;
  if (refusalsLeft != 0) {
    if (refusalsLeft > 0) --refusalsLeft;
    SetLastError(refusal);
    return FALSE;
  }
  return MoveFileExA(from, to, flags);
}

// A file another program holds open for a moment is replaced once it lets go;
// one held longer than the retry time, or a refusal of any other kind, leaves
// the old file as it was and nothing beside it.
TEST_F(WholeFileTest, AReplaceIsTriedAgainWhileAnotherProgramHoldsTheFile) {
  const struct {
    const char* what;
    DWORD refusal;
    int refusals;
    bool replaced;
    int moves;   // 0: more than one, however many the retry time allows
  } cases[] = {
      {"access refused for three tries", ERROR_ACCESS_DENIED, 3, true, 4},
      {"a sharing violation once", ERROR_SHARING_VIOLATION, 1, true, 2},
      {"a lock violation once", ERROR_LOCK_VIOLATION, 1, true, 2},
      {"held past the retry time", ERROR_ACCESS_DENIED, -1, false, 0},
      {"a folder missing on the way", ERROR_PATH_NOT_FOUND, -1, false, 1},
      {"a full disk", ERROR_DISK_FULL, -1, false, 1},
  };
  fw::win::MoveFileExA.replaceForTests(scriptedMove);
  const Text path = temp.file("Qmvrtaxe.tmp");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(support::writeFile(path, "old"));
    refusal = c.refusal;
    refusalsLeft = c.refusals;
    moves = 0;
    EXPECT_EQ(fw::replaceWholeFile(path, "new\r\n1"), c.replaced);
    EXPECT_EQ(support::readFile(path), c.replaced ? "new\r\n1" : "old");
    if (c.moves == 0) {
      EXPECT_GT(moves, 1);
    } else {
      EXPECT_EQ(moves, c.moves);
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + ".*.new").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "left beside it: " << found.cFileName;
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
  }
  fw::win::MoveFileExA.replaceForTests(nullptr);
}

using EnvironmentTest = support::TempFolderTest;

TEST_F(EnvironmentTest, VariablesDirectoriesAndTheProgramsOwnPath) {
  ASSERT_TRUE(SetEnvironmentVariableA("FRAMEWORK_SERVICES_VALUE", "值 1"));
  EXPECT_EQ(fw::environmentVariable("FRAMEWORK_SERVICES_VALUE"), "值 1");
  EXPECT_EQ(fw::environmentVariable("framework_services_value"), "值 1");
  SetEnvironmentVariableA("FRAMEWORK_SERVICES_VALUE", nullptr);
  EXPECT_EQ(fw::environmentVariable("FRAMEWORK_SERVICES_VALUE"), "");
  EXPECT_EQ(fw::environmentVariable("temp"), temp.path());

  EXPECT_EQ(fw::currentDirectory(), temp.path());
  ASSERT_TRUE(CreateDirectoryA(temp.file("子目录").c_str(), nullptr));
  ASSERT_TRUE(fw::setCurrentDirectory(temp.file("子目录")));
  EXPECT_EQ(fw::currentDirectory(), temp.file("子目录"));
  EXPECT_FALSE(fw::setCurrentDirectory(temp.file("missing")));
  ASSERT_TRUE(fw::setCurrentDirectory(temp.path()));

  char module[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, module, sizeof module);
  EXPECT_EQ(fw::programFolder() + "\\" + fw::programFileName(), Text(module, n));
  EXPECT_EQ(fw::programFileName().find('\\'), Text::npos);
  EXPECT_NE(fw::programFolder().back(), '\\');
}

DWORD WINAPI noTemporaryFolder(DWORD, LPSTR) { return 0; }

// TEMP where it names a folder, the system's folder where it does not (here
// TMP, which the system takes first), none where neither names one.
TEST_F(EnvironmentTest, TheTemporaryFolderIsOneThatExists) {
  const std::string named = temp.file("临时");
  const std::string given = temp.file("given");
  ASSERT_TRUE(CreateDirectoryA(named.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(given.c_str(), nullptr));
  ASSERT_TRUE(support::writeFile(temp.file("a file"), ""));
  const struct {
    std::string temp, tmp;
    bool systemGivesNone;
    std::string expected;
  } cases[] = {
      {named, given, false, named + "\\x.tmp"},
      {named + "\\", given, false, named + "\\x.tmp"},
      {temp.file("missing"), given, false, given + "\\x.tmp"},
      {temp.file("a file"), given, false, given + "\\x.tmp"},
      {"", given + "\\", false, given + "\\x.tmp"},
      {"", temp.file("missing"), false, ""},
      {"", given, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("TEMP=" + c.temp + " TMP=" + c.tmp + (c.systemGivesNone ? ", the system gives none" : ""));
    SetEnvironmentVariableA("TEMP", c.temp.c_str());
    SetEnvironmentVariableA("TMP", c.tmp.c_str());
    if (c.systemGivesNone) fw::win::GetTempPathA.replaceForTests(noTemporaryFolder);
    EXPECT_EQ(fw::temporaryFilePath("x.tmp"), c.expected);
    fw::win::GetTempPathA.replaceForTests(nullptr);
  }
}

TEST(PathRules, TheFolderOfAPathEndsAtItsLastRealBackslash) {
  const struct {
    Text path;
    Text folder;
  } cases[] = {
      {"C:\\媒体\\a.mp3", "C:\\媒体"},
      {"C:\\a.mp3", "C:\\"},            // a root keeps its backslash
      {"a.mp3", ""},
      {"C:\\錦", "C:\\"},               // 錦 ends in the byte of a backslash
      {"C:\\錦\\b.mp3", "C:\\錦"},
      {"\\\\server\\share\\c.mp3", "\\\\server\\share"},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::folderOfPath(c.path), c.folder) << c.path;
  EXPECT_EQ(fw::lastBackslash("C:\\錦"), 2u);
  EXPECT_EQ(fw::lastBackslash("a"), Text::npos);
}

}  // namespace
