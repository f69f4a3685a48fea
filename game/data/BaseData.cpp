#include "game/data/BaseData.h"

#include "game/data/JsonStaticSaveAndLoad.h"
#include "game/data/MathFormulas.h"

namespace mk {

BaseData::BaseData(std::string name, DataValueTypes kind, Parameters defaults)
    : parameters(std::move(defaults)), fileName(name), dataValueTypes(kind), _name(std::move(name)) {}

void BaseData::OnAssetLoaded() {
  // A second backup would take the file's values for the design-time ones.
  if (_loaded) return;
  _loaded = true;
  fileName = _name;
  SetBackupData();
  LoadData();
}

void BaseData::SetBackupData() { _backupData = Parameters{parameters.Value, parameters.TotalValue}; }

void BaseData::LoadData() {
  _fileRead = true;
  const std::string text = JsonStaticSaveAndLoad::LoadData(fileName, ToJson(parameters), CheckParameters);
  eng::Result<eng::Json> json = eng::ParseJson(text, fileName + ".json");
  // The store hands back valid text or the defaults' text, so this only fails when
  // even the defaults could not be written; keep what is in memory then.
  if (json) parameters = ParametersFromJson(json.Value());
  Raise();
}

void BaseData::LoadOnce() {
  if (!_fileRead || JsonStaticSaveAndLoad::Unreadable(fileName)) LoadData();
}

void BaseData::SaveData() { JsonStaticSaveAndLoad::Save(fileName, ToJson(parameters)); }

void BaseData::SetUpdate(std::string_view newValue) {
  if (dataValueTypes != DataValueTypes::String && parameters.Value.empty()) parameters.Value = "0";
  parameters.Value = MathFormulas::DataCalc(dataValueTypes, parameters.Value, newValue);
  Raise();
}

void BaseData::CleanAndUpdate(std::string_view newValue) {
  if (dataValueTypes != DataValueTypes::String && parameters.Value.empty()) parameters.Value = "0";
  parameters.Value = MathFormulas::DataCalc(dataValueTypes, "0", newValue);
  Raise();
}

void BaseData::SetTotalValue(std::string_view newValue) {
  if (dataValueTypes != DataValueTypes::String && parameters.TotalValue.empty()) parameters.TotalValue = "0";
  parameters.TotalValue = MathFormulas::DataCalc(dataValueTypes, "0", newValue);
  Raise();
}

void BaseData::LoadBackupData() { parameters = Parameters{_backupData.Value, _backupData.TotalValue}; }

void BaseData::Clean() { LoadBackupData(); }

void BaseData::RemoveFile() {
  JsonStaticSaveAndLoad::RemoveFile(fileName);
  LoadBackupData();
}

}  // namespace mk
