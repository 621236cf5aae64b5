// The modal seam: a scripted seam sees exactly what is shown, menus included,
// and the production seam's boxes and dialogs are answered from a thread timer,
// which keeps firing inside their modal loops.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/files.h"
#include "framework/modal.h"
#include "tests/support/scripted_seam.h"
#include "tests/support/temp_folder.h"

namespace {

using fw::Text;

// The scripted seam answers each kind of call from its own queue, in order, and records every call
// it gets. Here five calls use two message-box answers, two input answers and one folder answer.
TEST(ModalSeam, ScriptedAnswersAndWhatWasShown) {
  support::ScriptedSeam seam;
  seam.messageBoxAnswers = {IDOK, IDNO};
  // std::nullopt scripts a cancel: inputBox returns false and leaves its text argument as it was.
  seam.inputAnswers = {std::string("00:10:20:30"), std::nullopt};
  seam.folderAnswers = {"D:\\"};

  EXPECT_EQ(fw::messageBox("初始化失败！"), IDOK);
  EXPECT_EQ(fw::messageBox("确定吗？", "注册", MB_YESNO | MB_ICONQUESTION), IDNO);
  Text typed;
  EXPECT_TRUE(fw::inputBox("请输入网址：", "打开网页", "", typed));
  EXPECT_EQ(typed, "00:10:20:30");
  Text untouched = "kept";
  EXPECT_FALSE(fw::inputBox("暗号：", "输入", "", untouched));
  EXPECT_EQ(untouched, "kept");
  EXPECT_EQ(fw::browseFolder("选择文件夹"), "D:\\");

  ASSERT_EQ(seam.calls.size(), 5u);
  // A messageBox call that passes only text gets the default caption and flags 0.
  EXPECT_EQ(seam.calls[0].caption, "信息：");   // the default caption
  EXPECT_EQ(seam.calls[0].flags, 0u);
  EXPECT_EQ(seam.calls[1].caption, "注册");
  // 36 is MB_YESNO (4) plus MB_ICONQUESTION (32), which reach the seam unchanged.
  EXPECT_EQ(seam.calls[1].flags, 36u);
  EXPECT_EQ(seam.calls[2].caption, "打开网页");
  // Index 4 is the folder call and index 3 the cancelled input box, so calls are recorded in order
  // whether or not they were answered.
  EXPECT_EQ(seam.calls[4].text, "选择文件夹");
}

// A scripted menu choice reaches the owner as the system's menu sends it: a
// posted command, handled after the menu has closed.
TEST(ModalSeam, AScriptedMenuChoiceIsPostedToTheOwnerAndEveryMenuIsRecorded) {
  support::ScriptedSeam seam;
  // A message-only window (parent HWND_MESSAGE) gives the posted WM_COMMAND a target without
  // showing anything.
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  HMENU menu = CreatePopupMenu();
  HMENU open = CreatePopupMenu();
  AppendMenuA(open, MF_STRING, 1002, "打开文件(&A)");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(open), "打开");
  AppendMenuA(menu, MF_STRING, 1001, "退出(&X)");
  // The first answer names the item by its text, which is found inside the submenu. nullopt
  // dismisses the second menu without a choice.
  seam.menuAnswers = {std::string("打开文件(&A)"), std::nullopt};
  const fw::PopUpMenuRequest request{.owner = owner, .menu = menu, .caption = "文件", .x = 10, .y = 20,
                                     .alignment = TPM_RIGHTALIGN};
  // Both calls return before any command is handled, so the commands wait in the owner's queue
  // until they are drained below.
  fw::modalSeam().popUpMenu(request);
  fw::modalSeam().popUpMenu(request);

  std::vector<WPARAM> commands;
  MSG message;
  while (PeekMessageA(&message, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE)) commands.push_back(message.wParam);
  EXPECT_EQ(commands, std::vector<WPARAM>{1002});
  EXPECT_EQ(seam.menuCaptions(), (std::vector<std::string>{"文件", "文件"}));
  EXPECT_EQ(seam.calls[0].at.x, 10);
  EXPECT_EQ(seam.calls[0].at.y, 20);
  // The request's alignment reaches the recorded call as its flags.
  EXPECT_EQ(seam.calls[0].flags, static_cast<unsigned>(TPM_RIGHTALIGN));
  DestroyMenu(menu);
  DestroyWindow(owner);
}

// Calls `answer` with each visible dialog window of this thread, every 50 ms,
// until it returns true once. Lives for one test.
class DialogAnswerer {
 public:
  // The static current points at the newest answerer, so only one may live at a time. The
  // windowless thread timer calls tick whenever any message loop on this thread dispatches it,
  // including the modal loops of boxes and dialogs.
  explicit DialogAnswerer(std::function<bool(HWND)> answer) : answer_(std::move(answer)) {
    current = this;
    timer_ = SetTimer(nullptr, 0, 50, tick);
  }
  // The timer is killed and current is cleared, so a later tick finds no answerer. Answerers made
  // in a loop each end with their iteration.
  ~DialogAnswerer() {
    KillTimer(nullptr, timer_);
    current = nullptr;
  }
  bool answered() const { return answered_; }

 private:
  // An answer may itself run a modal loop in which the timer fires again.
  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    // busy_ makes a nested tick return at once instead of enumerating inside the running
    // enumeration. answered_ stops all answering after the first true.
    if (current == nullptr || current->answered_ || current->busy_) return;
    current->busy_ = true;
    // This visits only the top-level windows of this thread. visit ends the enumeration once the
    // answer returns true.
    EnumThreadWindows(GetCurrentThreadId(), visit, 0);
    current->busy_ = false;
  }
  static BOOL CALLBACK visit(HWND window, LPARAM) {
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    // Only visible windows of the system dialog class "#32770" reach the answer. Anything else is
    // passed over.
    if (std::string(name) != "#32770" || !IsWindowVisible(window)) return TRUE;
    if (current->answer_(window)) {
      current->answered_ = true;
      return FALSE;
    }
    return TRUE;
  }

  // The callbacks are static and get no pointer to the answerer, so they reach it through this
  // inline static.
  static inline DialogAnswerer* current = nullptr;
  std::function<bool(HWND)> answer_;
  UINT_PTR timer_ = 0;
  bool answered_ = false;
  bool busy_ = false;
};

// Reads at most 1023 bytes of a control's text. A missing control leaves the buffer zeroed and
// gives "".
Text itemText(HWND dialog, int id) {
  char text[1024] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

Text windowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// other is a visible top-level window of this thread. It shows whether the box disables the
// thread's windows while it runs.
TEST(SystemSeam, MessageBoxIsTaskModalWithoutOwner) {
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                               100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  Text shown, caption;
  bool otherWasDisabled = false;
  // owner starts as a non-null value, so the null check below proves that the answer ran and found
  // no owner.
  HWND owner = reinterpret_cast<HWND>(1);
  DialogAnswerer answerer([&](HWND box) {
    shown = itemText(box, 0xFFFF);
    caption = windowText(box);
    owner = GetWindow(box, GW_OWNER);
    otherWasDisabled = !IsWindowEnabled(other);
    // The command is posted, not sent, so the answer returns first and the box's own loop handles
    // it. IDNO becomes messageBox's result.
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    return true;
  });
  int answer = fw::messageBox("确定要保存对文档的修改吗？", "", MB_YESNO | MB_ICONQUESTION);
  EXPECT_TRUE(answerer.answered());
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(shown, "确定要保存对文档的修改吗？");
  // An empty caption argument is replaced by the default caption.
  EXPECT_EQ(caption, "信息：");
  EXPECT_EQ(owner, nullptr);
  EXPECT_TRUE(otherWasDisabled);   // task-modal: the thread's other windows wait
  // Once the box has closed, other is enabled again.
  EXPECT_TRUE(IsWindowEnabled(other));
  DestroyWindow(other);
}

TEST(SystemSeam, InputBoxShowsPromptCaptionAndInitialTextAndReturnsTheTypedText) {
  // The prompt has CRLF breaks, so the prompt control must show multi-line text unchanged.
  const Text prompt = "当前时刻：0:1:2:030 (62030)\r\n总时长：0:10:20:30 (620030毫秒)\r\n可以输入";
  Text seenPrompt, seenCaption, seenInitial;
  bool centred = false;
  DialogAnswerer answerer([&](HWND dialog) {
    seenCaption = windowText(dialog);
    seenPrompt = itemText(dialog, 100);
    seenInitial = itemText(dialog, 101);
    RECT box;
    GetWindowRect(dialog, &box);
    // The dialog's centre must lie within one pixel of the primary screen's centre; the pixel
    // allows for integer halving.
    centred = std::abs((box.left + box.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2) <= 1 &&
              std::abs((box.top + box.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2) <= 1;
    // The initial text is overwritten, so the result proves that the control's text at OK time is
    // returned.
    SetDlgItemTextA(dialog, 101, "00:10:20:30 新");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    return true;
  });
  Text typed;
  EXPECT_TRUE(fw::modalSeam().inputBox(prompt, "输入时刻", "0:1:2:030", typed));
  EXPECT_TRUE(answerer.answered());
  EXPECT_EQ(typed, "00:10:20:30 新");
  EXPECT_EQ(seenPrompt, prompt);
  EXPECT_EQ(seenCaption, "输入时刻");
  EXPECT_EQ(seenInitial, "0:1:2:030");
  EXPECT_TRUE(centred);
}

TEST(SystemSeam, InputBoxCancelLeavesTheTextAlone) {
  // Cancel is tried once as an IDCANCEL command and once as WM_CLOSE; both must give false.
  for (UINT how : {UINT{WM_COMMAND}, UINT{WM_CLOSE}}) {
    SCOPED_TRACE(how);
    DialogAnswerer answerer([&](HWND dialog) {
      SetDlgItemTextA(dialog, 101, "typed but cancelled");
      // The edit text is changed before cancelling, so an unchanged result shows that cancel
      // throws the typed text away.
      PostMessageA(dialog, how, how == WM_COMMAND ? IDCANCEL : 0, 0);
      return true;
    });
    Text typed = "unchanged";
    EXPECT_FALSE(fw::modalSeam().inputBox("暗号：", "输入", "", typed));
    EXPECT_TRUE(answerer.answered());
    EXPECT_EQ(typed, "unchanged");
  }
}

// Each test gets a folder 媒体 that holds one file, a.mp3, inside the temporary folder.
class FileDialogTest : public support::TempFolderTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateDirectoryA(temp.file("媒体").c_str(), nullptr));
    ASSERT_TRUE(support::writeFile(temp.file("媒体\\a.mp3"), "x"));
  }
};

// Types `name` into the file-name box and accepts, once the dialog is up.
std::function<bool(HWND)> typeFileName(const Text& name, bool& filterEmpty, bool& readOnlyHidden) {
  return [name, &filterEmpty, &readOnlyHidden](HWND dialog) {
    // Returning false leaves the answerer looking on later ticks. The file-name control is cmb13
    // in one dialog style and edt1 in the other, so either one is accepted.
    if (GetDlgItem(dialog, cmb13) == nullptr && GetDlgItem(dialog, edt1) == nullptr) return false;
    HWND filter = GetDlgItem(dialog, cmb1);
    // A missing or empty filter list counts as empty. A missing or invisible read-only check box
    // counts as hidden.
    filterEmpty = filter == nullptr || SendMessageA(filter, CB_GETCOUNT, 0, 0) <= 0;
    HWND readOnly = GetDlgItem(dialog, chx1);
    readOnlyHidden = readOnly == nullptr || !IsWindowVisible(readOnly);
    SetDlgItemTextA(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, name.c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    return true;
  };
}

TEST_F(FileDialogTest, OpenGivesTheChosenPathAndMovesTheCurrentDirectory) {
  bool filterEmpty = false, readOnlyHidden = false;
  DialogAnswerer answerer(typeFileName("a.mp3", filterEmpty, readOnlyHidden));
  fw::FileDialogRequest request{fw::FileDialogRequest::Open, temp.file("媒体"), ""};
  ASSERT_TRUE(fw::modalSeam().fileDialog(request));
  EXPECT_EQ(request.fileName, temp.file("媒体\\a.mp3"));
  // After Open, the process's current directory is the folder of the chosen file.
  EXPECT_EQ(fw::currentDirectory(), temp.file("媒体"));   // the dialog keeps no directory
  EXPECT_TRUE(filterEmpty);
  EXPECT_TRUE(readOnlyHidden);
}

TEST_F(FileDialogTest, SaveGivesTheTypedNameInTheInitialFolder) {
  bool filterEmpty = false, readOnlyHidden = false;
  DialogAnswerer answerer(typeFileName("清单.txt", filterEmpty, readOnlyHidden));
  // The third field is the initial file name. The typed name resolves to a full path in the
  // initial folder.
  fw::FileDialogRequest request{fw::FileDialogRequest::Save, temp.file("媒体"), "清单.txt"};
  ASSERT_TRUE(fw::modalSeam().fileDialog(request));
  EXPECT_EQ(request.fileName, temp.file("媒体\\清单.txt"));
  EXPECT_TRUE(filterEmpty);
}

// Asked to, the save dialog puts its own question when the chosen name is an
// existing file: No goes back to the dialog (cancelled here), Yes takes it.
TEST_F(FileDialogTest, SaveAsksBeforeItTakesAnExistingFile) {
  // The test runs once answering No and once answering Yes, with a fresh answerer each time.
  for (const bool agree : {false, true}) {
    SCOPED_TRACE(agree ? "Yes" : "No");
    // step tracks three dialogs that share one callback: the file dialog, then the overwrite
    // question, then the file dialog again after No.
    enum { Choosing, Asked, BackInTheDialog } step = Choosing;
    HWND question = nullptr;
    Text questionText;
    DialogAnswerer answerer([&](HWND dialog) {
      const bool fileDialog = GetDlgItem(dialog, cmb13) != nullptr || GetDlgItem(dialog, edt1) != nullptr;
      switch (step) {
        case Choosing:
          if (!fileDialog) return false;
          SetDlgItemTextA(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, "a.mp3");
          PostMessageA(dialog, WM_COMMAND, IDOK, 0);
          step = Asked;
          // This returns false so the answerer keeps looking for the question that OK brings up.
          return false;
        case Asked:
          // The question is recognised as a dialog that has no file-name control but has a No
          // button.
          if (fileDialog || GetDlgItem(dialog, IDNO) == nullptr) return false;
          question = dialog;
          questionText = itemText(dialog, 0xFFFF);
          PostMessageA(dialog, WM_COMMAND, agree ? IDYES : IDNO, 0);
          step = BackInTheDialog;
          // Yes closes the file dialog with the file, so answering ends. After No, the dialog that
          // comes back still has to be cancelled.
          return agree;
        case BackInTheDialog:
          // The callback waits until the question window is gone, so the cancel goes to the file
          // dialog and not to the question.
          if (!fileDialog || IsWindow(question)) return false;
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
          return true;
      }
      return false;
    });
    // The fourth field asks for the overwrite question; a.mp3 already exists from SetUp.
    fw::FileDialogRequest request{fw::FileDialogRequest::Save, temp.file("媒体"), "", true};
    // Yes gives true. No, followed by the cancel, gives false.
    EXPECT_EQ(fw::modalSeam().fileDialog(request), agree);
    EXPECT_TRUE(answerer.answered());
    EXPECT_FALSE(questionText.empty()) << "a question with Yes and No was put";
    if (agree) {
      EXPECT_EQ(request.fileName, temp.file("媒体\\a.mp3"));
    }
  }
}

TEST_F(FileDialogTest, CancelKeepsTheFileName) {
  DialogAnswerer answerer([](HWND dialog) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return true;
  });
  // Cancelling must leave the given file name in place.
  fw::FileDialogRequest request{fw::FileDialogRequest::Open, temp.path(), "old.mp3"};
  EXPECT_FALSE(fw::modalSeam().fileDialog(request));
  EXPECT_EQ(request.fileName, "old.mp3");
}

// The text of the folder tree's selected item.
Text selectedFolderName(HWND dialog) {
  // Finds the folder tree as a child of class SysTreeView32. Before the tree exists, the result is
  // "".
  HWND tree = FindWindowExA(dialog, nullptr, "SysTreeView32", nullptr);
  if (tree == nullptr) return Text();
  // TVGN_CARET asks the tree for its selected item.
  auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  if (item == nullptr) return Text();
  char text[MAX_PATH] = {};
  TVITEMA query{};
  query.mask = TVIF_TEXT;
  query.hItem = item;
  query.pszText = text;
  query.cchTextMax = sizeof text;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
  return text;
}

// The folders chosen lie on drive C:, which Wine keeps inside its prefix in the
// build folder: its folder tree, expanded on drive Z: (the machine's own root)
// while other tests run, can stall for good.
TEST(FolderBrowse, GivesTheFileSystemPathWithARootsBackslash) {
  // The process id in the folder name keeps test processes that run at the same time apart.
  const Text folder = "C:\\users\\Public\\框架服务" + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  // The folder is removed when the scope ends, even if an ASSERT leaves the test early.
  struct Removal {
    const Text& folder;
    ~Removal() { RemoveDirectoryA(folder.c_str()); }
  } removal{folder};
  struct Case {
    Text select;
    Text result;
  };
  // A drive root keeps its trailing backslash in the result.
  const Case cases[] = {{folder, folder}, {"C:\\", "C:\\"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.select);
    SHFILEINFOA info{};
    // The tree shows display names, not paths, so the text to expect is asked from the shell for
    // each path.
    SHGetFileInfoA(c.select.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME);
    const Text shownName = info.szDisplayName;
    // The tree fills itself while the dialog comes up: select until the
    // selection shows, then accept.
    DialogAnswerer answerer([&](HWND dialog) {
      if (selectedFolderName(dialog) != shownName) {
        // TRUE says lParam is a path. The selection is sent again on every tick until the tree
        // shows it.
        SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(c.select.c_str()));
        return false;
      }
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      return true;
    });
    EXPECT_EQ(fw::browseFolder("选择文件夹"), c.result);
    EXPECT_TRUE(answerer.answered());
  }
  // A dialog that is cancelled at once gives an empty path.
  DialogAnswerer cancel([](HWND dialog) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return true;
  });
  EXPECT_EQ(fw::browseFolder("选择文件夹"), "");
}

}  // namespace
