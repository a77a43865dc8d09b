#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Newsletter {

class MailParseExtension {
public:
    // The forms' loose check: split at every "@" (empty pieces kept), at least two pieces and
    // a "." in the last one.
    static bool IsCorrectMail(std::string_view text);

    // The mailbox of an address as typed: surrounding blanks are dropped, a display name with
    // angle brackets ("Name <a@b.c>") gives the part inside them. Empty when it does not parse
    // as local@domain (one "@", a dot-atom local part, a domain of dot-separated labels).
    static std::optional<std::string> TryParseAddress(std::string_view text);
};

}  // namespace Quorvel::Newsletter
