#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

using EVP_PKEY = struct evp_pkey_st;
using X509 = struct x509_st;

namespace server::http {

class ServerKeyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The server's TLS key and its self-signed certificate for the names under *.tumbleyard.test, made
// on the first run and kept in the data folder, readable by the owner only. Clients know the server
// by the key's pin alone, so the certificate's issuer and dates are never checked.
class ServerKey {
 public:
  // Throws ServerKeyError.
  static ServerKey LoadOrCreate(const std::filesystem::path& folder);

  EVP_PKEY* Key() const { return key_.get(); }
  X509* Certificate() const { return certificate_.get(); }
  // "sha256//" and the Base64 of the SHA-256 of the public key's DER form, as libcurl pins keys.
  const std::string& Pin() const { return pin_; }

 private:
  struct KeyFree {
    void operator()(EVP_PKEY* key) const;
  };
  struct CertificateFree {
    void operator()(X509* certificate) const;
  };

  std::unique_ptr<EVP_PKEY, KeyFree> key_;
  std::unique_ptr<X509, CertificateFree> certificate_;
  std::string pin_;
};

}  // namespace server::http
