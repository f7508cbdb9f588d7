// The play field's cameras: lens sizes for tall and wide screens, switching virtual cameras by
// role, the two shakes, the camera brain and the facing helper.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/Transform.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/CameraBrain.h"
#include "platform/scene2d/CameraNoise.h"
#include "platform/scene2d/VirtualCamera.h"
#include "presentation/Camera/CameraFacingObj.h"
#include "presentation/Camera/CameraFraming.h"
#include "presentation/Camera/CameraShake.h"
#include "presentation/Camera/NoiseShake.h"
#include "presentation/Camera/VirtualCameraManager.h"
#include "presentation/Camera/VirtualCameraShake.h"
#include "presentation/Camera/VirtualCameraShakeLite.h"

namespace {

using namespace MyManager::GameElement::Camera;
using Utilities::CameraFacingObj;
using Utilities::CameraShake;
using Virtual::NoiseShake;
using Virtual::VirtualCameraManager;
using Virtual::VirtualCameraShake;
using Virtual::VirtualCameraShakeLite;
using Virtual::VirtualCameraType;

constexpr float kFrame = 1.0f / 60.0f;

class CameraTest : public ::testing::Test {
  protected:
    // The runtime sits in an optional so that it can be built here with the folder's path and torn
    // down explicitly in the destructor.
    CameraTest() { runtime.emplace(Engine::RuntimeOptions{folder.path, false, false}); }
    ~CameraTest() override { runtime.reset(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(kFrame);
        }
    }
    // Every camera starts with a field of view of 40, so a test can tell from that and from the
    // size whether both lens values were scaled. The priority matters only where a brain has to
    // choose between cameras.
    Engine::VirtualCamera* MakeVirtualCamera(const char* name, float size, int priority = 10) {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::VirtualCamera>();
        camera->lens.orthographicSize = size;
        camera->lens.fieldOfView = 40.0f;
        camera->priority = priority;
        return camera;
    }

    // Declared before the runtime, so the folder is deleted only after the runtime has gone.
    EngineTest::TempFolder folder;
    std::optional<Engine::Runtime> runtime;
};

TEST(CameraFraming, LensSizesOnTallAndWideScreens) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is 0.5625 divided by the aspect, and never below 1. For 1080x2400 that is 0.5625 /
    // 0.45 = 1.25, and for 1080x2160 it is 0.5625 / 0.5 = 1.125.
    const Case cases[] = {
        {1080, 2400, 1.25f},  // 0.45: narrower than 9:16, widened to keep the 9:16 width
        {1080, 1920, 1.0f},   // 9:16 itself
        {1080, 2160, 1.125f}, {1920, 1080, 1.0f},  // wide: the height decides already
        {0, 1920, 1.0f},                           // a degenerate size changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Both sides are converted before dividing, because whole-number division would turn every
        // portrait size into 0.
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_NEAR(TallScreenLensScale(aspect), c.scale, 1e-5f);
    }
}

TEST(CameraFraming, TheBoardFitsWholeByItsTighterSide) {
    struct Case {
        const char* what;
        Engine::Vector2 board;
        float aspect;
        float usable;
        float size;
    };
    // The size is half the view's height, and the larger of two needs wins: width / (2 x aspect)
    // and height / (2 x usable). For the first row these are 9 / 1.125 = 8 and 9 / 1.2 = 7.5, so
    // 8. The tall lot needs 12 / 1.2 = 10, and at 0.45 the width needs 9 / 0.9 = 10.
    const Case cases[] = {
        // 9:16, a square lot: its width decides (the old width-only framing's size).
        {"square lot, 9:16", {9.0f, 9.0f}, 0.5625f, 0.6f, 8.0f},
        // A lot taller than the band between the interface's bars: its height decides.
        {"tall lot, 9:16", {9.0f, 12.0f}, 0.5625f, 0.6f, 10.0f},
        // A tall window: the width is tighter still.
        {"square lot, 0.45", {9.0f, 9.0f}, 0.45f, 0.6f, 10.0f},
        // A wide window: the height decides.
        {"square lot, 16:9", {9.0f, 9.0f}, 16.0f / 9.0f, 0.6f, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float size = FitOrthographicSize(c.board, c.aspect, c.usable);
        EXPECT_NEAR(size, c.size, 1e-4f);
        // Whole: the view is at least as wide and, within the band, as tall as the board.
        EXPECT_GE(2.0f * size * c.aspect + 1e-4f, c.board.x);
        // The usable share applies to the height alone; the board may take the full width of the
        // view.
        EXPECT_GE(2.0f * size * c.usable + 1e-4f, c.board.y);
    }
}

TEST_F(CameraTest, VirtualCamerasSwitchByRoleAndFitANarrowViewAsTheyJoin) {
    auto* manager =
        Engine::GameObject::Create("VirtualCameraManager")->AddComponent<VirtualCameraManager>();
    // The aspect has to be set before the cameras are added, since each lens is scaled as its
    // camera joins. At 0.45 the factor is 1.25, which takes 4 to 5, 40 to 50 and 2 to 2.5.
    manager->_viewAspect = 1080.0f / 2400.0f;
    Engine::VirtualCamera* main = MakeVirtualCamera("Main", 4.0f);
    Engine::VirtualCamera* other = MakeVirtualCamera("Close-up", 2.0f);
    manager->AddVirtualCamera(VirtualCameraType::Main, main);
    manager->AddVirtualCamera(VirtualCameraType::None, other);
    EXPECT_FLOAT_EQ(main->lens.orthographicSize, 5.0f);
    EXPECT_FLOAT_EQ(main->lens.fieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(other->lens.orthographicSize, 2.5f);

    // The second argument decides about the other roles: true switches their cameras off, false
    // leaves them as they were.
    manager->ActiveVirtualCamera(VirtualCameraType::Main, true);
    EXPECT_TRUE(main->enabled());
    EXPECT_FALSE(other->enabled());
    // None is a role like any other here, with a camera of its own that this call switches on.
    manager->ActiveVirtualCamera(VirtualCameraType::None, false);
    EXPECT_TRUE(main->enabled()) << "without the flag the others stay as they are";
    EXPECT_TRUE(other->enabled());
    // What the gameplay manager does when it clears a level: every camera of another role off.
    manager->ActiveVirtualCamera(VirtualCameraType::None, true);
    EXPECT_FALSE(main->enabled());
    manager->DeactiveAllVirtualCameras();
    EXPECT_FALSE(other->enabled());

    ASSERT_NE(manager->GetVirtualCameraObject(VirtualCameraType::Main), nullptr);
    // The manager hands out its own record for the role, and the camera that was added is reached
    // through it.
    EXPECT_EQ(manager->GetVirtualCameraObject(VirtualCameraType::Main)->CameraBase(), main);
    // A camera whose scene has gone drops out.
    Engine::Object::Destroy(main->gameObject());
    // A frame is run so that the destruction has taken effect before the role is looked up again.
    Step();
    EXPECT_EQ(manager->GetVirtualCameraObject(VirtualCameraType::Main), nullptr);
    manager->ActiveVirtualCamera(VirtualCameraType::Main, true);  // and nothing breaks
}

TEST_F(CameraTest, A9By16ViewKeepsTheLenses) {
    auto* manager =
        Engine::GameObject::Create("VirtualCameraManager")->AddComponent<VirtualCameraManager>();
    Engine::VirtualCamera* main = MakeVirtualCamera("Main", 4.0f);
    manager->AddVirtualCamera(VirtualCameraType::Main, main);
    // The factor at 9:16 is exactly 1, so both lens values come through unchanged.
    manager->AdaptToScreen(1080.0f / 1920.0f);
    EXPECT_FLOAT_EQ(main->lens.orthographicSize, 4.0f);
    EXPECT_FLOAT_EQ(main->lens.fieldOfView, 40.0f);
    // Cameras that have already joined follow a later change of screen, 4 x 1.25 = 5, without
    // being added again.
    manager->AdaptToScreen(1080.0f / 2400.0f);
    EXPECT_FLOAT_EQ(main->lens.orthographicSize, 5.0f);
}

TEST(NoiseShake, OverlappingShakesAddUpToTheCaps) {
    // The two arguments are the limits for the gain and for the time left.
    NoiseShake capped(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(capped.Shake(0.6f, 0.5f), 0.6f);
    EXPECT_FLOAT_EQ(capped.Peak(), 0.6f);
    EXPECT_FLOAT_EQ(capped.TimeLeft(), 0.5f);
    // The gains add up to 1.2 and are cut to 1, while the times add up to 1.0 and just reach their
    // limit. The third shake finds both full and changes nothing.
    capped.Shake(0.6f, 0.5f);
    EXPECT_FLOAT_EQ(capped.Peak(), 1.0f);
    EXPECT_FLOAT_EQ(capped.TimeLeft(), 1.0f);
    capped.Shake(0.6f, 0.5f);
    EXPECT_FLOAT_EQ(capped.Peak(), 1.0f);
    EXPECT_FLOAT_EQ(capped.TimeLeft(), 1.0f);

    // Made without arguments, the shake lets its peak pass 1: 0.6 + 0.6 stays 1.2.
    NoiseShake lite;
    lite.Shake(0.6f, 0.5f);
    lite.Shake(0.6f, 0.5f);
    EXPECT_FLOAT_EQ(lite.Peak(), 1.2f);
    EXPECT_FLOAT_EQ(lite.TimeLeft(), 1.0f);
    // A shorter shake on a longer one only adds its time.
    lite.Shake(0.1f, 2.0f);
    EXPECT_FLOAT_EQ(lite.TimeLeft(), 2.0f);
}

TEST(NoiseShake, TheGainFadesInAStraightLineToNothing) {
    NoiseShake shake(1.0f, 1.0f);
    shake.Shake(0.8f, 1.0f);
    // The gain is the peak times the share of time left, so 0.8 x 0.75 = 0.6 after the first
    // quarter second, then 0.4 and 0.2.
    EXPECT_NEAR(shake.Advance(0.25f), 0.6f, 1e-5f);
    EXPECT_NEAR(shake.Advance(0.25f), 0.4f, 1e-5f);
    EXPECT_NEAR(shake.Advance(0.25f), 0.2f, 1e-5f);
    EXPECT_TRUE(shake.IsShaking());
    // This step is longer than the 0.25 s that remain. The gain stops at zero instead of going
    // negative, and the peak and length are cleared, so nothing of this shake is left to add to
    // the next.
    EXPECT_FLOAT_EQ(shake.Advance(0.3f), 0.0f);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_FLOAT_EQ(shake.Peak(), 0.0f);
    EXPECT_FLOAT_EQ(shake.Length(), 0.0f);
}

TEST_F(CameraTest, TheNoiseShakeDrivesTheNoiseGainAndSwitchesItselfOff) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Virtual Camera");
    object->AddComponent<Engine::VirtualCamera>();
    // The noise is added before the shake, which needs one on its object to become the shared
    // instance; the test after this one shows what happens without it.
    auto* noise = object->AddComponent<Engine::CameraNoise>();
    auto* shake = object->AddComponent<VirtualCameraShake>();
    ASSERT_EQ(VirtualCameraShake::Instance(), shake);
    EXPECT_FALSE(shake->enabled()) << "idle until a shake starts";
    shake->ShakeCamera(0.6f, 0.5f);
    // The gain is set by the call itself, before any frame has run.
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.6f);
    EXPECT_TRUE(shake->enabled());
    Step(15);
    // Fifteen frames are half of the half second, so half the gain is left. The tolerance of 0.02
    // is what one frame takes away: 0.6 / 30.
    EXPECT_NEAR(noise->amplitudeGain, 0.3f, 0.02f);
    // That makes 35 frames where 30 are needed, leaving room for rounding and for the frame in
    // which the component switches itself off.
    Step(20);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_FALSE(shake->enabled());
}

TEST_F(CameraTest, ANoiseShakeWithoutACameraNoiseStandsDownAndDoesNothing) {
    Engine::GameObject* object = Engine::GameObject::Create("Bare");
    object->AddComponent<Engine::VirtualCamera>();
    auto* lite = object->AddComponent<VirtualCameraShakeLite>();
    // A component without a noise to drive must not become the instance, or callers would reach a
    // shake that cannot do anything.
    EXPECT_EQ(VirtualCameraShakeLite::Instance(), nullptr);
    // A direct call on the component has to be harmless as well: no gain is raised and no shake
    // begins.
    lite->ShakeCamera(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(lite->NoiseGain(), 0.0f);
    EXPECT_FALSE(lite->Shake().IsShaking());
}

TEST_F(CameraTest, TraumaAddsUpDrainsAndPutsTheCameraBackAtRest) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    // The resting place is away from the origin, so going back to rest cannot be mistaken for a
    // reset to zero.
    object->transform()->SetLocalPosition({1.0f, 2.0f, -10.0f});
    auto* shake = object->AddComponent<CameraShake>();
    shake->InduceStress(0.5f);
    shake->InduceStress(0.5f);
    EXPECT_FLOAT_EQ(shake->Trauma(), 1.0f);
    shake->InduceStress(0.5f);
    EXPECT_FLOAT_EQ(shake->Trauma(), 1.0f) << "trauma never passes 1";

    // Recovery 1.5 per second: the trauma is gone after 2/3 s, and the shake ends the frame
    // after.
    bool moved = false;
    for (int frame = 0; frame < 36; ++frame) {
        Step();
        const Engine::Vector3 now = object->transform()->localPosition();
        const Engine::Vector3 offset = now - shake->RestPosition();
        // The limits below would also hold for a camera that never moved, so at least one visible
        // offset is required over the whole run.
        moved = moved || offset.magnitude() > 0.01f;
        EXPECT_LE(std::fabs(offset.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(offset.y), 0.5f + 1e-5f);
        // This counts on the roll being read as a signed angle. If it were wrapped to 0-360, a
        // roll of -1 would read as 359 and fail.
        EXPECT_LE(std::fabs(object->transform()->localEulerAngles().z), 2.0f + 1e-4f);
    }
    EXPECT_TRUE(moved);
    // After 36 frames 1 - 1.5 x 0.6 = 0.1 of the trauma remains.
    EXPECT_TRUE(shake->IsShaking()) << "0.6 s in, some trauma is left";
    Step(6);  // 0.7 s
    EXPECT_FLOAT_EQ(shake->Trauma(), 0.0f);
    EXPECT_FALSE(shake->IsShaking());
    // Position and angles are compared exactly, because the end of a shake must put back the
    // stored pose and not leave a small remainder that would pile up over many shakes.
    EXPECT_EQ(object->transform()->localPosition(), (Engine::Vector3{1.0f, 2.0f, -10.0f}));
    EXPECT_EQ(object->transform()->localEulerAngles(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(CameraTest, TheShakeOffsetMovesSmoothlyWithTimeAndShrinksWithTrauma) {
    auto* shake = Engine::GameObject::Create("Main Camera")->AddComponent<CameraShake>();
    float largestStep = 0.0f;
    // The offset follows from the arguments alone, so it can be sampled at chosen times without
    // running a frame.
    CameraShake::Offset previous = shake->OffsetAt(1.0f, 0.0f, 0.3f);
    for (int i = 1; i <= 10000; ++i) {
        // The samples lie 0.0001 s apart and cover one second. Working each time out from the
        // index keeps rounding errors from adding up over 10000 steps.
        const CameraShake::Offset now = shake->OffsetAt(1.0f, static_cast<float>(i) * 1e-4f, 0.3f);
        largestStep = std::max(largestStep, (now.position - previous.position).magnitude());
        previous = now;
    }
    // A fresh random offset for each sample would jump much further than this between neighbours.
    // The lower limit rules out an offset that never changes.
    EXPECT_LT(largestStep, 0.01f);
    EXPECT_GT(largestStep, 0.0f);
    // Shake = trauma squared: half the trauma, a quarter of the offset.
    const CameraShake::Offset full = shake->OffsetAt(1.0f, 0.37f, 0.3f);
    // Time and the last argument match the full case, so the underlying motion is the same and
    // only the trauma's factor of 0.5 x 0.5 = 0.25 differs.
    const CameraShake::Offset half = shake->OffsetAt(0.5f, 0.37f, 0.3f);
    EXPECT_NEAR(half.position.x, full.position.x * 0.25f, 1e-6f);
    EXPECT_NEAR(half.eulerAngles.z, full.eulerAngles.z * 0.25f, 1e-6f);
    const CameraShake::Offset none = shake->OffsetAt(0.0f, 0.37f, 0.3f);
    EXPECT_EQ(none.position, (Engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(CameraTest, StressFromFarAwayCountsForLessAndFromBeyondTheRangeForNothing) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    auto* shake = object->AddComponent<CameraShake>();
    shake->_maxDistance = 10.0f;
    struct Case {
        const char* what;
        float distance;
        float pow, ipow;
    };
    // With d as distance / range, the first form gives stress x (1 - d x d) and the second stress
    // x (1 - d) x (1 - d). Half way that is 0.8 x 0.75 = 0.6 and 0.8 x 0.25 = 0.2. From the range
    // onwards both give nothing.
    const Case cases[] = {{"at the camera", 0.0f, 0.8f, 0.8f},
                          {"half way", 5.0f, 0.6f, 0.2f},
                          {"at the range", 10.0f, 0.0f, 0.0f},
                          {"beyond it", 25.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Engine::Vector3 at{c.distance, 0.0f, 0.0f};
        // Taking away a full 1 empties the trauma whatever the last case left. It stops at zero,
        // otherwise the stress that follows would come out too small.
        shake->InduceStress(-1.0f);
        shake->InduceStress_Pow(at, 0.8f);
        EXPECT_NEAR(shake->Trauma(), c.pow, 1e-5f);
        shake->InduceStress(-1.0f);
        shake->InduceStress_IPow(at, 0.8f);
        EXPECT_NEAR(shake->Trauma(), c.ipow, 1e-5f);
    }
    shake->InduceStress(-1.0f);
    // The curve is given a share of the range and not a distance in world units: 5 of 10 is 0.5,
    // and 0.8 x 0.5 = 0.4.
    shake->InduceStress_falloffCurve(
        {5.0f, 0.0f, 0.0f}, [](float d) { return d; }, 0.8f);
    EXPECT_NEAR(shake->Trauma(), 0.4f, 1e-5f);
}

TEST_F(CameraTest, TheBrainGivesTheCameraTheLiveVirtualCamerasPoseAndLens) {
    Engine::GameObject* rig = Engine::GameObject::Create("Rig");
    rig->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // The camera is a child of the object that carries the brain, so it moves along when the brain
    // moves the rig.
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera", rig->transform());
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographicSize = 3.0f;
    rig->AddComponent<Engine::CameraBrain>();
    Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.0f) << "no virtual camera live: left alone";

    Engine::VirtualCamera* low = MakeVirtualCamera("Low", 6.0f, 5);
    low->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    // Both virtual cameras are enabled, and the higher priority, 20 against 5, decides which one
    // is live.
    Engine::VirtualCamera* high = MakeVirtualCamera("High", 7.0f, 20);
    high->transform()->SetPosition({-1.0f, 0.5f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.0f);
    // Only x and y come from the virtual camera. The rig keeps its depth of -10 although the
    // virtual camera lies at 0, so the view stays in front of the scene.
    EXPECT_EQ(camera->transform()->position(), (Engine::Vector3{-1.0f, 0.5f, -10.0f}));
    // Disabling the live camera is enough for the next one in priority to take over a frame later.
    high->SetEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.0f);
    EXPECT_EQ(camera->transform()->position(), (Engine::Vector3{1.0f, 2.0f, -10.0f}));

    // The live camera's noise wobbles the view while its gain is up.
    auto* noise = low->gameObject()->AddComponent<Engine::CameraNoise>();
    noise->amplitudeGain = 1.0f;
    float furthest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Step();
        // The wobble may pass close to zero in any single frame, so the largest distance from the
        // unshaken pose is kept over twenty.
        furthest = std::max(
            furthest,
            (rig->transform()->position() - Engine::Vector3{1.0f, 2.0f, -10.0f}).magnitude());
    }
    EXPECT_GT(furthest, 0.01f);
    // At a gain of 1 the noise can move the view no further than the length of its own amplitude
    // vector.
    EXPECT_LE(furthest, noise->positionAmplitude.magnitude() + 1e-4f);
}

TEST_F(CameraTest, ARolledCameraTurnsTheWorldTheOtherWayOnScreen) {
    Engine::GameObject* object = Engine::GameObject::Create("Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    // The size is half the view's height, so 19.2 world units span the 1920 reference units.
    camera->orthographicSize = 9.6f;  // 100 reference units per world unit
    object->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    // A point to the camera's right is below the centre of the screen once the camera has
    // turned a quarter anticlockwise.
    const Engine::Vector3 screen = camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(screen.x, 540.0f, 1e-3f);
    // Screen y grows downwards from the top: the centre is at 960 and one world unit adds 100,
    // giving 1060. The x stays at the middle of 1080.
    EXPECT_NEAR(screen.y, 1060.0f, 1e-3f);
    // The way back has to undo the roll as well, or a touch on a turned view would land in the
    // wrong place.
    const Engine::Vector3 back = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
    // Drawing goes through this transform and not through the point function, so the two must
    // agree for things to appear where they are touched.
    const Engine::Render::Point drawn = camera->WorldToScreen().Apply({1.0, 0.0});
    EXPECT_NEAR(drawn.x, 540.0, 1e-3);
    EXPECT_NEAR(drawn.y, 1060.0, 1e-3);
}

TEST(CameraFacingObj, TurnsOnlyAboutItsSideAxisTowardsTheCamera) {
    struct Case {
        Engine::Vector3 offset;
        float x;
    };
    // The angle is minus the arctangent of height over depth, so 10 up at 10 deep gives -45 and 10
    // down gives 45. A zero offset has no direction and gives no turn.
    const Case cases[] = {{{0.0f, 0.0f, 10.0f}, 0.0f},
                          {{3.0f, 0.0f, 10.0f}, 0.0f},  // sideways offsets are ignored
                          {{0.0f, 10.0f, 10.0f}, -45.0f},
                          {{0.0f, -10.0f, 10.0f}, 45.0f},
                          {{0.0f, 0.0f, 0.0f}, 0.0f}};
    for (const Case& c : cases) {
        const Engine::Vector3 angles = CameraFacingObj::FacingAngles(c.offset);
        EXPECT_NEAR(angles.x, c.x, 1e-4f);
        EXPECT_FLOAT_EQ(angles.y, 0.0f);
        EXPECT_FLOAT_EQ(angles.z, 0.0f);
    }
}

}  // namespace
