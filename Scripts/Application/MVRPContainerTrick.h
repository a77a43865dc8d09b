#pragma once

namespace Quorvel::Application {

// An empty marker bound once in the start-up scope; some models take it as a creation
// argument so the container can build them.
class MVRPContainerTrick final {};

}  // namespace Quorvel::Application
