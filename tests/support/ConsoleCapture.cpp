/*
 * Swaps the console's stream for the object's own and resets it to null before that stream is
 * destroyed; captures do not nest, as the end of an inner one also ends the outer one.
 */
#include "ConsoleCapture.h"

#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Testing {

using Utilities::Logging::Platform::EngineConsole;

ConsoleCapture::ConsoleCapture() {
    EngineConsole::SetStream(&stream_);
}

ConsoleCapture::~ConsoleCapture() {
    EngineConsole::SetStream(nullptr);
}

}  // namespace Quorvel::Testing
