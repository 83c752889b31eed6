/*
 * Supplies the server's TLS key, a self-signed certificate and a pin computed from the public key.
 * LoadOrCreate reads the pair from the data folder when the key file opens; otherwise it makes a
 * new pair and stores the certificate first and the key last. Keeping the key on disk keeps the
 * pin the same from one start to the next. Require turns a failed step into a ServerKeyError.
 */
#include "server/http/server_key.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace server::http {
namespace {

constexpr const char* kKeyFile = "server-key.pem";
constexpr const char* kCertificateFile = "server-certificate.pem";
// Twenty years of 365 days are 630720000 seconds, which fits even a 32-bit long.
constexpr long kValiditySeconds = 20L * 365 * 24 * 3600;

// unique_ptr does not call its deleter for a null pointer, so a failed fopen needs no test here.
struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileClose>;

File OpenFile(const std::filesystem::path& path, const char* mode) {
  // With this mask a newly created file is open to its owner alone from the first moment. The mask
  // belongs to the whole process and is therefore put back right after the open.
  const mode_t previous = ::umask(077);
  File file(std::fopen(path.c_str(), mode));
  ::umask(previous);
  return file;
}

void Require(bool ok, const char* what) {
  if (!ok) throw ServerKeyError(std::string("server key: ") + what);
}

// The caller owns the certificate returned and must free it; LoadOrCreate puts it straight into
// its smart pointer.
X509* SelfSigned(EVP_PKEY* key) {
  X509* certificate = X509_new();
  Require(certificate != nullptr, "no memory");
  // The field counts from zero, so 2 means X.509 version 3, the version that allows the extension
  // added below.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Starting an hour in the past lets a device whose clock runs slightly behind accept a new
  // certificate.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kValiditySeconds);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("*.tumbleyard.test"), -1,
                             -1, 0);
  X509_set_issuer_name(certificate, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  // A wildcard stands for one label and does not cover the bare domain, which is why both names
  // are listed.
  X509_EXTENSION* names =
      X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:*.tumbleyard.test,DNS:tumbleyard.test");
  Require(names != nullptr && X509_add_ext(certificate, names, -1) == 1, "cannot name the certificate");
  X509_EXTENSION_free(names);
  // The signature covers all the fields, so any change to the certificate has to come before this
  // line.
  Require(X509_sign(certificate, key, EVP_sha256()) > 0, "cannot sign the certificate");
  return certificate;
}

std::string PinOf(EVP_PKEY* key) {
  unsigned char* der = nullptr;
  // Encodes the public key alone, so a new certificate for the same key would keep the pin. The
  // null `der` makes the library allocate the buffer.
  const int length = i2d_PUBKEY(key, &der);
  Require(length > 0, "cannot encode the public key");
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int digestLength = 0;
  const bool hashed =
      EVP_Digest(der, static_cast<std::size_t>(length), digest.data(), &digestLength, EVP_sha256(), nullptr) == 1;
  // Freed before the result is checked, so that a throw does not leak the buffer.
  OPENSSL_free(der);
  Require(hashed, "cannot hash the public key");
  // Base64 turns 3 bytes into 4 characters: the 32 bytes of SHA-256 take 44, and the largest
  // digest of 64 takes 88 plus a closing NUL, exactly the 89 reserved.
  std::array<unsigned char, 4 * EVP_MAX_MD_SIZE / 3 + 4> text{};
  const int textLength = EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(digestLength));
  return "sha256//" + std::string(reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(textLength));
}

}  // namespace

void ServerKey::KeyFree::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
void ServerKey::CertificateFree::operator()(X509* certificate) const { X509_free(certificate); }

ServerKey ServerKey::LoadOrCreate(const std::filesystem::path& folder) {
  ServerKey made;
  const auto keyPath = folder / kKeyFile;
  const auto certificatePath = folder / kCertificateFile;
  if (File keyFile = OpenFile(keyPath, "rb")) {
    made.key_.reset(PEM_read_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    File certificateFile = OpenFile(certificatePath, "rb");
    // A key without its certificate is an error and not a reason to start afresh, since a new key
    // would change the pin.
    Require(made.key_ && certificateFile, "the key in the data folder cannot be read");
    made.certificate_.reset(PEM_read_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    Require(made.certificate_ && X509_check_private_key(made.certificate_.get(), made.key_.get()) == 1,
            "the certificate in the data folder does not fit its key");
  } else {
    made.key_.reset(EVP_EC_gen("P-256"));
    Require(made.key_ != nullptr, "cannot make a key");
    made.certificate_.reset(SelfSigned(made.key_.get()));
    // If the program ends after this write but before the key is in place, the next start finds no
    // key and makes both files again.
    File certificateFile = OpenFile(certificatePath, "wb");
    Require(certificateFile && PEM_write_X509(certificateFile.get(), made.certificate_.get()) == 1 &&
                std::fflush(certificateFile.get()) == 0,
            "cannot write the certificate");
    // The key is put in place last and whole: its presence says that both files are complete.
    const auto partialKey = folder / (std::string(kKeyFile) + ".new");
    File newKey = OpenFile(partialKey, "wb");
    // Flushing brings out write errors that buffering would hide, and fsync puts the data on disk
    // before the rename makes it count.
    Require(newKey && PEM_write_PrivateKey(newKey.get(), made.key_.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
                std::fflush(newKey.get()) == 0 && ::fsync(fileno(newKey.get())) == 0,
            "cannot write the key");
    newKey.reset();
    std::error_code error;
    // Within one folder a POSIX rename is a single step, so the key's name never leads to a
    // half-written file.
    std::filesystem::rename(partialKey, keyPath, error);
    Require(!error, "cannot put the key in place");
  }
  made.pin_ = PinOf(made.key_.get());
  return made;
}

}  // namespace server::http
