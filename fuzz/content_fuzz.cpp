// A content file of any content, loaded as the game loads its folder: every
// fault is an error naming file and path, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "game/content/AssetDatabase.h"
#include "game/content/ContentKinds.h"
#include "game/content/ContentLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mergekeep-fuzz-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "fuzz.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  mk::AssetDatabase db;
  (void)mk::LoadContent(folder, mk::StandardContentKinds(), db);
  return 0;
}
