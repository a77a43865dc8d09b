/*
 * Checks typed mail addresses at two levels: a loose test for forms and a parse that yields the
 * bare mailbox. The parse trims, unwraps angle brackets, splits at the single "@" and checks both
 * halves with IsDotAtom, each with its own character set.
 */
#include "Newsletter/MailParseExtension.h"

#include <cstring>

#include "text/Ascii.h"

namespace Quorvel::Newsletter {

namespace {

bool IsAtext(unsigned char c) {
    if (c >= 0x80) {
        return true;  // UTF-8 mailboxes
    }
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    // strchr also finds the terminating zero of its string, so a zero byte has to be excluded
    // first.
    return c != 0 && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}

bool IsDotAtom(std::string_view text, bool (*allowed)(unsigned char)) {
    if (text.empty() || text.front() == '.' || text.back() == '.') {
        return false;
    }
    char previous = 0;
    for (const char c : text) {
        // A dot is judged by its predecessor alone, so "a..b" fails at the second dot; other
        // characters go to the predicate. The cast keeps bytes from 0x80 up positive where char is
        // signed.
        if (c == '.' ? previous == '.' : !allowed(static_cast<unsigned char>(c))) {
            return false;
        }
        previous = c;
    }
    return true;
}

bool IsLabelChar(unsigned char c) {
    return c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-';
}

// Needs no dot: "localhost" passes here, though IsCorrectMail would turn down "a@localhost".
bool IsDomain(std::string_view domain) {
    if (!IsDotAtom(domain, IsLabelChar)) {
        return false;
    }
    std::size_t start = 0;
    while (start <= domain.size()) {
        const std::size_t dot = domain.find('.', start);
        const std::string_view label =
            domain.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // front and back need a non-empty label, which IsDotAtom has ensured by refusing empty
        // text, outer dots and double dots. "a-.com" fails on its first label.
        if (label.front() == '-' || label.back() == '-') {
            return false;
        }
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return true;
}

}  // namespace

bool MailParseExtension::IsCorrectMail(std::string_view text) {
    const std::size_t last = text.rfind('@');
    return last != std::string_view::npos && text.substr(last + 1).find('.') != std::string_view::npos;
}

std::optional<std::string> MailParseExtension::TryParseAddress(std::string_view text) {
    std::string_view address = Text::Trim(text);
    if (!address.empty() && address.back() == '>') {
        const std::size_t open = address.rfind('<');
        if (open == std::string_view::npos) {
            return std::nullopt;
        }
        address = address.substr(open + 1, address.size() - open - 2);
    }
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    if (!IsDotAtom(address.substr(0, at), IsAtext) || !IsDomain(address.substr(at + 1))) {
        return std::nullopt;
    }
    return std::string(address);
}

}  // namespace Quorvel::Newsletter
