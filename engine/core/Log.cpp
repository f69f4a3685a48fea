/*
 * Sends each line to stderr, if the console is on and the level is high enough, and then to the
 * sinks in the order they were added. One shared state holds the sinks and the console settings,
 * and a LogCapture is a sink that registers itself for as long as it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace eng {
namespace {

struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 0;
  LogLevel consoleLevel = LogLevel::Info;
  // A count, so captures can nest: two silencing ones make it 2, and the console speaks again at
  // 0.
  int consoleMuted = 0;
};

LogState& State() {
  // Built on first use, so logging works even during another file's static initialization.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Info: break;
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  const LogLine line{level, std::string(text)};
  if (s.consoleMuted == 0 && level >= s.consoleLevel)
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
  // A sink may remove itself while we walk them.
  const auto sinks = s.sinks;
  for (const auto& [id, sink] : sinks) sink(line);
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) {
  State().consoleMuted = enabled ? 0 : 1;
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  // Ids start at 1 and are not reused after a removal.
  s.sinks.emplace_back(++s.nextId, std::move(sink));
  return s.nextId;
}

void Log::RemoveSink(int id) {
  std::erase_if(State().sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture(bool silenceConsole) : _silenced(silenceConsole) {
  // The sink holds `this`, so the capture must stay at one address until its destructor removes
  // it.
  _sink = Log::AddSink([this](const LogLine& line) { _lines.push_back(line); });
  if (_silenced) ++State().consoleMuted;
}

LogCapture::~LogCapture() {
  Log::RemoveSink(_sink);
  if (_silenced) --State().consoleMuted;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(
      std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

int LogCapture::CountMentions(std::string_view part) const {
  // Counts lines, not occurrences: a line holding `part` twice adds one.
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) {
    return l.text.find(part) != std::string::npos;
  }));
}

}  // namespace eng
