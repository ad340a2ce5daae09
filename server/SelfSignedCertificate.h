#pragma once

#include <filesystem>

namespace bopli::server {

// Writes a new self-signed certificate for "localhost" and 127.0.0.1 (EC P-256, ten years) and
// its private key, readable by the owner only. Throws std::runtime_error on failure.
void WriteSelfSignedCertificate(const std::filesystem::path& certificate,
                                const std::filesystem::path& key);

}  // namespace bopli::server
