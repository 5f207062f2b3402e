#pragma once

#include <string>

namespace service {

struct CertificateFiles {
    std::string certificate;
    std::string privateKey;
};

/// The folder's "certificate.pem" and "private-key.pem". When there is no certificate yet, a self-signed one
/// is made for localhost, 127.0.0.1 and `hostName`, which may be an address or empty. Throws
/// `std::runtime_error` on failure.
CertificateFiles provideCertificate(const std::string& folder, const std::string& hostName);

}  // namespace service
