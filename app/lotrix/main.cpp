// Lotrix: boots the start-up scene and hands it to the window host (or the headless one).

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/host/HostOptions.h"
#include "platform/host/RunHost.h"
#include "platform/net/NetworkStatus.h"
#include "platform/sdk/ServiceSettings.h"
#include "scenes/StartupScene.h"

namespace {

// Turns the command line into a Scenes::StartupSettings and starts the engine with it.
// HostOptions::Parse takes the host's options first, and the Take functions then remove their own
// flags from the leftover gameArguments, so that whatever reaches ApplyGameArguments is a plain
// switch or unknown. The order matters: the mode decides which level folder --level looks in, and
// --daily overrides the mode and parking level chosen before it. A fault ends the run with usage
// text and exit code 2 before the runtime exists.
void PrintUsage() {
    std::fputs("usage: lotrix [options]\n", stderr);
    std::fputs(Engine::HostOptions::Usage().c_str(), stderr);
    std::fputs(
        "  --no-debug          no diagnostic console output\n"
        "  --test-mode         the game's test switches (no adverts, levels open)\n"
        "  --record-mode       the game's recording switches\n"
        "  --level N           open straight into level N of the mode\n"
        "  --mode MODE         parking (the default) or water\n"
        "  --continue          open straight into the player's next parking level\n"
        "  --daily             open today's daily parking puzzle\n"
        "  --date YYYY-MM-DD   with --daily: the puzzle of that day instead\n"
        "  --offline           no network at all: no host is checked, nothing is requested\n"
        "                      (hosts and addresses are otherwise read from services.json in\n"
        "                      the data folder)\n",
        stderr);
}

// The game's own options, from what the host left over; false for one it does not know.
bool ApplyGameArguments(const Engine::HostOptions& options, Scenes::StartupSettings& scene) {
    // Switches take effect one by one, so those before an unknown argument are already applied
    // when this returns false; main then exits without using the settings.
    for (const std::string& arg : options.gameArguments) {
        if (arg == "--no-debug") {
            scene.isEnableDebug = false;
        } else if (arg == "--test-mode") {
            scene.isTestMode = true;
        } else if (arg == "--record-mode") {
            scene.isRecordMode = true;
        } else if (arg == "--continue") {
            scene.continueParking = true;
        } else if (arg == "--offline") {
            // Offline needs both calls: the first replaces the base service settings, the second
            // forces the network status to false whatever the machine's real connection is.
            Sdk::ServiceSettings::SetBase(Sdk::ServiceSettings::Offline());
            Net::NetworkStatus::SetOverride(false);
        } else {
            std::fprintf(stderr, "lotrix: unknown option '%s'\n", arg.c_str());
            return false;
        }
    }
    return true;
}

// "--level N" (or "--level=N"): open straight into parking level N, a designer's and tester's
// shortcut. Taken out of the game arguments; false, with the fault said, for a bad number or
// one past the last level (the game would start and say only that the level cannot be opened).
bool TakeLevelOption(Engine::HostOptions& options, Scenes::StartupSettings& scene) {
    // A reference, not a copy: erasing here is what keeps ApplyGameArguments from rejecting the
    // option as unknown.
    std::vector<std::string>& args = options.gameArguments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        // Counts the arguments to remove: 2 for "--level 7", 1 for "--level=7".
        std::size_t taken = 1;
        if (args[i] == "--level") {
            value = i + 1 < args.size() ? args[i + 1] : "";
            taken = 2;
        } else if (args[i].starts_with("--level=")) {
            // 8 is the length of "--level=", so "--level=12" leaves "12".
            value = args[i].substr(8);
        } else {
            continue;
        }
        int level = 0;
        const char* end = value.data() + value.size();
        auto [ptr, error] = std::from_chars(value.data(), end, level);
        // from_chars must consume the whole text: "12abc" gives 12 but stops at the 'a' and is
        // refused. "+3" fails to parse, a number too big for int sets error, and 0 or a negative
        // falls to the last test.
        if (value.empty() || error != std::errc() || ptr != end || level < 1) {
            std::fprintf(stderr, "lotrix: --level needs a level number from 1, not '%s'\n",
                         value.c_str());
            return false;
        }
        // Reads waterMode, so TakeModeOption must have run. With parking, level 7 is looked up as
        // "Gameplay/Lotrix/Levels/Level (7)" with the .json extension.
        const std::string folder = scene.waterMode ? "WaterMode" : "Lotrix";
        if (!Engine::Resources::Resolve(
                "Gameplay/" + folder + "/Levels/Level (" + std::to_string(level) + ")",
                {".json"})) {
            std::fprintf(stderr, "lotrix: --level %d: there is no %s level %d\n", level,
                         scene.waterMode ? "water-sort" : "parking", level);
            return false;
        }
        (scene.waterMode ? scene.waterLevel : scene.parkingLevel) = level;
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(std::min(i + taken, args.size())));
        // Only the first --level is taken; a second one stays in the list and is later reported as
        // an unknown option.
        return true;
    }
    return true;
}

// "--mode parking|water" (or "--mode=..."): which mode "--level" opens; parking by default.
// Taken out of the game arguments; false, with the fault said, for an unknown mode.
bool TakeModeOption(Engine::HostOptions& options, Scenes::StartupSettings& scene) {
    std::vector<std::string>& args = options.gameArguments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        std::size_t taken = 1;
        if (args[i] == "--mode") {
            value = i + 1 < args.size() ? args[i + 1] : "";
            taken = 2;
        } else if (args[i].starts_with("--mode=")) {
            value = args[i].substr(7);
        } else {
            continue;
        }
        if (value != "parking" && value != "water") {
            std::fprintf(stderr, "lotrix: --mode is parking or water, not '%s'\n", value.c_str());
            return false;
        }
        // Written only when --mode is present; otherwise the default in StartupSettings stands.
        scene.waterMode = value == "water";
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(std::min(i + taken, args.size())));
        return true;
    }
    return true;
}

// A calendar date "YYYY-MM-DD" of the Gregorian calendar, years 1970 to 9999.
bool IsDate(const std::string& text) {
    int year = 0;
    int month = 0;
    int day = 0;
    char tail = 0;
    // The tail character must fail to convert, so exactly 3 fields are wanted: "2024-01-1x" has
    // the right length and dashes but yields a fourth and is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3) {
        return false;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 2100 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month range is tested before kDays[month - 1] is read, and the short circuit keeps the
    // index within 0 to 11. 2024-02-29 passes as 28 + 1; 2023-02-29 does not.
    return year >= 1970 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// "--daily" and "--date YYYY-MM-DD" (or "--date=..."): the daily puzzle of today (the local
// calendar day) or of the given day. Taken out of the game arguments; false, with the fault
// said, for a bad date or a date without --daily.
bool TakeDailyOptions(Engine::HostOptions& options, Scenes::StartupSettings& scene) {
    std::vector<std::string>& args = options.gameArguments;
    bool daily = false;
    std::string date;
    // No increment in the header: after an erase the next argument has moved into position i, and
    // stepping on would skip it. The whole list is scanned, so the two flags may come in either
    // order and the last --date wins.
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == "--daily") {
            daily = true;
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (args[i] == "--date" || args[i].starts_with("--date=")) {
            const bool joined = args[i].starts_with("--date=");
            // A --date at the end of the list gives an empty value, which IsDate refuses.
            date = joined ? args[i].substr(7) : (i + 1 < args.size() ? args[i + 1] : "");
            // Capped at what is left, so the erase below cannot run past the end when the value is
            // absent.
            const std::size_t taken = joined ? 1 : std::min<std::size_t>(2, args.size() - i);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + taken));
            if (!IsDate(date)) {
                std::fprintf(stderr, "lotrix: --date needs a day as YYYY-MM-DD, not '%s'\n",
                             date.c_str());
                return false;
            }
        } else {
            ++i;
        }
    }
    // An empty date can only mean that --date was not given, since IsDate has already turned away
    // empty values.
    if (!date.empty() && !daily) {
        std::fprintf(stderr, "lotrix: --date goes with --daily\n");
        return false;
    }
    if (daily) {
        if (date.empty()) {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            // The text takes 10 characters and a terminating zero, so 16 bytes are enough.
            char today[16];
            std::strftime(today, sizeof today, "%Y-%m-%d", &local);
            date = today;
        }
        // Both sources give the same YYYY-MM-DD form. The daily puzzle is a parking one, so water
        // mode and a parking level taken earlier are dropped.
        scene.dailyDay = date;
        scene.waterMode = false;
        scene.parkingLevel = 0;
        scene.continueParking = false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Engine::HostOptions> options = Engine::HostOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "lotrix: %s\n", error.c_str());
        PrintUsage();
        return 2;
    }
    if (options->help) {
        PrintUsage();
        return 0;
    }
    Scenes::StartupSettings scene;
    // The || chain runs left to right and stops at the first failure, which has already printed
    // its own message. ApplyGameArguments must stay last, because it treats anything still in the
    // list as an error.
    if (!TakeModeOption(*options, scene) || !TakeLevelOption(*options, scene) ||
        !TakeDailyOptions(*options, scene) || !ApplyGameArguments(*options, scene)) {
        PrintUsage();
        return 2;
    }
    // Done before the runtime and scenes are set up, and before the log line below prints the
    // path.
    if (!options->dataDir.empty()) {
        Engine::Application::SetPersistentDataPath(options->dataDir);
    }

    // RunHost works on this object by reference, so it has to live until the host returns.
    Engine::Runtime runtime;
    // The scenes are registered before LoadScene asks for one by index; the same settings decide
    // which index comes first.
    Scenes::RegisterScenes(scene);
    Engine::Debug::Log("Lotrix " + Engine::Application::version() + " (data in " +
                       Engine::Application::persistentDataPath().string() + ")");
    Engine::SceneManager::LoadScene(Scenes::FirstSceneIndex(scene));
    return Engine::RunHost(*options, runtime);
}
