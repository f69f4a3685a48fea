// A tappable cell of the tap-to-move mode (on a cell's shelter): a tap on a
// cell with units, then on another cell, sends the units there one by one.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/input/DragAndDropInterfaces.h"

namespace mk {

class CellShelter;
class GridCell;

class GridTapButton : public eng::Component, public ITapObject {
 public:
  static constexpr float UnitInterval = 0.1f;  // seconds between two units leaving

  // Takes the shelter on the same object.
  void Awake() override;
  // Takes the shelter's cell.
  void Start() override;

  eng::GameObject* GetObject() override { return &GetGameObject(); }
  // A cell with at least one unit can send them.
  bool CanMove() override;
  // Sends this cell's units to the other tappable's cell when it is Empty or Unit.
  void MoveToAnotherTap(ITapObject* tapObject) override;
  // Chosen by a tap: the cell lights up and its stack gives a little hop, so the choice shows.
  void OnTap() override;
  // The choice is over (sent, or tapped again): the light goes out.
  void OnRelease() override;
  // Last unit first, each starting its tap move 0.1 s after the one before.
  eng::Routine UnitsMoveToGrid(GridCell* gridCell, eng::Ref<CellShelter> cellShelter);

 private:
  GridCell* Cell() const;

  eng::Ref<CellShelter> _cellShelter;
  GridCell* _gridCell = nullptr;
};

}  // namespace mk
