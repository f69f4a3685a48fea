// The data folder kept in the browser: emscripten's IndexedDB file system
// (IDBFS) mounted at the folder and read in once at start. Files work on the
// in-memory copy as on a disk; a sync after the save batches that wrote a
// file (one for all those of an event's turn) writes the folder to IDBFS's
// store in one transaction, where it outlives the page. The store answers
// later: a refused sync is logged, and its files are told to the save batch
// listeners as failed saves, as a failed write is on the desktop, and
// written again at the next save point.
#pragma once

#include <functional>
#include <string>

namespace eng {

class WebStorage {
 public:
  using Done = std::function<void(const std::string& error)>;

  // Mounts IndexedDB at `folder` and reads the saved files into it; `done`
  // runs once that ends ("" or why it failed: the folder then lives only
  // in memory, and saves cannot outlast the page). From then on every save
  // batch that wrote a file is synced.
  static void Open(const std::string& folder, Done done);
  // Writes the folder to IndexedDB. Every request is made before this
  // returns (a page being closed gets no later turn); the outcome arrives
  // later. Nothing while storage is closed.
  static void Sync();
  // Syncs when saved files have not reached the store (a sync was refused):
  // the last chance as the tab is hidden.
  static void SyncUnkept();
  // Runs after every finished sync with its outcome (tests and the page listen).
  static void OnSynced(Done handler);
  // A sync is on its way, or asked for and about to start.
  static bool Syncing();
  // Syncs ended, failed or not.
  static int Completed();

  // The page's callbacks; not for other callers.
  static void Loaded(const std::string& error);
  static void Synced(const std::string& error);
  static void SyncScheduled();
};

}  // namespace eng
