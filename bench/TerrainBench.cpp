/// @file Cost of making one terrain piece from its shipped template: the outline, the spline
/// shape's bake (tessellation, fill triangles, the collider's outline) and the polygon collider's
/// convex pieces in the physics world; and of the 3D mode's extrusion of its outline.
#include "level/terrain/Generator2D.h"
#include "level/terrain/LevelTerrainTypes.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/colliders/PolygonCollider2D.h"
#include "platform/render/components/SplineShape.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include "support/BenchChecks.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

const char* const c_Pieces[] = {"Terrain/Meadow/FlatSlab", "Terrain/Snow/RoughRock",
                                "Terrain/Meadow/Floor", "Terrain/Desert/Boulder"};

/// A physics world and one generator cloned from a shipped template.
class TerrainPiece {
 public:
  explicit TerrainPiece(const std::string& path) {
    platform::Engine::ResetGlobals();
    platform::RegisterPhysicsTypes();
    RegisterLevelTerrainTypes();
    m_World = std::make_unique<platform::Physics2D>();
    const auto original = platform::Resources::LoadTemplate(path);
    platform::SceneObject* piece = original ? platform::Instantiate(*original) : nullptr;
    m_Generator = piece != nullptr ? piece->GetComponent<Generator2D>() : nullptr;
    if (m_Generator == nullptr)
      m_Problem = fmt::format("the generator '{}' did not load from {}", path, bench::AssetsRoot());
  }
  ~TerrainPiece() {
    platform::Engine::ResetGlobals();  // objects leave while the world still exists
  }

  Generator2D* generator() const { return m_Generator; }
  const std::string& problem() const { return m_Problem; }

  /// The problem with the last Generate's result: one shape, baked, with a collider in the world.
  std::string CheckShapes() const {
    if (m_Generator->m_SpriteShapeControllers.size() != 1) return "no shape was made";
    const platform::SplineShape* shape = m_Generator->m_SpriteShapeControllers[0].Get();
    if (shape == nullptr || shape->BakedFill().Empty()) return "the shape has no fill";
    const auto* collider = shape->gameObject().GetComponent<platform::PolygonCollider2D>();
    if (collider == nullptr || collider->shapeCount() == 0)
      return "the shape has no collider in the world";
    return {};
  }

 private:
  std::unique_ptr<platform::Physics2D> m_World;
  Generator2D* m_Generator = nullptr;
  std::string m_Problem;
};

void BM_GeneratePiece(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  const std::string path = c_Pieces[state.range(0)];
  TerrainPiece piece(path);
  if (!bench::Require(state, piece.problem().empty(), piece.problem())) return;
  platform::Random::InitState(1);
  std::size_t outline = 0, colliderPoints = 0, pieces = 0;
  for (auto _ : state) {
    piece.generator()->Generate();
    state.PauseTiming();
    // The replaced shape is freed at the end of a frame; a frame is not what is timed.
    platform::SceneManager::FlushDestroyed();
    state.ResumeTiming();
  }
  const std::string problem = piece.CheckShapes();
  if (!bench::Require(state, problem.empty(), fmt::format("{}: {}", path, problem))) return;
  const platform::SplineShape& shape = *piece.generator()->m_SpriteShapeControllers[0];
  outline = shape.BakedOutline().size();
  colliderPoints = shape.BakedColliderOutline().size();
  pieces = static_cast<std::size_t>(
      shape.gameObject().GetComponent<platform::PolygonCollider2D>()->shapeCount());
  state.SetLabel(path);
  state.counters["outline_points"] = static_cast<double>(outline);
  state.counters["collider_points"] = static_cast<double>(colliderPoints);
  state.counters["convex_pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_GeneratePiece)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_ExtrudePiece(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  const std::string path = c_Pieces[state.range(0)];
  TerrainPiece piece(path);
  if (!bench::Require(state, piece.problem().empty(), piece.problem())) return;
  piece.generator()->Generate();
  const std::string problem = piece.CheckShapes();
  if (!bench::Require(state, problem.empty(), fmt::format("{}: {}", path, problem))) return;
  const std::vector<glm::vec2>& outline =
      piece.generator()->m_SpriteShapeControllers[0]->BakedColliderOutline();
  std::size_t triangles = 0;
  for (auto _ : state) {
    const platform::Mesh& mesh = piece.generator()->GenerateMesh(outline, 1.0f);
    triangles = mesh.triangles.size() / 3;
    benchmark::DoNotOptimize(triangles);
  }
  // A prism of n points has 4n triangles: a fan each face and two per side.
  bench::Require(state, triangles >= 4 * (outline.size() / 2),
                 fmt::format("{}: {} triangles for an outline of {} points", path, triangles,
                             outline.size()));
  state.SetLabel(path);
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_ExtrudePiece)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
