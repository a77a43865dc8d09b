#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quorvel::Game::PersistentData {

// Raised when a container text cannot be parsed.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A node of a container file's JSON: an object (named members in insertion order), an
// array, or a string (every scalar is one).
class JsonNode {
public:
    enum class Kind { String, Object, Array };

    static JsonNode MakeString(std::string value);
    static JsonNode MakeObject();
    static JsonNode MakeArray();

    JsonNode(JsonNode&&) noexcept = default;
    JsonNode& operator=(JsonNode&&) noexcept = default;
    ~JsonNode();

    Kind GetKind() const { return kind_; }
    bool IsString() const { return kind_ == Kind::String; }
    // The text of a string; empty for an object or an array.
    const std::string& Value() const { return value_; }

    // Object: sets a member; a later member of the same name replaces the earlier one's
    // value and keeps its position. Returns the stored node.
    JsonNode& Set(const std::string& name, JsonNode node);
    // Object: the member of that name, or nothing (also for arrays and strings).
    const JsonNode* Find(const std::string& name) const;
    // Array: appends an element. Returns the stored node.
    JsonNode& Append(JsonNode node);

    // Elements of an array, or members' values of an object, in order.
    std::size_t Count() const { return children_.size(); }
    const JsonNode& At(std::size_t i) const { return *children_[i]; }
    const std::string& NameAt(std::size_t i) const { return names_[i]; }

    // The node's text exactly as container files store it.
    std::string ToText() const;
    void AppendText(std::string& out) const;

private:
    explicit JsonNode(Kind kind) : kind_(kind) {}
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    static constexpr std::size_t IndexThreshold = 16;
    std::size_t IndexOf(const std::string& name) const;

    Kind kind_;
    std::string value_;
    std::vector<std::unique_ptr<JsonNode>> children_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::size_t> index_;
};

// The container format's escape of `c`, or nothing where `c` stands as it is.
constexpr std::string_view EscapeOf(char c) {
    switch (c) {
        case '\\':
            return "\\\\";
        case '"':
            return "\\\"";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        default:
            return {};
    }
}

// Passes `text` with the container format's escapes to `emit` in runs; a text that needs
// no escape (nearly every one) is passed whole.
template <class Emit>
void ForEachEscapedRun(std::string_view text, Emit&& emit) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Every escaped character is a quote, a backslash or a control character.
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) {
            continue;
        }
        // A NUL byte as \u0000: written raw it would make the saved text unreadable. Other
        // control characters without a short escape stay as they are, as the format has them.
        const std::string_view escape = c == '\0' ? std::string_view("\\u0000", 6) : EscapeOf(c);
        if (escape.empty()) {
            continue;
        }
        if (i > start) {
            emit(text.substr(start, i - start));
        }
        emit(escape);
        start = i + 1;
    }
    if (start < text.size()) {
        emit(text.substr(start));
    }
}

// Appends `text` with the container format's escapes.
void AppendEscaped(std::string& out, std::string_view text);

// Throws JsonParseError unless `text` is one well-formed JSON object or array, with blanks
// and a UTF-8 byte-order mark around it at most. Scalars may be quoted texts or bare words
// (numbers, true, false, null); a NUL byte anywhere, a text after the document, an unclosed
// or wrongly closed container are refused. The tolerant reader takes far more than this.
void CheckWellFormed(std::string_view text);

// Far above what any record holds (depth 3, a few thousand values): a text past either
// cap is a parse error, so it cannot take the memory of the game.
inline constexpr std::size_t MaxJsonDepth = 64;
inline constexpr std::size_t MaxJsonNodes = 100000;

// Parses a container text with the tolerant reader: nothing when the text holds no
// container; throws JsonParseError for too many closing brackets, an unterminated
// quote or an invalid \u escape.
std::unique_ptr<JsonNode> ParseJson(std::string_view text);

}  // namespace Quorvel::Game::PersistentData
