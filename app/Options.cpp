/*
 * Turns the command line into an Options value or one error message, and holds the help texts.
 * Parsing reads an optional command word, then a FILE or DIR where the command takes one, then
 * walks the flags with a single index that the value reader also advances. It stops at the first
 * bad word, so the options may be half filled when an error is set and callers need to look at the
 * error first. Rules about combinations of flags are checked once the walk is over.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdio>

namespace mk {
namespace {

// The whole text has to be the number. "12x" stops before the end and fails, as do an empty text,
// a leading space or plus sign, and a value too large for T. An unsigned T also refuses "-1". A
// failed parse may still have written to `out`, as "12x" leaves 12 there, so use `out` only after
// true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "540x960" splits at index 3 into 540 and 960. Only the first x splits, so "540x960x2" fails on
// its second half. Both limits are inclusive. The width may already be written when the height is
// refused, which does no harm because the caller then returns an error.
bool ParseWindowSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
         w <= 16384 && h <= 16384;
}

const char* kPlayOptions =
    "  --headless         run without a window (fixed 1/60 s steps, log on stderr)\n"
    "  --frames N         run N frames, then quit\n"
    "  --data-dir DIR     keep saves in DIR (default: $MERGEKEEP_DATA_DIR,\n"
    "                     else $XDG_DATA_HOME/mergekeep, else ~/.local/share/mergekeep)\n"
    "  --seed S           seed of the game's random source (default 0)\n"
    "  --window WxH       window size in pixels (default 540x960)\n"
    "  --screenshot FILE  render (default 60) frames, then write them as a PNG file;\n"
    "                     needs no display (uses SDL's offscreen driver)\n"
    "  --record FILE      write a replay of the session to FILE when it ends\n"
    "  --watch-content    reload the content folder when a file in it changes and build the\n"
    "                     level again from its design (a broken file: errors in the log and F1)\n"
    "  --verbose          also log debug lines\n"
    "  --help             show this help\n";

const char* kScriptUsage =
    "Usage: mergekeep script FILE [--verbose] [--allow-any-path]\n"
    "\n"
    "Plays the scenario FILE (JSON; see docs/scenarios.md) headless at 1/60 s steps, in a\n"
    "fresh temporary data folder unless the file names one. Exit 0 when every check holds,\n"
    "1 at the first that does not (naming the step, the check, what was expected and found),\n"
    "2 for a malformed file (naming the file and the JSON path), 3 when a save failed.\n"
    "Its data folder and screenshots stay inside the file's folder or the temporary folder;\n"
    "--allow-any-path lets a scenario you trust write anywhere.\n";

const char* kSimulateUsage =
    "Usage: mergekeep simulate [--level NAME|ID|all] [--runs N] [--seed S] [--move-cap N] [--jobs N] "
    "[--json]\n"
    "\n"
    "A bot plays levels headless through the pointer and reports per level: runs, win rate,\n"
    "moves and game time (mean, spread, range) and how the runs ended (won, out of moves,\n"
    "time over, move cap, time cap, stuck). The same seed gives the same report; the ratio\n"
    "of game time to wall time goes to stderr.\n"
    "  --level NAME|ID|all  the level to play, by name (Level_003) or id (default: all)\n"
    "  --runs N           runs per level, 1 to 100000 (default 10)\n"
    "  --seed S           seed of the runs (default 0)\n"
    "  --move-cap N       moves before the bot gives up on a run (default 300)\n"
    "  --jobs N           processes playing runs side by side, 1 to 256 (default: one per core);\n"
    "                     the report is the same for any N\n"
    "  --json             print the report as JSON\n";

const char* kReplayUsage =
    "Usage: mergekeep replay FILE [--verbose]\n"
    "\n"
    "Plays a session recorded with `mergekeep play --record FILE` headless and prints the\n"
    "hash of its final state. Exit 0 when it ends as recorded, 1 when the final state\n"
    "differs from the recorded one, 2 for a malformed file or a replay recorded on other\n"
    "content (the content folder's hash differs).\n";

}  // namespace

// `play`, `validate-content` and an empty or unknown name all get the general text, which ends
// with the options of play.
std::string UsageText(const std::string& command) {
  if (command == "script") return kScriptUsage;
  if (command == "simulate") return kSimulateUsage;
  if (command == "replay") return kReplayUsage;
  // The first literal is wrapped in a std::string because two character pointers cannot be added.
  return std::string(
             "Usage: mergekeep [play] [options]\n"
             "       mergekeep validate-content [DIR]\n"
             "       mergekeep script FILE\n"
             "       mergekeep simulate [--level NAME|ID|all] [--runs N] [--seed S] [--json]\n"
             "       mergekeep replay FILE\n"
             "\n"
             "Plays Mergekeep in a window, or headless for tests and tools.\n"
             "\n"
             "Commands (each takes --help):\n"
             "  play               play the game (the default)\n"
             "  validate-content   load every content file in DIR and report every error;\n"
             "                     exit 0 when sound, 1 on errors, 2 for a bad DIR. DIR defaults\n"
             "                     to $MERGEKEEP_CONTENT_DIR, else the content folder nearest\n"
             "                     the program (a build tree finds the repository's content/)\n"
             "  script FILE        play a JSON scenario headless and check it (exit 0, 1 or 2)\n"
             "  simulate           let a bot play levels and report how they went\n"
             "  replay FILE        play a recorded session headless, print its final state hash\n"
             "\n"
             "Options of play:\n") +
         kPlayOptions;
}

// A flag given twice takes its last value, since each one simply overwrites its field.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  std::size_t i = 0;
  // A first word without a dash has to be a command. `mergekeep --seed 5` has none and keeps the
  // default, play, while an empty first word is refused as an unknown command.
  if (i < args.size() && !args[i].starts_with("-")) {
    if (args[i] != "play" && args[i] != "validate-content" && args[i] != "script" && args[i] != "simulate" &&
        args[i] != "replay") {
      r.error = "unknown command '" + args[i] + "' (try --help)";
      return r;
    }
    o.command = args[i++];
    // This command shares no flags with the others beyond help, so it has its own loop and returns
    // before the general one. A stray word after `--help` is still an error.
    if (o.command == "validate-content") {
      if (i < args.size() && !args[i].starts_with("-")) o.contentDir = args[i++];
      for (; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
          o.help = true;
        } else {
          r.error = "validate-content takes only a content folder, got '" + args[i] + "' (try --help)";
          return r;
        }
      }
      if (o.contentDir && o.contentDir->empty())
        r.error = "validate-content needs a folder, got an empty value";
      return r;
    }
    // FILE is accepted only straight after the command. `script a.json --verbose` works, but in
    // `script --verbose a.json` the name reaches the flag loop and is refused as an unknown
    // option.
    if ((o.command == "script" || o.command == "replay") && i < args.size() && !args[i].starts_with("-"))
      o.file = args[i++];
  }
  // Steps onto the flag's value and returns a pointer into `args`, or sets the error and returns
  // null. With `--frames 60` at index 0 it returns args[1] and leaves i at 1, so the loop's own
  // step moves on to index 2. The next word is taken even when it starts with a dash, which leaves
  // it to the flag's own check to refuse it.
  auto value = [&](const std::string& flag) -> const std::string* {
    if (i + 1 >= args.size()) {
      r.error = flag + " needs a value (try --help)";
      return nullptr;
    }
    return &args[++i];
  };
  const bool play = o.command == "play", simulate = o.command == "simulate";
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Flags that belong to another command are refused by name.
    auto notHere = [&] {
      r.error = o.command + " does not take " + a + " (try mergekeep " + o.command + " --help)";
      return r;
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--headless") {
      if (!play) return notHere();
      o.headless = true;
    } else if (a == "--watch-content") {
      if (!play) return notHere();
      o.watchContent = true;
    } else if (a == "--frames") {
      if (!play) return notHere();
      const std::string* v = value(a);
      if (!v) return r;
      // Parsed into a local first, so `frames` stays unset unless the number is good; 0 is a valid
      // count and differs from unset.
      int n = 0;
      if (!ParseNumber(*v, n) || n < 0) {
        r.error = "--frames needs a whole number of frames of 0 or more, got '" + *v + "'";
        return r;
      }
      o.frames = n;
    } else if (a == "--seed") {
      if (!play && !simulate) return notHere();
      const std::string* v = value(a);
      if (!v) return r;
      // The seed is unsigned and 64 bits wide, so a minus sign or a larger number fails in
      // ParseNumber and needs no range check here.
      if (!ParseNumber(*v, o.seed)) {
        r.error = "--seed needs a whole number from 0 to 18446744073709551615, got '" + *v + "'";
        return r;
      }
      // Tells an explicit `--seed 0` from the default of 0.
      o.seedGiven = true;
    } else if (a == "--data-dir" || a == "--screenshot" || a == "--record") {
      if (!play) return notHere();
      const std::string* v = value(a);
      if (!v) return r;
      // Refused here so that these three options, when set, always hold some text.
      if (v->empty()) {
        r.error = a + (a == "--data-dir" ? " needs a folder" : " needs a file name") + ", got an empty value";
        return r;
      }
      (a == "--data-dir" ? o.dataDir : a == "--screenshot" ? o.screenshot : o.record) = *v;
    } else if (a == "--window") {
      if (!play) return notHere();
      const std::string* v = value(a);
      if (!v) return r;
      if (!ParseWindowSize(*v, o.windowWidth, o.windowHeight)) {
        r.error = "--window needs WIDTHxHEIGHT in pixels, each 64 to 16384, got '" + *v + "'";
        return r;
      }
    } else if (a == "--level") {
      if (!simulate) return notHere();
      const std::string* v = value(a);
      if (!v) return r;
      // The id serves only to catch negative numbers: "-3" is refused, while "3" and "Level_003"
      // are both kept as text.
      int id = 0;
      if (*v == "all") {
        // Clears an earlier choice, so `--level 3 --level all` plays every level.
        o.level.reset();
      } else if (v->empty() || (ParseNumber(*v, id) && id < 0)) {
        r.error = "--level needs a level name, an id of 0 or more, or all, got '" + *v + "'";
        return r;
      } else {
        o.level = *v;  // a name, or an id; the content says which levels exist
      }
    } else if (a == "--runs") {
      if (!simulate) return notHere();
      const std::string* v = value(a);
      if (!v) return r;
      if (!ParseNumber(*v, o.runs) || o.runs < 1 || o.runs > 100000) {
        r.error = "--runs needs a whole number from 1 to 100000, got '" + *v + "'";
        return r;
      }
    } else if (a == "--move-cap") {
      if (!simulate) return notHere();
      const std::string* v = value(a);
      if (!v) return r;
      if (!ParseNumber(*v, o.moveCap) || o.moveCap < 1 || o.moveCap > 100000) {
        r.error = "--move-cap needs a whole number from 1 to 100000, got '" + *v + "'";
        return r;
      }
    } else if (a == "--jobs") {
      if (!simulate) return notHere();
      const std::string* v = value(a);
      if (!v) return r;
      // 0 is refused although it is the field's default, which leaves it free to mean that no
      // count was given.
      if (!ParseNumber(*v, o.jobs) || o.jobs < 1 || o.jobs > 256) {
        r.error = "--jobs needs a whole number from 1 to 256, got '" + *v + "'";
        return r;
      }
    } else if (a == "--allow-any-path") {
      if (o.command != "script") return notHere();
      o.anyPath = true;
    } else if (a == "--json") {
      if (!simulate) return notHere();
      o.json = true;
    } else {
      r.error = "unknown option '" + a + "' (try --help)";
      return r;
    }
  }
  // Asking for help skips the checks below, so `script --help` needs no FILE. Errors found during
  // the walk have already returned by now.
  if (o.help) return r;
  // These checks wait for the end because flags may come in any order: `--headless --screenshot
  // a.png` and the reverse give the same error. The first rule broken is the one reported.
  if ((o.command == "script" || o.command == "replay") && o.file.empty())
    r.error = o.command + " needs a FILE (try mergekeep " + o.command + " --help)";
  else if (o.screenshot && o.headless)
    r.error = "--screenshot draws frames, so it cannot be combined with --headless";
  else if (o.record && (o.headless || o.screenshot))
    r.error = "--record records a person playing, so it cannot be combined with --headless or --screenshot";
  return r;
}

}  // namespace mk
