#pragma once

#include "base/instance.h"
#include "game/core/settings.h"

namespace sanvoria {

/// The settings as last stored, in the document "settings".
class SettingsManager : public Settings {
public:
    static SettingsManager& getInstance() { return base::instance<SettingsManager>(); }

    /// A document that is missing or does not parse is replaced by the defaults at once.
    void load();
    void save() const;
};

}  // namespace sanvoria
