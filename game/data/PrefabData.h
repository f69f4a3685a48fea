// A catalogue entry: one kind of thing the board or screens can show, with
// the object template to create and the pictures screens use. Entries are
// design content, read-only during play, owned by the asset database.
#pragma once

#include <string>

#include "game/data/ObjectTemplateRef.h"
#include "game/data/PrefabDataTypes.h"
#include "game/data/Visual.h"

namespace mk {

class PrefabData {
 public:
  virtual ~PrefabData() = default;
  PrefabData(const PrefabData&) = delete;
  PrefabData& operator=(const PrefabData&) = delete;

  const std::string& Name() const { return _name; }

  // Serialized fields.
  PrefabDataTypes prefabDataType = PrefabDataTypes::Unit;
  std::string icon;              // picture for screens; empty: drawn from `visual`
  ObjectTemplateRef meshPrefab;  // display model, shown by collectables
  std::string editorIcon;        // for the level design tool only
  Visual visual;                 // what the model and the drawn icon look like

 protected:
  explicit PrefabData(std::string name) : _name(std::move(name)) {}

 private:
  std::string _name;
};

}  // namespace mk
