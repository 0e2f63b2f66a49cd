/*
 * Loads the file into a temporary OpenSSL store and searches what it holds.
 */
#include "engine/net/certificates.h"

#include <openssl/x509_vfy.h>

#include <memory>

namespace Kavento {

bool HoldsCertificates(const std::filesystem::path& file) {
  const std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), &X509_STORE_free);
  if (!store || X509_STORE_load_file(store.get(), file.c_str()) != 1) return false;
  const STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(store.get());
  // Loading also succeeds for a file of revocation lists alone, so the type of each object
  // decides.
  for (int index = 0; index < sk_X509_OBJECT_num(objects); ++index) {
    if (X509_OBJECT_get_type(sk_X509_OBJECT_value(objects, index)) == X509_LU_X509) return true;
  }
  return false;
}

}  // namespace Kavento
