#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Kavento::Faceton::CryptoJsStaticHelper {

/// The passphrase is wrong, or the data is damaged.
class DecryptionError : public std::runtime_error {
 public:
  DecryptionError() : std::runtime_error("The text cannot be decrypted") {}
};

/// Reads what `openssl enc -aes-256-cbc -md md5 -a` writes. Empty for a text that is not Base64; otherwise a failure
/// throws DecryptionError.
std::string DecryptAes(std::string_view encryptedString, std::string_view passphrase);

}  // namespace Kavento::Faceton::CryptoJsStaticHelper
