// The save-file store: one compact JSON file "<fileName>.json" per value or
// container, directly in the data folder, written atomically.
// A file that is there but does not hold the expected JSON is moved aside as
// "<fileName>.json.corrupt" and replaced by the defaults, so play goes on.
// A file that is there but cannot be read (the disk failed) is never written
// over by the defaults: its saves fail until a later load reads it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/SaveBatch.h"

namespace mk {

class JsonStaticSaveAndLoad {
 public:
  // The file's full path; "" (and a logged error) when no data folder or an unsafe name.
  static std::string GetDataPath(std::string_view fileName);
  // Writes `data` (a null Json writes "", the text for nothing), logs "Saved Data: <name>.json"
  // (a file that already holds the text is not rewritten, and says so at debug level),
  // and returns the text. Inside a SaveGroup the write waits for the group.
  static std::string Save(std::string_view fileName, const eng::Json& data);
  // Says why a file's object is not what its reader takes (a field of the wrong kind).
  using Check = std::function<eng::Result<void>(const eng::Json&)>;
  // The file's text; a missing or broken file first becomes `data`, whose text is returned.
  // A file that parses but fails `check` is broken too.
  static std::string LoadData(std::string_view fileName, const eng::Json& data, const Check& check = {});
  // Deletes the file; a missing one is fine.
  static void RemoveFile(std::string_view fileName);
  // Whether the file was there but could not be read at its last load (so it is read again, not saved).
  static bool Unreadable(std::string_view fileName);

  // Saves of a pinned file write its pinned text, whatever memory holds, until
  // the pins are released: a won level's files keep the state after the win
  // while the complete screen still shows the one before.
  static void Pin(std::string_view fileName, std::string text);
  static void ReleasePins();
  // A level chosen by hand (a debug jump) replaces the level a win moved on to.
  static void Unpin(std::string_view fileName);
  // The text Save writes for `data`.
  static std::string TextOf(const eng::Json& data);
};

// Saves made while it lives are written when it finishes, as one group
// (eng::Files::WriteTogether): after a crash they are all old or all new.
class SaveGroup {
 public:
  SaveGroup();
  ~SaveGroup();
  SaveGroup(const SaveGroup&) = delete;
  SaveGroup& operator=(const SaveGroup&) = delete;

  // Writes the group; logs each file and returns what happened to it.
  eng::SaveOutcome Finish();
  // Adds a file to the open group, if one is open.
  static bool Add(std::string file, std::string text);

 private:
  std::vector<std::pair<std::string, std::string>> _files;
  bool _finished = false;
};

}  // namespace mk
