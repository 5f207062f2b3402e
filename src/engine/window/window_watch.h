#pragma once

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

class Application;

/// Passes on what the host says of the window, of its drawing and of whether anyone can see the game.
///
/// A surface that may have lost what it showed is drawn again whole; a lost device has every texture taken up
/// again first. A window that is hidden, minimised or sent away with the application sends the game to the
/// background, which stops its frames and pauses the music, until it is seen again, and then drawn whole.
class WindowWatch {
public:
    explicit WindowWatch(Application& application) : application_(application) {}

    /// Says whether the event was one of these; the rest are the loop's.
    bool handle(const SDL_Event& event);
    /// While it is, the game takes no input.
    bool inBackground() const { return hidden_ || minimised_ || away_; }

private:
    void handleWindow(const SDL_WindowEvent& event);
    /// Sets one of the ways of being unseen, and passes a change of being seen on.
    void setUnseen(bool& way, bool unseen);

    Application& application_;
    /// Unmapped, or never shown; a desktop may hide a window without minimising it.
    bool hidden_ = false;
    bool minimised_ = false;
    /// The application, as a phone sends it to the background.
    bool away_ = false;
};

}  // namespace engine
