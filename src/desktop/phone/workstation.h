#pragma once

#include <memory>
#include <string>

namespace desktop {

/// Everything that the phone does outside the game's window.
class Workstation {
public:
    virtual ~Workstation() = default;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    /// False when there is nothing to open it with.
    virtual bool openInBrowser(const std::string& link) = 0;
    /// Holds the screen saver off.
    virtual void keepAwake(bool on) = 0;
    /// Whether keys and input methods produce text.
    virtual void acceptTyping(bool on) = 0;
};

std::shared_ptr<Workstation> realWorkstation();

}  // namespace desktop
