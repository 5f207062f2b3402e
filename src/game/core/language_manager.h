#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/instance.h"

namespace sanvoria {

/// The texts of the interface language, keyed by the English text. Every value is a format: a table writes
/// "%%" for a per cent sign, and so "%%s" for a placeholder that the caller fills in afterwards.
class LanguageManager {
public:
    static LanguageManager& getInstance() { return base::instance<LanguageManager>(); }

    /// Loads the table of the session's language. When that fails, the table in use stays.
    void refresh();

    /// Empty for a key that the table lacks.
    static std::string getString(std::string_view key) { return getInstance().getStringForKey(key); }

    template <class... Arguments>
    std::string getStringForKey(std::string_view key, const Arguments&... arguments) const {
        return base::format(valueOf(key), arguments...);
    }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::string_view valueOf(std::string_view key) const;

    std::optional<Table> table_;
};

}  // namespace sanvoria
