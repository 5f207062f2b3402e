/*
 * Turns an address into the text that limits count by, returning whatever does not parse as IPv6
 * unchanged.
 */
#include "service/address_key.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>

#include "service/limits.h"

namespace service {

std::string addressKey(std::string_view address) {
    boost::system::error_code error;
    const boost::asio::ip::address parsed = boost::asio::ip::make_address(address, error);
    if (error || !parsed.is_v6()) return std::string(address);
    const boost::asio::ip::address_v6 v6 = parsed.to_v6();
    // Must come before the cut below, which would clear part of the IPv4 address held in the last
    // 32 bits.
    if (v6.is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
    static_assert(kIpv6PrefixBits % 8 == 0);
    boost::asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + kIpv6PrefixBits / 8, bytes.end(), 0);
    return boost::asio::ip::address_v6(bytes).to_string() + '/' + std::to_string(kIpv6PrefixBits);
}

}  // namespace service
