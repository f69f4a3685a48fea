#include "engine/platform/web/WebStorage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>

#include "engine/core/Log.h"

// (JavaScript, kept as written)
// clang-format off
EM_JS(void, mk_storage_open, (const char* folder), {
  const path = UTF8ToString(folder);
  const loaded = (error) => Module.ccall("mk_storage_loaded", null, ["string"], [error]);
  try {
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    return loaded(String(e));
  }
  FS.syncfs(true, (error) => loaded(error ? String(error) : ""));
});
// Writes every file and folder under `folder` to IDBFS's store in one
// transaction, and deletes what has gone since. Unlike FS.syncfs, every
// request is made before this returns, so a save made as the page is closed
// still reaches the store.
EM_JS(void, mk_storage_sync, (const char* folder), {
  const root = UTF8ToString(folder);
  const synced = (error) => Module.ccall("mk_storage_synced", null, ["string"], [error]);
  const state = Module.mkStorage = Module.mkStorage || { known: new Set() };
  const db = IDBFS.dbs[root];
  if (!db) return synced("the storage was never opened");
  try {
    const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    const present = new Set();
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === "." || name === "..") continue;
        const path = dir + "/" + name;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          store.put({ timestamp: stat.mtime, mode: stat.mode }, path);
          walk(path);
        } else if (FS.isFile(stat.mode)) {
          store.put({ timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) }, path);
        } else {
          continue;
        }
        present.add(path);
      }
    };
    walk(root);
    for (const path of state.known) if (!present.has(path)) store.delete(path);
    state.known = present;
    transaction.oncomplete = () => synced("");
    transaction.onabort = () => synced(String(transaction.error || "the browser refused the write"));
    if (transaction.commit) transaction.commit();
  } catch (e) {
    synced(String(e));
  }
});
// What the load brought in, so the first sync knows what may need deleting.
EM_JS(void, mk_storage_loaded_files, (const char* folder), {
  const state = Module.mkStorage = Module.mkStorage || { known: new Set() };
  const walk = (dir) => {
    for (const name of FS.readdir(dir)) {
      if (name === "." || name === "..") continue;
      const path = dir + "/" + name;
      state.known.add(path);
      if (FS.isDir(FS.stat(path).mode)) walk(path);
    }
  };
  walk(UTF8ToString(folder));
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void mk_storage_loaded(const char* error) { eng::WebStorage::Loaded(error); }
extern "C" EMSCRIPTEN_KEEPALIVE void mk_storage_synced(const char* error) { eng::WebStorage::Synced(error); }

namespace eng {
namespace {

struct State {
  std::string folder;
  WebStorage::Done opened;
  WebStorage::Done synced;
  bool open = false;
  bool failing = false;
  int pending = 0;
  int completed = 0;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void WebStorage::Open(const std::string& folder, Done done) {
  S().folder = folder;
  S().opened = std::move(done);
  mk_storage_open(folder.c_str());
}

void WebStorage::Loaded(const std::string& error) {
  State& s = S();
  s.open = error.empty();
  if (s.open)
    mk_storage_loaded_files(s.folder.c_str());
  else
    Log::Error("saves: the browser's storage could not be read (" + error +
               "); this visit's progress will not be kept");
  if (auto done = std::move(s.opened)) done(error);
}

void WebStorage::Sync() {
  State& s = S();
  if (!s.open) return;  // said once at the start
  ++s.pending;
  mk_storage_sync(s.folder.c_str());
}

void WebStorage::Synced(const std::string& error) {
  State& s = S();
  --s.pending;
  ++s.completed;
  if (!error.empty())
    Log::Error("saves: the browser did not keep the data folder (" + error +
               "); progress since the last kept save is lost when the page closes");
  else if (s.failing)
    Log::Info("saves: the browser keeps the data folder again");
  s.failing = !error.empty();
  if (s.synced) s.synced(error);
}

void WebStorage::OnSynced(Done handler) { S().synced = std::move(handler); }
bool WebStorage::Syncing() { return S().pending > 0; }
int WebStorage::Completed() { return S().completed; }

}  // namespace eng
