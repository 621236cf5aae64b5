// The benchmark's runner: starts the player and its bare baselines in turn,
// inside one Wine process, and reports each figure against its baseline.
//
//   quorle_bench.exe RUN_FOLDER [--figures 1256] [--rounds N] [--sizes 1000,10000]
//                    [--idle-seconds S] [--idle-rounds N]
//
// RUN_FOLDER holds what tools/bench lays out: player\SIZE\ (a copy of the
// program folder with a playlist file of SIZE lines; 0 has none), player\solo
// (a copy whose settings set a limit of 0 for the hand-over), before\SIZE\ and
// before\solo (the same for an earlier build, optional), bare\ (the baselines
// beside the engine DLL) and lists\SIZE.txt (the playlists for the bare reader).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "processes.h"
#include "table.h"

namespace {

using bench::Row;
using bench::Started;

// Defaults used when an option is absent: figures 1, 2, 5 and 6, nine kept rounds after the
// warm-up, three playlist sizes, and seven idle rounds of 20 s each.
struct Options {
  std::string run;
  std::string figures = "1256";
  int rounds = 9;
  std::vector<int> sizes = {1000, 10000, 100000};
  int idleSeconds = 20;
  int idleRounds = 7;
};

// 300,000 ms is five minutes for a window to appear before the whole run is abandoned.
constexpr double kStartLimitMs = 300000;
// Memory is read once the window has shown and painted.
constexpr DWORD kSettleMs = 500;

bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Each failure ends the whole run with exit code 1 before any table is printed.
[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "bench: %s\n", what.c_str());
  std::exit(1);
}

// One program to start: its path and arguments.
struct Program {
  std::string path;
  std::string arguments;
};

struct StartUp {
  double ms;
  double residentMb;
};

// Each call starts a fresh process and takes its start-up time as soon as the window shows; it
// then waits kSettleMs before reading resident memory.
StartUp startOnce(const Program& program) {
  Started started;
  if (!started.start(program.path, program.arguments)) fail("cannot start " + program.path);
  if (!started.waitForWindow(kStartLimitMs)) fail("no window of " + program.path + " " + program.arguments);
  const double ms = started.startUpMs();
  Sleep(kSettleMs);
  return {ms, started.residentMb()};
}

struct Player {
  std::string name;    // as the table shows it
  std::string folder;  // RUN\player or RUN\before
};

std::string sizeText(int size) {
  std::string digits = std::to_string(size);
  // Inserts a comma every three digits, counting from the right: 100000 gives "100,000", and 999
  // is left alone because the loop stops once `at` reaches 0.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Samples are paired by index and the shorter list sets the length; since every round fills each
// size once, index i of two sizes comes from the same round.
std::vector<double> differences(const std::vector<double>& with, const std::vector<double>& without) {
  std::vector<double> result;
  for (std::size_t i = 0; i < with.size() && i < without.size(); ++i) result.push_back(with[i] - without[i]);
  return result;
}

// Figures 1 and 2: each round starts every program once, in an order that
// turns round each time, so that a drift of the machine falls on all alike.
void startUpFigures(const Options& options, const std::vector<Player>& players, bool withPlaylists,
                    std::vector<Row>& rows, std::vector<std::string>& closing) {
  const std::string bare = options.run + "\\bare\\bare_window.exe";
  const std::string bareImports = options.run + "\\bare\\bare_window_imports.exe";
  // Size 0 always comes first, so samples[0] holds the starts without a playlist, and figure 2
  // adds the configured sizes after it.
  std::vector<int> sizes = {0};
  if (withPlaylists) sizes.insert(sizes.end(), options.sizes.begin(), options.sizes.end());

  // samples[size][program]: the players first, then the bare programs.
  struct Measured {
    std::vector<double> ms, mb;
  };
  // The three slots past the players hold the bare programs; for sizes other than 0 only the first
  // of them is filled.
  std::vector<std::vector<Measured>> samples(sizes.size(), std::vector<Measured>(players.size() + 3));

  for (int round = 0; round <= options.rounds; ++round) {   // round 0 warms up and is dropped
    for (std::size_t s = 0; s < sizes.size(); ++s) {
      const int size = sizes[s];
      std::vector<Program> programs;
      for (const Player& player : players) {
        programs.push_back({player.folder + "\\" + std::to_string(size) + "\\quorleplayer.exe", ""});
      }
      // A nonzero size passes " list RUN\lists\SIZE.txt" after "engine", so the bare program reads
      // a playlist of the same size as the player's copy holds.
      std::string list = size ? " list " + options.run + "\\lists\\" + std::to_string(size) + ".txt" : "";
      programs.push_back({bare, "engine" + list});
      if (size == 0) {
        programs.push_back({bareImports, "engine"});
        programs.push_back({bare, ""});
      }
      std::vector<std::size_t> order(programs.size());
      // Odd rounds run the programs in reverse; e.g. with one player at size 0 the order is 0, 1,
      // 2, 3 and then 3, 2, 1, 0.
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = round % 2 ? order.size() - 1 - i : i;
      for (std::size_t i : order) {
        StartUp result = startOnce(programs[i]);
        if (round == 0) continue;
        samples[s][i].ms.push_back(result.ms);
        samples[s][i].mb.push_back(result.residentMb);
      }
    }
    // Progress goes to stderr, so stdout carries only the table and the closing lines.
    if (round > 0) std::fprintf(stderr, "bench: start-up round %d of %d done\n", round, options.rounds);
  }

  // bareIndex is the bare window with the engine DLL, the baseline of every figure-1 row.
  const std::size_t bareIndex = players.size();
  const Measured& bareEngine = samples[0][bareIndex];
  for (std::size_t p = 0; p < players.size(); ++p) {
    rows.push_back({"1", "ms", {"start-up to window: " + players[p].name, samples[0][p].ms},
                    {"bare window + engine DLL", bareEngine.ms}});
  }
  rows.push_back({"1", "ms", {"bare window + engine DLL + GUI imports", samples[0][bareIndex + 1].ms},
                  {"bare window + engine DLL", bareEngine.ms}});
  rows.push_back({"1", "ms", {"bare window alone", samples[0][bareIndex + 2].ms},
                  {"bare window + engine DLL", bareEngine.ms}});
  for (std::size_t p = 0; p < players.size(); ++p) {
    rows.push_back({"1", "MB", {"resident memory: " + players[p].name, samples[0][p].mb},
                    {"bare window + engine DLL", bareEngine.mb}});
  }
  char line[400];
  for (std::size_t p = 0; p < players.size(); ++p) {
    // Rows built only to feed median and ratio; their labels are never shown.
    const Row time{"1", "ms", {"", samples[0][p].ms}, {"", bareEngine.ms}};
    const Row memory{"1", "MB", {"", samples[0][p].mb}, {"", bareEngine.mb}};
    std::snprintf(line, sizeof line,
                  "figure 1 (%s): start-up %.0f ms against %.0f ms for the bare window program with the "
                  "engine DLL (%.2fx, goal <= 1.3x); resident memory %.1f MB against %.1f MB (%.2fx, goal <= 1.2x)",
                  players[p].name.c_str(), bench::median(time.ours.samples), bench::median(time.bare.samples),
                  bench::ratio(time), bench::median(memory.ours.samples), bench::median(memory.bare.samples),
                  bench::ratio(memory));
    closing.push_back(line);
  }
  // Without figure 2, only size 0 was measured, so no playlist rows follow.
  if (!withPlaylists) return;

  for (std::size_t s = 1; s < sizes.size(); ++s) {
    const std::string lines = sizeText(sizes[s]) + " lines";
    for (std::size_t p = 0; p < players.size(); ++p) {
      rows.push_back({"2", "ms", {"start-up, " + lines + ": " + players[p].name, samples[s][p].ms},
                      {"bare + engine + " + lines + " read", samples[s][bareIndex].ms}});
    }
    for (std::size_t p = 0; p < players.size(); ++p) {
      // Each round's start without a playlist is subtracted from the same program's start with
      // one, so the fixed start-up cost drops out; e.g. 412 ms against 380 ms counts as 32 ms.
      rows.push_back({"2", "ms",
                      {"added by " + lines + ": " + players[p].name, differences(samples[s][p].ms, samples[0][p].ms)},
                      {"added by " + lines + " read, bare",
                       differences(samples[s][bareIndex].ms, samples[0][bareIndex].ms)}});
    }
  }
  for (std::size_t p = 0; p < players.size(); ++p) {
    std::string text = "figure 2 (" + players[p].name + "):";
    for (std::size_t s = 1; s < sizes.size(); ++s) {
      Row added{"2", "ms", {"", differences(samples[s][p].ms, samples[0][p].ms)},
                {"", differences(samples[s][bareIndex].ms, samples[0][bareIndex].ms)}};
      // Sizes are joined with ";", with none after the last, so one closing line carries every
      // size for a player.
      std::snprintf(line, sizeof line, " %s lines add %.0f ms against %.0f ms for the bare attribute reader (%.2fx)%s",
                    sizeText(sizes[s]).c_str(), bench::median(added.ours.samples),
                    bench::median(added.bare.samples), bench::ratio(added), s + 1 < sizes.size() ? ";" : "");
      text += line;
    }
    text += " (goals: 10,000 lines <= 1.5x; 100,000 lines under 2 s)";
    closing.push_back(text);
  }
}

// Figure 5: the players and the bare program sit idle side by side; the CPU
// time each spends meanwhile.
void idleFigure(const Options& options, const std::vector<Player>& players, std::vector<Row>& rows,
                std::vector<std::string>& closing) {
  std::vector<Program> programs;
  for (const Player& player : players) programs.push_back({player.folder + "\\0\\quorleplayer.exe", ""});
  programs.push_back({options.run + "\\bare\\bare_window.exe", "engine"});
  std::vector<std::vector<double>> spent(programs.size());
  // All programs start and idle together in each round; unlike the other figures there is no
  // warm-up round, so every idle round is kept.
  for (int round = 0; round < options.idleRounds; ++round) {
    std::vector<Started> started(programs.size());
    for (std::size_t i = 0; i < programs.size(); ++i) {
      if (!started[i].start(programs[i].path, programs[i].arguments)) fail("cannot start " + programs[i].path);
    }
    for (std::size_t i = 0; i < programs.size(); ++i) {
      if (!started[i].waitForWindow(kStartLimitMs)) fail("no window of " + programs[i].path);
    }
    // One second passes after all windows have shown before the first CPU reading, so work left
    // over from start-up is not counted.
    Sleep(1000);
    std::vector<double> before(programs.size());
    for (std::size_t i = 0; i < programs.size(); ++i) before[i] = started[i].cpuMs();
    Sleep(static_cast<DWORD>(options.idleSeconds) * 1000);
    // Each sample is the CPU time spent between two readings idleSeconds apart; the last slot
    // holds the bare program.
    for (std::size_t i = 0; i < programs.size(); ++i) spent[i].push_back(started[i].cpuMs() - before[i]);
    std::fprintf(stderr, "bench: idle round %d of %d done\n", round + 1, options.idleRounds);
  }
  const std::string seconds = std::to_string(options.idleSeconds) + " s";
  for (std::size_t p = 0; p < players.size(); ++p) {
    rows.push_back({"5", "ms", {"CPU in " + seconds + " idle: " + players[p].name, spent[p]},
                    {"CPU in " + seconds + " idle: bare + engine", spent.back()}});
    char line[300];
    // The largest sample is guarded for an empty list, which --idle-rounds 0 would leave.
    std::snprintf(line, sizeof line,
                  "figure 5 (%s): %.0f ms CPU in %d s idle (median; most %.0f ms; the host counts in ticks of "
                  "10 ms) against %.0f ms for the bare window program (goal 0 ticks)",
                  players[p].name.c_str(), bench::median(spent[p]), options.idleSeconds,
                  spent[p].empty() ? 0.0 : *std::max_element(spent[p].begin(), spent[p].end()),
                  bench::median(spent.back()));
    closing.push_back(line);
  }
}

// Figure 6: a start while another player holds the instance event and the
// hand-over file names a player that has ended (open a file, later another
// past the limit, close the first), against a start with no player running.
// Each player's own copies make the state: the second start comes from its
// folder "solo", whose limit of 0 lets it run beside the first.
void heldEventFigure(const Options& options, const std::vector<Player>& players, std::vector<Row>& rows,
                     std::vector<std::string>& closing) {
  std::vector<std::vector<double>> held(players.size()), alone(players.size());
  // Starts the program, waits for its window and returns its start-up time; any failure ends the
  // run.
  const auto shown = [](Started& started, const std::string& program) {
    if (!started.start(program, "")) fail("cannot start " + program);
    if (!started.waitForWindow(kStartLimitMs)) fail("no window of " + program);
    return started.startUpMs();
  };
  for (int round = 0; round <= options.rounds; ++round) {   // round 0 warms up and is dropped
    for (std::size_t p = 0; p < players.size(); ++p) {
      const std::string program = players[p].folder + "\\0\\quorleplayer.exe";
      const std::string solo = players[p].folder + "\\solo\\quorleplayer.exe";
      for (int turn = 0; turn < 2; ++turn) {
        // The held and alone starts swap order every round, as in the other figures.
        if ((turn == 0) == (round % 2 == 0)) {
          Started first, second, measured;
          // The order matters: second, from the solo copy, must be showing before first stops, so
          // the measured start of the ordinary copy finds the state the figure describes.
          shown(first, program);
          shown(second, solo);
          first.stop();
          const double ms = shown(measured, program);
          // Round 0 is measured but dropped, as a warm-up.
          if (round > 0) held[p].push_back(ms);
        } else {
          Started measured;
          const double ms = shown(measured, program);
          if (round > 0) alone[p].push_back(ms);
        }
      }
    }
    if (round > 0) std::fprintf(stderr, "bench: held-event round %d of %d done\n", round, options.rounds);
  }
  for (std::size_t p = 0; p < players.size(); ++p) {
    const Row row{"6", "ms", {"start, event held by another: " + players[p].name, held[p]},
                  {"start, no player running", alone[p]}};
    rows.push_back(row);
    char line[300];
    std::snprintf(line, sizeof line,
                  "figure 6 (%s): a start while another player holds the event takes %.0f ms against %.0f ms "
                  "with no player running (%.2fx, goal <= 1.1x)",
                  players[p].name.c_str(), bench::median(held[p]), bench::median(alone[p]), bench::ratio(row));
    closing.push_back(line);
  }
}

// Splits on commas and converts each part with atoi, so "1000,10000" gives {1000, 10000}; a part
// that is not a number becomes 0, and a trailing comma adds nothing.
std::vector<int> numbers(const std::string& text) {
  std::vector<int> result;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    result.push_back(std::atoi(text.substr(at, end - at).c_str()));
    at = end + 1;
  }
  return result;
}

Options parse(int argc, char** argv) {
  Options options;
  if (argc < 2) fail("usage: quorle_bench RUN_FOLDER [--figures 1256] [--rounds N] [--sizes A,B] [--idle-seconds S] [--idle-rounds N]");
  options.run = argv[1];
  // Options come as name-value pairs; an unknown name ends the run, and a last name with no value
  // is ignored.
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--figures") options.figures = value;
    else if (name == "--rounds") options.rounds = std::atoi(value.c_str());
    else if (name == "--sizes") options.sizes = numbers(value);
    else if (name == "--idle-seconds") options.idleSeconds = std::atoi(value.c_str());
    else if (name == "--idle-rounds") options.idleRounds = std::atoi(value.c_str());
    else fail("unknown option " + name);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  std::vector<Player> players = {{"player", options.run + "\\player"}};
  // The earlier build is compared only when its copy without a playlist exists; it then gets its
  // own rows in every figure.
  if (exists(options.run + "\\before\\0\\quorleplayer.exe")) players.push_back({"player before", options.run + "\\before"});

  std::vector<Row> rows;
  std::vector<std::string> closing;
  auto wanted = [&](char figure) { return options.figures.find(figure) != std::string::npos; };
  // Figures 1 and 2 share one set of starts, and figure 2 only adds the playlist sizes, so asking
  // for 2 alone still prints the rows of figure 1.
  if (wanted('1') || wanted('2')) startUpFigures(options, players, wanted('2'), rows, closing);
  if (wanted('5')) idleFigure(options, players, rows, closing);
  if (wanted('6')) heldEventFigure(options, players, rows, closing);

  bench::printTable(rows);
  std::printf("\n");
  for (const std::string& line : closing) std::printf("%s\n", line.c_str());
  return 0;
}
