// The root of a UI tree: every RectTransform below it is laid out, drawn and
// hit-tested as part of it.
//
// Screen canvases (the default) cover the screen. With ScaleWithScreenSize a
// canvas unit is `ScaleFactor()` pixels, where
//   scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), MatchWidthOrHeight)
// so match 0 fits the reference width, 1 the reference height, and 0.5 (the
// default) splits the difference evenly in log space: 540 x 960 against
// 1080 x 1920 gives 0.5, and a 1920 x 1080 landscape gives 1 (its width ratio
// 1.78 and height ratio 0.56 cancel out). The canvas is then screen / scale
// units big. ConstantPixelSize uses `ConstantScale` pixels per unit instead.
//
// World canvases hang from their object's transform: one canvas unit is
// `WorldScale` world units (times the transform's scale), for health bars and
// price tags over game pieces; FaceCamera turns them to their camera
// (WorldCamera, else Camera::Main()), which also casts their pointer rays.
//
// A Canvas below another canvas's tree draws as part of that one; only root
// canvases are listed, sorted and hit-tested by the UiSystem.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawData.h"

namespace eng {

class Camera;
class RectTransform;
class Graphic;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };
enum class CanvasScaleMode { ScaleWithScreenSize, ConstantPixelSize };

class Canvas final : public Component {
 public:
  CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpace;
  int SortOrder = 0;  // higher draws later, on top
  CanvasScaleMode ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 ReferenceResolution{1080.f, 1920.f};
  float MatchWidthOrHeight = 0.5f;
  float ConstantScale = 1.f;
  float WorldScale = 0.01f;  // world units per canvas unit
  bool FaceCamera = false;
  Ref<Camera> WorldCamera;  // world canvases: projects and hit-tests through it; null uses Camera::Main()

  bool IsWorldSpace() const { return RenderMode == CanvasRenderMode::WorldSpace; }
  // WorldCamera while it lives, else Camera::Main().
  Camera* EventCamera() const;
  // Pixels per canvas unit (screen canvases).
  float ScaleFactor() const;
  // The root rect in canvas space: the screen in units for screen canvases,
  // the object's RectTransform rect about its pivot for world canvases.
  Rect RootRect() const;
  // Canvas space to screen pixels (screen canvases) or to the world (world canvases).
  Mat4 CanvasToWorld() const;
  // The screen pixel's ray in canvas space; false when there is no camera for a world canvas.
  bool ScreenRay(Vec2 screenPoint, Ray& canvasRay) const;
  // No Canvas above it: it draws and hit-tests by itself.
  bool IsRoot() const;
  RectTransform& GetRectTransform() const;

  // Lays out the tree: safe areas, anchors, then layout groups, top down.
  void UpdateLayout();
  // Appends this canvas's quads, back to front; call UpdateLayout first.
  void Collect(UiCanvasDraw& out);
  // The top-most raycast-target graphic under the screen point, or null.
  Graphic* Raycast(Vec2 screenPoint);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool _listed = false;
};

}  // namespace eng
