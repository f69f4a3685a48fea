/*
 * Queues pointer events as input applies them, then ProcessPointer lays out the canvases and
 * routes the queue to the control under each press. Handle keeps the press state: the target gets
 * the drags and the release even when the pointer leaves it, and capture outlasts the release
 * until the next ProcessPointer. The drawing side lays out the same canvases and gathers them
 * bottom to top, the reverse of the order hit-testing uses.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"

namespace eng {

UiSystem::UiSystem(Input& input) : _input(input) {
  _events = _input.EventApplied.Subscribe([this](const InputEvent& e) {
    if (e.IsPointer()) _pending.push_back(e);
  });
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Current() { return Engine::Current().GetUi(); }

void UiSystem::Register(Canvas& canvas) {
  if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(_canvases, &canvas); }

std::vector<Canvas*> UiSystem::TopFirst() const {
  std::vector<Canvas*> out;
  for (Canvas* c : _canvases)
    if (c->IsRoot()) out.push_back(c);
  // Draw order is sort order then creation order; the last drawn is on top.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
  // Reversing also flips ties: A, B, C with orders 0, 1, 0 sort to A, C, B and come out B, C, A,
  // so the later C is hit before A.
  std::reverse(out.begin(), out.end());
  return out;
}

void UiSystem::UpdateLayout() {
  for (Canvas* c : _canvases)
    if (c->IsRoot()) c->UpdateLayout();
}

std::vector<UiCanvasDraw> UiSystem::CollectDraws() {
  std::vector<UiCanvasDraw> out;
  CollectDraws(out);
  return out;
}

void UiSystem::CollectDraws(std::vector<UiCanvasDraw>& out) {
  UpdateLayout();
  std::vector<Canvas*> order = TopFirst();
  std::reverse(order.begin(), order.end());
  // A text baking new glyphs can grow the font atlas and move the uvs of texts
  // gathered before it; one more pass then picks up the moved uvs.
  for (int pass = 0; pass < 2; ++pass) {
    const Font* before = FontLibrary::Default().Loaded();  // texts load it when they first draw
    const Vec2 side = before ? Vec2(before->Atlas().Width(), before->Atlas().Height()) : Vec2(0.f);
    out.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->Collect(out[i]);
    const Font* after = FontLibrary::Default().Loaded();
    // A font first loaded during this pass also counts as a change. The second pass is the last
    // one, even if the atlas grew again.
    if (!after || (after == before && Vec2(after->Atlas().Width(), after->Atlas().Height()) == side)) break;
  }
}

Graphic* UiSystem::Raycast(Vec2 screenPoint) {
  for (Canvas* c : TopFirst())
    if (Graphic* g = c->Raycast(screenPoint)) return g;
  return nullptr;
}

bool UiSystem::IsPointerOverUi() { return _captured || Raycast(_input.MousePosition()) != nullptr; }

Selectable* UiSystem::SelectableFor(Graphic* hit) const {
  if (!hit) return nullptr;
  // A disabled control is passed over and the search goes on upwards, while one that is enabled
  // but not interactable ends it.
  for (RectTransform* r = &hit->GetRectTransform(); r; r = r->ParentRectTransform())
    if (Selectable* s = r->Parts().selectable; s && s->IsActiveAndEnabled()) return s;
  return nullptr;
}

void UiSystem::ProcessPointer() {
  // Runs before the early return, so capture ends even in a frame without pointer events; a new
  // press already held keeps it.
  if (_releaseSeen && !_held) _captured = false;
  _releaseSeen = false;
  if (_pending.empty()) return;
  UpdateLayout();  // hit-test what would be drawn now
  // Handlers may raise more input; take this frame's events first.
  std::vector<InputEvent> events;
  events.swap(_pending);
  for (const InputEvent& e : events) Handle(e);
}

void UiSystem::Handle(const InputEvent& e) {
  switch (e.Kind) {
    case InputEventKind::PointerDown: {
      // A second press without a release in between first ends the old one, reported as off the
      // control.
      if (Selectable* old = _target.Get()) old->OnPointerUp({e.Position, _pressPosition, false});
      _target.Reset();
      _held = true;
      _pressPosition = e.Position;
      Graphic* hit = Raycast(e.Position);
      _captured = hit != nullptr;
      Selectable* s = SelectableFor(hit);
      if (s && s->IsInteractable()) {
        _target = s;
        s->OnPointerDown({e.Position, e.Position, true});
      }
      break;
    }
    case InputEventKind::PointerMove:
      if (Selectable* s = _target.Get(); s && _held)
        s->OnPointerDrag({e.Position, _pressPosition, SelectableFor(Raycast(e.Position)) == s});
      break;
    case InputEventKind::PointerUp: {
      _held = false;
      if (_captured) _releaseSeen = true;
      Selectable* s = _target.Get();
      // Cleared before the callback, so a handler that asks for PressedSelectable() gets null.
      _target.Reset();
      if (s) s->OnPointerUp({e.Position, _pressPosition, SelectableFor(Raycast(e.Position)) == s});
      break;
    }
    default:
      break;
  }
}

}  // namespace eng
