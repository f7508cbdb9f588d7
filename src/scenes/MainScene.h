#pragma once

#include "scenes/StartupScene.h"

namespace Scenes {

// The gameplay scene the loading screen opens: the camera (fitted to each board as it is made),
// the play field's backdrop, the pointer relay and the objects the levels of both modes are built
// under. The interface (home first) opens over it; the shortcuts of `settings` ("--level N",
// "--continue", "--mode water", "--daily") go through the level gate straight into the play
// screen instead. Without a home screen the game goes on with the player's next parking level.
void BuildMainScene(const StartupSettings& settings);

// A counted run (--frames) of the day's puzzle counts no frame from the start of the game until
// the day's board is shown or could not be made: the start alone may take many frames on a busy
// machine. Called once by the start-up scene.
void HoldFramesUntilDailyShown();

}  // namespace Scenes
