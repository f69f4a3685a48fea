// The kinds of asset content files may hold, each with its parser and its
// reference resolver. Registering a kind is one call:
//   kinds.Register<UnitData, PrefabData>("UnitData", ParseUnit, ResolveUnit);
// Parse builds the asset from its own fields; Resolve runs once every asset
// of every file exists and looks up the names the asset refers to. Checks
// run last, over the whole database (loops, clashes across kinds).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/AssetDatabase.h"
#include "game/content/AssetReader.h"

namespace mk {

class ContentKinds {
 public:
  template <class Kind>
  using Parser = std::function<std::unique_ptr<Kind>(const std::string& name, const AssetReader& fields)>;
  template <class Kind>
  using Resolver = std::function<void(Kind& asset, const AssetReader& fields)>;
  using Check = std::function<void(const AssetDatabase& db, ContentErrors& errors)>;

  // Adds the kind `kind` (the word after "kind" in a file), found through `Family`.
  template <class Kind, class Family = Kind>
  void Register(std::string kind, Parser<Kind> parse, Resolver<Kind> resolve = {}) {
    Entry e;
    e.kind = kind;
    e.family = [](AssetDatabase& db, const std::string& name) { return db.SlotOf<Family>(name); };
    e.create = [parse = std::move(parse), kind](AssetDatabase& db, const std::string& name,
                                                const AssetReader& fields) {
      std::unique_ptr<Kind> asset = parse(name, fields);
      return asset ? db.Add<Kind, Family>(std::move(asset), name, kind, fields.File(), fields.Path())
                   : nullptr;
    };
    if (resolve)
      e.resolve = [resolve = std::move(resolve)](detail::AssetSlot& slot, const AssetReader& fields) {
        resolve(*dynamic_cast<detail::AssetView<Kind>&>(slot).Get(), fields);
      };
    _entries.push_back(std::move(e));
  }
  // Adds a check over the loaded database.
  void AddCheck(Check check) { _checks.push_back(std::move(check)); }

  // Type-erased kind, for the loader.
  struct Entry {
    std::string kind;
    std::function<const detail::AssetSlot*(AssetDatabase&, const std::string&)> family;  // name taken?
    std::function<detail::AssetSlot*(AssetDatabase&, const std::string&, const AssetReader&)> create;
    std::function<void(detail::AssetSlot&, const AssetReader&)> resolve;
  };
  // The kind called `kind`; null when none.
  const Entry* Find(std::string_view kind) const;
  // "DataSO, LevelDataSO, ..." in registration order.
  std::string Names() const;
  const std::vector<Check>& Checks() const { return _checks; }

 private:
  std::vector<Entry> _entries;
  std::vector<Check> _checks;
};

// Every kind the game ships: data values, containers, catalogue entries, packs, levels.
ContentKinds StandardContentKinds();
// The data values and containers.
void RegisterDataKinds(ContentKinds& kinds);
// The catalogue entries, dice and packs.
void RegisterCatalogueKinds(ContentKinds& kinds);
// The grid editor data, level modes, levels and the level list.
void RegisterLevelKinds(ContentKinds& kinds);
// The unit action assets that catalogue units list.
void RegisterUnitActionKinds(ContentKinds& kinds);
// The placement slot kinds.
void RegisterSupplyKinds(ContentKinds& kinds);
// The timed events.
void RegisterTimedEventKinds(ContentKinds& kinds);
// The wave packs and enemy paths of tower-defence levels.
void RegisterDefenseKinds(ContentKinds& kinds);

class TemplateRegistry;
// Reports every object template a level mode or catalogue entry names that `registry` lacks.
void CheckTemplateNames(const AssetDatabase& db, const TemplateRegistry& registry, ContentErrors& errors);

}  // namespace mk
