#pragma once

#include <string>
#include <string_view>

namespace service {

/// What every limit on an address counts it by: an IPv6 address by its first `kIpv6PrefixBits`, since a
/// household or a server is given a whole network of that size, and an IPv4 address whole, also when it is
/// written as IPv6. Anything else, such as an empty address or an account's number, stays as it is.
std::string addressKey(std::string_view address);

}  // namespace service
