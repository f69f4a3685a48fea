// Owns every data asset for the program's life and finds them by name.
// Each asset belongs to a family, the base type references go through
// (values: BaseData, catalogue entries: PrefabData); a name is unique within
// its family, so the value "Coin" and the item "Coin" can both exist.
//   db.Find<UnitData>("Hen"); db.Find<BaseData>("Coin"); db.All<PrefabDataPackSO>();
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mk {

namespace detail {
// Type-erased home of one asset: which kind it was loaded as and from where.
struct AssetSlot {
  virtual ~AssetSlot() = default;
  std::string kind;  // the kind word in content ("UnitData")
  std::string name;
  std::string file;  // "content/catalogue/units.json"
  std::string path;  // "[3]" in a file of many; empty for a file of one
  // "content/catalogue/units.json: [3]", for messages.
  std::string Where() const { return path.empty() ? file : file + ": " + path; }
};
// Reads the asset as T; a box offers its kind and its family.
template <class T>
struct AssetView : virtual AssetSlot {
  virtual T* Get() = 0;
};
template <class Kind, class Family>
struct AssetBox final : AssetView<Kind>, AssetView<Family> {
  explicit AssetBox(std::unique_ptr<Kind> a) : asset(std::move(a)) {}
  Kind* Get() override { return asset.get(); }
  std::unique_ptr<Kind> asset;
};
template <class Kind>
struct AssetBox<Kind, Kind> final : AssetView<Kind> {
  explicit AssetBox(std::unique_ptr<Kind> a) : asset(std::move(a)) {}
  Kind* Get() override { return asset.get(); }
  std::unique_ptr<Kind> asset;
};
}  // namespace detail

class AssetDatabase {
 public:
  AssetDatabase() = default;
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  // The asset called `name` that is a T (its kind or its family); null when none.
  template <class T>
  T* Find(std::string_view name) const {
    const auto [first, last] = _byName.equal_range(std::string(name));
    for (auto it = first; it != last; ++it)
      if (auto* view = dynamic_cast<detail::AssetView<T>*>(it->second)) return view->Get();
    return nullptr;
  }
  // Every asset that is a T, in load order.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> out;
    for (const auto& slot : _slots)
      if (auto* view = dynamic_cast<detail::AssetView<T>*>(slot.get())) out.push_back(view->Get());
    return out;
  }
  // How many assets it owns.
  int Count() const { return static_cast<int>(_slots.size()); }
  // The kinds of the assets called `name`, e.g. "DataSO, UiPrefabData"; empty when none.
  std::string KindsOf(std::string_view name) const;
  // Where the asset of `Family` called `name` was loaded from; null when none.
  template <class Family>
  const detail::AssetSlot* SlotOf(std::string_view name) const {
    auto it = _byFamily.find({std::type_index(typeid(Family)), std::string(name)});
    return it == _byFamily.end() ? nullptr : it->second;
  }

  // Takes `asset` into its family; refused (null, asset dropped) when the family holds the name.
  template <class Kind, class Family = Kind>
  detail::AssetSlot* Add(std::unique_ptr<Kind> asset, std::string name, std::string kind, std::string file,
                         std::string path) {
    static_assert(std::is_base_of_v<Family, Kind>, "AssetDatabase::Add: Kind must derive from its Family");
    const std::pair<std::type_index, std::string> key{std::type_index(typeid(Family)), name};
    if (_byFamily.contains(key)) return nullptr;
    auto box = std::make_unique<detail::AssetBox<Kind, Family>>(std::move(asset));
    box->kind = std::move(kind);
    box->name = std::move(name);
    box->file = std::move(file);
    box->path = std::move(path);
    detail::AssetSlot* slot = box.get();
    _slots.push_back(std::move(box));
    _byFamily.emplace(key, slot);
    _byName.emplace(slot->name, slot);
    return slot;
  }

 private:
  std::vector<std::unique_ptr<detail::AssetSlot>> _slots;
  std::unordered_multimap<std::string, detail::AssetSlot*> _byName;
  std::map<std::pair<std::type_index, std::string>, detail::AssetSlot*> _byFamily;
};

}  // namespace mk
