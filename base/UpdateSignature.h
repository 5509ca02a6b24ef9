#pragma once

#include <wx/string.h>

#include <string>

// Whether a file is a build the update key signed: an ECDSA P-256 signature (DER, as
// "openssl dgst -sha256 -sign" writes it) over the SHA-256 of the file's whole content.
enum class SignatureCheck {
    Valid,
    NoKey,        // the public key is empty
    UnusableKey,  // not a P-256 public key in PEM or DER form
    Unreadable,   // the file cannot be read
    Mismatch,     // the signature is not the key's over this content
};

// True for a P-256 public key in PEM or DER form.
bool IsUsableUpdateKey(const std::string& publicKey);

SignatureCheck VerifyFileSignature(const wxString& path, const std::string& signature,
                                   const std::string& publicKey);
