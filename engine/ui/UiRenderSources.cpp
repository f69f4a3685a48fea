/*
 * Builds the callbacks through which the renderer pulls canvas draws, sprite uvs and atlas pixels.
 * Each one looks up its source when called, so the result captures nothing and can be made before
 * the font is loaded.
 */
#include "engine/ui/UiRenderSources.h"

#include "engine/render/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiSystem.h"

namespace eng {

RenderSources MakeUiRenderSources() {
  RenderSources sources;
  sources.CollectUi = [] { return UiSystem::Current().CollectDraws(); };
  sources.FindSprite = [](std::string_view name) -> std::optional<Vec4> {
    if (const SpriteInfo* s = SpriteAtlas::Shared().Find(name)) return s->Uv;
    return std::nullopt;
  };
  sources.SpriteTexture = [] {
    const SpriteAtlas& a = SpriteAtlas::Shared();
    return TextureView{a.Pixels().data(), a.Width(), a.Height(), 4, static_cast<std::uint32_t>(a.Version())};
  };
  sources.FontTexture = [] {
    const Font* font = FontLibrary::Default().Get();
    // No font yields an empty view rather than a null dereference.
    if (!font) return TextureView{};
    const GlyphAtlas& a = font->Atlas();
    return TextureView{a.Pixels().data(), a.Width(), a.Height(), 1, a.Version()};
  };
  return sources;
}

}  // namespace eng
