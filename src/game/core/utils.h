#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/instance.h"
#include "game/core/settings.h"

namespace sanvoria {

/// The game's toolbox. It has no state; each group below has a source file of its own.
class Utils {
public:
    static Utils& getInstance() { return base::instance<Utils>(); }

    // Money. `plus` puts "+" before an amount that is not negative.

    /// "-$1,500,000". With `shorten`, an amount that reaches the threshold either way is "-$1,500K".
    static std::string convertToDollar(std::int64_t amount, bool shorten = false, int threshold = 1'000'000);
    /// "+$1,500", "+$0", "-$20".
    static std::string convertToSignedDollar(std::int64_t amount, bool shorten = false);
    /// "9999", then "10.0K", "1.5M" and so on, or in Chinese "$1.5万".
    static std::string convertToShortDollar(std::int64_t amount, bool plus,
                                            Settings::Language language = Settings::Language::ENGLISH);
    /// "$999,999,999", then "$2.1474836B", or in Chinese "$21.4748365亿".
    static std::string convertToLongDollar(std::int64_t amount, bool plus,
                                           Settings::Language language = Settings::Language::ENGLISH);
    /// "-1,500".
    static std::string addCommas(std::int64_t amount);
    /// Exercises the short form with a thousand random amounts.
    static void test();

    // Arithmetic that saturates: at plus or minus 2,000,000,000 in 32 bits, at `base::kMostChips` in 64.

    static int intFromInt64(std::int64_t value);
    static int sumTwoWithMinMax(int a, int b);
    static int substractTwoWithMinMax(int a, int b);
    static int timeTwoWithMinMax(int a, int b);
    static int timeTwoFloatWithMinMax(int a, float factor);
    static std::int64_t sumTwo64WithMinMax(std::int64_t a, std::int64_t b);
    static std::int64_t substractTwo64WithMinMax(std::int64_t a, std::int64_t b);
    /// A factor above a hundredth of the limit counts as that much.
    static std::int64_t timeTwo64WithMinMax(std::int64_t a, std::int64_t b);

    // Time.

    /// Seconds since the epoch of "2020-01-02 03:04:05" in UTC; 0 for any other kind of text.
    static std::int64_t parseGmtTime(const std::string& text);
    static std::string stringFromGmtTime(std::int64_t seconds);
    /// A countdown: "01:01:01".
    static std::string timeStringFromSeconds(int seconds);
    /// In local time.
    static int getCurrentYear();
    /// The age of someone whose birthday is still to come this year.
    static int getAge(int yearOfBirth);

    // The shape of the screen, by its visible height over its width.

    /// Below 1.6.
    static bool is4To3();
    /// Below 1.5.
    static bool smallerThan3To2();
    /// Above 1.8, despite the name.
    static bool heightToWidthGreaterThan2();

    // Files.

    /// The name of a picture with words in it, or of a voice-over, behind the prefix of its language in the
    /// table of languages; the default language's for one that the game does not offer.
    static std::string translate(std::string_view name, Settings::Language language);
    static std::string translateVoiceOver(std::string_view name, Settings::VoiceOver voiceOver);
    /// The folder of downloaded pictures, ending in a separator.
    static std::string imagePath();
    static bool isFileExist(const std::string& path);

    // Texts and secrets.

    /// Letters and digits from the system's random source.
    static std::string randomString(std::size_t length);
    /// Base64 of XXTEA under the build's local key. Stored passwords depend on this layout.
    static std::string encrypt(const std::string& text);
    /// A text that `encrypt` did not make comes back as it is.
    static std::string decrypt(const std::string& text);
    /// Lower-case hexadecimal; empty unless the text has 1 to 254 bytes.
    static std::string md5ToHashString(const std::string& text);
    /// The integer that the text starts with, or 0.
    static std::int64_t int64FromString(const std::string& text);
    /// Up to `count` characters from character `first` on; empty when the text is not UTF-8. A last character
    /// that is cut off is left out.
    static std::string trimStringToSize(std::string_view text, std::size_t first, std::size_t count);

    /// Marks the moments at which memory is worth measuring; this platform has nothing to report.
    static void reportMemory() {}
};

}  // namespace sanvoria
