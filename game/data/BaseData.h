// A data value: a small asset holding a number or switch as text, with its
// own save file "<name>.json", a design-time backup and change listeners.
// The content loader owns every value for the program's life. Writing a
// value does not save it; the game's saves (or the caller) do.
#pragma once

#include <string>
#include <string_view>

#include "game/data/DataValueTypes.h"
#include "game/data/IDataEventListener.h"
#include "game/data/Parameters.h"

namespace mk {

class BaseData {
 public:
  virtual ~BaseData() = default;
  BaseData(const BaseData&) = delete;
  BaseData& operator=(const BaseData&) = delete;

  // The asset's name: its key in containers and its file's name.
  const std::string& Name() const { return _name; }
  const Parameters& BackupData() const { return _backupData; }

  // Runs once, when the asset is first loaded: names the file, takes the backup, reads the file.
  void OnAssetLoaded();
  bool Loaded() const { return _loaded; }

  // Backup := the current Value and TotalValue.
  void SetBackupData();
  // Reads the file (a missing one is first written from memory) and raises.
  void LoadData();
  // LoadData unless the file was read already in this run: each save is read
  // once at start, and memory is what counts from then on.
  void LoadOnce();
  bool FileRead() const { return _fileRead; }
  // Writes `parameters` to the file.
  void SaveData();
  // Adds to a number, replaces a switch or text; raises.
  void SetUpdate(std::string_view newValue);
  // As SetUpdate but from "0": sets a number (clamped at 0); raises.
  void CleanAndUpdate(std::string_view newValue);
  // Sets TotalValue (computed from "0" by kind); raises.
  void SetTotalValue(std::string_view newValue);
  // Back to the design-time value, without raising.
  void LoadBackupData();
  // As at a new start of the program: the design-time value, and the file still to be read.
  void Restart() {
    LoadBackupData();
    _fileRead = false;
  }
  // Same as LoadBackupData.
  void Clean();
  // Deletes the file, then LoadBackupData.
  void RemoveFile();

  // Adds the listener once.
  void RegisterListener(IDataEventListener* listener) { _mEventListeners.Register(listener); }
  // Removes the listener if present.
  void UnRegisterListener(IDataEventListener* listener) { _mEventListeners.UnRegister(listener); }
  // Tells every listener, last registered first.
  void Raise() { _mEventListeners.Raise(); }
  int ListenerCount() const { return _mEventListeners.Count(); }

  // Serialized fields, as the save files and designers name them.
  Parameters parameters;
  std::string fileName;
  DataValueTypes dataValueTypes;

 protected:
  BaseData(std::string name, DataValueTypes kind, Parameters defaults);

 private:
  Parameters _backupData;
  DataListenerList _mEventListeners;
  std::string _name;
  bool _loaded = false;
  bool _fileRead = false;
};

// The base other game code refers to values by; adds nothing.
class BaseDataSO : public BaseData {
 protected:
  using BaseData::BaseData;
};

// The type of every data value asset.
class DataSO final : public BaseDataSO {
 public:
  DataSO(std::string name, DataValueTypes kind, Parameters defaults = {})
      : BaseDataSO(std::move(name), kind, std::move(defaults)) {}
};

}  // namespace mk
