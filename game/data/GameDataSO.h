// A data container: groups data values (each keeps its own file) and may
// write one object of its own to "<fileName>.json". Owned by the content
// loader for the program's life, like its values.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/Json.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/data/IDataEventListener.h"

namespace mk {

class GameDataSO {
 public:
  virtual ~GameDataSO() = default;
  GameDataSO(const GameDataSO&) = delete;
  GameDataSO& operator=(const GameDataSO&) = delete;

  const std::string& Name() const { return _name; }

  // Runs once, when the asset is first loaded: empties the lookup, names the file, LoadOnce.
  virtual void OnAssetLoaded();
  // The object for the container's own file; null (the text for nothing) here.
  virtual eng::Json GetJsonObjectData() const { return nullptr; }
  // Takes the object read from the container's own file (null when it held nothing).
  virtual void SetData(const eng::Json& newData) { (void)newData; }
  // Why an object read from the file is not one SetData takes; fine by default.
  virtual eng::Result<void> CheckData(const eng::Json& data) const {
    (void)data;
    return {};
  }
  // LoadBackupData on the given values, or on its own when given none.
  virtual void Clear(const std::vector<BaseData*>* baseDataSO = nullptr);
  // Every value back to its design-time default, in memory.
  virtual void LoadBackupData();

  // Reads its own file into SetData, then loads each value in array order.
  void LoadData();
  // As LoadData, but reads only the files (its own, its values') not read yet in this run.
  void LoadOnce();
  bool FileRead() const { return _fileRead; }
  // As at a new start of the program: every value and its own object at their
  // design-time defaults, and its own file still to be read.
  void Restart() {
    LoadBackupData();
    _fileRead = false;
  }
  // Writes its own file, then each value's file in array order.
  void SaveData();
  // The value named after `dataType`; the lookup is refreshed once on a miss; null if absent.
  BaseData* GetObjectData(DataTypes dataType);
  // Adds each given value under its file name unless the name is taken (first one wins).
  void ObjectDataDictionaryUpdate(const std::vector<BaseData*>* baseDataSO);
  // RemoveFile on the given values, or on its own when given none.
  void Remove(const std::vector<BaseData*>* baseDataSO = nullptr);
  // Deletes its own file, then Remove and Clear on its own values.
  void RemoveFile();

  // Adds the listener once.
  void RegisterListener(IDataEventListener* listener) { _mEventListeners.Register(listener); }
  // Removes the listener if present.
  void UnRegisterListener(IDataEventListener* listener) { _mEventListeners.UnRegister(listener); }
  // Tells every listener, last registered first.
  void Raise() { _mEventListeners.Raise(); }

  // Serialized fields: the file's name (the asset's name when empty) and the grouped values.
  std::string fileName;
  std::vector<BaseData*> baseDataSoArray;
  // Filled lazily from baseDataSoArray by the values' file names.
  std::unordered_map<std::string, BaseData*> ObjectDataDictionary;

 protected:
  explicit GameDataSO(std::string name, std::string file = {})
      : fileName(file.empty() ? name : std::move(file)), _name(std::move(name)) {}

 private:
  const std::vector<BaseData*>& Pick(const std::vector<BaseData*>* given) const {
    return given ? *given : baseDataSoArray;
  }

  DataListenerList _mEventListeners;
  std::string _name;
  // Reads its own file into SetData.
  void ReadOwnFile();

  bool _loaded = false;
  bool _fileRead = false;
};

}  // namespace mk
