// The game's log. Lines go to every sink; the default sink writes to stderr.
// Tests capture lines with LogCapture to check the exact texts the game writes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Lines below this level do not reach stderr (sinks still see them).
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool enabled);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Records every line written while it lives.
class LogCapture {
 public:
  explicit LogCapture(bool silenceConsole = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  bool Contains(std::string_view text) const;
  // Lines holding `part` anywhere in their text.
  int CountMentions(std::string_view part) const;
  bool Mentions(std::string_view part) const { return CountMentions(part) > 0; }
  int Count(std::string_view text) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<LogLine> _lines;
  int _sink;
  bool _silenced;
};

}  // namespace eng
