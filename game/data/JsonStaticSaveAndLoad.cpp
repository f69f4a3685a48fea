#include "game/data/JsonStaticSaveAndLoad.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace mk {

namespace {

std::string FileOf(std::string_view fileName) { return std::string(fileName) + ".json"; }

std::string TextOf(const eng::Json& data) { return data.is_null() ? std::string() : eng::DumpCompact(data); }

}  // namespace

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
  if (eng::Result<void> written = eng::Files::Write(file, text); !written) {
    eng::Log::Error("Could not save " + file + ": " + written.Error());
    return text;
  }
  eng::Log::Info("Saved Data: " + file);
  return text;
}

std::string JsonStaticSaveAndLoad::LoadData(std::string_view fileName, const eng::Json& data) {
  const std::string file = FileOf(fileName);
  eng::Result<std::string> read = eng::Files::Read(file);
  if (read.IsNotFound()) return Save(fileName, data);
  if (!read) {
    // Unreadable is not missing: keep the file for a later run and play on the defaults.
    eng::Log::Error("Could not load " + file + ": " + read.Error() + "; using the defaults");
    return TextOf(data);
  }
  // Only a file that should hold an object is checked; the text for nothing is ignored by its reader.
  if (!data.is_null()) {
    eng::Result<eng::Json> parsed = eng::ParseJson(read.Value(), file);
    if (!parsed || parsed.Value().type() != data.type()) {
      const std::string why = parsed ? std::string("not a JSON ") + data.type_name() : parsed.Error();
      const std::string aside = file + ".corrupt";
      if (eng::Result<void> moved = eng::Files::Rename(file, aside); !moved) {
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
}

}  // namespace mk
