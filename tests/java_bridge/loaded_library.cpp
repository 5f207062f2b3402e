/*
 * Runs one Java virtual machine inside the test process and gives the tests access to both sides
 * of the game library. Java loads the library in SetUp, and only then can its hidden C++ functions
 * be found, by adding the offsets that nm lists to the address where the library was loaded.
 * Whatever the machine prints is collected in machineOutput, and TearDown fails a test that left
 * any. The machine is started by the first step and shared by all tests.
 */
#include "java_bridge/loaded_library.h"

#include <dlfcn.h>
#include <jni.h>
#include <link.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

// The virtual machine handles its own segmentation faults, and never frees its own memory.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace sanvoria {
namespace {

std::string machineOutput;

// Takes the place of the machine's vfprintf. An argument list can be read only once, so the text
// is formatted once and then used for both the record and stderr. The record keeps at most 1,023
// characters of a message.
jint captureOutput(FILE*, const char* format, va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    machineOutput += text;
    std::fputs(text, stderr);
    return length;
}

/// A process can start only one virtual machine. Like the game's thread, the starting one never returns to
/// Java.
struct VirtualMachine {
    VirtualMachine() {
        // The options only point into these strings, which therefore have to live until the
        // machine is created.
        std::string words[] = {"-Xcheck:jni", "-XX:+UseSerialGC", "-Xmx64m",
                               "-Djava.class.path=" PLATFORM_JAR, "-Dsanvoria.library=" GAME_LIBRARY};
        std::string hook = "vfprintf";
        std::vector<JavaVMOption> options{{hook.data(), reinterpret_cast<void*>(captureOutput)}};
        for (auto& word : words) options.push_back({word.data(), nullptr});

        // JNI_FALSE makes an unknown option an error instead of ignoring it.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(),
                                 JNI_FALSE};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
            throw std::runtime_error("the Java virtual machine did not start");
    }
    ~VirtualMachine() { vm->DestroyJavaVM(); }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

void throwIfJavaThrew(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    throw std::runtime_error("a Java exception was pending");
}

/// The library's symbols with their offsets.
std::map<std::string, std::uintptr_t> symbols(const std::string& options) {
    FILE* listing = popen((NM_PROGRAM " --defined-only " + options + " '" GAME_LIBRARY "'").c_str(), "r");
    if (!listing) throw std::runtime_error("could not run nm");
    std::map<std::string, std::uintptr_t> offsets;
    std::uintptr_t offset = 0;
    // Holds the 255 characters that the pattern below allows and the closing zero. The pattern
    // reads up to the end of the line, because demangled names contain spaces.
    char name[256];
    while (std::fscanf(listing, "%lx %*c %255[^\n]%*[^\n]", &offset, name) == 2) offsets[name] = offset;
    pclose(listing);
    return offsets;
}

/// The library exports nothing of the game, so a function of it is found as a debugger would find it.
template <class Function>
Function* hiddenFunction(const std::string& name) {
    // The list is kept for each function type, so nm does not run on every call.
    static const auto offsets = symbols("--demangle");
    // RTLD_NOLOAD only finds a library that is already in the process; it never loads a second
    // copy.
    void* library = dlopen(GAME_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    link_map* image = nullptr;
    if (!library || dlinfo(library, RTLD_DI_LINKMAP, &image) != 0)
        throw std::runtime_error("the library is not loaded");
    // The caller's Function type has to match the name, since the cast checks nothing. A name that
    // is not listed makes at throw.
    return reinterpret_cast<Function*>(image->l_addr + offsets.at(name));
}

}  // namespace

void LoadedLibrary::SetUp() {
    java("load");
}

void LoadedLibrary::TearDown() {
    // Runs before the output is checked, so messages from the destruction count too. The exchange
    // empties the record, so one test's output does not fail the next.
    hiddenFunction<void()>("base::destroyInstances()")();
    EXPECT_EQ(std::exchange(machineOutput, ""), "");
}

std::string LoadedLibrary::java(const char* step) {
    static const VirtualMachine machine;
    JNIEnv* const env = machine.env;
    throwIfJavaThrew(env);
    // Room for the class, the text and the byte array. This thread never returns to Java, so
    // without the frame these references would pile up with each step.
    env->PushLocalFrame(3);
    const jclass manager = env->FindClass("com/zorbela/lib/ZBPaymentManager");
    throwIfJavaThrew(env);
    const jmethodID run = env->GetStaticMethodID(manager, "run", "(Ljava/lang/String;)[B");
    // The answer comes as bytes because JNI's own text functions use a modified UTF-8, which
    // writes emoji differently.
    const auto bytes =
        static_cast<jbyteArray>(env->CallStaticObjectMethod(manager, run, env->NewStringUTF(step)));
    throwIfJavaThrew(env);

    std::string answer(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(answer.size()),
                            reinterpret_cast<jbyte*>(answer.data()));
    env->PopLocalFrame(nullptr);
    return answer;
}

PaymentManager& LoadedLibrary::facade() {
    return hiddenFunction<PaymentManager&()>("sanvoria::PaymentManager::getInstance()")();
}

std::vector<std::string> LoadedLibrary::exportedNames() {
    std::vector<std::string> names;
    for (const auto& [name, offset] : symbols("--dynamic")) names.push_back(name);
    return names;
}

// A line break ends a line and does not start another, so an empty last line counts only if it has
// its own break.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace sanvoria
