/*
 * Builds random names from a fixed table and shortens long ones. GetRandomAIName either hands over
 * to GetRandomPlayerName or picks a table entry and passes it through GetNumberName, which may add
 * digits. Nothing here remembers earlier results, so two calls can return the same name.
 */
#include "economy/Profile/CharacterNameGeneration.h"

#include "platform/engine/Random.h"

namespace MyManager::Utilities::Character {

const std::array<std::string_view, 94>& CharacterNameGeneration::SimpleNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The size is part of the type here and in the header: too many names do not compile,
    // too few leave empty entries.
    static const std::array<std::string_view, 94> kNames = {
        "Ace",          "Bolt",      "Comet",        "Dash",        "Echo",        "Flash",
        "Gizmo",        "Hopper",    "Iggy",         "Jazz",        "Kiwi",        "Lucky",
        "Maverick",     "Nitro",     "Ozzy",         "Pepper",      "Quinn",       "Rocket",
        "Sparky",       "Turbo",     "Ulysses",      "Vroom",       "Whizz",       "Xander",
        "Yoyo",         "Zippy",     "anna",         "ben",         "carla",       "dmitri",
        "elena",        "farid",     "greta",        "hiro",        "ines",        "jonas",
        "kofi",         "lena",      "marco",        "nadia",       "oscar",       "priya",
        "rosa",         "sami",      "tomas",        "uma",         "viktor",      "wen",
        "yusuf",        "zoe",       "Ada Lovelace", "Alan Turing", "Marie Curie", "Nikola Tesla",
        "Grace Hopper", "Ayrton",    "Niki Lauda",   "Juan Fangio", "Jackie",      "Mario",
        "Luigi",        "Sherlock",  "Watson",       "Robin Hood",  "Zorro",       "Tintin",
        "Asterix",      "Obelix",    "Pippi",        "Heidi",       "Speedy",      "Road Runner",
        "Mr Bean",      "Cleopatra", "Napoleon",     "Da Vinci",    "Galileo",     "Einstein",
        "Newton",       "Darwin",    "Frida",        "Picasso",     "Mozart",      "Elvis",
        "Bowie",        "Freddie",   "Shakira",      "Beyonce",     "Pele",        "Messi",
        "Serena",       "Usain",     "Parker",       "Miles",
    };
    return kNames;
}

std::string CharacterNameGeneration::GetRandomPlayerName() {
    return "Player " + std::to_string(Engine::Random::Range(1, 999999));
}

std::string CharacterNameGeneration::GetRandomAIName() {
    // A draw of 0.1 returns here, so a player name never gets a second number from GetNumberName;
    // 0.125 and above go on to the table.
    if (Engine::Random::value() < 0.125f) {
        return GetRandomPlayerName();
    }
    const auto& names = SimpleNames();
    // The upper bound is exclusive, which keeps the index between 0 and 93.
    const auto index =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(names.size())));
    return GetNumberName(std::string(names[index]));
}

std::string CharacterNameGeneration::GetNumberName(const std::string& rawName) {
    if (Engine::Random::value() < 0.5f) {
        return rawName + std::to_string(Engine::Random::Range(0, 9999));
    }
    return rawName;
}

std::string CharacterNameGeneration::GetCompactName(const std::string& rawName, int maxLength) {
    const std::size_t first = rawName.find_first_not_of(" \t\r\n");
    const std::size_t last = rawName.find_last_not_of(" \t\r\n");
    // Surrounding whitespace does not count: in "  Ace " first is 2 and last is 4, which makes 3.
    // Text of whitespace alone counts as 0 and is returned as it came.
    const std::size_t trimmed = first == std::string::npos ? 0 : last - first + 1;
    // A maxLength of 0 has to leave here, since the cast below would turn -1 into the largest
    // size_t and keep all the text.
    if (maxLength < 1 || trimmed <= static_cast<std::size_t>(maxLength)) {
        return rawName;
    }
    return rawName.substr(0, static_cast<std::size_t>(maxLength - 1)) + "..";
}

}  // namespace MyManager::Utilities::Character
