// The collision grid against brute force and a physics engine's broad phase on one scene
// (see README.md): the pair-finding pass alone, and the entity engine's whole frame.
#include "AllocationCount.h"
#include "CircleScene.h"
#include "SceneEntities.h"
#include "Entity.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "EntityEngine.h"
#include "ControllerVars.h"
#include "HeavyLevel.h"
#include "HeavyLevelRun.h"
#include "Timer.h"
#include "XmlDocument.h"
#include "XmlElement.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_broad_phase.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSeed = 20261231;
constexpr int kWarmUpFrames = 60;
// Box2D is tuned for metres: it sees the scene in units of 100.
constexpr float kBox2DScale = 0.01f;

using Clock = std::chrono::steady_clock;

// Times one frame's measured work and counts the allocations it made.
class FrameMeter {
public:
    template <class Work> void measure(benchmark::State& state, Work&& work) {
        const std::size_t before = goo_bench::allocationCount();
        const auto start = Clock::now();
        work();
        const auto end = Clock::now();
        allocations += goo_bench::allocationCount() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    void report(benchmark::State& state, std::size_t pairs) const {
        state.counters["pairs"] = double(pairs);
        state.counters["allocs_per_frame"] =
            benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
        state.SetComplexityN(state.range(0));
    }

private:
    std::size_t allocations = 0;
};

// Fails the benchmark when a peer's count differs from testing every pair.
void checkPairs(benchmark::State& state, const goo_test::CircleScene& scene, std::size_t pairs)
{
    const std::size_t brute = scene.countTouchingPairsBruteForce();
    if (pairs != brute)
        state.SkipWithError(("found " + std::to_string(pairs) + " touching pairs, brute force " +
                             std::to_string(brute)).c_str());
}

// The scene as entities of one round kind in an engine with the level's grid.
class EntityScene {
public:
    explicit EntityScene(goo_test::CircleScene& scene)
        : defs(EntityDefs::fromText(R"(<entitydefs><entitydef name="disc">
            <intersectionshapes><circle radius="0.7071"/></intersectionshapes>
            </entitydef></entitydefs>)")),
          engine(nullptr) {
        engine.createPartionLayers(goo_test::CircleScene::kWidth, goo_test::CircleScene::kHeight);
        entities = std::make_unique<goo_test::SceneEntities>(scene, defs->getEntityDef("disc"), engine);
    }
    EntityEngine& getEngine() { return engine; }
    goo_test::SceneEntities& getEntities() { return *entities; }

private:
    std::unique_ptr<EntityDefs> defs;
    EntityEngine engine;
    std::unique_ptr<goo_test::SceneEntities> entities;
};

// Box2D's broad phase used as its world uses it: a proxy per body moved with its displacement
// each frame, new candidate pairs from UpdatePairs, each candidate kept while the two fat boxes
// overlap (as its contact manager keeps contacts), and the exact test over every kept one.
class Box2DPeer {
public:
    explicit Box2DPeer(const goo_test::CircleScene& scene) : partners(scene.size()) {
        ids.resize(scene.size());
        for (int i = 0; i < scene.size(); ++i) {
            ids[i] = i;
            proxies.push_back(broadPhase.CreateProxy(box(scene, i), &ids[i]));
        }
        broadPhase.UpdatePairs(this);
    }
    // One frame after the scene moved: the touching pairs.
    std::size_t frame(const goo_test::CircleScene& scene) {
        for (int i = 0; i < scene.size(); ++i) {
            const b2Vec2 displacement(float(scene.getVelX(i) * goo_test::CircleScene::kFrameTime) * kBox2DScale,
                                      float(scene.getVelY(i) * goo_test::CircleScene::kFrameTime) * kBox2DScale);
            broadPhase.MoveProxy(proxies[i], box(scene, i), displacement);
        }
        broadPhase.UpdatePairs(this);
        std::size_t pairs = 0;
        for (std::size_t c = 0; c < contacts.size();) {
            const Contact& contact = contacts[c];
            if (!broadPhase.TestOverlap(proxies[contact.a], proxies[contact.b])) {
                removeContact(c);
                continue;
            }
            if (scene.touching(contact.a, contact.b))
                ++pairs;
            ++c;
        }
        return pairs;
    }
    std::size_t getCandidates() const { return contacts.size(); }

    // The broad phase's call for a new candidate pair; one already kept is ignored.
    void AddPair(void* userA, void* userB) {
        int a = *static_cast<int*>(userA), b = *static_cast<int*>(userB);
        if (a == b)
            return;
        if (a > b)
            std::swap(a, b);
        const std::vector<int>& kept = partners[a];
        if (std::find(kept.begin(), kept.end(), b) != kept.end())
            return;
        contacts.push_back({a, b});
        partners[a].push_back(b);
        partners[b].push_back(a);
    }

private:
    struct Contact {
        int a, b;
    };
    static b2AABB box(const goo_test::CircleScene& scene, int i) {
        b2AABB aabb;
        const double r = scene.getRadius(i);
        aabb.lowerBound.Set(float(scene.getX(i) - r) * kBox2DScale, float(scene.getY(i) - r) * kBox2DScale);
        aabb.upperBound.Set(float(scene.getX(i) + r) * kBox2DScale, float(scene.getY(i) + r) * kBox2DScale);
        return aabb;
    }
    static void unlink(std::vector<int>& list, int partner) {
        auto found = std::find(list.begin(), list.end(), partner);
        *found = list.back();
        list.pop_back();
    }
    void removeContact(std::size_t c) {
        unlink(partners[contacts[c].a], contacts[c].b);
        unlink(partners[contacts[c].b], contacts[c].a);
        contacts[c] = contacts.back();
        contacts.pop_back();
    }

    b2BroadPhase broadPhase;
    std::vector<int> ids;
    std::vector<int> proxies;
    std::vector<Contact> contacts;
    std::vector<std::vector<int>> partners;
};

void warmUp(const std::function<void()>& frame)
{
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
}

// (a) The pair-finding pass of the grid: emptied, refilled and scanned with the exact test.
void BM_PairsGrid(benchmark::State& state)
{
    goo_test::CircleScene scene(int(state.range(0)), kSeed);
    EntityScene entities(scene);
    std::size_t pairs = 0;
    warmUp([&] { scene.step(); entities.getEntities().place(); pairs = entities.getEngine().countTouchingPairs(); });
    FrameMeter meter;
    for (auto _ : state) {
        scene.step();
        entities.getEntities().place();
        meter.measure(state, [&] { pairs = entities.getEngine().countTouchingPairs(); });
    }
    meter.report(state, pairs);
    checkPairs(state, scene, pairs);
}

// (a) The same pass by Box2D 2.4's broad phase.
void BM_PairsBox2D(benchmark::State& state)
{
    goo_test::CircleScene scene(int(state.range(0)), kSeed);
    Box2DPeer peer(scene);
    std::size_t pairs = 0;
    warmUp([&] { scene.step(); pairs = peer.frame(scene); });
    FrameMeter meter;
    for (auto _ : state) {
        scene.step();
        meter.measure(state, [&] { pairs = peer.frame(scene); });
    }
    meter.report(state, pairs);
    state.counters["candidates"] = double(peer.getCandidates());
    checkPairs(state, scene, pairs);
}

// (a) The grid and Box2D frame by frame on one scene, so that a busy machine slows both alike:
// the counters are each one's time per frame and the grid's share of Box2D's.
void BM_PairsGridAgainstBox2D(benchmark::State& state)
{
    goo_test::CircleScene scene(int(state.range(0)), kSeed);
    EntityScene entities(scene);
    Box2DPeer peer(scene);
    std::size_t gridPairs = 0, box2dPairs = 0;
    warmUp([&] {
        scene.step();
        entities.getEntities().place();
        gridPairs = entities.getEngine().countTouchingPairs();
        box2dPairs = peer.frame(scene);
    });
    double gridSeconds = 0, box2dSeconds = 0;
    for (auto _ : state) {
        scene.step();
        entities.getEntities().place();
        const auto start = Clock::now();
        gridPairs = entities.getEngine().countTouchingPairs();
        const auto middle = Clock::now();
        box2dPairs = peer.frame(scene);
        const auto end = Clock::now();
        gridSeconds += std::chrono::duration<double>(middle - start).count();
        box2dSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["grid_us"] = benchmark::Counter(gridSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["box2d_us"] = benchmark::Counter(box2dSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["grid_share"] = gridSeconds / box2dSeconds;
    state.SetComplexityN(state.range(0));
    if (gridPairs != box2dPairs)
        state.SkipWithError("the grid and Box2D found different numbers of touching pairs");
    checkPairs(state, scene, gridPairs);
}

// (a) The same pass testing every pair.
void BM_PairsBruteForce(benchmark::State& state)
{
    goo_test::CircleScene scene(int(state.range(0)), kSeed);
    std::size_t pairs = 0;
    warmUp([&] { scene.step(); });
    FrameMeter meter;
    for (auto _ : state) {
        scene.step();
        meter.measure(state, [&] { pairs = scene.countTouchingPairsBruteForce(); });
    }
    meter.report(state, pairs);
}

// (b) The entity engine's whole frame: every entity's update (its motion), the grid refill and
// the collision pass with the kind's (empty) reaction rules, and the removal of flagged ones.
void BM_EngineUpdate(benchmark::State& state)
{
    ZGUI::Timer::staticDeltaT = goo_test::CircleScene::kFrameTime;
    ZGUI::Timer::staticDeltaTFloat = float(goo_test::CircleScene::kFrameTime);
    goo_test::CircleScene scene(int(state.range(0)), kSeed);
    EntityScene entities(scene);
    EntityEngine& engine = entities.getEngine();
    warmUp([&] { engine.update(); entities.getEntities().follow(); });
    FrameMeter meter;
    for (auto _ : state) {
        meter.measure(state, [&] { engine.update(); });
        entities.getEntities().follow();
    }
    meter.report(state, engine.countTouchingPairs());
    checkPairs(state, scene, engine.countTouchingPairs());
}

// On a shared machine the fastest of several repetitions is the figure least disturbed by others.
double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(600)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
    b->ComputeStatistics("min", fastest);
}

// (c) The heavy level (support/HeavyLevel): about 600 creatures from 12 emitters with their AI
// controllers. The time is the entity engine's whole update; the emitters' part of the frame is
// the emitters_us counter.
void BM_HeavyLevel(benchmark::State& state)
{
    goo_bench::HeavyLevelRun level;
    FrameMeter meter;
    double emitterSeconds = 0;
    double entities = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        level.updateEmitters();
        emitterSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        meter.measure(state, [&] { level.engine().update(); });
        entities += level.engine().getNumEntities();
    }
    state.counters["entities"] = benchmark::Counter(entities, benchmark::Counter::kAvgIterations);
    state.counters["emitters_us"] = benchmark::Counter(emitterSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["load_ms"] = level.getLoadSeconds() * 1e3;
}

// (d) Reading one of the heavy level's path-follow descriptions at load: its pairs, then the
// resampling into points 3 units apart.
void BM_PathSegmentation(benchmark::State& state)
{
    ZGUI::XmlDocument document;
    document.loadString("<controller type=\"pathfollow\">" + goo_bench::HeavyLevel::loopPairs(int(state.range(0))) +
                        "</controller>");
    ZGUI::XmlElement element = document.getRoot();
    double points = 0;
    double length = 0;
    for (auto _ : state) {
        ControllerVars vars;
        vars.readXML(false, element, nullptr);
        points = double(vars.path->getPoints().size());
        length = vars.path->getLength();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = points;
    state.counters["length"] = length;
}

} // namespace

BENCHMARK(BM_HeavyLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PathSegmentation)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairsGrid)->Apply(sizes);
BENCHMARK(BM_PairsBox2D)->Apply(sizes);
BENCHMARK(BM_PairsGridAgainstBox2D)->Apply(sizes);
BENCHMARK(BM_PairsBruteForce)->Apply(sizes);
BENCHMARK(BM_EngineUpdate)->Apply(sizes);
