// Default sprites drawn from signed distances in pixels: negative inside,
// and half a pixel either side of the edge blends for anti-aliasing.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/SpriteAtlas.h"

namespace eng::ProceduralSprites {
namespace {

using glm::vec2;

// Half a pixel inside gives 1, the edge itself 0.5, half a pixel outside 0. Distances must stay in
// pixel units, or the blend gets wider or narrower than one pixel.
float Coverage(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

float Circle(vec2 p, float r) { return glm::length(p) - r; }

// `half` is the outer size, rounding included, and r should not exceed its smaller side. q is
// measured from the centre of the corner arc: with half 31 and r 22 that centre is at 9, so p =
// (31, 0) gives q = (22, -9) and a distance of 22 + 0 - 22 = 0. The min term is what makes the
// distance negative deep inside, where both parts of q are below zero.
float RoundBox(vec2 p, vec2 half, float r) {
  const vec2 q = glm::abs(p) - half + vec2(r);
  return glm::length(glm::max(q, vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

float Box(vec2 p, vec2 half) { return RoundBox(p, half, 0.f); }

// Distance to the nearest point of the stroke from a to b. Callers subtract a radius to get a
// round-ended bar. The two ends must differ, because h divides by the squared length.
float Segment(vec2 p, vec2 a, vec2 b) {
  const vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
  return glm::length(pa - ba * h);
}

// Exact distance to a closed polygon; the sign comes from a crossing count.
float Polygon(vec2 p, const std::vector<vec2>& v) {
  // Distances stay squared through the loop, so a single root at the end is enough.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.f;
  // j trails i and starts at the last vertex, so the closing edge is covered without repeating the
  // first point in the list.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const vec2 e = v[j] - v[i], w = p - v[i];
    const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
    d = std::min(d, glm::dot(b, b));
    // One end of the height test is inclusive and the other strict, so a ray through a shared
    // vertex is not counted twice. Each crossing flips the sign, and an odd number leaves it
    // negative, for either winding.
    const bool c0 = p.y >= v[i].y, c1 = p.y<v[j].y, c2 = e.x * w.y> e.y * w.x;
    if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
  }
  return s * std::sqrt(d);
}

vec2 Rotate(vec2 p, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// White pixels whose alpha is `alpha(p)`, p in pixels from the sprite's centre.
std::vector<std::uint8_t> Paint(int w, int h, const std::function<Vec4(vec2)>& rgba) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples at pixel centres: for w = 128, x runs from -63.5 to 63.5. Row 0 has the lowest y,
      // and the shapes point up along +y, so rows are stored bottom first.
      const vec2 p{x + 0.5f - w * 0.5f, y + 0.5f - h * 0.5f};
      // The clamp keeps the byte conversion below in range; 0.5 becomes 128.
      const Vec4 c = glm::clamp(rgba(p), Vec4(0.f), Vec4(1.f));
      std::uint8_t* px = &out[(static_cast<std::size_t>(y) * w + x) * 4];
      for (int k = 0; k < 4; ++k) px[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.f));
    }
  return out;
}

// The colour stays white even where alpha is 0, so the shape lives in alpha alone.
std::function<Vec4(vec2)> Shape(std::function<float(vec2)> sdf) {
  return [sdf = std::move(sdf)](vec2 p) { return Vec4(1.f, 1.f, 1.f, Coverage(sdf(p))); };
}

struct Recipe {
  const char* name;
  int w, h;
  SpriteBorder border;
  std::function<Vec4(vec2)> paint;
};

// Built afresh on each call. The paint functions capture their points by value because they
// outlive this function's locals.
std::vector<Recipe> Recipes() {
  const float pi = kPi;
  std::vector<vec2> star;
  // Ten points 36 degrees apart alternate between radius 62 and 27.9, starting at 90 degrees so
  // that a tip points straight up.
  for (int i = 0; i < 10; ++i) {
    const float a = pi * 0.5f + i * pi / 5.f;
    const float r = i % 2 == 0 ? 62.f : 62.f * 0.45f;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  const std::vector<vec2> arrow{{-56, -16}, {8, -16}, {8, -44}, {60, 0}, {8, 44}, {8, 16}, {-56, 16}};
  // Play-speed icons: one triangle at normal speed, two at fast speed.
  const std::vector<vec2> play{{-36, -46}, {44, 0}, {-36, 46}};
  const std::vector<vec2> fastLeft{{-58, -40}, {0, 0}, {-58, 40}}, fastRight{{0, -40}, {58, 0}, {0, 40}};
  // Heart: a square turned 45 degrees with a disc on each upper edge.
  const float side = 124.f / 1.7071f, diag = side * std::sqrt(2.f), oy = -0.0732f * side;
  // With side about 72.6 the discs reach x = +-62, and oy shifts the whole so that top and bottom
  // both lie about 56.7 from the centre. The min joins the three shapes.
  auto heart = [=](vec2 p) {
    const float sq = Box(Rotate(p - vec2(0.f, oy), pi * 0.25f), vec2(side * 0.5f));
    const float l = Circle(p - vec2(-diag * 0.25f, oy + diag * 0.25f), side * 0.5f);
    const float r = Circle(p - vec2(diag * 0.25f, oy + diag * 0.25f), side * 0.5f);
    return std::min(sq, std::min(l, r));
  };
  auto gear = [=](vec2 p) {
    float d = Circle(p, 42.f);
    for (int i = 0; i < 8; ++i) {
      // Turning the point back by i * 45 degrees lets one tooth on the +x axis stand for all
      // eight. It spans 38 to 62, overlapping the body of radius 42 so no gap shows.
      const vec2 q = Rotate(p, -i * pi / 4.f) - vec2(50.f, 0.f);
      d = std::min(d, RoundBox(q, vec2(12.f, 9.f), 2.f));
    }
    // The max with a negated circle cuts out the hole.
    return std::max(d, -Circle(p, 16.f));
  };
  auto coin = [](vec2 p) {
    // The groove covers radii 46 to 52 and darkens the colour to 0.75, leaving alpha alone.
    const float groove = Coverage(std::abs(glm::length(p) - 49.f) - 3.f);
    const float shade = 1.f - 0.25f * groove;
    return Vec4(shade, shade, shade, Coverage(Circle(p, 62.f)));
  };
  // Full alpha out to `core` of the 31 pixel radius, then a smooth fall to 0 at the rim. A higher
  // power pulls the fade inwards: halfway along it, power 1 gives 0.5 and 2.2 about 0.22.
  auto soft = [](float core, float power) {
    return [=](vec2 p) {
      const float r = glm::length(p) / 31.f;
      const float t = std::clamp((r - core) / (1.f - core), 0.f, 1.f);
      return Vec4(1.f, 1.f, 1.f, std::pow(1.f - t * t * (3.f - 2.f * t), power));
    };
  };
  // A pointing hand, fingertip at the top middle, white with a dark rim so it
  // reads on any ground; pressed, it leans in and a ring shows the touch.
  auto handShape = [](vec2 p) {
    const float finger = Segment(p, {-2.f, 6.f}, {-2.f, 50.f}) - 11.f;
    const float palm = RoundBox(p - vec2(8.f, -26.f), vec2(26.f, 24.f), 13.f);
    float curled = 1e9f;
    for (const float x : {14.f, 27.f, 38.f}) curled = std::min(curled, Circle(p - vec2(x, -2.f), 9.5f));
    const float thumb = Segment(p, {-18.f, -26.f}, {-36.f, -6.f}) - 9.f;
    return std::min({finger, palm, curled, thumb});
  };
  auto hand = [handShape](bool pressed) {
    return [handShape, pressed](vec2 p) {
      // This maps the sample point, not the hand, so the effect is inverse: scaling by 0.92 draws
      // the hand about 1.09 times larger, pivoting near the fingertip.
      const vec2 q = pressed ? Rotate(p - vec2(0.f, 50.f), 0.18f) * 0.92f + vec2(0.f, 50.f) : p;
      const float d = handShape(q);
      const float ink = Coverage(d + 5.f);  // the white inside the rim
      const Vec4 rim{0.32f, 0.2f, 0.1f, 1.f};
      Vec4 c = glm::mix(rim, Vec4(1.f), ink);
      c.a = Coverage(d);
      if (pressed) {
        const float ring = Coverage(std::abs(glm::length(p - vec2(-2.f, 58.f)) - 4.f) - 2.5f);
        c = glm::mix(c, Vec4(1.f, 1.f, 1.f, 1.f), ring * (1.f - c.a));
        c.a = std::max(c.a, ring);
      }
      return c;
    };
  };
  return {
      {"Hand", 128, 128, {}, hand(false)},
      {"HandPress", 128, 128, {}, hand(true)},
      {"RoundedPanel", 64, 64, {24, 24, 24, 24}, Shape([](vec2 p) { return RoundBox(p, vec2(31.f), 22.f); })},
      {"RoundedPanelOutline", 64, 64, {24, 24, 24, 24}, Shape([](vec2 p) {
         // Negative only where the panel's distance lies between -6 and 0: a six pixel band whose
         // outer edge matches RoundedPanel.
         return std::abs(RoundBox(p, vec2(31.f), 22.f) + 3.f) - 3.f;
       })},
      {"Circle", 128, 128, {}, Shape([](vec2 p) { return Circle(p, 62.f); })},
      {"Ring", 128, 128, {}, Shape([](vec2 p) { return std::abs(glm::length(p) - 55.f) - 7.f; })},
      {"Star", 128, 128, {}, Shape([star](vec2 p) { return Polygon(p, star); })},
      {"Heart", 128, 128, {}, Shape(heart)},
      {"Arrow", 128, 128, {}, Shape([arrow](vec2 p) { return Polygon(p, arrow); })},
      {"SpeedNormal", 128, 128, {}, Shape([play](vec2 p) { return Polygon(p, play); })},
      {"SpeedFast", 128, 128, {}, Shape([fastLeft, fastRight](vec2 p) {
         return std::min(Polygon(p, fastLeft), Polygon(p, fastRight));
       })},
      {"Check", 128, 128, {}, Shape([](vec2 p) {
         return std::min(Segment(p, {-44, 2}, {-14, -30}), Segment(p, {-14, -30}, {46, 34})) - 11.f;
       })},
      {"Cross", 128, 128, {}, Shape([](vec2 p) {
         return std::min(Segment(p, {-42, -42}, {42, 42}), Segment(p, {-42, 42}, {42, -42})) - 12.f;
       })},
      {"Coin", 128, 128, {}, coin},
      {"Gear", 128, 128, {}, Shape(gear)},
      {"Bar", 64, 64, {30, 30, 30, 30}, Shape([](vec2 p) { return Circle(p, 31.f); })},
      {"Shadow", 64, 64, {}, soft(0.35f, 1.f)},
      {"Glow", 64, 64, {}, soft(0.05f, 2.2f)},
      {"Square", 16, 16, {}, [](vec2) { return Vec4(1.f); }},
  };
}

}  // namespace

// Taken from the same recipes that get registered, so the two cannot drift apart. The list is
// built once, on first use, and paints no pixels.
const std::vector<std::string>& DefaultNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Recipe& r : Recipes()) out.emplace_back(r.name);
    return out;
  }();
  return names;
}

// A name already in the atlas is kept, so a sprite added beforehand replaces the default, which is
// then not painted.
void RegisterDefaults(SpriteAtlas& atlas) {
  for (const Recipe& r : Recipes())
    if (!atlas.Contains(r.name)) atlas.Add(r.name, r.w, r.h, Paint(r.w, r.h, r.paint), r.border);
}

}  // namespace eng::ProceduralSprites
