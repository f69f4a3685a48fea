// Catalogue entries, dice and packs as content. Fields every entry shares:
//   "prefabDataType": "Unit", "icon": "...", "meshPrefab": "Template", "editorIcon": "...",
//   "visual": {"shape": "capsule", "color": "#f6d743", "size": [0.5, 0.6, 0.5], "parts": [...]}
#include <set>

#include "game/content/ContentFields.h"
#include "game/content/ContentKinds.h"
#include "game/data/CellData.h"
#include "game/data/DicePackSO.h"
#include "game/data/DiceSO.h"
#include "game/data/PrefabDataPackSO.h"
#include "game/data/UiPrefabData.h"
#include "game/data/UnitData.h"

namespace mk {
namespace {

// The values already in `out` serve as the fallbacks. Depth 0 is the entry's own visual and each
// level of parts adds one. The caller has to call Finish on `v`, as the parts callback below does
// for every part.
void ReadVisual(const AssetReader& v, Visual& out, int depth) {
  out.shape = v.Enum("shape", VisualShape::Box, &VisualShapeFromName,
                     "box, roundedBox, sphere, capsule, cylinder, cone");
  if (v.Has("color")) {
    // A colour of the wrong type has already been reported and reads as "", so the test for empty
    // text below avoids a second error for the same field.
    const std::string text = v.String("color");
    if (auto c = ParseHexColor(text))
      out.color = *c;
    else if (!text.empty())
      v.Error("color", "'" + text + "' is not a colour; write #rrggbb");
  }
  out.size = v.Vec3("size", out.size);
  if (out.size.x <= 0 || out.size.y <= 0 || out.size.z <= 0) v.Error("size", "every side must be above 0");
  out.offset = v.Vec3("offset", out.offset);
  // Parts may sit at depths 1 to 4, and one at depth 4 may have none of its own. Has also marks
  // the key as read, so Finish doesn't report it a second time.
  if (depth >= 4 && v.Has("parts")) return v.Error("parts", "parts nest at most 4 deep");
  v.Array("parts", [&](AssetReader& part) {
    // The new part is filled in place. Its own children go into its own list, so `out.parts`
    // doesn't grow during the call and the reference stays valid.
    ReadVisual(part, out.parts.emplace_back(), depth + 1);
    part.Finish();
  });
}

// The fields every entry shares; `allowed` are the prefabDataType values this kind may take.
void ReadEntry(PrefabData& e, const AssetReader& fields, std::initializer_list<PrefabDataTypes> allowed) {
  // Built first because both the Enum message and the mismatch messages below quote it.
  std::string choices;
  for (PrefabDataTypes t : allowed)
    choices += (choices.empty() ? "" : ", ") + std::string(PrefabDataTypeName(t));
  e.prefabDataType = fields.Enum("prefabDataType", e.prefabDataType, &PrefabDataTypeFromName, choices);
  // Enum accepts every type name it knows, so this second test narrows it to the types this kind
  // takes. An absent field leaves the entry's default in place, which is an error only when that
  // default isn't allowed.
  bool fits = false;
  for (PrefabDataTypes t : allowed) fits = fits || t == e.prefabDataType;
  if (!fits) {
    if (fields.Has("prefabDataType"))
      fields.Error("prefabDataType", "this kind of entry takes " + choices);
    else
      fields.Error("missing 'prefabDataType'; one of " + choices);
  }
  e.icon = fields.String("icon");
  e.meshPrefab = ReadTemplate(fields, "meshPrefab");
  e.editorIcon = fields.String("editorIcon");
  // Object gives nothing both for an absent field and for one of the wrong type. The latter is
  // already reported, so the Has test in the else branch limits the "missing" error to a field
  // that isn't there.
  if (auto v = fields.Object("visual")) {
    ReadVisual(*v, e.visual, 0);
    v->Finish();
  } else if (!fields.Has("visual")) {
    fields.Error("missing 'visual'; the model and icon are drawn from it");
  }
}

// Without an "attributes" object every attribute keeps its default and nothing is reported.
void ReadAttributes(const AssetReader& fields, Attributes& a) {
  auto o = fields.Object("attributes");
  if (!o) return;
  // Pairs a JSON key with the member it fills, so one loop reads and checks all the float
  // attributes. A new float attribute needs only another row.
  struct Field {
    const char* key;
    float* value;
  };
  for (Field f : {Field{"health", &a.health},
                  {"damage", &a.damage},
                  {"armor", &a.armor},
                  {"criticalChance", &a.criticalChance},
                  {"criticalDamage", &a.criticalDamage},
                  {"attackSpeed", &a.attackSpeed},
                  {"moveSpeed", &a.moveSpeed},
                  {"restoreHealth", &a.restoreHealth},
                  {"attackRange", &a.attackRange},
                  {"constructTime", &a.constructTime}}) {
    *f.value = o->Float(f.key, *f.value);
    // Only recorded: the negative number stays in the attribute, and the error is what makes the
    // load fail.
    if (*f.value < 0) o->Error(f.key, "must not be negative");
  }
  // Kept out of the table because it is an int and has an upper limit as well.
  a.lootWeight = o->Int("lootWeight", a.lootWeight);
  if (a.lootWeight < 0 || a.lootWeight > 100) o->Error("lootWeight", "is a percentage: 0 to 100");
  o->Finish();
}

// A merge line that loops would merge forever.
void CheckMergeLines(const AssetDatabase& db, ContentErrors& errors) {
  // Follows each unit's line until it ends, returns to its start or meets a unit already seen.
  // With A to B to A, the walks from A and from B each report their own start. With C leading into
  // that loop, the walk from C meets A twice and stops without an error, since C is not part of
  // the loop.
  for (const UnitData* start : db.All<UnitData>()) {
    std::set<const PrefabData*> seen{start};
    for (auto* u = dynamic_cast<const UnitData*>(start->evolutionPrefabData); u;
         u = dynamic_cast<const UnitData*>(u->evolutionPrefabData)) {
      if (u == start) {
        // Units are registered in the PrefabData family, so the slot has to be looked up under
        // that family and not under UnitData.
        const detail::AssetSlot* slot = db.SlotOf<PrefabData>(start->Name());
        errors.Add(slot->file,
                   slot->path.empty() ? "evolutionPrefabData" : slot->path + ".evolutionPrefabData",
                   "the merge line of '" + start->Name() + "' loops back to it");
        break;
      }
      if (!seen.insert(u).second) break;  // a loop further on; reported at its own members
    }
  }
}

// A list of dice kinds: catalogue entry names, each a DiceSO.
std::vector<const PrefabData*> ReadDice(const AssetReader& f, const char* key) {
  std::vector<const PrefabData*> out;
  f.Strings(key, [&](const std::string& name, const std::string& path) {
    // Looked up as any catalogue entry and narrowed afterwards, so an existing entry of another
    // kind gets the message that it is not a DiceSO. Repeated names are kept, each at its place in
    // the list.
    const PrefabData* e = f.Resolve<PrefabData>(name, path, "catalogue entry");
    if (!e) return;
    if (!dynamic_cast<const DiceSO*>(e)) return f.ErrorAt(path, "'" + name + "' is not a DiceSO");
    out.push_back(e);
  });
  return out;
}

}  // namespace

// Most kinds register two callbacks: the first makes the asset from its own fields, the second
// looks up the other assets it names. A lookup finds only what the database already holds, so a
// new reference to another asset belongs in the second.
void RegisterCatalogueKinds(ContentKinds& kinds) {
  kinds.Register<UnitData, PrefabData>(
      "UnitData",
      [](const std::string& name, const AssetReader& f) {
        auto u = std::make_unique<UnitData>(name);
        ReadEntry(*u, f, {PrefabDataTypes::Unit, PrefabDataTypes::Boaster});
        u->unitPrefab = ReadTemplate(f, "unitPrefab");
        // The error is put on the entry itself, as there is no field to point at. Only an absent
        // key is caught by this test.
        if (!f.Has("unitPrefab")) f.Error("missing 'unitPrefab'; name the unit's object template");
        ReadAttributes(f, u->attributes);
        return u;
      },
      [](UnitData& u, const AssetReader& f) {
        u.evolutionPrefabData = f.Ref<PrefabData>("evolutionPrefabData", "catalogue entry");
        // The lookup accepts any catalogue entry, so a dice named here is found and then refused
        // by kind. CheckMergeLines makes the same cast and ends its walk at such an entry.
        if (u.evolutionPrefabData && !dynamic_cast<const UnitData*>(u.evolutionPrefabData))
          f.Error("evolutionPrefabData", "'" + u.evolutionPrefabData->Name() + "' is not a UnitData");
        for (const UnitActionSO* a : f.Refs<UnitActionSO>("actions", "unit action")) u.actions.push_back(a);
        u.rewardData = ReadAmounts(f, "rewardData");
      });

  kinds.Register<CellData, PrefabData>(
      "CellData",
      [](const std::string& name, const AssetReader& f) {
        auto c = std::make_unique<CellData>(name);
        ReadEntry(*c, f, {PrefabDataTypes::Cell, PrefabDataTypes::Shelter});
        c->cellPrefab = ReadTemplate(f, "cellPrefab");
        if (!f.Has("cellPrefab")) f.Error("missing 'cellPrefab'; name the cell's object template");
        return c;
      },
      [](CellData& c, const AssetReader& f) { c.rewardData = ReadAmounts(f, "rewardData"); });

  kinds.Register<UiPrefabData, PrefabData>(
      "UiPrefabData",
      [](const std::string& name, const AssetReader& f) {
        auto i = std::make_unique<UiPrefabData>(name);
        ReadEntry(*i, f,
                  {PrefabDataTypes::Cell, PrefabDataTypes::Unit, PrefabDataTypes::Boaster,
                   PrefabDataTypes::Shelter});
        i->disableIcon = f.String("disableIcon");
        return i;
      },
      [](UiPrefabData& i, const AssetReader& f) {
        i.baseData = f.Ref<BaseData>("baseData", "data value");
        // Ref gives null without an error when the key is absent, so a required reference needs
        // this extra test.
        if (!f.Has("baseData")) f.Error("missing 'baseData'; name the data value holding the amount");
      });

  // No second callback, because a DiceSO reads no reference to another asset.
  kinds.Register<DiceSO, PrefabData>("DiceSO", [](const std::string& name, const AssetReader& f) {
    auto d = std::make_unique<DiceSO>(name);
    ReadEntry(*d, f,
              {PrefabDataTypes::Unit, PrefabDataTypes::Cell, PrefabDataTypes::Boaster, PrefabDataTypes::Shelter});
    d->dicePrefab = ReadTemplate(f, "dicePrefab");
    if (!f.Has("dicePrefab")) f.Error("missing 'dicePrefab'; name the dice's object template");
    return d;
  });

  kinds.Register<DicePackSO>(
      "DicePackSO",
      [](const std::string& name, const AssetReader&) { return std::make_unique<DicePackSO>(name); },
      [](DicePackSO& p, const AssetReader& f) {
        // An absent list and an empty one get different messages. A list in which every name
        // failed also ends up empty, so it adds the second message to the errors of its names. An
        // empty `diceOrder` is accepted.
        p.selectedDices = ReadDice(f, "selectedDices");
        p.diceOrder = ReadDice(f, "diceOrder");
        // An order is cycled through the kinds, so a pack needs one to deal at all.
        if (p.selectedDices.empty() && !f.Has("selectedDices"))
          f.Error("missing 'selectedDices'; list the dice kinds (DiceSO entries) it deals");
        else if (p.selectedDices.empty())
          f.Error("selectedDices", "list at least one dice kind");
      });

  kinds.Register<PrefabDataPackSO>(
      "PrefabDataPackSO",
      [](const std::string& name, const AssetReader&) { return std::make_unique<PrefabDataPackSO>(name); },
      [](PrefabDataPackSO& p, const AssetReader& f) {
        f.Strings("pDataList", [&](const std::string& entry, const std::string& path) {
          const PrefabData* e = f.Resolve<PrefabData>(entry, path, "catalogue entry");
          if (!e) return;
          // Searches the entries accepted so far, so the first mention stays and a repeat is
          // refused. In ["Hen", "Cow", "Hen"] the error sits at pDataList[2] and points back to
          // [0].
          if (const int at = p.IndexOf(e); at >= 0)
            return f.ErrorAt(path, "'" + entry + "' is already in the pack at [" + std::to_string(at) + "]");
          p.pDataList.push_back(e);
        });
      });

  // A check over the whole database, since a loop can be seen only once every unit's
  // evolutionPrefabData has been filled in.
  kinds.AddCheck(&CheckMergeLines);
}

}  // namespace mk
