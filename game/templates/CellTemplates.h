// Templates of the board: "GridCell" (a cell object with its empty tile,
// closed cover and unit base), "CellBlock" (one block of a covering stack;
// parameter stackHeight, in board units, is where the next block stands)
// and "BlockBreakEffect" (the splinters of a breaking block).
#pragma once

namespace mk {

class TemplateRegistry;

// Registers the three templates.
void RegisterCellTemplates(TemplateRegistry& registry);

}  // namespace mk
