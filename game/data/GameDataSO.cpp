/*
 * Loads, saves and resets a container's own file together with the values it groups. Loading takes
 * GetJsonObjectData as the defaults, gets the file's text from the store and hands the parsed
 * object to SetData, before the values load in array order. GetObjectData finds values through a
 * dictionary keyed by file name, which is filled on a miss.
 */
#include "game/data/GameDataSO.h"

#include "game/data/JsonStaticSaveAndLoad.h"

namespace mk {

void GameDataSO::OnAssetLoaded() {
  if (_loaded) return;
  _loaded = true;
  ObjectDataDictionary.clear();
  if (fileName.empty()) fileName = _name;
  LoadOnce();
}

void GameDataSO::LoadData() {
  ReadOwnFile();
  for (BaseData* value : baseDataSoArray)
    if (value) value->LoadData();
}

void GameDataSO::LoadOnce() {
  // A file that could not be read is tried again even though _fileRead is set, because the store
  // refuses its saves until a load succeeds.
  if (!_fileRead || JsonStaticSaveAndLoad::Unreadable(fileName)) ReadOwnFile();
  for (BaseData* value : baseDataSoArray)
    if (value) value->LoadOnce();
}

void GameDataSO::ReadOwnFile() {
  _fileRead = true;
  const eng::Json defaults = GetJsonObjectData();
  const std::string text = JsonStaticSaveAndLoad::LoadData(
      fileName, defaults, [this](const eng::Json& data) { return CheckData(data); });
  // The text for nothing (or a store that could not even write defaults) reads as null.
  eng::Json data = nullptr;
  // With null defaults there is no object to read, so the text is not parsed and SetData receives
  // null.
  if (!defaults.is_null()) {
    eng::Result<eng::Json> parsed = eng::ParseJson(text, fileName + ".json");
    data = parsed ? std::move(parsed).Value() : defaults;
  }
  SetData(data);
}

void GameDataSO::SaveData() {
  JsonStaticSaveAndLoad::Save(fileName, GetJsonObjectData());
  for (BaseData* value : baseDataSoArray)
    if (value) value->SaveData();
}

BaseData* GameDataSO::GetObjectData(DataTypes dataType) {
  const std::string key(DataTypeName(dataType));
  auto it = ObjectDataDictionary.find(key);
  if (it == ObjectDataDictionary.end()) {
    // DataTypes::Score looks for the key "Score"; a value added to baseDataSoArray since the last
    // refresh is picked up here.
    ObjectDataDictionaryUpdate(&baseDataSoArray);
    it = ObjectDataDictionary.find(key);
  }
  return it == ObjectDataDictionary.end() ? nullptr : it->second;
}

void GameDataSO::ObjectDataDictionaryUpdate(const std::vector<BaseData*>* baseDataSO) {
  if (!baseDataSO) return;
  for (BaseData* value : *baseDataSO)
    if (value) ObjectDataDictionary.try_emplace(value->fileName, value);
}

void GameDataSO::Remove(const std::vector<BaseData*>* baseDataSO) {
  for (BaseData* value : Pick(baseDataSO))
    if (value) value->RemoveFile();
}

void GameDataSO::Clear(const std::vector<BaseData*>* baseDataSO) {
  for (BaseData* value : Pick(baseDataSO))
    if (value) value->LoadBackupData();
}

void GameDataSO::LoadBackupData() {
  for (BaseData* value : baseDataSoArray)
    if (value) value->LoadBackupData();
}

void GameDataSO::RemoveFile() {
  JsonStaticSaveAndLoad::RemoveFile(fileName);
  Remove();
  Clear();
}

}  // namespace mk
