// The desktop's analytics sink: one JSON line per report, appended to a file
// in the data folder ("analytics-000001.jsonl", ...). A session appends to a
// file of its own; a file that reaches the size limit is closed and the next
// one begun, and only the newest few are kept, so the reports never take more
// than about kKeepFiles x kFileBytes of the disk. A write is one append to an
// open file, with no sync: cheap enough for the frame. The files go through
// the data folder's file system (FileSystem.h), as the saves do. When a write
// fails (the disk is full) the reports give way to the saves: every report
// file is removed, one warning says so, and nothing more is written this run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/services/Analytics.h"

namespace eng {

class AnalyticsFileSink final : public AnalyticsSink {
 public:
  static constexpr std::size_t kFileBytes = 256 * 1024;
  static constexpr int kKeepFiles = 4;
  static constexpr const char* kPrefix = "analytics-";
  static constexpr const char* kSuffix = ".jsonl";

  explicit AnalyticsFileSink(std::size_t fileBytes = kFileBytes, int keepFiles = kKeepFiles)
      : _fileBytes(fileBytes), _keepFiles(keepFiles) {}
  ~AnalyticsFileSink() override;
  AnalyticsFileSink(const AnalyticsFileSink&) = delete;
  AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

  // Appends {"time": "2026-12-25T19:40:00.123Z", "call": ..., values...} and a line break.
  void Report(const AnalyticsReport& report) override;
  // Closes the file being written (the next report begins a new one).
  void Close();
  // Whether a failed write stopped the reports for this run.
  bool Stopped() const { return _stopped; }

  // The report files in the data folder, oldest first.
  static std::vector<std::string> ReportFiles();

 private:
  bool Begin();
  void GiveWay(const std::string& reason);

  std::size_t _fileBytes;
  int _keepFiles;
  // The open report file, on the file system it was opened on (as of its generation).
  std::optional<FileHandle> _file;
  FileSystem* _fileSystem = nullptr;
  std::uint64_t _fileSystemGeneration = 0;
  std::size_t _written = 0;
  bool _stopped = false;
};

}  // namespace eng
