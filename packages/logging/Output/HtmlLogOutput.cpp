/*
 * Keeps the distinct log entries of a run in memory and renders them as one HTML page. Log finds
 * or adds the entry's row through an index, then decides whether the page is due for writing;
 * WriteAsLogged and Flush both render the whole page anew and hand it to the injected writer. The
 * markup goes through a small string builder that escapes text and attribute values, so logged
 * text cannot break the page's structure.
 */
#include "logging/Output/HtmlLogOutput.h"

#include <ctime>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "logging/Platform/EngineConsole.h"
#include "logging/QuorLog.h"
#include "text/Utf8.h"

namespace Quorvel::Utilities::Logging::Output {

namespace {

// Text content: &, < and > as entities; attribute values also escape the double quote.
// Control characters that HTML text cannot carry, and bytes that are not UTF-8, become U+FFFD.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
    // Going byte by byte works because every byte of a multi-byte UTF-8 character is 0x80 or above
    // and so matches none of the cases below.
    for (char c : Text::ValidUtf8(text)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            default:
                // Where char is signed, bytes from 0x80 up are negative; without the cast they
                // would count as below 0x20 and accented letters would be replaced.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                    out += "\xEF\xBF\xBD";
                } else {
                    out += c;
                }
        }
    }
}

// Cuts at every "\r\n", "\r" and "\n"; empty pieces count, so "" is one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            // Skips the second half of a "\r\n" pair, which would otherwise add an empty line:
            // "a\r\nb" gives "a" and "b".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // The rest after the last cut, even if empty: "a\n" gives "a" and "". The pieces are views
    // into the caller's text.
    lines.push_back(text.substr(start));
    return lines;
}

// Appends markup to one string. Tag and attribute names go in unescaped, and the caller has to
// pair each Start with its End.
class HtmlWriter {
public:
    void Start(std::string_view name,
               std::initializer_list<std::pair<std::string_view, std::string_view>> attributes = {}) {
        out_ += '<';
        out_ += name;
        for (const auto& [key, value] : attributes) {
            out_ += ' ';
            out_ += key;
            out_ += "=\"";
            AppendEscaped(out_, value, true);
            out_ += '"';
        }
        out_ += '>';
    }
    void End(std::string_view name) {
        out_ += "</";
        out_ += name;
        out_ += '>';
    }
    void Element(std::string_view name, std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> attributes = {}) {
        Start(name, attributes);
        if (text.empty()) {
            // No content: the short empty form.
            out_.pop_back();
            out_ += " />";
            return;
        }
        Text(text);
        End(name);
    }
    void Empty(std::string_view name) {
        out_ += '<';
        out_ += name;
        out_ += " />";
    }
    void Text(std::string_view text) { AppendEscaped(out_, text, false); }
    void LineBreak() { out_ += '\n'; }
    // Each line followed by a "br" and a line break.
    void Lines(std::string_view text) {
        for (auto line : SplitLines(text)) {
            Text(line);
            Empty("br");
            LineBreak();
        }
    }
    // Moves the text out, so this is the last call on a writer.
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Falls back to the number, so that one entry with an odd severity does not make the whole page
// fail to render.
std::string SeverityName(LogSeverity severity) {
    try {
        return std::string(ToString(severity));
    } catch (const std::out_of_range&) {
        return std::to_string(static_cast<int>(severity));
    }
}

std::string LocalClockTime(std::chrono::system_clock::time_point time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // Fills the caller's own struct, where plain localtime would share one between threads.
    localtime_r(&t, &local);
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

HtmlLogOutput::HtmlLogOutput(std::string targetPath, std::string productName, std::string version,
                             FileWriter write)
    : targetPath_(std::move(targetPath)),
      productName_(std::move(productName)),
      version_(std::move(version)),
      write_(std::move(write)) {
    // An empty std::function would otherwise throw only at the first write.
    if (!write_) {
        throw std::invalid_argument("HtmlLogOutput needs a file writer");
    }
}

const char* HtmlLogOutput::GetBackgroundColor(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Debug:
            return "#d5f5e3";
        case LogSeverity::Info:
            return "#d4e6f1";
        case LogSeverity::Warning:
            return "#fcf3cf";
        case LogSeverity::Error:
        case LogSeverity::Fatal:
            return "#fadbd8";
    }
    return "#ffffff";
}

void HtmlLogOutput::Log(const LogEntry& entry) {
    // The index maps an entry to its row number, here that of the row about to be appended. Rows
    // are only ever appended, so the numbers stay valid. The key keeps the stack trace as logged,
    // so repeats match although the row stores the symbolized text.
    auto [it, added] = index_.try_emplace(entry, entries_.size());
    if (added) {
        // Named once, as the row is made: the file is where stacks are read.
        LogEntry shown = entry;
        shown.Stacktrace = SymbolizedStackTrace(entry.Stacktrace);
        entries_.emplace_back(std::move(shown), 1);
    } else {
        ++entries_[it->second].second;
    }
    // A killed or crashed run never flushes, so the file follows the entries. A repeat only
    // changes a count: the same error every frame must not rewrite the file every frame.
    if (added || !lastWrite_ || entry.Time - *lastWrite_ >= REWRITE_INTERVAL) {
        // The wait is measured between entry times: after a write at 10.0 s, a repeat at 10.4 s
        // only raises the count, and one at 11.0 s brings the file up to date.
        WriteAsLogged(entry.Time);
    }
}

void HtmlLogOutput::WriteAsLogged(std::chrono::system_clock::time_point time) {
    try {
        write_(targetPath_, Render());
        // Reached only when the writer did not throw. After a failure the old time stands, and as
        // long as no write has succeeded every entry tries again.
        lastWrite_ = time;
        // Lets a later failure, after this success, be reported anew.
        writeFailing_ = false;
    } catch (const std::exception& e) {
        // Said once, on the console only: a log entry about the log would fail the same way. The
        // entries stay for the next write.
        if (!writeFailing_) {
            writeFailing_ = true;
            Platform::EngineConsole::WriteQuiet(std::string("Failed to write the log file: ") + e.what(),
                                                Platform::EngineLogType::Error);
        }
    }
}

std::string HtmlLogOutput::Render() const {
    HtmlWriter w;
    w.Start("html");
    w.Start("head");
    // The script passes through text escaping, which leaves double quotes alone. It must stay free
    // of ampersands and angle brackets, since browsers do not decode entities inside a script.
    w.Element("script", TOGGLE_FUNC);
    w.LineBreak();
    w.End("head");
    w.Start("body");
    w.Element("h1", productName_ + " (" + version_ + ") log:");
    w.LineBreak();
    w.Start("table", {{"style", "margin: 0px; width: 100%;"}});
    for (const char* heading : {"Severity", "Time", "Count", "Message (click to expand stack trace)"}) {
        w.Element("th", heading);
        w.LineBreak();
    }
    int id = 0;
    for (const auto& [entry, count] : entries_) {
        // Rows are numbered from 1 in order of first occurrence. The number is both the id of the
        // hidden paragraph and the argument of the row's toggle call, so the two must agree.
        const std::string number = std::to_string(++id);
        // The attributes are views, and the joined toggle text is a temporary that lives until
        // this statement ends; Start has copied it by then.
        w.Start("tr",
                {{"bgcolor", GetBackgroundColor(entry.Severity)}, {"onclick", "toggle(" + number + ")"}});
        w.Element("td", SeverityName(entry.Severity), {{"style", "width: 5%;"}});
        w.LineBreak();
        w.Element("td", LocalClockTime(entry.Time), {{"style", "width: 5%;"}});
        w.LineBreak();
        w.Element("td", std::to_string(count), {{"style", "width: 5%;"}});
        w.LineBreak();
        w.Start("td", {{"style", "width: 85%;"}});
        w.Lines(entry.Message);
        w.Start("p", {{"style", "display: none;"}, {"id", number}});
        // An empty stack trace still yields one blank line, as splitting returns at least one
        // piece.
        w.Lines(entry.Stacktrace);
        w.End("p");
        w.End("td");
        w.LineBreak();
        w.End("tr");
        w.LineBreak();
    }
    w.End("table");
    w.LineBreak();
    w.End("body");
    w.LineBreak();
    w.End("html");
    w.LineBreak();
    return w.Take();
}

void HtmlLogOutput::Flush() {
    // Bypasses WriteAsLogged, so a failure reaches the caller and the time of the last write stays
    // as it was.
    write_(targetPath_, Render());
}

}  // namespace Quorvel::Utilities::Logging::Output
