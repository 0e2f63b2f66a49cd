/*
 * Decrypts Base64 text made of an eight-byte marker, a salt and AES-256-CBC data. DecryptAes
 * decodes the text, gives the salt and passphrase to StartDecrypting for a context with key and IV
 * set, then decrypts what follows the header. Malformed Base64 ends in an empty string, later
 * failures in DecryptionError.
 */
#include "toolkit/helpers/crypto_js_static_helper.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <optional>

#include "engine/core/types.h"

namespace Kavento::Faceton::CryptoJsStaticHelper {
namespace {

constexpr size_t kMarkerSize = 8;
// PKCS5_SALT_LEN is 8, so the encrypted data starts at byte 16.
constexpr size_t kHeaderSize = kMarkerSize + PKCS5_SALT_LEN;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::optional<Bytes> DecodeBase64(std::string text) {
  std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  // The count runs from the first "=" to the end, so "ab=c" counts 2 but does not end in "==" and
  // is refused.
  if (text.size() % 4 != 0 || padding > 2 || !text.ends_with(std::string(padding, '='))) return std::nullopt;
  Bytes bytes(text.size());
  const int size = EVP_DecodeBlock(bytes.data(), BytesOf(text), static_cast<int>(text.size()));
  // EVP_DecodeBlock returns -1 on bad input and counts padding as zero bytes: "TWE=" gives 3, of
  // which 2 are kept.
  if (size < static_cast<int>(padding)) return std::nullopt;
  bytes.resize(size - padding);
  return bytes;
}

Cipher StartDecrypting(std::string_view passphrase, const std::uint8_t* salt) {
  unsigned char key[EVP_MAX_KEY_LENGTH];
  unsigned char iv[EVP_MAX_IV_LENGTH];
  Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const bool started = cipher &&
                       EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), salt, BytesOf(passphrase),
                                      static_cast<int>(passphrase.size()), 1, key, iv) &&
                       EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key, iv);
  // The context holds its own copy of the key by now, and wiping before the throw covers a failed
  // start too.
  OPENSSL_cleanse(key, sizeof key);
  if (!started) throw DecryptionError();
  return cipher;
}

}  // namespace

std::string DecryptAes(std::string_view encryptedString, std::string_view passphrase) {
  const std::optional<Bytes> bytes = DecodeBase64(std::string(encryptedString));
  if (!bytes) return {};
  if (bytes->size() < kHeaderSize) throw DecryptionError();

  const Cipher cipher = StartDecrypting(passphrase, bytes->data() + kMarkerSize);
  const ByteView encrypted = ByteView(*bytes).subspan(kHeaderSize);
  // EVP_DecryptUpdate may write up to a block more than it is given, hence the spare room.
  Bytes plain(encrypted.size() + EVP_MAX_BLOCK_LENGTH);
  int size = 0;
  int lastSize = 0;
  if (!EVP_DecryptUpdate(cipher.get(), plain.data(), &size, encrypted.data(), static_cast<int>(encrypted.size())) ||
      !EVP_DecryptFinal_ex(cipher.get(), plain.data() + size, &lastSize)) {
    throw DecryptionError();
  }
  const std::string text(plain.begin(), plain.begin() + size + lastSize);
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace Kavento::Faceton::CryptoJsStaticHelper
