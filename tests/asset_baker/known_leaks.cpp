/// Read by the leak sanitizer. Fontconfig loses a few bytes when it first parses the system's configuration.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
