# The layers of the game, bottom up, as the README's layout table states them. Each game folder is
# one library linked on the one below it, and a file may include only its own folder and folders
# below it; cmake/CheckIncludes.cmake enforces that on every build.
#
# Below the game (each folder may include only its own headers and what its row names):
#   src/rules      pure puzzle rules, standard library only
#   src/platform   our engine and the service stand-ins; the only code on desktop libraries
#   src/levels     the level-file formats: the rules, JSON and the safe-file helper alone
# The game, bottom up (each folder may include any folder below it, and any of the three above):
set(LOTRIX_GAME_LAYERS
    core            # manager base, utilities, protected values, threading, game manager flags
    persistence     # saved records, save codec, data managers, settings, game time
    services        # analytics, tracking, notifications, connectivity, clocks, sign-in
    economy         # currencies, inventory, skins, spin, offline reward, profile
    presentation    # audio, effects, cameras, pointer and collision listeners
    gameplay        # gameplay manager, controller and level-map bases
    modes           # one library per sub-folder; a mode never includes another mode
    monetisation    # ads, purchases, house ads
    ui              # panels, screens, popups, effects
    scenes)         # scene wiring and the start order that names every manager

# What the folders below the game may include besides themselves: "folder:allowed allowed...".
# An entry ending in ".h" allows that one header only.
set(LOTRIX_BELOW_GAME_RULES
    "rules:"
    "platform:"
    "levels:rules platform/engine/SafeFile.h")

# The platform's sub-folders, the same way: a sub-folder with a row may include only its own
# headers and what the row names; a sub-folder without a row may include any of the platform.
# (ui and scene2d still include each other; they get rows once that is untangled.)
set(LOTRIX_PLATFORM_RULES
    "engine:"
    "input:engine"
    "render:engine"
    "net:engine"
    "sdk:engine net input render ui")  # the advert stand-in draws its cards with the toolkit
