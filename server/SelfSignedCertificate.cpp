/*
 * Makes an EC key and a certificate signed with that same key, then writes both as PEM files. The
 * fields and extensions must be in place before X509_sign, because the signature covers them.
 * Failed steps reach Require, which throws, and the smart pointers then release the OpenSSL
 * objects and close the files.
 */
#include "server/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/crypto/RandomBytes.h"

namespace bopli::server {

namespace {

// Takes the free function as a template argument, so the smart pointers store no deleter of their
// own.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* p) const {
        Free(p);
    }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using FilePtr = std::unique_ptr<FILE, Deleter<::fclose>>;

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("self-signed certificate: cannot ") + what);
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as issuer and as subject, since it signs itself.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension && X509_add_ext(cert, extension, -1), "add an extension");
    // X509_add_ext stores a copy, so this one is still owned here.
    X509_EXTENSION_free(extension);
}

FilePtr OpenPrivate(const std::filesystem::path& path, mode_t mode) {
    // fopen asks for mode 0666 and the umask takes bits away: for 0600 the mask is 0177, so a new
    // file starts as 0600 with no moment of wider access. The umask belongs to the whole process,
    // so it is put back at once.
    const mode_t previous = umask(0777 & ~mode);
    FilePtr file(std::fopen(path.c_str(), "wb"));
    umask(previous);
    Require(file != nullptr, "write its files");
    return file;
}

}  // namespace

void WriteSelfSignedCertificate(const std::filesystem::path& certificate,
                                const std::filesystem::path& key) {
    KeyPtr pkey(EVP_EC_gen("P-256"));
    Require(pkey != nullptr, "make a key");
    CertPtr cert(X509_new());
    // Version numbers count from zero: 2 means X.509 v3, which extensions require.
    Require(cert && X509_set_version(cert.get(), 2), "make a certificate");

    // Sixteen bytes fill bits 0 to 127, so the bit cleared below is the topmost one.
    const std::vector<uint8_t> serial = crypto::RandomBytes(16);
    BIGNUM* number = BN_bin2bn(serial.data(), static_cast<int>(serial.size()), nullptr);
    BN_clear_bit(number, 127);  // serial numbers are positive
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);

    // Starting a minute in the past lets clients with a slightly slow clock accept it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 24 * 3600);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    // Issuer equals subject in a self-signed certificate, so the name must be complete before it
    // is copied here.
    X509_set_issuer_name(cert.get(), name);
    Require(X509_set_pubkey(cert.get(), pkey.get()), "set the key");
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    // Clients match the host they called against this list, so each name or address in use must
    // appear in it.
    AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    // Returns the size of the signature, and 0 on failure.
    Require(X509_sign(cert.get(), pkey.get(), EVP_sha256()) > 0, "sign");

    FilePtr keyFile = OpenPrivate(key, 0600);
    Require(PEM_write_PrivateKey(keyFile.get(), pkey.get(), nullptr, nullptr, 0, nullptr, nullptr),
            "write the key");
    FilePtr certFile = OpenPrivate(certificate, 0644);
    Require(PEM_write_X509(certFile.get(), cert.get()), "write the certificate");
}

}  // namespace bopli::server
