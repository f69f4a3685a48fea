// A fresh data folder for one test, with the helpers save tests need.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/TempFolder.h"

namespace mk::test {

// Has and Text work together: Text gives an empty string both for an empty file and for one that
// does not exist, so only Has tells the two apart.
class SaveFolderTest : public ::testing::Test {
 protected:
  bool Has(const std::string& file) const { return std::filesystem::exists(_folder / file); }
  std::string Text(const std::string& file) const {
    std::ifstream in(_folder / file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Replaces what the file held. The temporary stream closes at the end of the statement, so the
  // text is on disk before the next line runs.
  void Put(const std::string& file, const std::string& text) const {
    std::ofstream(_folder / file, std::ios::binary) << text;
  }
  // Log lines containing `part`.
  int Mentions(const std::string& part) const {
    // Counts lines, not occurrences: a line holding the part twice adds 1.
    int n = 0;
    for (const eng::LogLine& line : _log.Lines()) n += line.text.find(part) != std::string::npos;
    return n;
  }
  int FileCount() const {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(_folder.Path())) ++n;
    return n;
  }

  eng::test::TempFolder _folder;
  eng::LogCapture _log;
};

}  // namespace mk::test
