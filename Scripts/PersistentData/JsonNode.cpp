/*
 * Holds a tree of JSON texts, objects and arrays, writes it back out, and reads text in two
 * independent steps. CheckWellFormed is a strict pass that builds nothing, while ParseJson
 * replaces invalid UTF-8 and runs a lenient Parser that lets many malformed texts through.
 * ParseJson does not call the check, so a caller that must refuse broken input runs
 * CheckWellFormed first. Within a node, names_ and children_ run in parallel, and index_ maps
 * names to positions once an object is large.
 */
#include "PersistentData/JsonNode.h"

#include <cstdint>
#include <optional>

#include "text/Ascii.h"

namespace Quorvel::Game::PersistentData {

JsonNode JsonNode::MakeString(std::string value) {
    JsonNode node(Kind::String);
    node.value_ = std::move(value);
    return node;
}

JsonNode JsonNode::MakeObject() {
    return JsonNode(Kind::Object);
}
JsonNode JsonNode::MakeArray() {
    return JsonNode(Kind::Array);
}

JsonNode::~JsonNode() {
    // Iterative, so a deeply nested text cannot exhaust the stack on destruction.
    std::vector<std::unique_ptr<JsonNode>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<JsonNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->children_) {
            pending.push_back(std::move(child));
        }
        // The moved-out children leave null pointers behind. Without this clear, the node's own
        // destructor would take them into its pending list and dereference them.
        node->children_.clear();
    }
}

// An empty index_ means the object is still below the threshold, not that it has no members, so
// the names are scanned instead. Once filled, index_ covers every name and a miss there is final.
std::size_t JsonNode::IndexOf(const std::string& name) const {
    if (!index_.empty()) {
        auto it = index_.find(name);
        return it == index_.end() ? npos : it->second;
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return i;
        }
    }
    return npos;
}

JsonNode& JsonNode::Set(const std::string& name, JsonNode node) {
    std::size_t at = IndexOf(name);
    // A repeated name replaces the value but keeps its first position: setting a, b and then a
    // again leaves a in front of b with the later value.
    if (at != npos) {
        *children_[at] = std::move(node);
        return *children_[at];
    }
    names_.push_back(name);
    // Each child is held through its own pointer, so growing the vector does not move nodes.
    // Parser relies on this, as it keeps raw pointers to open containers while members are added.
    children_.push_back(std::make_unique<JsonNode>(std::move(node)));
    // Records have a handful of members: a map only pays off for large objects.
    if (!index_.empty()) {
        index_.emplace(name, children_.size() - 1);
    } else if (children_.size() == IndexThreshold) {
        // Runs once, when the count reaches the threshold, and takes in all names so far,
        // including the one just added. From then on index_ is not empty and the branch above adds
        // each new name.
        for (std::size_t i = 0; i < names_.size(); ++i) {
            index_.emplace(names_[i], i);
        }
    }
    return *children_.back();
}

const JsonNode* JsonNode::Find(const std::string& name) const {
    // Arrays store empty names too, so without this test a search for an empty name would match
    // their first element.
    if (kind_ != Kind::Object) {
        return nullptr;
    }
    std::size_t at = IndexOf(name);
    return at == npos ? nullptr : children_[at].get();
}

JsonNode& JsonNode::Append(JsonNode node) {
    children_.push_back(std::make_unique<JsonNode>(std::move(node)));
    // The empty name keeps names_ as long as children_, so one position serves both.
    names_.emplace_back();
    return *children_.back();
}

void AppendEscaped(std::string& out, std::string_view text) {
    ForEachEscapedRun(text, [&out](std::string_view run) { out += run; });
}

// Recurses one level for each level of nesting; in a tree from ParseJson, MaxJsonDepth bounds
// that. The separators must stay the same as those in JsonConverter's WriteValue, which produces
// this same format without building nodes.
void JsonNode::AppendText(std::string& out) const {
    switch (kind_) {
        case Kind::String:
            out += '"';
            AppendEscaped(out, value_);
            out += '"';
            return;
        case Kind::Object:
            out += '{';
            for (std::size_t i = 0; i < children_.size(); ++i) {
                if (i > 0) {
                    out += ", ";
                }
                out += '"';
                AppendEscaped(out, names_[i]);
                out += "\":";
                children_[i]->AppendText(out);
            }
            out += '}';
            return;
        case Kind::Array:
            out += "[ ";
            for (std::size_t i = 0; i < children_.size(); ++i) {
                if (i > 0) {
                    out += ", ";
                }
                children_[i]->AppendText(out);
            }
            out += " ]";
            return;
    }
}

std::string JsonNode::ToText() const {
    std::string out;
    AppendText(out);
    return out;
}

namespace {

std::string Trimmed(const std::string& text) {
    return std::string(Quorvel::Text::Trim(text));
}

// Writes one to four bytes by the size of the code: 0xE9 gives 0xC3 0xA9. There is no check here,
// so the caller must pass neither a surrogate nor a value past 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Four hex digits at `pos`, or nothing.
std::optional<std::uint32_t> HexUnit(std::string_view text, std::size_t pos) {
    if (pos + 4 > text.size()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = pos; i < pos + 4; ++i) {
        char c = text[i];
        // Each digit moves the earlier ones up by four bits, so 00E9 gives 0xE9.
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// Invalid UTF-8 becomes U+FFFD, as a UTF-8 decoder of the text would give.
std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        // A sequence cut off by the end of the text is invalid from the start, which also keeps
        // the loop below from reading past the end.
        bool valid = length > 0 && i + length <= text.size();
        std::uint32_t code = length == 1   ? c
                             : length == 2 ? (c & 0x1F)
                             : length == 3 ? (c & 0x0F)
                                           : (c & 0x07);
        for (std::size_t k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not valid either.
        if (valid &&
            ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) ||
             (length == 4 && (code < 0x10000 || code > 0x10FFFF)) || (code >= 0xD800 && code <= 0xDFFF))) {
            valid = false;
        }
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a good character right after a bad byte survives: 0xC3
            // 0x41 becomes U+FFFD followed by A.
            ++i;
        }
    }
    return out;
}

// Builds the tree in one pass over the characters. token_ gathers the text being read, a colon
// moves it to name_, and a comma or closing bracket adds it to current_. For {"a":"1"} the brace
// opens the root, a goes through token_ into name_, 1 fills token_, and the last brace stores it
// under a. Run does not reset these members, so a parser serves one text.
class Parser {
public:
    std::unique_ptr<JsonNode> Run(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            switch (c) {
                case '{':
                case '[':
                    if (quoted_) {
                        token_ += c;
                    } else {
                        Open(c == '{' ? JsonNode::MakeObject() : JsonNode::MakeArray());
                    }
                    break;
                case '}':
                case ']':
                    if (quoted_) {
                        token_ += c;
                    } else {
                        Close();
                    }
                    break;
                case ':':
                    if (quoted_) {
                        token_ += c;
                    } else {
                        name_ = std::move(token_);
                        // A moved-from string has no specified content, so it is cleared before
                        // the value is gathered.
                        token_.clear();
                    }
                    break;
                case ',':
                    if (quoted_) {
                        token_ += c;
                    } else {
                        AddToken(name_);
                        name_.clear();
                        token_.clear();
                    }
                    break;
                case '"':
                    // Quotes only switch the mode and are not kept, so a quoted and a bare word
                    // give the same token. An escaped quote does not get here, because the
                    // backslash case consumes it.
                    quoted_ = !quoted_;
                    break;
                // Raw line breaks are dropped even inside quotes; a text keeps one only when it is
                // written as an escape.
                case '\r':
                case '\n':
                    break;
                case ' ':
                case '\t':
                    if (quoted_) {
                        token_ += c;
                    }
                    break;
                case '\\':
                    // Steps onto the escaped character. Outside quotes that character is skipped
                    // along with the backslash.
                    ++i;
                    if (quoted_ && i < text.size()) {
                        i = Escape(text, i);
                    }
                    break;
                default:
                    token_ += c;
            }
        }
        if (quoted_) {
            throw JsonParseError("JSON Parse: Quotation marks seems to be messed up.");
        }
        // No bracket was ever opened, so there is no container to return.
        if (current_ == nullptr) {
            return nullptr;
        }
        // The last current container is the result, wherever it sits in the tree.
        return std::make_unique<JsonNode>(std::move(*current_));
    }

private:
    // Counts texts and containers alike, before they are stored, so exactly MaxJsonNodes are
    // allowed and the next one throws.
    void CountNode() {
        if (++nodes_ > MaxJsonNodes) {
            throw JsonParseError("JSON Parse: More than " + std::to_string(MaxJsonNodes) + " values");
        }
    }

    // Adds a non-empty pending token to the current container.
    void AddToken(const std::string& name) {
        // After a nested container closes the token is empty, so the comma that follows it adds
        // nothing.
        if (token_.empty() || current_ == nullptr) {
            return;
        }
        CountNode();
        if (current_->GetKind() == JsonNode::Kind::Array) {
            current_->Append(JsonNode::MakeString(std::move(token_)));
        } else if (!name.empty()) {
            // Inside an object a token without a name is dropped, though it has been counted.
            current_->Set(name, JsonNode::MakeString(std::move(token_)));
        }
    }

    void Open(JsonNode node) {
        // Tested before the push, so MaxJsonDepth containers may be open at once. The limit also
        // bounds the functions that later recurse over the tree.
        if (stack_.size() == MaxJsonDepth) {
            throw JsonParseError("JSON Parse: Nesting deeper than " + std::to_string(MaxJsonDepth));
        }
        CountNode();
        JsonNode* opened = nullptr;
        if (current_ == nullptr) {
            root_ = std::make_unique<JsonNode>(std::move(node));
            opened = root_.get();
        } else if (current_->GetKind() == JsonNode::Kind::Array) {
            opened = &current_->Append(std::move(node));
        } else if (std::string name = Trimmed(name_); !name.empty()) {
            opened = &current_->Set(name, std::move(node));
        } else {
            // An unnamed container inside an object is dropped, yet parsing goes on in it.
            detached_.push_back(std::make_unique<JsonNode>(std::move(node)));
            opened = detached_.back().get();
        }
        stack_.push_back(opened);
        current_ = opened;
        // Clearing both drops anything gathered before the bracket, such as a byte order mark
        // ahead of the first one, so it cannot leak into the new container.
        name_.clear();
        token_.clear();
    }

    // Either closing bracket closes whatever is open; matching the pairs is left to
    // CheckWellFormed.
    void Close() {
        if (stack_.empty()) {
            throw JsonParseError("JSON Parse: Too many closing brackets");
        }
        stack_.pop_back();
        // current_ still points at the container being closed, so a last value with no comma after
        // it lands there and not in the parent.
        AddToken(Trimmed(name_));
        name_.clear();
        token_.clear();
        // When the outermost container closes, current_ stays on it so that Run has a result to
        // return.
        if (!stack_.empty()) {
            current_ = stack_.back();
        }
    }

    // Takes the index of the character after the backslash and returns that of the last character
    // used, since Run's loop adds one itself.
    std::size_t Escape(std::string_view text, std::size_t i) {
        switch (text[i]) {
            case 't':
                token_ += '\t';
                return i;
            case 'r':
                token_ += '\r';
                return i;
            case 'n':
                token_ += '\n';
                return i;
            case 'b':
                token_ += '\b';
                return i;
            case 'f':
                token_ += '\f';
                return i;
            case 'u': {
                auto unit = HexUnit(text, i + 1);
                if (!unit) {
                    throw JsonParseError("JSON Parse: Invalid \\u escape");
                }
                // Moves from the u to its last hex digit, so a following escape would have its
                // backslash at i + 1 and its digits from i + 3.
                i += 4;
                std::uint32_t code = *unit;
                if (code >= 0xD800 && code <= 0xDBFF && i + 2 < text.size() && text[i + 1] == '\\' &&
                    text[i + 2] == 'u') {
                    auto low = HexUnit(text, i + 3);
                    if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                        // Joins a surrogate pair, ten bits from each half: D83D and DE00 give
                        // 0x10000 + 0xF400 + 0x200 = 0x1F600. If the second escape is no low
                        // surrogate, i stays put and that escape is read by itself.
                        code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                        i += 6;
                    }
                }
                // A lone surrogate cannot be written in UTF-8.
                AppendUtf8(token_, code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code);
                return i;
            }
            default:
                // Covers the quote, backslash and slash, and lets an unknown escape stand for its
                // own character.
                token_ += text[i];
                return i;
        }
    }

    std::unique_ptr<JsonNode> root_;
    // Owns the containers that have no place in the tree, because stack_ and current_ hold only
    // raw pointers to them.
    std::vector<std::unique_ptr<JsonNode>> detached_;
    std::vector<JsonNode*> stack_;
    JsonNode* current_ = nullptr;
    std::size_t nodes_ = 0;
    std::string name_;
    std::string token_;
    bool quoted_ = false;
};

bool IsJsonBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Looser than JSON's own grammar: numbers, true and words such as NaN all pass as one run, and
// their meaning is judged only when a scalar is read.
bool IsBareWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-' || c == '.';
}

[[noreturn]] void Refuse(const char* what) {
    throw JsonParseError(std::string("JSON Parse: ") + what);
}

// The position after the quoted text that starts at `i`.
std::size_t SkipQuoted(std::string_view text, std::size_t i) {
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Skipping the escaped character keeps \" from ending the text. A backslash at the
            // very end moves i past the text, so the loop stops and the text is refused.
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    Refuse("Quotation marks seems to be messed up.");
}

}  // namespace

// Walks the text as a state machine without recursion: expect says what the next non-blank
// character may be, and open lists the unclosed brackets. For {"a":[1]} the states run Document,
// NameOrEnd, Colon, Value, ValueOrEnd, CommaOrEnd, CommaOrEnd, Nothing.
void CheckWellFormed(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        Refuse("NUL byte in the text");
    }
    // The two states for a first entry or an end apply only right after an opening bracket. After
    // a comma plain Name or Value is expected, so [1,] is refused while [] passes.
    enum class Expect { Document, Value, ValueOrEnd, Name, NameOrEnd, Colon, CommaOrEnd, Nothing };
    std::vector<char> open;
    Expect expect = Expect::Document;
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // After a value: what its container takes next.
    auto afterValue = [&] { return open.empty() ? Expect::Nothing : Expect::CommaOrEnd; };
    auto close = [&](char c) {
        // open is not empty here, because close is called only in states that exist inside a
        // container.
        if (open.back() != (c == '}' ? '{' : '[')) {
            Refuse("Closing bracket of another container");
        }
        open.pop_back();
        expect = afterValue();
    };
    while (i < text.size()) {
        const char c = text[i];
        if (IsJsonBlank(c)) {
            ++i;
            continue;
        }
        switch (expect) {
            case Expect::Nothing:
                Refuse("Text after the end of the document");
            case Expect::Document:
                // A bare scalar is refused at the top level; a bracket falls through and is opened
                // like any nested container.
                if (c != '{' && c != '[') {
                    Refuse("The text is no object or array");
                }
                [[fallthrough]];
            case Expect::Value:
            case Expect::ValueOrEnd:
                if (c == ']' && expect == Expect::ValueOrEnd) {
                    close(c);
                    ++i;
                } else if (c == '{' || c == '[') {
                    open.push_back(c);
                    expect = c == '{' ? Expect::NameOrEnd : Expect::ValueOrEnd;
                    ++i;
                } else if (c == '"') {
                    i = SkipQuoted(text, i);
                    expect = afterValue();
                } else if (IsBareWordChar(c)) {
                    while (i < text.size() && IsBareWordChar(text[i])) {
                        ++i;
                    }
                    expect = afterValue();
                } else {
                    Refuse("Unexpected character where a value belongs");
                }
                break;
            case Expect::Name:
            case Expect::NameOrEnd:
                if (c == '}' && expect == Expect::NameOrEnd) {
                    close(c);
                    ++i;
                } else if (c == '"') {
                    i = SkipQuoted(text, i);
                    expect = Expect::Colon;
                } else {
                    Refuse("Unexpected character where a member name belongs");
                }
                break;
            case Expect::Colon:
                if (c != ':') {
                    Refuse("A member name without a value");
                }
                expect = Expect::Value;
                ++i;
                break;
            case Expect::CommaOrEnd:
                if (c == ',') {
                    expect = open.back() == '{' ? Expect::Name : Expect::Value;
                    ++i;
                } else if (c == '}' || c == ']') {
                    close(c);
                    ++i;
                } else {
                    Refuse("Unexpected character after a value");
                }
                break;
        }
    }
    // Only Nothing means a complete document. An empty or blank text is still at Document, and a
    // text cut short is in one of the other states.
    if (expect != Expect::Nothing) {
        Refuse(expect == Expect::Document ? "No container in the text" : "The text ends inside a container");
    }
}

std::unique_ptr<JsonNode> ParseJson(std::string_view text) {
    // Replacing bad bytes first means the tokens are built from valid UTF-8. The copy needs a name
    // because Run reads it through a view; the nodes own their strings, so it may go afterwards.
    std::string valid = ValidUtf8(text);
    return Parser().Run(valid);
}

}  // namespace Quorvel::Game::PersistentData
