/*
 * Makes a key and a self-signed certificate on the first start and hands back the same two files
 * on later ones. `provideCertificate` creates the key, `selfSigned` fills in and signs the
 * certificate, and `savePem` writes each of them. Every OpenSSL result passes through `check` or
 * `own`, so a failed step throws and what was allocated is released on the way out.
 */
#include "service/http/certificate.h"

#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "base/files.h"

namespace service {
namespace {

constexpr long kSecondsPerDay = 24L * 60 * 60;
constexpr long kValidDays = 20L * 365;
constexpr int kSerialBits = 127;

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

// Takes over a fresh OpenSSL object together with the function that frees it. Null, OpenSSL's sign
// of failure, throws before there is anything to release.
template <class T>
auto own(T* object, void (*release)(T*)) {
    check(object != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

std::string alternativeNames(const std::string& hostName) {
    const std::string loopback = "DNS:localhost,IP:127.0.0.1";
    if (hostName.empty()) return loopback;
    if (ASN1_OCTET_STRING* address = a2i_IPADDRESS(hostName.c_str())) {
        ASN1_OCTET_STRING_free(address);
        return loopback + ",IP:" + hostName;
    }
    // The name becomes part of a comma-separated list, where a comma would start another entry.
    // The parameter is unsigned because `std::isalnum` is undefined for negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (!std::ranges::all_of(hostName, isPlain)) throw std::runtime_error("not a host name: " + hostName);
    return loopback + ",DNS:" + hostName;
}

void addExtension(X509* certificate, int kind, const std::string& value) {
    const auto extension =
        own(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()), X509_EXTENSION_free);
    // OpenSSL adds a copy, so `extension` still frees its own; -1 appends it at the end.
    check(X509_add_ext(certificate, extension.get(), -1));
}

auto selfSigned(EVP_PKEY* key, const std::string& hostName) {
    auto owner = own(X509_new(), X509_free);
    X509* certificate = owner.get();
    const auto serial = own(BN_new(), BN_free);
    // Points into the certificate and must not be freed separately.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Sanvoria service");

    check(X509_set_version(certificate, X509_VERSION_3));
    // The top bit is always set, so the serial is never zero, and 127 bits fit 16 bytes as a
    // positive number.
    check(BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY));
    check(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)));
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    check(X509_set_issuer_name(certificate, name));
    check(X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay));  // For clocks that lag.
    // 7300 days are 630,720,000 seconds, which fits even a 32-bit `long`.
    check(X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kSecondsPerDay));
    check(X509_set_pubkey(certificate, key));
    addExtension(certificate, NID_subject_alt_name, alternativeNames(hostName));
    addExtension(certificate, NID_basic_constraints,
                 "critical,CA:FALSE");  // Trusting it vouches for no other.
    // Comes last, since the signature covers everything set above.
    check(X509_sign(certificate, key, EVP_sha256()));
    return owner;
}

template <class Write>
void savePem(const std::string& path, base::FileAccess access, Write write) {
    const auto memory = own(BIO_new(BIO_s_mem()), BIO_free_all);
    check(write(memory.get()));
    char* text = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    // `text` points into the BIO's memory and has no terminating zero, hence the explicit size;
    // `memory` must live until the write is done.
    if (!base::writeFileAtomically(path, {text, size}, access))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

CertificateFiles provideCertificate(const std::string& folder, const std::string& hostName) {
    const std::filesystem::path place(folder);
    const CertificateFiles files{place / "certificate.pem", place / "private-key.pem"};
    // Only the certificate's presence counts. It is not opened, so a changed `hostName` has no
    // effect until the file is removed, and then the key is replaced too.
    if (std::filesystem::exists(files.certificate)) return files;

    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = selfSigned(key.get(), hostName);
    // The key comes first: a start that is killed in between leaves no certificate, and begins afresh.
    savePem(files.privateKey, base::FileAccess::OwnerOnly, [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    savePem(files.certificate, base::FileAccess::Everyone,
            [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

}  // namespace service
