// Linked into every program of a sanitised build. fontconfig, Pango, GLib and the SDL video
// drivers keep process-wide caches alive until exit by design; the leak checker should not
// report those as the game's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libpango\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libharfbuzz\n"
           "leak:librsvg\n"
           "leak:libSDL2\n"
           "leak:libX11\n"
           "leak:libdbus\n"
           "leak:libEGL\n"
           "leak:libGLX\n";
}
