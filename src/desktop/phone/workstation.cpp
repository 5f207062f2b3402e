#include "desktop/phone/workstation.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

namespace desktop {
namespace {

class RealWorkstation : public Workstation {
public:
    std::string clipboardText() override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void setClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    /// Not `SDL_OpenURL`, which does not tell when the opener is missing and leaves our sockets open in it.
    bool openInBrowser(const std::string& link) override {
        std::string opener = "xdg-open";
        std::string argument = link;
        const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
        // The game blocks its stop signals in every thread; the browser must not inherit that.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        pid_t child = 0;
        const int error =
            posix_spawnp(&child, opener.c_str(), &files, &attributes, arguments.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) return false;

        // The opener may last as long as the browser does.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    }

    void keepAwake(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

    void acceptTyping(bool on) override {
        if (!on) return SDL_StopTextInput();
        SDL_StartTextInput();
        placeCandidateList();
    }

private:
    /// An input method lists its candidates below the text field, which lies in the middle of the window.
    static void placeCandidateList() {
        SDL_Window* window = SDL_GetKeyboardFocus();
        if (!window) return;
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const SDL_Rect field{width / 4, height / 2, width / 2, height / 24};
        SDL_SetTextInputRect(&field);
    }
};

}  // namespace

std::shared_ptr<Workstation> realWorkstation() {
    return std::make_shared<RealWorkstation>();
}

}  // namespace desktop
