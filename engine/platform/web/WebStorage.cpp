#include "engine/platform/web/WebStorage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveBatch.h"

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
    // Answered later as the store would, never inside the save that asked.
    Promise.resolve().then(() => synced(String(e)));
  }
});
// Runs mk_storage_sync_now once the running code has returned to the page:
// still before the page can go, as microtasks run right after each event's
// handler, so the saves of one turn share one sync.
EM_JS(void, mk_storage_later, (), {
  queueMicrotask(() => Module.ccall("mk_storage_sync_now", null, [], []));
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
extern "C" EMSCRIPTEN_KEEPALIVE void mk_storage_sync_now() { eng::WebStorage::SyncScheduled(); }

namespace eng {
namespace {

struct State {
  std::string folder;
  WebStorage::Done opened;
  WebStorage::Done synced;
  bool open = false;
  bool failing = false;
  bool reporting = false;  // telling the batch listeners; not a batch to sync
  bool scheduled = false;  // a sync waits for the running code to return
  int pending = 0;
  int completed = 0;
  std::vector<std::string> unkept;             // files saved since, not yet in the store
  std::deque<std::vector<std::string>> syncs;  // what each sync on its way carries, oldest first
  Subscription batches;
};

State& S() {
  static State state;
  return state;
}

void Add(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void OnBatch(const SaveOutcome& outcome) {
  State& s = S();
  if (s.reporting || !s.open) return;
  bool wrote = false;
  for (const FileOutcome& file : outcome.files) {
    if (file.state != FileWrite::Written && file.state != FileWrite::Removed) continue;
    Add(s.unkept, file.name);
    wrote = true;
  }
  // A first start saves every file on its own: one sync carries them all.
  if (wrote && !s.scheduled) {
    s.scheduled = true;
    mk_storage_later();
  }
}

// Tells the batch listeners (the save notice, the end-of-run summary) what
// the store did with `names`, as if a batch had just written them.
void Report(const std::vector<std::string>& names, const std::string& error) {
  State& s = S();
  SaveOutcome outcome;
  for (const std::string& name : names) {
    if (error.empty()) {
      outcome.files.push_back({name, FileWrite::Written, {}});
      continue;
    }
    // Written again at the next save point, which syncs once more.
    Files::Forget(name);
    outcome.files.push_back({name, FileWrite::Failed, "the browser did not keep it (" + error + ")"});
  }
  if (outcome.files.empty()) return;
  s.reporting = true;
  SaveBatch::Finished().Raise(outcome);
  s.reporting = false;
}

}  // namespace

void WebStorage::Open(const std::string& folder, Done done) {
  S().folder = folder;
  S().opened = std::move(done);
  S().batches = SaveBatch::Finished().Subscribe(&OnBatch);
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
  s.syncs.push_back(s.unkept);
  mk_storage_sync(s.folder.c_str());
}

void WebStorage::SyncScheduled() {
  S().scheduled = false;
  Sync();
}

void WebStorage::SyncUnkept() {
  // A sync on its way (or about to be) carries every file saved before it.
  if (!S().unkept.empty() && S().pending == 0 && !S().scheduled) Sync();
}

void WebStorage::Synced(const std::string& error) {
  State& s = S();
  --s.pending;
  ++s.completed;
  std::vector<std::string> carried;
  if (!s.syncs.empty()) {
    carried = std::move(s.syncs.front());
    s.syncs.pop_front();
  }
  const bool wasFailing = s.failing;
  s.failing = !error.empty();
  if (!error.empty()) {
    Log::Error("saves: the browser did not keep the data folder (" + error +
               "); progress since the last kept save is lost when the page closes");
    for (const std::string& name : carried) Add(s.unkept, name);
    Report(s.unkept, error);
  } else {
    // A later save of one of these files is in a later sync, which carries it again.
    std::erase_if(s.unkept, [&carried](const std::string& name) {
      return std::find(carried.begin(), carried.end(), name) != carried.end();
    });
    if (wasFailing) {
      Log::Info("saves: the browser keeps the data folder again");
      Report(carried, "");
    }
  }
  if (s.synced) s.synced(error);
}

void WebStorage::OnSynced(Done handler) { S().synced = std::move(handler); }
bool WebStorage::Syncing() { return S().pending > 0 || S().scheduled; }
int WebStorage::Completed() { return S().completed; }

}  // namespace eng
