#pragma once

// The numbers that the game and the platform layer agree on.

namespace sanvoria {

/// A store item.
enum class PaymentType {
    None = 0,        ///< Chips that were not bought: a video's reward or a coupon.
    SavedItem = 5,   ///< Not on sale; its completion saves the session.
    Incomplete = 6,  ///< Reported in place of the item when a purchase did not complete.
    FreeChips = 6,   ///< The store's rewarded-video row, which is never paid for.
    WelcomePack = 7,
    Pack1 = 8,
    Pack2 = 9,
    Pack3 = 10,
    Pack4 = 11,
    Pack5 = 12,
    Pack6 = 13,
    Pack7 = 14,
    Pack8 = 15,
    Pack9 = 16,
};

constexpr PaymentType paymentTypeFromType(int type) {
    return static_cast<PaymentType>(type);
}

/// A kind of ad: a banner, a full-screen ad (interstitial) or a rewarded video.
enum class BannerType {
    AdBreakBanner = 0,
    AdBreakBackupBanner = 1,
    TableBanner = 2,
    BackupInterstitial = 3,
    StartUpInterstitial = 4,
    Interstitial = 5,
    LastResortInterstitial = 7,
    MenuVideo = 9,
    StoreVideo = 10,
};

/// The age group that the ad service is told. Nothing is sent for a user under 12.
enum class Audience {
    TEEN = 0,   ///< 12 to 17.
    ADULT = 1,  ///< 18 or older.
};

/// What a share result is about. No platform layer reports one, so no value has a name.
enum class PostType {};

}  // namespace sanvoria
