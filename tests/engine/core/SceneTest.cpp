/*
 * Drives an Engine for a set number of frames and checks which component callbacks ran, which
 * objects are left and where transforms ended up. A recording component appends "id:event" strings
 * to one global log, so callback order can be compared with a plain list. Some callbacks come
 * straight from calls like AddComponent and others only from RunFrames, so tests clear the log
 * between phases to look at one phase alone. The log outlives each test and must be emptied during
 * set-up, while the Engine is new for every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace bopli {
namespace {

std::vector<std::string> g_log;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string id_) : id(std::move(id_)) {}
    void Awake() override { g_log.push_back(id + ":awake"); }
    void OnEnable() override { g_log.push_back(id + ":enable"); }
    void Start() override { g_log.push_back(id + ":start"); }
    void FixedUpdate() override { g_log.push_back(id + ":fixed"); }
    void Update() override { g_log.push_back(id + ":update"); }
    void OnDisable() override { g_log.push_back(id + ":disable"); }
    void OnDestroy() override { g_log.push_back(id + ":destroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    Engine engine;
    // Asks the engine on each call, so a test that loads another scene is not left holding the
    // earlier one.
    Scene& scene() { return engine.activeScene(); }
};

TEST_F(SceneTest, LifecycleRunsInFrameOrder) {
    GameObject& o = scene().CreateObject("o");
    o.AddComponent<Probe>("p");
    // Awake and OnEnable have already run inside AddComponent, before any frame; Start waits for
    // the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:awake", "p:enable"}));
    g_log.clear();
    engine.RunFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:start", "p:fixed", "p:update"}));
    g_log.clear();
    GameObject::Destroy(&o);
    EXPECT_TRUE(g_log.empty());  // deferred to the end of the frame
    engine.RunFrames(1);
    // The object still gets the fixed and normal update of the frame that removes it. Start does
    // not repeat, and disable comes before destroy.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:fixed", "p:update", "p:disable", "p:destroy"}));
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(SceneTest, InactiveObjectsAwakeWhenFirstShownAndChildrenFollowParents) {
    GameObject& parent = scene().CreateObject("parent");
    GameObject& child = scene().CreateObject("child", &parent);
    // The parent is switched off before the component is added, so the child is inactive through
    // its parent and AddComponent must not wake it.
    parent.SetActive(false);
    child.AddComponent<Probe>("c");
    engine.RunFrames(1);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    engine.RunFrames(1);
    // The log was not cleared since set-up, so this list also shows that nothing ran in the
    // earlier, inactive frame.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:fixed", "c:update"}));
}

TEST_F(SceneTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    struct Configured : Component {
        // -1 tells "Awake never ran" apart from "Awake ran before m_value was set", which would
        // leave 0.
        int seenInAwake = -1;
        int m_value = 0;
        void Awake() override { seenInAwake = m_value; }
    };
    Configured* made = nullptr;
    scene().Instantiate([&](Scene& s, GameObject*) -> GameObject& {
        GameObject& o = s.CreateObject("built");
        made = &o.AddComponent<Configured>();
        // This runs after AddComponent has returned, so Awake sees 7 only if it is held back until
        // the build callback is done.
        made->m_value = 7;
        return o;
    });
    EXPECT_EQ(made->seenInAwake, 7);
}

// A build that is abandoned destroys what it made; none of it may wake or start, also when
// the build runs before the frame's Start pass (a main-thread task).
TEST_F(SceneTest, ObjectsDestroyedInsideABuildScopeNeverWakeOrStart) {
    engine.mainThread().Post([&] {
        scene().BeginBuild();
        GameObject& root = scene().CreateObject("root");
        scene().CreateObject("child", &root).AddComponent<Probe>("c");
        GameObject::Destroy(&root);
        scene().EndBuild();
    });
    engine.RunFrames(1);
    // Even disable and destroy must be missing: a component that never woke gets no teardown
    // callbacks either.
    EXPECT_TRUE(g_log.empty()) << ::testing::PrintToString(g_log);
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(SceneTest, DestroyTakesChildrenAndFindSkipsInactive) {
    GameObject& a = scene().CreateObject("a");
    a.SetTag("star");
    GameObject& b = scene().CreateObject("b", &a);
    b.SetTag("star");
    GameObject& c = scene().CreateObject("c");
    c.SetTag("star");
    c.SetActive(false);
    // a and b count; c has the tag but is inactive.
    EXPECT_EQ(scene().FindGameObjectsWithTag("star").size(), 2u);
    GameObject::Destroy(&a);
    engine.RunFrames(1);
    // The one left is c: b went with its parent a, and ObjectCount includes inactive objects.
    EXPECT_EQ(scene().ObjectCount(), 1u);
}

TEST_F(SceneTest, SceneSwitchKeepsSurvivorsAndRebuilds) {
    int built = 0;
    engine.scenes().Register("level", [&](Scene& s) {
        ++built;
        s.CreateObject("ground");
    });
    engine.scenes().LoadScene("level");
    // The load takes effect within this frame, so keeper has to be created after it to belong to
    // the new scene.
    engine.RunFrames(1);
    GameObject& keeper = engine.activeScene().CreateObject("keeper");
    keeper.AddComponent<Probe>("k");
    engine.scenes().DontDestroyOnLoad(keeper);
    engine.scenes().ReloadActiveScene();
    engine.RunFrames(2);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(engine.activeScene().ObjectCount(), 1u);
    EXPECT_EQ(engine.scenes().persistentScene().ObjectCount(), 1u);
    // Two frames ran since keeper was made, giving one update in each: the reload neither skipped
    // nor doubled it.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "k:update"), 2);
}

TEST_F(SceneTest, AsyncLoadHoldsActivationAt90Percent) {
    engine.scenes().Register("home", [](Scene&) {});
    auto load = engine.scenes().LoadSceneAsync("home");
    // Must be set before the first frame, or the load could finish before it is held.
    load->allowSceneActivation = false;
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    load->allowSceneActivation = true;
    engine.RunFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.activeScene().name(), "home");
}

TEST(TransformTest, WorldPoseThroughParentsAndReparenting) {
    Engine engine;
    Scene& s = engine.activeScene();
    GameObject& platform = s.CreateObject("platform");
    platform.transform().SetLocalPosition({10, 5});
    platform.transform().SetLocalRotation(90);
    platform.transform().SetLocalScale({2, 2, 1});
    GameObject& ball = s.CreateObject("ball");
    ball.transform().SetPosition({10, 7});
    // Reparenting keeps the world pose and recomputes the local one: the ball's scale of 1 under a
    // parent scale of 2 becomes 0.5.
    ball.transform().SetParent(&platform.transform());
    EXPECT_NEAR(ball.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(ball.transform().position().y, 7, 1e-4);
    EXPECT_NEAR(ball.transform().localPosition().x, 1, 1e-4);  // (0, 2) rotated back, halved
    EXPECT_NEAR(ball.transform().localScale().x, 0.5, 1e-4);
    // Only the parent moves, by 1 in x; the ball's local position is unchanged, so its world x
    // goes from 10 to 11.
    platform.transform().SetLocalPosition({11, 5});
    EXPECT_NEAR(ball.transform().position().x, 11, 1e-4);
    // Detaching keeps the world pose as well, so the local scale returns to 0.5 * 2 = 1.
    ball.transform().SetParent(nullptr);
    EXPECT_NEAR(ball.transform().position().x, 11, 1e-4);
    EXPECT_NEAR(ball.transform().localScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace bopli
