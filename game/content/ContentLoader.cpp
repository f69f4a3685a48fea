/*
 * Turns a folder of JSON files into database assets in two passes. The first parses each file,
 * creates its assets and queues a reader for each one; the second runs the resolvers over that
 * queue, then finishes the readers and runs the checks on the whole database. A bad file or asset
 * adds an error and the load goes on, with the errors grouped by file at the end. The documents,
 * the kinds and the database must outlive the queue, which points into them.
 */
#include "game/content/ContentLoader.h"

#include <algorithm>
#include <system_error>

#include "engine/io/Files.h"

namespace mk {

// The pointer leads into _entries, so registering another kind afterwards can leave it dangling;
// register every kind before loading.
const ContentKinds::Entry* ContentKinds::Find(std::string_view kind) const {
  for (const Entry& e : _entries)
    if (e.kind == kind) return &e;
  return nullptr;
}

std::string ContentKinds::Names() const {
  std::string out;
  for (const Entry& e : _entries) out += (out.empty() ? "" : ", ") + e.kind;
  return out;
}

namespace {

namespace fs = std::filesystem;

struct Pending {
  AssetReader fields;
  detail::AssetSlot* slot;
  const ContentKinds::Entry* entry;
};

class FolderLoader {
 public:
  FolderLoader(const ContentKinds& kinds, AssetDatabase& db, ContentLoadReport& report)
      : _kinds(kinds), _db(db), _report(report) {}

  void LoadFile(const fs::path& path, const std::string& shown) {
    ++_report.files;
    const auto text = eng::ReadTextFile(path);
    if (!text) return _report.errors.Add(shown, "", text.Error());
    auto parsed = eng::ParseJson(text.Value(), shown);
    if (!parsed) {
      // The parser names the source itself; keep only what follows.
      std::string message = parsed.Error();
      // Drops the name and the two characters ": " after it, since ContentError::Text puts the
      // file in front again.
      if (message.starts_with(shown + ": ")) message.erase(0, shown.size() + 2);
      return _report.errors.Add(shown, "", message);
    }
    const eng::Json& doc = *_docs.emplace_back(std::make_unique<eng::Json>(std::move(parsed).Value()));
    if (doc.is_array()) {
      for (std::size_t i = 0; i < doc.size(); ++i) LoadAsset(doc[i], shown, "[" + std::to_string(i) + "]");
    } else if (doc.is_object()) {
      LoadAsset(doc, shown, "");
    } else {
      _report.errors.Add(shown, "", "expected an asset object or an array of them, got " + DescribeJson(doc));
    }
  }

  void Finish() {
    for (Pending& p : _pending)
      if (p.entry->resolve) p.entry->resolve(*p.slot, p.fields);
    // Waits until all resolvers have run, because they still read fields from these readers.
    for (const Pending& p : _pending) p.fields.Finish();
    // Checks run even when errors were found, so a check must cope with references left null.
    for (const ContentKinds::Check& check : _kinds.Checks()) check(_db, _report.errors);
  }

 private:
  void LoadAsset(const eng::Json& json, const std::string& shown, const std::string& path) {
    AssetReader fields(json, shown, path, _report.errors, _db);
    if (!json.is_object()) return fields.Error("expected an asset object, got " + DescribeJson(json));
    const std::string kind = fields.String("kind");
    const std::string name = fields.String("name");
    const ContentKinds::Entry* entry = _kinds.Find(kind);
    if (!entry) {
      return fields.Error("kind", kind.empty() ? "missing; one of " + _kinds.Names()
                                               : "unknown kind '" + kind + "'; one of " + _kinds.Names());
    }
    if (name.empty()) return fields.Error("name", "missing; every asset needs a name unique within its kind");
    // The lookup goes through the family, so kinds registered under one family cannot share a
    // name: a LevelDataSO and a ScoreDataSo both called "Save" clash.
    if (const detail::AssetSlot* first = entry->family(_db, name))
      return fields.Error("name",
                          "duplicate name '" + name + "' (" + first->kind + " in " + first->Where() + ")");
    detail::AssetSlot* slot = entry->create(_db, name, fields);
    // A parser that returned null leaves nothing to count or resolve.
    if (!slot) return;
    ++_report.assets;
    _pending.push_back({std::move(fields), slot, entry});
  }

  const ContentKinds& _kinds;
  AssetDatabase& _db;
  ContentLoadReport& _report;
  std::vector<std::unique_ptr<eng::Json>> _docs;  // stable: readers point into them
  std::vector<Pending> _pending;
};

}  // namespace

ContentLoadReport LoadContent(const fs::path& folder, const ContentKinds& kinds, AssetDatabase& db) {
  ContentLoadReport report;
  // For "data/content/" the normal form keeps the trailing slash and so has no file name; the
  // parent path then gives "content".
  const fs::path root = folder.lexically_normal();
  // Messages name files from the folder's own name: "content/catalogue/units.json".
  const fs::path shownRoot = root.has_filename() ? root.filename() : root.parent_path().filename();
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    report.errors.Add(folder.string(), "", "not a folder of content");
    return report;
  }
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  // Files found before the failure are still loaded.
  if (ec) report.errors.Add(shownRoot.string(), "", "cannot list the folder: " + ec.message());
  // Directory order is unspecified; sorting fixes which of two assets with one name counts as the
  // first and which is reported.
  std::sort(files.begin(), files.end());

  FolderLoader loader(kinds, db, report);
  for (const fs::path& file : files)
    loader.LoadFile(file, (shownRoot / file.lexically_relative(root)).generic_string());
  loader.Finish();
  // One file's errors together, each file's in the order they were found.
  auto all = report.errors.All();
  std::stable_sort(all.begin(), all.end(),
                   [](const ContentError& a, const ContentError& b) { return a.file < b.file; });
  ContentErrors sorted;
  for (ContentError& e : all) sorted.Add(std::move(e.file), std::move(e.path), std::move(e.message));
  report.errors = std::move(sorted);
  return report;
}

}  // namespace mk
