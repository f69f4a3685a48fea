// A throwaway content folder for one test: write files, load them.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/io/TempFolder.h"
#include "game/content/ContentLoader.h"

namespace mk::test {

// GoogleTest builds a new fixture for each test, so neither the folder nor the database carries
// over.
class ContentFolderTest : public ::testing::Test {
 protected:
  // Reported paths begin with this folder's name, hence 'content/a.json' in expected errors.
  std::filesystem::path Root() const { return _temp / "content"; }
  void Put(const std::string& file, const std::string& text) const {
    const auto path = Root() / file;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line breaks as given; the temporary stream closes here, before Load reads.
    std::ofstream(path, std::ios::binary) << text;
  }
  ContentLoadReport Load() { return LoadContent(Root(), StandardContentKinds(), _db); }
  static std::vector<std::string> Lines(const ContentLoadReport& report) {
    std::vector<std::string> lines;
    for (const ContentError& e : report.errors.All()) lines.push_back(e.Text());
    return lines;
  }

  eng::test::TempFolder _temp;
  AssetDatabase _db;
};

}  // namespace mk::test
