/*
 * Runs a second process for tests and shapes the environment it gets. Routines are put into a
 * name-keyed map by registerChild, which static initializers call, and findChild looks them up
 * again once the binary runs in child mode. childCommandLine builds the command line that starts
 * this binary again with --child=NAME. runChild starts any command line with this process's
 * variables plus overrides, waits up to a limit and turns the outcome into an int.
 * environmentValue and EnvironmentValue read and temporarily set this process's variables, and all
 * variable names compare without regard to case.
 */
#include "tests/support/child.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace support {
namespace {

// A function-local static, so the map is built on first use, before any other file's static
// initializer can reach it through registerChild, whatever order those initializers run in.
std::map<std::string, ChildRoutine>& registry() {
  static std::map<std::string, ChildRoutine> routines;
  return routines;
}

// The size check comes first, so names like PATH and PATHEXT never compare equal; the rest
// compares case-insensitively in the invariant locale.
bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(),
                                                (int)a.size(), b.data(), (int)b.size()) == CSTR_EQUAL;
}

// This process's environment with the overrides applied, as a block for
// CreateProcessA (NAME=VALUE texts, each NUL-terminated, then one more NUL).
std::string environmentBlock(const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::vector<std::string> entries;
  char* strings = GetEnvironmentStringsA();
  for (const char* p = strings; *p; p += strlen(p) + 1) entries.emplace_back(p);
  FreeEnvironmentStringsA(strings);

  for (const auto& [name, value] : overrides) {
    // Names starting with '=' are the per-drive current folders; never overridden.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const std::string& entry) {
                                   // The search starts at index 1, so a leading '=' stays part of
                                   // the name: "=C:=C:\x" yields the name "=C:".
                                   std::size_t eq = entry.find('=', 1);
                                   return eq != std::string::npos && sameName(entry.substr(0, eq), name);
                                 }),
                  entries.end());
    // Every entry with this name is gone by now, so an empty value leaves the variable out and a
    // non-empty one adds it exactly once.
    if (!value.empty()) entries.push_back(name + "=" + value);
  }
  std::string block;
  for (const std::string& entry : entries) block += entry + '\0';
  block += '\0';
  return block;
}

}  // namespace

std::string environmentValue(const std::string& name) {
  std::string value;
  char* strings = GetEnvironmentStringsA();
  for (const char* p = strings; *p; p += strlen(p) + 1) {
    // Starts after the first character for the same reason as in environmentBlock: a name that
    // begins with '=' keeps that '='.
    const char* eq = strchr(p + 1, '=');
    if (eq && sameName(std::string(p, eq - p), name)) {
      value = eq + 1;
      break;
    }
  }
  FreeEnvironmentStringsA(strings);
  return value;
}

EnvironmentValue::EnvironmentValue(const std::string& name, const std::string& value)
    : name_(name), previous_(environmentValue(name)) {
  SetEnvironmentVariableA(name.c_str(), value.c_str());
}

EnvironmentValue::~EnvironmentValue() {
  // previous_ is "" both for an unset variable and for an empty one, and either way the variable
  // is removed here.
  SetEnvironmentVariableA(name_.c_str(), previous_.empty() ? nullptr : previous_.c_str());
}

bool registerChild(const char* name, ChildRoutine routine) {
  // Returns true only so that QUORLE_CHILD can call it while initializing a static; registering a
  // name a second time replaces the earlier routine.
  registry()[name] = routine;
  return true;
}

ChildRoutine findChild(const std::string& name) {
  auto found = registry().find(name);
  return found == registry().end() ? nullptr : found->second;
}

std::string selfPath() {
  char path[MAX_PATH * 2];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  return std::string(path, n);
}

std::string childCommandLine(const std::string& name, const std::vector<std::string>& arguments) {
  std::string line;
  line += '"';
  line += selfPath();
  line += "\" --child=";
  line += name;
  for (const std::string& argument : arguments) {
    line += ' ';
    line += argument;
  }
  return line;
}

int runChild(const std::string& commandLine,
             const std::vector<std::pair<std::string, std::string>>& environment, unsigned timeoutMs) {
  std::string line = commandLine;  // CreateProcessA may write into it
  std::string block = environmentBlock(environment);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // No handle inheritance and no creation flags, so the block is read as ANSI text; the null
  // current directory gives the child this process's directory.
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, block.data(), nullptr,
                      &startup, &process)) {
    return kChildNotStarted;
  }
  // Waiting and reading the exit code need only the process handle.
  CloseHandle(process.hThread);
  int result;
  if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    // The cast keeps the bits, so an exit code of 0xFFFFFFFF reads as -1.
    result = (int)code;
  } else {
    // The child is ended with code 1 and given up to 5 s to go; the caller gets kChildTimedOut,
    // not that code.
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 5000);
    result = kChildTimedOut;
  }
  CloseHandle(process.hProcess);
  return result;
}

}  // namespace support
