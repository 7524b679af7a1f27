/*
 * Exercises the path-finding system from scan to answer: which system is active, when queued
 * requests are calculated, how a stepwise scan replaces the graph, and how tag regions and seekers
 * build on it. Requests wait in the system until the start of the next frame, so the tests call
 * StartPath, advance the world with Step and then look at the path's state and at what the
 * callbacks recorded. BlockUntilCalculated is the way round that wait. Several tests destroy the
 * system or the seeker midway to check that waiting work ends without answering.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "nav/astar_path.h"
#include "nav/seeker.h"
#include "nav/tag_region.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;
using nav::AstarPath;
using nav::Path;
using nav::Seeker;

// Cell (x, z) is rows[z][x] ('#' blocked), centred on (x + 0.5, 0, z + 0.5).
void Layout(nav::GridGraph& graph, std::vector<std::string> rows) {
    // The width comes from the first row alone, so there must be at least one row and the rows
    // must be equally long.
    graph.width = static_cast<int>(rows[0].size());
    graph.depth = static_cast<int>(rows.size());
    // Half the size as the centre puts the grid's lower corner at the origin, which lets the
    // sampler turn a point into row and column by truncation: x = 2.5 is column 2.
    graph.center = Vector3(graph.width * 0.5f, 0, graph.depth * 0.5f);
    // The rows are captured by value because the sampler stays with the graph and runs again on
    // later scans, long after the argument is gone.
    graph.sampler = [rows](Vector3 p) {
        char c = rows[static_cast<size_t>(p.z)][static_cast<size_t>(p.x)];
        return nav::NodeSample{c != '#', 0.0f};
    };
}

class AstarPathTest : public testsupport::WorldTest {
  protected:
    AstarPath* MakeSystem(std::vector<std::string> rows, const char* name = "Pathfinder") {
        // The scope lasts until the function returns, so the layout is in place before the
        // component wakes and scans. Without it the scan would run on a graph not yet described.
        World::BuildScope build;
        auto* astar = GameObject::Create(name)->AddComponent<AstarPath>();
        Layout(astar->gridGraph, std::move(rows));
        return astar;
    }
};

const std::vector<std::string> kOpen = {"......", "......", "......", "......"};

TEST_F(AstarPathTest, ScansOnWakeAndIsActiveWhileEnabled) {
    EXPECT_EQ(AstarPath::active(), nullptr);
    AstarPath* astar = MakeSystem({"..#", "..."});
    EXPECT_EQ(AstarPath::active(), astar);
    ASSERT_TRUE(astar->gridGraph.scanned());
    EXPECT_FALSE(astar->gridGraph.GetNode(2, 0)->Walkable());
    // The point lies in the blocked cell (2, 0). The centre of (2, 1) is 0.7 away and that of (1,
    // 0) about 1.04, so the node above wins.
    EXPECT_EQ(astar->GetNearest(Vector3(2.5f, 0, 0.8f)).node, astar->gridGraph.GetNode(2, 1));

    astar->SetEnabled(false);
    EXPECT_EQ(AstarPath::active(), nullptr);
    astar->SetEnabled(true);
    EXPECT_EQ(AstarPath::active(), astar);

    {
        World::BuildScope build;
        auto* idle = GameObject::Create("Idle")->AddComponent<AstarPath>();
        idle->scanOnStartup = false;
    }
    // The newcomer is active although the first system is still enabled, and its graph is empty
    // because the flag was cleared before it woke.
    EXPECT_FALSE(AstarPath::active()->gridGraph.scanned());

    engine::LogCapture log;
    AstarPath* second = MakeSystem(kOpen, "Second");
    EXPECT_EQ(AstarPath::active(), second);
    EXPECT_TRUE(log.Contains("\"Second\" takes over from \"Idle\""));
    engine::Destroy(second->gameObject());
    EXPECT_NE(AstarPath::active(), second);
}

TEST_F(AstarPathTest, RequestsAreCalculatedAtTheStartOfTheNextFrame) {
    AstarPath* astar = MakeSystem(kOpen);
    std::vector<std::string> calls;
    // Declared outside the callback so that the second request can still be inspected after the
    // step that created it.
    std::shared_ptr<Path> later;
    auto first = Path::Construct(
        Vector3(0.5f, 0, 0.5f), Vector3(5.5f, 0, 3.5f), [&](const std::shared_ptr<Path>& p) {
            calls.push_back("first");
            EXPECT_FALSE(p->error);
            // A request from a callback waits for the next frame.
            later = Path::Construct(Vector3(), Vector3(1, 0, 1), [&](const std::shared_ptr<Path>&) {
                calls.push_back("later");
            });
            astar->StartPath(later);
        });
    astar->StartPath(first);
    EXPECT_EQ(first->state(), nav::PathState::Pending);
    EXPECT_TRUE(calls.empty());
    World::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(later->IsDone());
    World::Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "later"}));

    engine::LogCapture log;
    // A finished path cannot be started again, and null is refused too; each logs one error.
    astar->StartPath(first);
    astar->StartPath(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "AstarPath:"), 2);
}

TEST_F(AstarPathTest, BlockUntilCalculatedAnswersAtOnceAndOnlyOnce) {
    AstarPath* astar = MakeSystem(kOpen);
    int calls = 0;
    auto path = Path::Construct(Vector3(0.5f, 0, 0.5f), Vector3(3.5f, 0, 0.5f),
                                [&](const std::shared_ptr<Path>&) { ++calls; });
    astar->StartPath(path);
    astar->BlockUntilCalculated(path);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(path->IsDone());
    // Cells x = 0 to 3 make four nodes, joined by three steps of length 1.
    EXPECT_EQ(path->path.size(), 4u);
    EXPECT_FLOAT_EQ(path->GetTotalLength(), 3.0f);
    // The request was also queued by StartPath, so a frame and a second blocking call check that
    // neither answers it again.
    World::Step();
    astar->BlockUntilCalculated(path);
    EXPECT_EQ(calls, 1);

    // A new request is started and calculated in one go.
    auto fresh = Path::Construct(Vector3(0.5f, 0, 0.5f), Vector3(0.5f, 0, 2.5f));
    astar->BlockUntilCalculated(fresh);
    EXPECT_TRUE(fresh->IsDone());
    EXPECT_FALSE(fresh->error);
}

TEST_F(AstarPathTest, CallbackFaultsAreLoggedAndTheQueueGoesOn) {
    AstarPath* astar = MakeSystem(kOpen);
    bool secondRan = false;
    astar->StartPath(Path::Construct(Vector3(), Vector3(1, 0, 1), [](const std::shared_ptr<Path>&) {
        throw std::runtime_error("boom");
    }));
    astar->StartPath(Path::Construct(Vector3(), Vector3(1, 0, 1),
                                     [&](const std::shared_ptr<Path>&) { secondRan = true; }));
    engine::LogCapture log;
    // Both requests are answered in this one step, so the exception from the first must be caught
    // before the second gets its turn.
    World::Step();
    EXPECT_TRUE(log.Contains("a path callback threw: boom"));
    EXPECT_TRUE(secondRan);
}

TEST_F(AstarPathTest, DestroyingTheSystemFailsItsWaitingRequests) {
    AstarPath* astar = MakeSystem(kOpen);
    bool called = false;
    auto path = Path::Construct(Vector3(), Vector3(1, 0, 1),
                                [&](const std::shared_ptr<Path>&) { called = true; });
    astar->StartPath(path);
    // Destroyed before any frame could calculate the request. The path is marked done with an
    // error, so a holder that polls it does not wait for ever, but its callback stays silent.
    engine::Destroy(astar->gameObject());
    World::Step();
    EXPECT_TRUE(path->IsDone());
    EXPECT_TRUE(path->error);
    EXPECT_FALSE(called);
}

TEST_F(AstarPathTest, AsyncScanStepsAndPutsTheGraphInPlaceAtItsLastStep) {
    AstarPath* astar = MakeSystem(kOpen);
    astar->gridGraph.width = 64;
    astar->gridGraph.depth = 40;
    // The centre is still (3, 0, 2) from the small layout, so 64 x 40 cells reach from x = -29 and
    // z = -18. Indexing rows with such points would fail, hence a sampler that uses the coordinate
    // alone. Node (0, 0) at x = -28.5 comes out blocked.
    astar->gridGraph.sampler = [](Vector3 p) { return nav::NodeSample{p.x > 1, 0.0f}; };
    auto* region = GameObject::Create("Band")->AddComponent<nav::TagRegion>();
    region->setTag = 3;
    region->bounds = engine::Bounds(Vector3(10, 0, 10), Vector3(2, 1, 2));

    int steps = 0;
    float last = 0;
    for (const nav::Progress& p : astar->ScanAsync()) {
        ++steps;
        EXPECT_GT(p.progress, last);
        last = p.progress;
        // The old 6 x 4 graph serves until the last step.
        EXPECT_EQ(astar->gridGraph.CountNodes(), p.progress < 1 ? 24 : 64 * 40);
    }
    // 16 rows a step (1024 cells), then the step that puts the graph in place.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(last, 1.0f);
    EXPECT_FALSE(astar->gridGraph.GetNode(0, 0)->Walkable());
    EXPECT_EQ(astar->GetNearest(Vector3(10, 0, 10)).node->Tag(), 3u);
}

TEST_F(AstarPathTest, AsyncScanEndsEarlyWhenTheSystemIsDestroyed) {
    AstarPath* astar = MakeSystem(kOpen);
    astar->gridGraph.width = 64;
    astar->gridGraph.depth = 40;
    astar->gridGraph.sampler = [](Vector3) { return nav::NodeSample{true, 0.0f}; };
    nav::ScanEnumeration scan = astar->ScanAsync();
    int steps = 0;
    for (auto it = scan.begin(); it != scan.end(); ++it) {
        ++steps;
        // The enumeration is held by the test and outlives the system, so the next increment has
        // to notice the loss and end the loop. The half-built graph is discarded and the 24 old
        // nodes remain.
        if (steps == 1) engine::Destroy(astar->gameObject());
    }
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(astar->gridGraph.CountNodes(), 24);
}

TEST_F(AstarPathTest, TagRegionsApplyOnScanAndWhenAsked) {
    AstarPath* astar = MakeSystem(kOpen);
    auto* region = GameObject::Create("Region")->AddComponent<nav::TagRegion>();
    region->setTag = 2;
    region->bounds = engine::Bounds(Vector3(1, 0, 1), Vector3(2, 1, 2));
    // One digit per node, row by row with x running fastest, so the first six characters are the
    // row z = 0.
    auto tags = [&] {
        std::string out;
        for (const auto& n : astar->gridGraph.nodes())
            out += static_cast<char>('0' + n.Tag());
        return out;
    };
    EXPECT_EQ(tags(), std::string(24, '0'));
    region->Apply();
    // A centre of (1, 0, 1) and a size of 2 cover 0 to 2 on both axes, which takes in the cell
    // centres 0.5 and 1.5.
    EXPECT_EQ(tags(), "220000220000000000000000");
    region->setTag = 4;
    astar->Scan();
    EXPECT_EQ(tags(), "440000440000000000000000");
    region->applyOnScan = false;
    // A scan starts from untagged nodes, so tags from an earlier scan vanish once the region no
    // longer takes part.
    astar->Scan();
    EXPECT_EQ(tags(), std::string(24, '0'));

    engine::LogCapture log;
    auto* empty = GameObject::Create("Nothing")->AddComponent<nav::TagRegion>();
    empty->Apply();
    EXPECT_TRUE(log.Contains("TagRegion on \"Nothing\": no bounds and no collider"));
}

TEST_F(AstarPathTest, SeekerUsesItsTagsAndOnlyItsLatestRequestAnswers) {
    //  z=2  ......
    //  z=1  .1111.   tag 1 across the middle
    //  z=0  ......
    AstarPath* astar = MakeSystem({"......", "......", "......"});
    for (int x = 1; x < 5; ++x)
        astar->gridGraph.GetNode(x, 1)->SetTag(1);
    auto* seeker = GameObject::Create("Walker")->AddComponent<Seeker>();
    // Bit n of the mask admits tag n. With tag 1 shut out, the route from (2, 0) to (2, 2) has to
    // go round through column 0 or 5.
    seeker->traversableTags = 1u;  // tag 0 only

    std::vector<std::string> answers;
    auto stale =
        seeker->StartPath(Vector3(2.5f, 0, 0.5f), Vector3(2.5f, 0, 2.5f),
                          [&](const std::shared_ptr<Path>&) { answers.push_back("stale"); });
    std::shared_ptr<Path> result;
    auto latest = seeker->StartPath(Vector3(2.5f, 0, 0.5f), Vector3(2.5f, 0, 2.5f),
                                    [&](const std::shared_ptr<Path>& p) {
                                        answers.push_back("latest");
                                        result = p;
                                    });
    EXPECT_FALSE(seeker->IsDone());
    EXPECT_EQ(seeker->GetCurrentPath(), latest);
    World::Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"latest"}));
    // Starting the second request abandons the first, which ends as failed and without a callback.
    EXPECT_TRUE(stale->error);
    ASSERT_EQ(result, latest);
    ASSERT_FALSE(latest->error) << latest->errorLog;
    EXPECT_EQ(latest->enabledTags, 1u);
    for (nav::GraphNode* n : latest->path)
        EXPECT_EQ(n->Tag(), 0u);
    EXPECT_TRUE(seeker->IsDone());

    // A prepared request runs its own callback, then the seeker's.
    answers.clear();
    auto prepared =
        Path::Construct(Vector3(0.5f, 0, 0.5f), Vector3(5.5f, 0, 0.5f),
                        [&](const std::shared_ptr<Path>&) { answers.push_back("own"); });
    seeker->StartPath(prepared, [&](const std::shared_ptr<Path>&) { answers.push_back("seeker"); });
    World::Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"own", "seeker"}));

    // Cancelled or orphaned requests never answer.
    answers.clear();
    seeker->StartPath(Vector3(), Vector3(1, 0, 1),
                      [&](const std::shared_ptr<Path>&) { answers.push_back("cancelled"); });
    seeker->CancelCurrentPathRequest();
    EXPECT_TRUE(seeker->IsDone());
    seeker->StartPath(Vector3(), Vector3(1, 0, 1),
                      [&](const std::shared_ptr<Path>&) { answers.push_back("orphan"); });
    engine::Destroy(seeker->gameObject());
    // A queued request would be answered in the first of these frames, so silence here shows that
    // destroying the seeker withdrew it.
    World::RunFrames(2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(AstarPathTest, SeekerWithoutASystemFailsAtOnce) {
    auto* seeker = GameObject::Create("Walker")->AddComponent<Seeker>();
    engine::LogCapture log;
    bool called = false;
    // The callback runs before StartPath returns, when the local variable is not yet set, so it
    // has to use its own argument.
    auto path = seeker->StartPath(Vector3(), Vector3(1, 0, 1), [&](const std::shared_ptr<Path>& p) {
        called = true;
        EXPECT_TRUE(p->error);
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(path->IsDone());
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_TRUE(log.Contains("Seeker: no path-finding system is enabled"));
}

}  // namespace
