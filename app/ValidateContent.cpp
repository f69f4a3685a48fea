/*
 * Finds the content folder, from the environment or by climbing from the executable, and turns a
 * checked load of a folder into printed lines and an exit status. The directory tests take an
 * error_code, so an unreadable path counts as no folder instead of throwing.
 */
#include "app/ValidateContent.h"

#include <cstdlib>
#include <system_error>

#include "game/boot/GameContent.h"
#include "game/content/AssetDatabase.h"
#include "game/content/ContentLoader.h"

namespace mk {

namespace fs = std::filesystem;

std::optional<fs::path> DefaultContentFolder(const fs::path& executable) {
  // An empty variable counts as unset. A set one wins without a look at the disk.
  if (const char* env = std::getenv("MERGEKEEP_CONTENT_DIR"); env && *env) return fs::path(env);
  std::error_code ec;
  // An installed program keeps content/ beside it; a build tree sits a few folders below the sources.
  fs::path at = fs::absolute(executable, ec).parent_path();
  // For build/debug/app/mergekeep this tries app, debug, build, then the repository at up = 3.
  for (int up = 0; up < 5 && !at.empty(); ++up, at = at.parent_path()) {
    if (fs::is_directory(at / "content", ec)) return at / "content";
    // The root is its own parent, so the climb ends there.
    if (at == at.parent_path()) break;
  }
  return std::nullopt;
}

fs::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path(argv0 ? argv0 : "") : self;
}

int ValidateContent(const fs::path& folder, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    err << "mergekeep: validate-content: '" << folder.string() << "' is not a folder\n";
    return 2;
  }
  AssetDatabase db;
  const ContentLoadReport report = GameContent::LoadChecked(folder, db);
  if (!report.Ok()) {
    for (const ContentError& e : report.errors.All()) err << e.Text() << '\n';
    err << report.errors.Count() << (report.errors.Count() == 1 ? " error" : " errors") << " in content\n";
    return 1;
  }
  out << "content OK: " << report.assets << " assets in " << report.files << " files\n";
  return 0;
}

}  // namespace mk
