#pragma once

namespace Quorvel::Development::Cheats {

// Developer-console operations on saved progress; the console is never installed.
class IResetProgressCheat {
public:
    virtual ~IResetProgressCheat() = default;
    virtual void ResetProgress() = 0;
};

class IResetTutorialCheat {
public:
    virtual ~IResetTutorialCheat() = default;
    virtual void ResetTutorial() = 0;
};

}  // namespace Quorvel::Development::Cheats
