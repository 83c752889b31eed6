#pragma once

#include <string>
#include <string_view>

namespace server::store {

// What the store keeps of a ticket, a token or a sign-in secret: the SHA-256 digest in hexadecimal.
// The values are random or high in entropy, so a plain digest is enough to make a stolen file useless.
std::string SecretHash(std::string_view secret);

}  // namespace server::store
