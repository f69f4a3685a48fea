/*
 * Appends each report as a JSON line to a numbered file that is opened only when a report needs
 * it. Report() closes a file that would overflow or that belongs to a replaced file system;
 * Begin() then picks the next number, drops the oldest files and creates the new one. A failure to
 * find the folder, create the file or write a line ends in GiveWay(), which sets _stopped, and
 * nothing here clears it again.
 */
#include "engine/services/AnalyticsFileSink.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/services/Clock.h"

namespace eng {
namespace {

// The size must be strictly greater, so a name with nothing between prefix and suffix
// ("analytics-.jsonl") is refused.
bool IsReportFile(const std::string& name) {
  const std::string prefix = AnalyticsFileSink::kPrefix, suffix = AnalyticsFileSink::kSuffix;
  return name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix);
}

// Reads the six characters after the prefix: "analytics-000012.jsonl" gives 12. The name must have
// passed IsReportFile().
int NumberOf(const std::string& name) {
  const std::string digits = name.substr(std::char_traits<char>::length(AnalyticsFileSink::kPrefix), 6);
  return std::atoi(digits.c_str());
}

std::string IsoTime(UtcTime time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(time - day);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
  return text;
}

}  // namespace

AnalyticsFileSink::~AnalyticsFileSink() { Close(); }

std::vector<std::string> AnalyticsFileSink::ReportFiles() {
  std::vector<std::string> files;
  const auto listed = Files::List(kSuffix);  // sorted
  if (!listed) return files;
  for (const std::string& name : listed.Value())
    if (IsReportFile(name)) files.push_back(name);
  return files;
}

void AnalyticsFileSink::Report(const AnalyticsReport& report) {
  if (_stopped) return;
  Json line = Json::object();
  line["time"] = IsoTime(Clock::Now());
  const Json values = report.ToJson();
  for (const auto& [key, value] : values.items()) line[key] = value;
  // The size is checked before writing, so a line is never split over two files; one longer than
  // _fileBytes still goes whole into a fresh file.
  const std::string text = DumpCompact(line) + "\n";
  // A handle is only good on the file system it came from; after a switch the next file begins there.
  if (_file && (_written + text.size() > _fileBytes || _fileSystemGeneration != FileSystemGeneration()))
    Close();
  if (!_file && !Begin()) return;
  if (const Result<void> wrote = _fileSystem->Write(*_file, text); !wrote) {
    GiveWay(wrote.Error());
    return;
  }
  _written += text.size();
}

bool AnalyticsFileSink::Begin() {
  const auto folder = DataFolder::Path();
  if (!folder) {
    GiveWay(folder.Error());
    return false;
  }
  FileSystem& fs = CurrentFileSystem();
  if (const Result<void> made = fs.CreateFolders(folder.Value()); !made) {
    GiveWay(made.Error());
    return false;
  }
  std::vector<std::string> files = ReportFiles();
  // Numbering goes on from the last name, also across runs: with 3 to 6 on disk the next is 7.
  // This relies on the sorted list and on the zero padding below, which makes name order match
  // number order.
  const int next = files.empty() ? 1 : NumberOf(files.back()) + 1;
  // The oldest go, so the new one makes the number kept.
  while (static_cast<int>(files.size()) >= _keepFiles && !files.empty()) {
    (void)fs.Remove(folder.Value() / files.front());
    // The name leaves the list whether or not the removal worked; that is what ends the loop.
    files.erase(files.begin());
  }
  char name[64];
  std::snprintf(name, sizeof name, "%s%06d%s", kPrefix, next, kSuffix);
  const Result<FileHandle> file = fs.CreateNew(folder.Value() / name);
  if (!file) {
    GiveWay(file.Error());
    return false;
  }
  _file = file.Value();
  _fileSystem = &fs;
  // Close() compares this before it touches _fileSystem, so a pointer from before a switch is not
  // used.
  _fileSystemGeneration = FileSystemGeneration();
  _written = 0;
  return true;
}

void AnalyticsFileSink::Close() {
  if (!_file) return;
  // A file system set since keeps its own handles; this one is only forgotten.
  if (_fileSystemGeneration == FileSystemGeneration()) (void)_fileSystem->Close(*_file);
  _file.reset();
}

// Close() comes first, so the file being written is not still held open when its turn to be
// removed comes.
void AnalyticsFileSink::GiveWay(const std::string& reason) {
  Close();
  _stopped = true;
  if (const auto folder = DataFolder::Path())
    for (const std::string& name : ReportFiles()) (void)CurrentFileSystem().Remove(folder.Value() / name);
  Log::Warning(
      "Analytics: could not write the report file (" + reason +
      "); its files are removed so the saves keep their room, and no more reports are written this run");
}

}  // namespace eng
