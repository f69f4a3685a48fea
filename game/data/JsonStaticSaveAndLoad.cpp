#include "game/data/JsonStaticSaveAndLoad.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace mk {

namespace {

std::string FileOf(std::string_view fileName) { return std::string(fileName) + ".json"; }

std::map<std::string, std::string, std::less<>>& Pins() {
  static std::map<std::string, std::string, std::less<>> pins;
  return pins;
}

// Files that are there but could not be read: writing the defaults over them would lose them.
std::set<std::string, std::less<>>& UnreadableFiles() {
  static std::set<std::string, std::less<>> files;
  return files;
}

SaveGroup*& OpenGroup() {
  static SaveGroup* group = nullptr;
  return group;
}

// Most files of a save point already hold their text; only the written ones are news to a player.
void LogOutcome(const eng::FileOutcome& file) {
  if (file.state == eng::FileWrite::Failed)
    eng::Log::Error("Could not save " + file.name + ": " + file.error);
  else if (file.state == eng::FileWrite::Unchanged)
    eng::Log::Debug("Unchanged, not rewritten: " + file.name);
  else
    eng::Log::Info("Saved Data: " + file.name);
}

// A file that may not be written now; recorded as failed so the batch says so.
bool Refused(const std::string& file) {
  if (!UnreadableFiles().contains(file)) return false;
  const eng::Result<std::filesystem::path> path = eng::Files::PathOf(file);
  eng::SaveBatch::Record(path ? path.Value() : std::filesystem::path(), file, eng::FileWrite::Failed,
                         "it could not be read at start, and saving now would replace it with the defaults");
  return true;
}

}  // namespace

std::string JsonStaticSaveAndLoad::TextOf(const eng::Json& data) {
  return data.is_null() ? std::string() : eng::DumpCompact(data);
}

std::string JsonStaticSaveAndLoad::GetDataPath(std::string_view fileName) {
  eng::Result<std::filesystem::path> path = eng::Files::PathOf(FileOf(fileName));
  if (!path) {
    eng::Log::Error(path.Error());
    return {};
  }
  return path.Value().string();
}

std::string JsonStaticSaveAndLoad::Save(std::string_view fileName, const eng::Json& data) {
  const std::string file = FileOf(fileName);
  std::string text = TextOf(data);
  const auto pinned = Pins().find(file);
  const std::string& written = pinned != Pins().end() ? pinned->second : text;
  if (SaveGroup::Add(file, written)) return text;
  eng::SaveBatch batch;  // a save on its own is a batch of one, so its outcome is heard
  if (!Refused(file)) (void)eng::Files::Write(file, written);
  for (const eng::FileOutcome& outcome : batch.Finish().files) LogOutcome(outcome);
  return text;
}

std::string JsonStaticSaveAndLoad::LoadData(std::string_view fileName, const eng::Json& data,
                                            const Check& check) {
  const std::string file = FileOf(fileName);
  eng::Result<std::string> read = eng::Files::Read(file);
  if (read.IsNotFound()) {
    UnreadableFiles().erase(file);
    return Save(fileName, data);
  }
  if (!read) {
    // Unreadable is not missing: keep the file for a later run and play on the defaults.
    UnreadableFiles().insert(file);
    eng::Log::Error("Could not load " + file + ": " + read.Error() +
                    "; playing on the defaults, and the file is kept as it is");
    return TextOf(data);
  }
  UnreadableFiles().erase(file);
  // Only a file that should hold an object is checked; the text for nothing is ignored by its reader.
  if (!data.is_null()) {
    eng::Result<eng::Json> parsed = eng::ParseJson(read.Value(), file);
    eng::Result<void> fits = !parsed ? eng::Fail(parsed.Error())
                             : parsed.Value().type() != data.type()
                                 ? eng::Fail(std::string("not a JSON ") + data.type_name())
                             : check ? check(parsed.Value())
                                     : eng::Result<void>();
    if (!fits) {
      // Kept aside, never read as the defaults and saved over: the player or a bug report may need it.
      const std::string why = fits.Error();
      const std::string aside = file + ".corrupt";
      if (eng::Result<void> moved = eng::Files::Rename(file, aside); !moved) {
        UnreadableFiles().insert(file);
        eng::Log::Error(file + " is broken (" + why + ") and could not be moved aside: " + moved.Error() +
                        "; using the defaults");
        return TextOf(data);
      }
      eng::Log::Error(file + " is broken (" + why + "); moved it to " + aside + " and wrote the defaults");
      return Save(fileName, data);
    }
  }
  eng::Log::Debug("Loaded Data: " + file);
  return std::move(read).Value();
}

void JsonStaticSaveAndLoad::RemoveFile(std::string_view fileName) {
  const std::string file = FileOf(fileName);
  if (eng::Result<void> removed = eng::Files::Delete(file); !removed)
    eng::Log::Error("Could not remove " + file + ": " + removed.Error());
  else
    UnreadableFiles().erase(file);
}

bool JsonStaticSaveAndLoad::Unreadable(std::string_view fileName) {
  return UnreadableFiles().contains(FileOf(fileName));
}

void JsonStaticSaveAndLoad::Pin(std::string_view fileName, std::string text) {
  Pins()[FileOf(fileName)] = std::move(text);
}

void JsonStaticSaveAndLoad::ReleasePins() { Pins().clear(); }

void JsonStaticSaveAndLoad::Unpin(std::string_view fileName) {
  if (const auto pin = Pins().find(FileOf(fileName)); pin != Pins().end()) Pins().erase(pin);
}

SaveGroup::SaveGroup() {
  if (!OpenGroup()) OpenGroup() = this;
}

SaveGroup::~SaveGroup() { (void)Finish(); }

bool SaveGroup::Add(std::string file, std::string text) {
  SaveGroup* group = OpenGroup();
  if (!group) return false;
  for (auto& [name, queued] : group->_files)
    if (name == file) {
      queued = std::move(text);  // saved twice in one group: the later text
      return true;
    }
  group->_files.emplace_back(std::move(file), std::move(text));
  return true;
}

eng::SaveOutcome SaveGroup::Finish() {
  if (_finished) return {};
  _finished = true;
  if (OpenGroup() != this) return {};  // joined an outer group
  OpenGroup() = nullptr;
  // Pinned files belong to every group: what a win wrote stays written with the rest.
  for (const auto& pin : Pins())
    if (std::none_of(_files.begin(), _files.end(), [&pin](const auto& f) { return f.first == pin.first; }))
      _files.emplace_back(pin.first, pin.second);
  eng::SaveBatch batch;
  std::vector<std::pair<std::string, std::string>> writable;
  for (auto& file : _files)
    if (!Refused(file.first)) writable.push_back(std::move(file));
  (void)eng::Files::WriteTogether(writable);
  const eng::SaveOutcome outcome = batch.Finish();
  for (const eng::FileOutcome& file : outcome.files) LogOutcome(file);
  return outcome;
}

}  // namespace mk
