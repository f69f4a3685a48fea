/*
 * Turns a written place into a screen point for the finger, in two stages. Parse checks the text
 * without looking at the game and keeps the numbers or the screen name; ResolvePlace later reads
 * the live scene, so one parsed place can give different points at different times. Screen and
 * button places are answered directly, while the rest go through PlaceWorldPoint and are projected
 * by GameSession::ScreenOf. Drop and pack places are then corrected against the drag surface.
 * Failures return nothing and put the reason in the error text.
 */
#include "game/automation/BoardPlace.h"

#include "engine/io/Json.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/FloatChars.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/automation/GameSession.h"
#include "game/automation/ScreenNames.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/input/UnitBaseMovement.h"
#include "game/input/UnitDragMovement.h"
#include "game/supply/PlacementCreator.h"
#include "game/supply/PlacementSlotController.h"
#include "game/supply/UnitMovePack.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/ui/UiManager.h"
#include "game/ui/UserInterface.h"

namespace mk {
namespace {

// Slot I of a tower-defence level's timer slots (left to right, as laid out); none without them.
std::optional<eng::Vec3> TimerSlotPlace(int i, std::string& error) {
  // Returning nothing has two meanings here: with the error untouched the level has no timer slots
  // and the caller tries the placement row, while with the error set the index is out of range and
  // the search ends.
  if (!PlacementSlotController::HasInstance()) return std::nullopt;
  const std::vector<PlacementCreator*> slots = PlacementSlotController::Instance()->Slots();
  if (slots.empty()) return std::nullopt;
  if (i < 0 || i >= static_cast<int>(slots.size())) {
    error =
        "no slot " + std::to_string(i) + " (the level has " + std::to_string(slots.size()) + " timer slots)";
    return std::nullopt;
  }
  const PlacementCreator* slot = slots[static_cast<std::size_t>(i)];
  const eng::GameObject* stay = slot->stayPos.Get();
  // The stay position is preferred and the slot's own transform stands in when there is none; the
  // 0.4 lift matches the one used for row slots.
  return (stay ? stay->GetTransform().Position() : slot->GetTransform().Position()) +
         eng::Vec3{0.f, 0.4f, 0.f};
}

// Numbers separated by commas; nothing when any is not a number or the count differs.
std::optional<std::vector<float>> Numbers(const std::string& text, std::size_t count) {
  // Spaces around numbers are skipped, so "3 , 4" reads like "3,4". Empty text yields no numbers
  // and fails the count check, as every form wants at least one.
  std::vector<float> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    while (p < end && *p == ' ') ++p;
    float v = 0.f;
    auto [next, ec] = eng::FloatFromChars(p, end, v);
    if (ec != std::errc()) return std::nullopt;
    out.push_back(v);
    p = next;
    while (p < end && *p == ' ') ++p;
    if (p < end && *p++ != ',') return std::nullopt;
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

// Places lie well inside this on any board or screen; past it a cast to int would overflow.
constexpr float kFarthest = 1e6f;

// The range test must come first, since it keeps the cast to int defined; it also refuses NaN, for
// which the comparison is false. 2.5 becomes 2 and is refused, while -3 passes.
bool Whole(float v) { return std::abs(v) <= kFarthest && static_cast<float>(static_cast<int>(v)) == v; }

GridSystem* Board() {
  return GridManager::HasInstance() ? GridManager::Instance()->GetGridSystem() : nullptr;
}

// The finger lands where its ray meets the drag surface, and blocks stand taller than open
// cells: nudge the screen point until the surface is hit at `wanted`.
eng::Vec2 AimAtDragSurface(eng::Vec3 wanted, eng::Vec2 screen) {
  // The camera is used without a null check, so call this only once ScreenOf has produced a point,
  // as ResolvePlace does.
  const eng::Camera* camera = eng::Camera::Main();
  const eng::LayerMask area =
      eng::LayerMask::FromLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::StopLayer));
  eng::Vec3 aim = wanted;
  // Six rounds bound the search if it does not settle. Leaving early, on a missed ray or a failed
  // projection, keeps the last screen point found.
  for (int i = 0; i < 6; ++i) {
    const auto hit = eng::Physics::Raycast(camera->ScreenPointToRay(screen), eng::kInfinity, area);
    if (!hit) break;
    const eng::Vec3 miss{wanted.x - hit->Point.x, 0.f, wanted.z - hit->Point.z};
    if (glm::length(miss) < 0.02f) break;
    // The correction adds up in aim while the miss is measured from wanted each time. If x 2.0 is
    // wanted and the ray hits at 2.3, aim moves 0.3 back to 1.7 and is projected again. Height is
    // left out because the surface decides it.
    aim += miss;
    const auto next = GameSession::ScreenOf(aim);
    if (!next) break;
    screen = *next;
  }
  return screen;
}

}  // namespace

std::optional<BoardPlace> BoardPlace::Parse(const std::string& text, std::string& error) {
  // Without a space the whole text becomes the word and the rest is empty, so a bare "cell" is
  // recognised but refused with its expected shape.
  const auto space = text.find(' ');
  const std::string word = text.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : text.substr(space + 1);
  struct Form {
    const char* word;
    Kind kind;
    std::size_t count;
    bool whole;
    const char* shape;
  };
  // Count must not exceed three, because the numbers are stored in a Vec3. A form marked whole has
  // its values cast to int later, in PlaceWorldPoint.
  static constexpr Form kForms[] = {{"cell", Kind::Cell, 2, true, "cell X,Z"},
                                    {"drop", Kind::Drop, 2, true, "drop X,Z"},
                                    {"pack", Kind::Pack, 2, true, "pack X,Z"},
                                    {"slot", Kind::Slot, 1, true, "slot I"},
                                    {"world", Kind::World, 3, false, "world X,Y,Z"},
                                    {"screen", Kind::Screen, 2, false, "screen X,Y"}};
  BoardPlace place;
  place.text = text;
  if (word == "button") {
    if (!ScreenByName(rest)) {
      error = "'" + eng::Shortened(text) + "': no screen called '" + rest +
              "' (screens: " + ScreenNameList() + ")";
      return std::nullopt;
    }
    place.kind = Kind::Button;
    place.name = rest;
    return place;
  }
  for (const Form& form : kForms) {
    if (word != form.word) continue;
    const auto numbers = Numbers(rest, form.count);
    bool ok = numbers.has_value();
    for (std::size_t i = 0; ok && i < numbers->size(); ++i)
      ok = form.whole ? Whole((*numbers)[i]) : std::abs((*numbers)[i]) <= kFarthest;
    if (!ok) {
      error = "'" + eng::Shortened(text) + "': expected " + form.shape +
              (form.whole ? " with whole numbers" : "");
      return std::nullopt;
    }
    place.kind = form.kind;
    // "cell 3,4" is stored as (3, 4, 0): the row sits in y, not z, and PlaceWorldPoint reads it
    // from there.
    for (std::size_t i = 0; i < numbers->size(); ++i) place.values[static_cast<int>(i)] = (*numbers)[i];
    return place;
  }
  error = "'" + eng::Shortened(text) +
          "': a place is cell X,Z, drop X,Z, pack X,Z, slot I, world X,Y,Z, screen X,Y or button SCREEN";
  return std::nullopt;
}

std::optional<eng::Vec3> PlaceWorldPoint(const BoardPlace& place, std::string& error) {
  // This cast runs for every kind, including world and screen places. The limit Parse puts on all
  // numbers keeps it defined, so a place filled in by hand must respect the same limit.
  const GridPosition at{static_cast<int>(place.values.x), static_cast<int>(place.values.y)};
  switch (place.kind) {
    case BoardPlace::Kind::Cell:
    case BoardPlace::Kind::Drop:
    case BoardPlace::Kind::Pack: {
      GridSystem* board = Board();
      if (!board || !board->GetGridCell(at)) {
        error = "the board has no cell " + std::to_string(at.x) + "," + std::to_string(at.z);
        return std::nullopt;
      }
      // The finger touches the cells' drag surface, a little above the tiles.
      eng::Vec3 point = board->GetWorldPosition(at) + eng::Vec3{0.f, 1.f, 0.f};
      // A held unit hangs ahead of the finger along z, so the finger stops short of the cell by
      // the same offset the movement code adds. Packs have an offset of their own.
      if (place.kind == BoardPlace::Kind::Drop) point.z -= UnitDragMovement::ZOffset;
      if (place.kind == BoardPlace::Kind::Pack) point.z -= UnitMovePack::ZOffset;
      return point;
    }
    case BoardPlace::Kind::Slot: {
      const int i = static_cast<int>(place.values.x);
      // The error text must be empty on entry. Text left from an earlier call would look like a
      // bad timer slot and stop the row below from being tried.
      if (auto timer = TimerSlotPlace(i, error); timer || !error.empty()) return timer;
      if (!UnitPlacementSlot::HasInstance() || !UnitPlacementSlot::Instance()->placementSlotParent) {
        error = "this level has no placement slots";
        return std::nullopt;
      }
      const UnitPlacementSlot& row = *UnitPlacementSlot::Instance();
      if (i < 0 || i >= static_cast<int>(row.GetSlotPositions().size())) {
        error = "no slot " + std::to_string(i) + " (the row has " +
                std::to_string(row.GetSlotPositions().size()) + ")";
        return std::nullopt;
      }
      // A little above the offer's feet, where its body is.
      return row.placementSlotParent->GetTransform().TransformPoint(
                 row.GetSlotPositions()[static_cast<std::size_t>(i)]) +
             eng::Vec3{0.f, 0.4f, 0.f};
    }
    case BoardPlace::Kind::World:
      return place.values;
    case BoardPlace::Kind::Screen:
    case BoardPlace::Kind::Button:
      break;
  }
  error = "'" + place.text + "' is a screen place, not a point in the scene";
  return std::nullopt;
}

// Kinds that need no world point are settled first, because PlaceWorldPoint answers them with an
// error.
std::optional<eng::Vec2> ResolvePlace(const BoardPlace& place, std::string& error) {
  if (place.kind == BoardPlace::Kind::Screen) return eng::Vec2{place.values.x, place.values.y};
  if (place.kind == BoardPlace::Kind::Button) {
    const UserInterface* screen =
        UiManager::HasInstance() ? UiManager::Instance()->FindScreen(*ScreenByName(place.name)) : nullptr;
    // ScreenByName is dereferenced above on the strength of Parse having accepted the name. A
    // screen that exists but is closed counts as not open, the same as one that is not found.
    if (!screen || !screen->IsOpen() || !screen->canvas) {
      error = "the screen " + place.name + " is not open";
      return std::nullopt;
    }
    auto* button = screen->canvas->GetComponentInChildren<eng::Button>();
    auto* rect = button ? button->GetGameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) {
      error = "the screen " + place.name + " has no button";
      return std::nullopt;
    }
    return GameSession::CentreOf(*rect);
  }
  const auto world = PlaceWorldPoint(place, error);
  if (!world) return std::nullopt;
  auto screen = GameSession::ScreenOf(*world);
  if (!screen) {
    error = "no camera to see " + place.text;
    return std::nullopt;
  }
  // Only these two kinds are aimed at the drag surface; the others keep the plain projection of
  // their point.
  if (place.kind == BoardPlace::Kind::Drop || place.kind == BoardPlace::Kind::Pack)
    return AimAtDragSurface(*world, *screen);
  return screen;
}

}  // namespace mk
