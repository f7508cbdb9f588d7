// fontconfig, Pango and GLib keep process-wide caches alive until exit by design; those are not
// our leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libpango\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libharfbuzz\n"
           "leak:librsvg\n";
}
