#include "app/Options.h"

#include <charconv>
#include <cstdio>

namespace mk {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseWindowSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
         w <= 16384 && h <= 16384;
}

}  // namespace

std::string UsageText() {
  return "Usage: mergekeep [play] [options]\n"
         "       mergekeep validate-content [DIR]\n"
         "\n"
         "Plays Mergekeep in a window, or headless for tests and tools.\n"
         "\n"
         "Commands:\n"
         "  play               play the game (the default)\n"
         "  validate-content   load every content file in DIR and report every error;\n"
         "                     exit 0 when sound, 1 on errors, 2 for a bad DIR. DIR defaults\n"
         "                     to $MERGEKEEP_CONTENT_DIR, else the content folder nearest\n"
         "                     the program (a build tree finds the repository's content/)\n"
         "\n"
         "Options:\n"
         "  --headless         run without a window (fixed 1/60 s steps, log on stderr)\n"
         "  --frames N         run N frames, then quit\n"
         "  --data-dir DIR     keep saves in DIR (default: $MERGEKEEP_DATA_DIR,\n"
         "                     else $XDG_DATA_HOME/mergekeep, else ~/.local/share/mergekeep)\n"
         "  --seed S           seed of the game's random source (default 0)\n"
         "  --window WxH       window size in pixels (default 540x960)\n"
         "  --screenshot FILE  render (default 60) frames, then write them as a PNG file;\n"
         "                     needs no display (uses SDL's offscreen driver)\n"
         "  --verbose          also log debug lines\n"
         "  --help             show this help\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  std::size_t i = 0;
  if (i < args.size() && !args[i].starts_with("-")) {
    if (args[i] != "play" && args[i] != "validate-content") {
      r.error = "unknown command '" + args[i] + "' (try --help)";
      return r;
    }
    o.command = args[i++];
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
  }
  auto value = [&](const std::string& flag) -> const std::string* {
    if (i + 1 >= args.size()) {
      r.error = flag + " needs a value (try --help)";
      return nullptr;
    }
    return &args[++i];
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--frames") {
      const std::string* v = value(a);
      if (!v) return r;
      int n = 0;
      if (!ParseNumber(*v, n) || n < 0) {
        r.error = "--frames needs a whole number of frames of 0 or more, got '" + *v + "'";
        return r;
      }
      o.frames = n;
    } else if (a == "--seed") {
      const std::string* v = value(a);
      if (!v) return r;
      if (!ParseNumber(*v, o.seed)) {
        r.error = "--seed needs a whole number from 0 to 18446744073709551615, got '" + *v + "'";
        return r;
      }
      o.seedGiven = true;
    } else if (a == "--data-dir") {
      const std::string* v = value(a);
      if (!v) return r;
      if (v->empty()) {
        r.error = "--data-dir needs a folder, got an empty value";
        return r;
      }
      o.dataDir = *v;
    } else if (a == "--screenshot") {
      const std::string* v = value(a);
      if (!v) return r;
      if (v->empty()) {
        r.error = "--screenshot needs a file name, got an empty value";
        return r;
      }
      o.screenshot = *v;
    } else if (a == "--window") {
      const std::string* v = value(a);
      if (!v) return r;
      if (!ParseWindowSize(*v, o.windowWidth, o.windowHeight)) {
        r.error = "--window needs WIDTHxHEIGHT in pixels, each 64 to 16384, got '" + *v + "'";
        return r;
      }
    } else {
      r.error = "unknown option '" + a + "' (try --help)";
      return r;
    }
  }
  if (o.screenshot && o.headless)
    r.error = "--screenshot draws frames, so it cannot be combined with --headless";
  return r;
}

}  // namespace mk
