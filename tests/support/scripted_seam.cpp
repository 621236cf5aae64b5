/*
 * Stands in for the framework's modal seam while an instance lives: the constructor installs it
 * through fw::setModalSeam and the destructor clears it. Every message box, input box, file
 * dialog, folder dialog, pop-up menu and process end is logged in calls. The dialogs and menus are
 * answered from the front of the queue for their kind, one entry per call. An empty queue records
 * a gtest failure and gives a declining answer. The exceptions are pop-up menus, which fall
 * through to the system seam, and boxes with only an OK button, which pass without a failure.
 */
#include "tests/support/scripted_seam.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace support {
namespace {

// The answer of the button that declines, for a box type.
int decliningButton(unsigned flags) {
  // MB_TYPEMASK keeps only the button set: MB_YESNO | MB_ICONWARNING gives MB_YESNO and so IDNO,
  // while MB_OKCANCEL, MB_YESNOCANCEL, MB_RETRYCANCEL and any other set give IDCANCEL.
  switch (flags & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDCANCEL;
  }
}

// A file, not a folder: what the save dialog asks about before replacing.
bool isExistingFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The command of the item with that caption in the menu or its sub-menus, or 0.
UINT commandOf(HMENU menu, const std::string& caption) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    // An item that opens a sub-menu is searched depth first and is never matched by its own
    // caption; the first match in menu order wins.
    if (HMENU sub = GetSubMenu(menu, i)) {
      if (UINT found = commandOf(sub, caption)) return found;
      continue;
    }
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    // The caption must equal the item's text exactly, including any '&'; text longer than 255
    // characters is cut.
    if (caption == text) return GetMenuItemID(menu, i);
  }
  return 0;
}

}  // namespace

// Only one seam is set at a time, and the destructor sets nullptr rather than any seam that was
// set before.
ScriptedSeam::ScriptedSeam() { fw::setModalSeam(this); }

ScriptedSeam::~ScriptedSeam() { fw::setModalSeam(nullptr); }

std::vector<std::string> ScriptedSeam::messageTexts() const {
  std::vector<std::string> texts;
  for (const Call& call : calls)
    if (call.kind == Call::Message) texts.push_back(call.text);
  return texts;
}

int ScriptedSeam::messageBox(const fw::Text& text, const fw::Text& caption, unsigned flags) {
  calls.push_back({.kind = Call::Message, .text = text, .caption = caption, .flags = flags});
  // Runs before the queue is read, so it can act while the box would be showing and can still add
  // the answer.
  if (whileMessageBoxUp) whileMessageBoxUp();
  if (!messageBoxAnswers.empty()) {
    int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
  }
  // A box with only OK has one possible answer, so it may go unscripted; any other unscripted box
  // records a failure but still returns the declining button.
  if ((flags & MB_TYPEMASK) != MB_OK) ADD_FAILURE() << "unscripted message box: " << text;
  return decliningButton(flags);
}

bool ScriptedSeam::inputBox(const fw::Text& prompt, const fw::Text& caption, const fw::Text& initial,
                            fw::Text& typed) {
  calls.push_back({.kind = Call::Input, .text = prompt, .caption = caption, .initial = initial});
  if (inputAnswers.empty()) {
    ADD_FAILURE() << "unscripted input box: " << prompt;
    return false;
  }
  std::optional<std::string> answer = inputAnswers.front();
  inputAnswers.pop_front();
  // A queued nullopt scripts a cancel, and typed is left unchanged.
  if (!answer) return false;
  typed = *answer;
  return true;
}

bool ScriptedSeam::fileDialog(fw::FileDialogRequest& request) {
  // Each pass logs a File call and takes the next file answer, returning to the dialog whenever
  // replacing is declined.
  for (;;) {
    calls.push_back({.kind = Call::File, .initial = request.fileName, .folder = request.initialFolder,
                     .dialog = request.kind, .askBeforeReplacing = request.askBeforeReplacing});
    if (fileAnswers.empty()) {
      ADD_FAILURE() << "unscripted file dialog";
      return false;
    }
    std::optional<std::string> answer = fileAnswers.front();
    fileAnswers.pop_front();
    if (!answer) return false;
    // The question is asked only for a Save request with askBeforeReplacing set and an answer
    // naming an existing file, not a folder.
    if (request.kind == fw::FileDialogRequest::Save && request.askBeforeReplacing && isExistingFile(*answer)) {
      calls.push_back({.kind = Call::Replace, .text = *answer});
      int reply = IDNO;
      if (replaceAnswers.empty()) {
        ADD_FAILURE() << "unscripted question before replacing " << *answer;
      } else {
        reply = replaceAnswers.front();
        replaceAnswers.pop_front();
      }
      // A missing reply counts as IDNO. For example, fileAnswers {a, b} with both files existing
      // and replaceAnswers {IDNO, IDYES} refuses a and accepts b.
      if (reply != IDYES) continue;   // back in the dialog
    }
    request.fileName = *answer;
    return true;
  }
}

fw::Text ScriptedSeam::browseFolder(const fw::Text& title) {
  calls.push_back({.kind = Call::Folder, .text = title});
  if (folderAnswers.empty()) {
    ADD_FAILURE() << "unscripted folder dialog: " << title;
    return fw::Text();
  }
  std::string answer = folderAnswers.front();
  folderAnswers.pop_front();
  return answer;
}

std::vector<std::string> ScriptedSeam::menuCaptions() const {
  std::vector<std::string> captions;
  for (const Call& call : calls)
    if (call.kind == Call::Menu) captions.push_back(call.text);
  return captions;
}

void ScriptedSeam::popUpMenu(const fw::PopUpMenuRequest& request) {
  calls.push_back({.kind = Call::Menu, .text = request.caption, .flags = request.alignment,
                   .at = POINT{request.x, request.y}});
  if (menuAnswers.empty()) {
    // With no scripted answer, the real menu is shown through the system seam.
    fw::systemSeam().popUpMenu(request);
    return;
  }
  std::optional<std::string> answer = menuAnswers.front();
  menuAnswers.pop_front();
  // A nullopt answer dismisses the menu, and no command is posted.
  if (!answer) return;
  const UINT command = commandOf(request.menu, *answer);
  if (command == 0) {
    ADD_FAILURE() << "no item " << *answer << " in the menu " << request.caption;
    return;
  }
  // As the system's menu does: the choice reaches the window after the menu closed.
  PostMessageA(request.owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void ScriptedSeam::endProcess(int code) {
  calls.push_back({.kind = Call::End, .exitCode = code});
  // ended and exitCode let a test check the end. The process really exits only when realExit is
  // set, after flushing stdout and stderr, since ExitProcess does not flush C stdio buffers.
  ended = true;
  exitCode = code;
  if (realExit) {
    fflush(stdout);
    fflush(stderr);
    ExitProcess((UINT)code);
  }
}

}  // namespace support
