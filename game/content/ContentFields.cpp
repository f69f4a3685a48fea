/*
 * Reads the field forms that several content kinds share and reports mistakes through the reader,
 * so a caller gets a value back even when the field is wrong. The save name check and the template
 * form need only the JSON itself, while amounts also look up other assets by name.
 */
#include "game/content/ContentFields.h"

#include "engine/io/Files.h"
#include "game/data/UiPrefabData.h"

namespace mk {

void CheckSaveFileName(const AssetReader& fields, std::string_view key, const std::string& name) {
  if (auto ok = eng::CheckFileName(name + ".json"); !ok)
    fields.Error(key, "cannot name a save file: " + ok.Error());
}

ObjectTemplateRef ReadTemplate(const AssetReader& fields, std::string_view key) {
  ObjectTemplateRef ref;
  const eng::Json* raw = fields.Raw(key);
  // An absent field is not an error here; the caller gets a ref with an empty name.
  if (!raw) return ref;
  if (raw->is_string()) {
    ref.name = raw->get<std::string>();
  } else if (auto t = raw->is_object() ? fields.Object(key) : std::nullopt) {
    ref.name = t->String("template");
    if (const eng::Json* params = t->Raw("parameters"); params && params->is_object())
      ref.parameters = *params;
    else if (params)
      t->Error("parameters", "expected an object, got " + DescribeJson(*params));
    t->Finish();
  } else {
    fields.Error(key, "expected a template name or {\"template\": ..., \"parameters\": {...}}, got " +
                          DescribeJson(*raw));
    // Leaves before the empty name test below, so a field of the wrong type is reported once.
    return ref;
  }
  if (ref.name.empty()) fields.Error(key, "names no object template");
  return ref;
}

std::vector<EventData> ReadAmounts(const AssetReader& fields, std::string_view key) {
  std::vector<EventData> out;
  fields.Array(key, [&](AssetReader& a) {
    EventData& d = out.emplace_back();
    d.saveInPrefabData = a.Bool("saveInPrefabData", true);
    d.show = a.Bool("show", false);
    d.value = a.Int("value", 0);
    d.prefabData = a.Ref<PrefabData>("prefabData", "catalogue entry");
    // A null d.prefabData does not tell which mistake was made, so absence is tested on the field
    // itself.
    if (!a.Has("prefabData")) a.Error("missing 'prefabData'; name the item");
    if (d.saveInPrefabData && d.prefabData && !dynamic_cast<const UiPrefabData*>(d.prefabData))
      a.Error("prefabData", "'" + d.prefabData->Name() +
                                "' has no data value to hold the amount; name a UiPrefabData or set "
                                "saveInPrefabData to false");
    a.Finish();
  });
  return out;
}

}  // namespace mk
