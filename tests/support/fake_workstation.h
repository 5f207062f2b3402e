/*
 * Stands in for the desktop in tests: setters store their last value in public fields, which a
 * test can read or set beforehand.
 */
#pragma once

#include <string>
#include <vector>

#include "desktop/phone/workstation.h"

namespace support {

/// A desktop that only remembers what the phone did to it.
struct FakeWorkstation : desktop::Workstation {
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    bool openInBrowser(const std::string& link) override {
        // Without a browser the link is not noted and the caller is told false, so openedLinks
        // holds only links reported as opened.
        if (hasBrowser) openedLinks.push_back(link);
        return hasBrowser;
    }
    void keepAwake(bool on) override { keptAwake = on; }
    void acceptTyping(bool on) override { acceptsTyping = on; }

    std::string clipboard;
    bool hasBrowser = true;
    std::vector<std::string> openedLinks;
    bool keptAwake = false;
    bool acceptsTyping = false;
};

}  // namespace support
