#include "engine/services/AnalyticsFileSink.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/services/Clock.h"

namespace eng {
namespace {

bool IsReportFile(const std::string& name) {
  const std::string prefix = AnalyticsFileSink::kPrefix, suffix = AnalyticsFileSink::kSuffix;
  return name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix);
}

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
  const auto folder = DataFolder::Path();
  if (!folder) return files;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder.Value(), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && IsReportFile(it->path().filename().string()))
      files.push_back(it->path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

void AnalyticsFileSink::Report(const AnalyticsReport& report) {
  if (_stopped) return;
  Json line = Json::object();
  line["time"] = IsoTime(Clock::Now());
  const Json values = report.ToJson();
  for (const auto& [key, value] : values.items()) line[key] = value;
  const std::string text = DumpCompact(line) + "\n";
  if (_file && _written + text.size() > _fileBytes) Close();
  if (!_file && !Begin()) return;
  const ssize_t wrote = ::write(*_file, text.data(), text.size());
  if (wrote != static_cast<ssize_t>(text.size())) {
    GiveWay(wrote < 0 ? std::strerror(errno) : "the disk took only part of a line");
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
  std::error_code ec;
  std::filesystem::create_directories(folder.Value(), ec);
  if (ec) {
    GiveWay(ec.message());
    return false;
  }
  std::vector<std::string> files = ReportFiles();
  const int next = files.empty() ? 1 : NumberOf(files.back()) + 1;
  // The oldest go, so the new one makes the number kept.
  while (static_cast<int>(files.size()) >= _keepFiles && !files.empty()) {
    std::filesystem::remove(folder.Value() / files.front(), ec);
    files.erase(files.begin());
  }
  char name[64];
  std::snprintf(name, sizeof name, "%s%06d%s", kPrefix, next, kSuffix);
  const int fd =
      ::open((folder.Value() / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    GiveWay(std::strerror(errno));
    return false;
  }
  _file = fd;
  _fileName = name;
  _written = 0;
  return true;
}

void AnalyticsFileSink::Close() {
  if (!_file) return;
  ::close(*_file);
  _file.reset();
}

void AnalyticsFileSink::GiveWay(const std::string& reason) {
  Close();
  _stopped = true;
  const auto folder = DataFolder::Path();
  std::error_code ec;
  if (folder)
    for (const std::string& name : ReportFiles()) std::filesystem::remove(folder.Value() / name, ec);
  Log::Warning(
      "Analytics: could not write the report file (" + reason +
      "); its files are removed so the saves keep their room, and no more reports are written this run");
}

}  // namespace eng
