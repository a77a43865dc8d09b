#pragma once

#include <sstream>
#include <string>

namespace Quorvel::Testing {

// Sends the engine console's text to a string while it lives and gives the console back to
// standard error when it goes, also when an assertion ends the test early.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Everything written to the console so far.
    std::string Text() const { return stream_.str(); }

private:
    std::ostringstream stream_;
};

}  // namespace Quorvel::Testing
