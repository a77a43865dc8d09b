#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "async-loading/Result.h"
#include "reactive/ReplayStream.h"

namespace Quorvel::Newsletter {

// One attempt's outcome: an Ok result followed by completion, or an Error result that never
// completes.
using MailResultStream = std::shared_ptr<Quor::Reactive::ReplayStream<AsyncLoading::Result>>;

// The failure of an Error result that no retry can mend (a refusal by the service, an address
// that does not parse, a submitter without settings).
class MailRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hands one newsletter sign-up to the mailing service.
class IMailSubmitter {
public:
    virtual ~IMailSubmitter() = default;
    virtual MailResultStream SubmitEmail(const std::string& email, const std::string& name,
                                         const std::string& lastName, const std::string& faction) = 0;
};

// Whether an Error result's failure is final.
bool IsPermanentFailure(const AsyncLoading::Result& result);

}  // namespace Quorvel::Newsletter
