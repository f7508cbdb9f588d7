/*
 * Turns the sound data's JSON into checked SoundRecipe values, leaving out a voice or sound that
 * has a fault and saying why. Load reads and parses the file and hands the document to FromJson,
 * which builds the table of shared voices first and then reads the short sounds and the music
 * loops. The JSON objects of voices, sounds, bars and events are read through Fields, which checks
 * types and ranges, remembers the names it was asked for and throws RecipeFault. FromJson catches
 * that fault per entry, so one bad entry costs one message and the rest go on. Accepted recipes
 * get a fingerprint and stay in recipes_ for the lookups.
 */
#include "platform/audio/SoundRecipeBook.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/engine/SafeFile.h"

namespace Engine::Audio {

namespace {

using nlohmann::json;

// Longest sound or music loop a recipe may ask for: far more than any of the game's, small
// enough that a slip of a digit cannot ask for gigabytes.
constexpr double kLongestSeconds = 60.0;
// In bytes: 4,194,304, the size limit Load hands to ReadRegularFile.
constexpr std::size_t kLargestFile = 4u << 20;

// Thrown by the parsing helpers and caught in FromJson around a single voice or sound. Its text
// starts with the path of the field, because the catch puts the entry's name in front of it.
struct RecipeFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Quotes a value in a message, cut to 40 characters: 37 of the JSON text and three dots, so a
// whole object in the wrong place cannot flood the log.
std::string Describe(const json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// The fields of one JSON object, read by name with their ranges; any field left unread is a
// fault (a misspelt field would otherwise be ignored without a word).
class Fields {
  public:
    // Keeps a reference to the object, not a copy, so the JSON document must outlive this reader.
    // Anything but an object is refused here, which lets the other methods look up names without
    // checking again.
    Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) {
            Fail("", "is " + Describe(object_) + ", not an object");
        }
    }

    // Does not count as reading: a field that is only asked about still ends as a fault in Done. A
    // field set to null is present, so it goes on to fail its type check instead of taking the
    // fallback.
    bool Has(const std::string& name) const { return object_.contains(name); }
    const std::string& Where() const { return where_; }
    std::string Path(const std::string& name) const {
        return where_.empty() ? name : where_ + "." + name;
    }

    // The typed readers all come through here, which is how Done learns what was read. A new
    // reader must do the same, or its field would be refused as unknown. The returned reference
    // points into the document.
    const json& Raw(const std::string& name) {
        read_.insert(name);
        const auto found = object_.find(name);
        if (found == object_.end()) {
            Fail(name, "is missing");
        }
        return *found;
    }

    // Both bounds are allowed values. The type check comes first because get<double> would also
    // convert true to 1.
    double Number(const std::string& name, double low, double high) {
        const json& value = Raw(name);
        if (!value.is_number()) {
            Fail(name, "is " + Describe(value) + ", not a number");
        }
        const double number = value.get<double>();
        if (!std::isfinite(number) || number < low || number > high) {
            // Large enough for the longest case: three %g numbers take at most 13 characters each,
            // and the words between them 16, so 55 and the closing zero.
            char range[96];
            std::snprintf(range, sizeof range, "%g is outside %g .. %g", number, low, high);
            Fail(name, range);
        }
        return number;
    }
    // The fallback is returned as it is, without a range check, so a caller's default has to be
    // sensible by itself.
    double Number(const std::string& name, double low, double high, double fallback) {
        return Has(name) ? Number(name, low, high) : fallback;
    }
    // Goes through Number, so 3.0 is accepted as 3 while 2.5 is a fault. The range check before
    // the cast keeps the value within what an int can hold.
    int Whole(const std::string& name, int low, int high) {
        const double number = Number(name, low, high);
        if (number != std::floor(number)) {
            Fail(name, Describe(Raw(name)) + " is not a whole number");
        }
        return static_cast<int>(number);
    }
    std::string Text(const std::string& name) {
        const json& value = Raw(name);
        if (!value.is_string()) {
            Fail(name, "is " + Describe(value) + ", not text");
        }
        return value.get<std::string>();
    }
    // Checks the length before the caller walks the list, so an overlong one is refused without
    // parsing any entry. A list shorter than `most`, even an empty one, passes; callers that need
    // more check it themselves.
    const json& Array(const std::string& name, std::size_t most) {
        const json& value = Raw(name);
        if (!value.is_array()) {
            Fail(name, "is " + Describe(value) + ", not a list");
        }
        if (value.size() > most) {
            Fail(name, "has " + std::to_string(value.size()) + " entries, more than " +
                           std::to_string(most));
        }
        return value;
    }

    // Faults for every field nobody read.
    void Done() const {
        // Call this after the last optional field has been read, since a field read later would be
        // taken for a misspelt one. Fail throws, so only the first unread field is reported.
        for (const auto& [name, value] : object_.items()) {
            if (read_.count(name) == 0) {
                Fail(name, "is not a field this recipe knows");
            }
        }
    }

    // An empty name blames the object itself. With where_ "events[2]" and name "hold" the text
    // begins "events[2].hold"; with both empty it begins "the recipe".
    [[noreturn]] void Fail(const std::string& name, const std::string& what) const {
        const std::string path = name.empty() ? where_ : Path(name);
        throw RecipeFault((path.empty() ? std::string("the recipe") : path) + " " + what);
    }

  private:
    const json& object_;
    std::string where_;
    std::set<std::string> read_;
};

// Names match exactly, capitals included, so "Sine" is a fault.
Synth::Wave ParseWave(Fields& fields) {
    static const std::map<std::string, Synth::Wave> waves{{"sine", Synth::Wave::Sine},
                                                          {"triangle", Synth::Wave::Triangle},
                                                          {"saw", Synth::Wave::Saw},
                                                          {"square", Synth::Wave::Square}};
    const std::string name = fields.Text("wave");
    const auto found = waves.find(name);
    if (found == waves.end()) {
        fields.Fail("wave", "\"" + name + "\" is not sine, triangle, saw or square");
    }
    return found->second;
}

// The voice fields present in `fields`, over `voice`.
void ReadVoiceFields(Fields& f, Synth::Voice& v) {
    // Each field that is absent keeps what v already holds. That is what makes "like" work: an
    // event's voice with only "gain" changes the gain and leaves the rest of the shared voice as
    // it was.
    if (f.Has("wave")) {
        v.wave = ParseWave(f);
    }
    v.unison = f.Has("unison") ? f.Whole("unison", 1, 8) : v.unison;
    v.detuneCents = f.Number("detuneCents", 0, 1200, v.detuneCents);
    v.attack = f.Number("attack", 0, kLongestSeconds, v.attack);
    v.decay = f.Number("decay", 0, kLongestSeconds, v.decay);
    v.sustain = f.Number("sustain", 0, 1, v.sustain);
    v.release = f.Number("release", 0, kLongestSeconds, v.release);
    v.gain = f.Number("gain", 0, 4, v.gain);
    v.pan = f.Number("pan", -1, 1, v.pan);
    v.cutoff = f.Number("cutoff", 0, 24000, v.cutoff);
    v.cutoffDecay = f.Number("cutoffDecay", 0, kLongestSeconds, v.cutoffDecay);
    v.cutoffStart = f.Number("cutoffStart", 0, 16, v.cutoffStart);
    v.glideTo = f.Number("glideTo", 0.01, 16, v.glideTo);
    v.vibratoHz = f.Number("vibratoHz", 0, 100, v.vibratoHz);
    v.vibratoCents = f.Number("vibratoCents", 0, 1200, v.vibratoCents);
    v.tremoloHz = f.Number("tremoloHz", 0, 1000, v.tremoloHz);
    v.tremoloDepth = f.Number("tremoloDepth", 0, 1, v.tremoloDepth);
    v.subOctave = f.Number("subOctave", 0, 4, v.subOctave);
}

using VoiceTable = std::map<std::string, Synth::Voice, std::less<>>;

// A note's voice: the name of a shared voice, or an object of fields over one ("like").
Synth::Voice ParseVoice(const json& value, const std::string& where, const VoiceTable& voices) {
    // Returns the voice by value, so fields laid over it by one event do not reach the shared
    // table or the next event.
    auto named = [&](const std::string& name) {
        const auto found = voices.find(name);
        if (found == voices.end()) {
            throw RecipeFault(where + " names the voice \"" + name + "\", which is not there");
        }
        return found->second;
    };
    if (value.is_string()) {
        return named(value.get<std::string>());
    }
    Fields f(value, where);
    // "like" is understood only here. In the shared table it is a field nobody reads and so a
    // fault, which means shared voices cannot build on one another and no chain or circle of names
    // can arise.
    Synth::Voice voice = f.Has("like") ? named(f.Text("like")) : Synth::Voice{};
    ReadVoiceFields(f, voice);
    f.Done();
    return voice;
}

// The two tests are equal when both fields are present or both are missing, and either case is a
// fault. A MIDI number goes through Synth::Midi, so the step holds a frequency either way.
double ParseFrequency(Fields& f) {
    if (f.Has("hz") == f.Has("midi")) {
        f.Fail("", "needs either \"hz\" or \"midi\"");
    }
    return f.Has("hz") ? f.Number("hz", 1, 20000) : Synth::Midi(f.Number("midi", 0, 127));
}

// Reads only the fields of the given type, then lets Done refuse the others: "hold" on a kick is a
// fault, not ignored. A noise hit needs only "at" and takes the rest from NoiseHit's defaults,
// while the other types must spell out their fields.
SoundRecipe::Step ParseStep(const json& value, const std::string& where, const VoiceTable& voices) {
    Fields f(value, where);
    const std::string type = f.Text("type");
    SoundRecipe::Step step;
    if (type == "note") {
        SoundRecipe::NoteStep note;
        note.at = f.Number("at", 0, kLongestSeconds);
        note.hold = f.Number("hold", 0, kLongestSeconds);
        note.frequency = ParseFrequency(f);
        note.voice = ParseVoice(f.Raw("voice"), f.Path("voice"), voices);
        step = note;
    } else if (type == "noise") {
        SoundRecipe::NoiseStep noise;
        Synth::NoiseHit& h = noise.hit;
        noise.at = f.Number("at", 0, kLongestSeconds);
        h.gain = f.Number("gain", 0, 4, h.gain);
        h.attack = f.Number("attack", 0, kLongestSeconds, h.attack);
        h.decay = f.Number("decay", 0, kLongestSeconds, h.decay);
        h.length = f.Number("length", 0, kLongestSeconds, h.length);
        h.lowPass = f.Number("lowPass", 0, 24000, h.lowPass);
        h.highPass = f.Number("highPass", 0, 24000, h.highPass);
        h.pan = f.Number("pan", -1, 1, h.pan);
        step = noise;
    } else if (type == "kick") {
        SoundRecipe::KickStep kick;
        kick.at = f.Number("at", 0, kLongestSeconds);
        kick.gain = f.Number("gain", 0, 4);
        step = kick;
    } else if (type == "echo") {
        SoundRecipe::EchoStep echo;
        echo.delay = f.Number("delay", 0.001, 10);
        // Stops short of 1, where the repeats of an echo would no longer die away.
        echo.feedback = f.Number("feedback", 0, 0.95);
        echo.mix = f.Number("mix", 0, 1);
        step = echo;
    } else {
        // Fail does not return, so past this chain the step has been filled by one of the
        // branches.
        f.Fail("type", "\"" + type + "\" is not note, noise, kick or echo");
    }
    f.Done();
    return step;
}

// The fallback is the caller's: FX for a short sound, Music for a loop.
AudioGroupId ParseGroup(Fields& f, AudioGroupId fallback) {
    if (!f.Has("group")) {
        return fallback;
    }
    static const std::map<std::string, AudioGroupId> groups{{"Ambient", AudioGroupId::Ambient},
                                                            {"FX", AudioGroupId::FX},
                                                            {"Music", AudioGroupId::Music},
                                                            {"UI", AudioGroupId::UI}};
    const std::string name = f.Text("group");
    const auto found = groups.find(name);
    if (found == groups.end()) {
        f.Fail("group", "\"" + name + "\" is not Ambient, FX, Music or UI");
    }
    return found->second;
}

// Reads the fields shared by short sounds and music. The `loop` argument is the default and is
// overwritten only when the field is there, so a music entry can still say "loop": false.
void ReadPlayback(Fields& f, SoundRecipe& recipe, AudioGroupId group, bool loop) {
    recipe.group = ParseGroup(f, group);
    recipe.volume = f.Number("volume", 0, 4, 1.0);
    recipe.pitch = f.Number("pitch", 0.1, 4, 1.0);
    if (f.Has("loop")) {
        const json& value = f.Raw("loop");
        if (!value.is_boolean()) {
            f.Fail("loop", "is " + Describe(value) + ", not true or false");
        }
        loop = value.get<bool>();
    }
    recipe.loop = loop;
}

// "seconds", "peak" and "events" are required, "fadeOut" is not. The list's order is kept, as the
// steps are played in that order. An empty list is accepted.
SoundRecipe ParseEffect(Fields& f, const VoiceTable& voices) {
    SoundRecipe recipe;
    SoundRecipe::Effect effect;
    ReadPlayback(f, recipe, AudioGroupId::FX, false);
    effect.seconds = f.Number("seconds", 0.01, kLongestSeconds);
    effect.fadeOut = f.Number("fadeOut", 0, kLongestSeconds, effect.fadeOut);
    effect.peak = f.Number("peak", 0.01, 1);
    const json& events = f.Array("events", 4096);
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The index goes into the path, so a bad gain in the third event's voice is reported as
        // events[2].voice.gain.
        effect.steps.push_back(
            ParseStep(events[i], f.Path("events") + "[" + std::to_string(i) + "]", voices));
    }
    recipe.sound = std::move(effect);
    return recipe;
}

// The length must match exactly because RenderSong indexes these strings by step, 0 to 15 or 0 to
// 7, without a bounds check of its own.
std::string ParsePattern(Fields& f, const std::string& name, std::size_t steps,
                         std::string_view letters) {
    const std::string pattern = f.Text(name);
    if (pattern.size() != steps) {
        f.Fail(name, "\"" + pattern + "\" has " + std::to_string(pattern.size()) + " steps, not " +
                         std::to_string(steps));
    }
    if (pattern.find_first_not_of(letters) != std::string::npos) {
        f.Fail(name, "\"" + pattern + "\" holds a step other than " + std::string(letters));
    }
    return pattern;
}

// Besides the single ranges, this checks what RenderSong relies on across fields: at least one
// bar, at least one tone in each chord, and arpeggio steps that fit the smallest chord.
SoundRecipe ParseSong(Fields& f) {
    SoundRecipe recipe;
    SoundRecipe::Song song;
    ReadPlayback(f, recipe, AudioGroupId::Music, true);
    song.bpm = f.Number("bpm", 30, 300);
    const json& bars = f.Array("bars", 64);
    if (bars.empty()) {
        f.Fail("bars", "is empty");
    }
    // Above the 16 tones a chord may have, so the first bar always replaces it.
    std::size_t fewestTones = 99;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        Fields bar(bars[i], f.Path("bars") + "[" + std::to_string(i) + "]");
        SoundRecipe::Chord chord;
        chord.bass = bar.Number("bass", 0, 127);
        const json& tones = bar.Array("tones", 16);
        if (tones.empty()) {
            bar.Fail("tones", "is empty");
        }
        for (const json& tone : tones) {
            // RenderSong plays the pad an octave below each tone, so the lower bound of 12 keeps
            // that note at MIDI 0 or above.
            if (!tone.is_number() || tone.get<double>() < 12 || tone.get<double>() > 115) {
                bar.Fail("tones", "holds " + Describe(tone) + ", not a MIDI note 12 .. 115");
            }
            chord.tones.push_back(tone.get<double>());
        }
        fewestTones = std::min(fewestTones, chord.tones.size());
        bar.Done();
        song.bars.push_back(std::move(chord));
    }
    // Four beats to a bar: at 100 bpm a bar lasts 2.4 s, so 24 bars make 57.6 s and pass, while 26
    // make 62.4 s and are refused.
    const double loopSeconds = 4.0 * 60.0 / song.bpm * static_cast<double>(bars.size());
    if (loopSeconds > kLongestSeconds) {
        f.Fail("bars", "make a loop of " + std::to_string(loopSeconds) + " s, longer than " +
                           std::to_string(kLongestSeconds) + " s");
    }
    song.kick = ParsePattern(f, "kick", 16, "x.");
    song.snare = ParsePattern(f, "snare", 16, "x.");
    song.hat = ParsePattern(f, "hat", 16, "x.");
    song.bass = ParsePattern(f, "bass", 8, "RFO.");
    const json& arp = f.Array("arp", 8);
    // Array has already refused more than 8 steps, so this catches the shorter lists.
    if (arp.size() != 8) {
        f.Fail("arp", "has " + std::to_string(arp.size()) + " steps, not 8");
    }
    for (const json& step : arp) {
        // The arpeggio climbs past the chord into the octaves above, at most two.
        const double most = 3.0 * static_cast<double>(fewestTones) - 1.0;
        // One arpeggio plays over all the bars, so the chord with the fewest tones sets the limit:
        // with 3 tones the highest index is 3 * 3 - 1 = 8, the third tone two octaves up. The
        // range is tested as a double before get<int>, so a huge integer is refused instead of
        // being cut down to an int. A step written 2.0 is refused too.
        if (!step.is_number_integer() || step.get<double>() < -1 || step.get<double>() > most) {
            f.Fail("arp", "holds " + Describe(step) + ", not -1 (a rest) or a tone 0 .. " +
                              std::to_string(static_cast<int>(most)));
        }
        song.arp.push_back(step.get<int>());
    }
    if (f.Has("lead")) {
        // May be shorter than the song, or absent; RenderSong plays nothing for the steps past its
        // end.
        const json& lead = f.Array("lead", 8 * bars.size());
        for (const json& note : lead) {
            // The top is 115 because RenderSong doubles the lead an octave higher, which reaches
            // 127.
            if (!note.is_number() || (note.get<double>() != -1 &&
                                      (note.get<double>() < 0 || note.get<double>() > 115))) {
                f.Fail("lead", "holds " + Describe(note) + ", not -1 (a rest) or a MIDI note");
            }
            song.lead.push_back(note.get<double>());
        }
    }
    song.padCutoff = f.Number("padCutoff", 20, 24000);
    song.arpGain = f.Number("arpGain", 0, 4);
    recipe.sound = std::move(song);
    return recipe;
}

// FNV-1a over the text: stable from build to build and machine to machine.
std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        // The cast matters where char is signed: a byte above 127 would otherwise widen to a
        // negative number, flip the upper bits of the hash and give another fingerprint than on a
        // machine with unsigned char.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

// Does not throw for faulty data; the book returned holds whatever was sound, down to none.
SoundRecipeBook SoundRecipeBook::FromJson(const json& document, const MessageSink& message) {
    SoundRecipeBook book;
    // The sink may be empty, and calling an empty std::function throws.
    auto say = [&](const std::string& text) {
        if (message) {
            message(text);
        }
    };
    if (!document.is_object()) {
        say("sound data: the file holds " + Describe(document) + ", not an object");
        return book;
    }
    // Shared voices first; a broken one is left out and the sounds using it fail by name.
    VoiceTable voices;
    const auto voiceList = document.find("voices");
    // A missing table counts as "{}", so adding an empty one leaves the fingerprints as they were.
    const std::string voiceText =
        voiceList != document.end() ? voiceList->dump() : std::string("{}");
    if (voiceList != document.end() && voiceList->is_object()) {
        for (const auto& [name, value] : voiceList->items()) {
            try {
                Fields f(value, "voice \"" + name + "\"");
                Synth::Voice voice;
                ReadVoiceFields(f, voice);
                f.Done();
                // Reached only when the whole voice passed, so a half-read voice never enters the
                // table.
                voices.emplace(name, voice);
            } catch (const RecipeFault& fault) {
                say(std::string("sound data: ") + fault.what() + "; the voice is left out");
            }
        }
    } else if (voiceList != document.end()) {
        say("sound data: \"voices\" is not an object; no shared voices");
    }
    std::set<std::string> keys;
    // Both lists share one set of keys. "sounds" is read first, so a short sound wins over a music
    // loop of the same key.
    auto readList = [&](const char* listName, bool music) {
        const auto list = document.find(listName);
        if (list == document.end()) {
            return;
        }
        if (!list->is_array()) {
            say(std::string("sound data: \"") + listName + "\" is not a list; no sounds from it");
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& entry = (*list)[i];
            std::string name = std::string(listName) + "[" + std::to_string(i) + "]";
            // Picks the name for messages before any parsing, so that a fault in the key itself
            // can be reported as well: sounds[3] when there is no usable key. The `contains` test
            // must come first, since indexing a const object with a missing key is not allowed.
            if (entry.is_object() && entry.contains("key") && entry["key"].is_string()) {
                name = "sound \"" + entry["key"].get<std::string>() + "\"";
            }
            try {
                // The empty path keeps field names short in messages, where the sound's name
                // already stands in front.
                Fields f(entry, "");
                const std::string key = f.Text("key");
                if (key.empty()) {
                    f.Fail("key", "is empty");
                }
                if (keys.count(key) != 0) {
                    f.Fail("key", "\"" + key + "\" is there twice; the first one stays");
                }
                SoundRecipe recipe = music ? ParseSong(f) : ParseEffect(f, voices);
                f.Done();
                recipe.key = key;
                // Hashes the parsed entry, not the file's text, so spacing does not matter. Short
                // sounds take in the whole voice table, since they may use any of it: changing one
                // shared voice gives them all new fingerprints. Music is arranged with fixed
                // voices and leaves the table out.
                recipe.fingerprint = Fingerprint(std::string(kSynthVersion) + "\n" + entry.dump() +
                                                 "\n" + (music ? "" : voiceText));
                // Recorded only once the entry has passed, so a faulty sound does not claim its
                // key and a later one with the same key can still be used.
                keys.insert(key);
                book.recipes_.push_back(std::move(recipe));
            } catch (const RecipeFault& fault) {
                say("sound data: " + name + ": " + fault.what() + "; the sound is left out");
            }
        }
    };
    readList("sounds", false);
    readList("music", true);
    // A misspelt list name would otherwise lose all its sounds silently. It is only reported; the
    // parts that were understood stay in the book.
    for (const auto& [name, value] : document.items()) {
        if (name != "voices" && name != "sounds" && name != "music") {
            say("sound data: \"" + name + "\" is not a part of the sound data; it is ignored");
        }
    }
    return book;
}

SoundRecipeBook SoundRecipeBook::Load(const std::filesystem::path& file,
                                      const MessageSink& message) {
    const FileRead read = ReadRegularFile(file, kLargestFile);
    if (read.status != ReadStatus::Read) {
        if (message) {
            message("sound data " + file.string() + " not read (" +
                    (read.error.empty() ? std::string("missing") : read.error) + "); no sounds");
        }
        return {};
    }
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value,
    // tested below.
    const json document = json::parse(read.bytes, nullptr, false);
    if (document.is_discarded()) {
        if (message) {
            message("sound data " + file.string() + " is not valid JSON; no sounds");
        }
        return {};
    }
    return FromJson(document, message);
}

// Searches from the front; keys are unique, so there is at most one match. The pointer leads into
// recipes_ and must not be used after the book is gone.
const SoundRecipe* SoundRecipeBook::Find(std::string_view key) const {
    for (const SoundRecipe& recipe : recipes_) {
        if (recipe.key == key) {
            return &recipe;
        }
    }
    return nullptr;
}

// Copies the keys, so the list stays usable after the book is gone.
std::vector<std::string> SoundRecipeBook::EffectKeys() const {
    std::vector<std::string> keys;
    for (const SoundRecipe& recipe : recipes_) {
        if (!recipe.IsMusic()) {
            keys.push_back(recipe.key);
        }
    }
    return keys;
}

std::vector<std::string> SoundRecipeBook::MusicKeys() const {
    std::vector<std::string> keys;
    for (const SoundRecipe& recipe : recipes_) {
        if (recipe.IsMusic()) {
            keys.push_back(recipe.key);
        }
    }
    return keys;
}

}  // namespace Engine::Audio
