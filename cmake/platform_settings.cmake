# What the Java layer reads from the library's configuration table.

string(CONCAT key
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA7VjSbltlbo252fkEtzU6kpUYfI5EImHI+p7PB+KSv0izgjHAhHDRcC"
    "hx14felGiYCx9kHkGK3/H83Obc1hQ+EU6kQtRLS4Q1csdrAHZzda/B+/acrJMPFHCHO0iOjSDyMhjiGoHw78v1OgdJ4VqIpe9d"
    "Lp4Ff9s/FlhsXofaFhMpNaV4bpUAkPscY3x4IusXmoJQQJhDmKB3c6lrWEfSASDMUqECKiPfeXhgFMCpVBSAc9Klm6mkddE2+6"
    "SbKGEsTpvLlTMwM+Asgt/TexeTc5O9TDPZdVhUjWfUIwszz4ifHYd/ydNJhLGDrSNDhOeoALbJ2fMZu/jMD2aum3eAuQIDAQAB")
build_setting(STORE_KEY_1 kStoreKey1 "${key}" "The store's 2048-bit RSA public key: DER, in base64.")

string(CONCAT key
    "MIIBojANBgkqhkiG9w0BAQEFAAOCAY8AMIIBigKCAYEAvw5MgcHykkXmMdRtfU9XgSqvlMqeFzjq9pQx1+wLEwPurXG+JU51JK"
    "rtM5jyTtNaQpN0YMCEsMLS2m6zQ+J9smcA5696sXsfkDyKyey1mUXQcViSd56Sj9MhUXde+tEKjLmr0IMNtxu/FZAknxEn4Foc"
    "MEUyD4VvCJ5QqOH5SmNIKNkid1F+DDhhA1ZxWyy52e1RgF7tZld36NuTaPcIKrMffesM8kjvJ8xl4T/4jcD4MxVy30mJ63CtkP"
    "cwMzRJWxcfjhlpYckkWVERYwXIO7W+7O4oDdNkSytMc1PKTWlzXT2LtvT/lin3oZVByzyKkS6N7+SAVoQMLspgJhvD9ybPc3F+"
    "XO5V4FRmpbT/hdDQojSKfIQGP4fdn7K/KqlNz8lsHRCSKBw07+kl1pSjyxb6QpGwlqt7jiSPhE/g+NjFvAj6Q9xV67FtJ1ohUM"
    "OxTPUMXYj5oH0lu2DbjniPnlDEBDYs4Ml6OIqQHmaytz2vlOpIJt59VDRTFyJXFP9hAgMBAAE=")
build_setting(STORE_KEY_2 kStoreKey2 "${key}" "The store's 3072-bit RSA public key: DER, in base64.")

build_setting(AD_PUBLISHER_PREFIX kAdPublisherPrefix "adn-" "Starts the publisher's identifier.")
build_setting(AD_IDENTIFIER_PREFIX kAdIdentifierPrefix "ad-network-" "Starts the other ad identifiers.")
build_setting(AD_PUBLISHER kAdPublisher "4086315297640528" "The publisher's number at the ad network.")
build_setting(AD_APPLICATION kAdApplication "3208519643" "The game's number at the ad network.")
build_setting(AD_UNIT_1 kAdUnit1 "2804716352" "The number of an ad unit.")
build_setting(AD_UNIT_2 kAdUnit2 "7340258816" "The number of an ad unit.")
build_setting(AD_UNIT_3 kAdUnit3 "1468072395" "The number of an ad unit.")
build_setting(AD_UNIT_4 kAdUnit4 "3725081946" "The number of an ad unit.")
build_setting(AD_UNIT_5 kAdUnit5 "8047213569" "The number of an ad unit.")
build_setting(AD_UNIT_6 kAdUnit6 "6182407358" "The number of an ad unit.")
build_setting(AD_UNIT_7 kAdUnit7 "4093858031" "The number of an ad unit.")

build_setting(PLATFORM_TOKEN_1 kPlatformToken1 "k8pqzm3va2" "A token for the Java layer's own use.")
build_setting(PLATFORM_TOKEN_2 kPlatformToken2 "t5nwe0bx7c" "A token for the Java layer's own use.")
build_setting(PLATFORM_TOKEN_3 kPlatformToken3 "q3hd9fjl5s" "A token for the Java layer's own use.")
build_setting(PLATFORM_TOKEN_4 kPlatformToken4 "b6zk1rmx8e" "A token for the Java layer's own use.")
build_setting(PLATFORM_TOKEN_5 kPlatformToken5 "n4gy7tqa0d" "A token for the Java layer's own use.")
build_setting(PLATFORM_TOKEN_6 kPlatformToken6 "e2cv8hpo5w" "A token for the Java layer's own use.")
build_setting(PLATFORM_TOKEN_7 kPlatformToken7 "s7mf3ulb9k" "A token for the Java layer's own use.")
