// Unit action assets as content:
//   {"kind": "UnitActionSO", "name": "Merge", "unitActionPrefab": "MergeAction",
//    "unitActions": [{"unitActionPosition": "Current"}, {"unitActionPosition": "Left", "actionCellAmount":
//    1}]}
#include "game/content/ContentFields.h"
#include "game/content/ContentKinds.h"
#include "game/units/UnitActionSO.h"

namespace mk {

// Registers unit actions, which are complete after parsing and so have no resolve step. Each one
// gets an object template and a list of rules, kept in file order.
void RegisterUnitActionKinds(ContentKinds& kinds) {
  kinds.Register<UnitActionSO>("UnitActionSO", [](const std::string& name, const AssetReader& f) {
    auto a = std::make_unique<UnitActionSO>(name);
    a->unitActionPrefab = ReadTemplate(f, "unitActionPrefab");
    if (!f.Has("unitActionPrefab")) f.Error("missing 'unitActionPrefab'; name the action's object template");
    f.Array("unitActions", [&](AssetReader& rule) {
      UnitActionData& data = a->unitActions.emplace_back();
      // A rule without a position means Current, and one without an amount gets 0.
      data.unitActionPosition =
          rule.Enum("unitActionPosition", UnitActionPosition::Current, &UnitActionPositionFromName,
                    "Current, Random, Left, Right, Top, Down, LeftUp, LeftDown, RightUp, RightDown");
      data.actionCellAmount = rule.Int("actionCellAmount", 0);
      // The negative amount stays in the rule; the error is what marks it as bad.
      if (data.actionCellAmount < 0) rule.Error("actionCellAmount", "must not be negative");
      rule.Finish();
    });
    return a;
  });
}

}  // namespace mk
