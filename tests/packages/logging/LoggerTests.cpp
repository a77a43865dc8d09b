/*
 * Drives the logger from its inputs to its outputs. Game code logs through QuorLog and the engine
 * through EngineConsole, from whichever thread; the logger queues what passes its level and hands
 * it to the outputs when the frame loop steps, so a test logs, steps a frame and then looks at
 * what arrived. Recording outputs share one list, which keeps the order of deliveries across them.
 * Further tests cover the buffer used before a logger exists, the real console, stack trace and
 * share outputs, and how entries compare.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ConsoleCapture.h"
#include "engine-utilities/QuorvelLogger.h"
#include "engine/Frame/FrameLoop.h"
#include "logging/EarlyLogBuffer.h"
#include "logging/Input/EngineLogInput.h"
#include "logging/Output/EngineLogOutput.h"
#include "logging/Output/HtmlLogOutput.h"
#include "logging/Output/ShareLogOutput.h"
#include "logging/Platform/EngineConsole.h"
#include "logging/QuorLog.h"

namespace {

using namespace Quorvel::Utilities::Logging;
using Output::ILogOutput;
using Platform::EngineConsole;
using Platform::EngineLogType;

// One call to an output's Log. The thread is kept so that a test can tell where the delivery ran,
// not just that it happened.
struct Delivery {
    std::string output;
    std::string message;
    LogSeverity severity;
    std::thread::id thread;
};

// Appends to vectors owned by the fixture, without a lock, so they must outlive it and deliveries
// must come from one thread at a time.
class RecordingOutput final : public ILogOutput {
public:
    RecordingOutput(std::string name, std::vector<Delivery>& log, std::vector<std::string>& flushes)
        : name_(std::move(name)), log_(log), flushes_(flushes) {}
    void Log(const LogEntry& entry) override {
        // The check comes before the recording, so a delivery that fails leaves no trace in the
        // list.
        if (entry.Message == throwOn) {
            throw std::runtime_error("output failed");
        }
        log_.push_back({name_, entry.Message, entry.Severity, std::this_thread::get_id()});
        if (onLog) {
            onLog(entry);
        }
    }
    void Flush() override { flushes_.push_back(name_); }
    // A text no test logs, so the output works until a test sets this to one of its messages.
    std::string throwOn = "\x01never";
    // Runs after the entry is recorded, so whatever it logs comes later in the list than the entry
    // that caused it.
    std::function<void(const LogEntry&)> onLog;

private:
    std::string name_;
    std::vector<Delivery>& log_;
    std::vector<std::string>& flushes_;
};

// The root routing: game entries to console, file and share; engine entries to file and share.
struct Logging : ::testing::Test {
    void TearDown() override { logger.reset(); }

    // The file and share outputs are listed under both inputs as the same objects, which the flush
    // test relies on. At the default level, Error and Fatal entries pass.
    void Build(LogSeverity level = LogSeverity::Error) {
        logger = std::make_unique<QuorvelLogger>(
            level,
            LoggerConfig{{QuorLog::SharedInput(), {consoleOut, file, share}}, {engineInput, {file, share}}},
            frames);
    }
    std::vector<std::string> Messages(const std::string& output) const {
        std::vector<std::string> out;
        for (const auto& d : log) {
            if (d.output == output) {
                out.push_back(d.message);
            }
        }
        return out;
    }

    Quorvel::Testing::ConsoleCapture console;
    // Both vectors come before the outputs that refer to them. Members are destroyed in reverse
    // order, so the vectors go last.
    std::vector<Delivery> log;
    std::vector<std::string> flushes;
    std::shared_ptr<RecordingOutput> consoleOut = std::make_shared<RecordingOutput>("console", log, flushes);
    std::shared_ptr<RecordingOutput> file = std::make_shared<RecordingOutput>("file", log, flushes);
    std::shared_ptr<RecordingOutput> share = std::make_shared<RecordingOutput>("share", log, flushes);
    std::shared_ptr<Input::EngineLogInput> engineInput = std::make_shared<Input::EngineLogInput>();
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    std::unique_ptr<QuorvelLogger> logger;
};

TEST_F(Logging, EntriesBelowTheLevelReachNoOutput) {
    Build();
    QuorLog::Warning("x");
    QuorLog::Info("y");
    // Entries are not delivered before a frame, so without this step the list would be empty
    // whatever the level did.
    frames->Step(0.016f);
    EXPECT_TRUE(log.empty());
}

TEST_F(Logging, WorkerThreadEntryIsDeliveredOnTheNextFrameOnTheMainThread) {
    Build();
    std::thread worker([] { QuorLog::Error("x"); });
    worker.join();
    // The worker has been joined, so its entry is already logged; the empty list shows that it
    // waits for the frame.
    EXPECT_TRUE(log.empty());
    frames->Step(0.016f);
    // One entry, three outputs: console, file and share.
    ASSERT_EQ(log.size(), 3u);
    for (const auto& d : log) {
        EXPECT_EQ(d.message, "x");
        EXPECT_EQ(d.severity, LogSeverity::Error);
        EXPECT_EQ(d.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(Messages("console"), std::vector<std::string>{"x"});
}

TEST_F(Logging, EngineExceptionGoesToFileAndShareAsFatalButNotToTheConsole) {
    Build();
    EngineConsole::LogException(std::make_exception_ptr(std::logic_error("engine broke")));
    frames->Step(0.016f);
    EXPECT_TRUE(Messages("console").empty());
    // The exception's type name is put in front of its text.
    ASSERT_EQ(Messages("file"), std::vector<std::string>{"std::logic_error: engine broke"});
    EXPECT_EQ(Messages("share").size(), 1u);
    EXPECT_EQ(log.front().severity, LogSeverity::Fatal);
}

TEST_F(Logging, SubmitLogsFlushesEachOutputOnceInOrderOfFirstAppearance) {
    Build();
    logger->SubmitLogs();
    // File and share belong to both inputs, yet each is flushed once, at the place where it first
    // appears.
    EXPECT_EQ(flushes, (std::vector<std::string>{"console", "file", "share"}));
}

TEST_F(Logging, FailingOutputEndsTheDeliveryAndTheRestFollowNextFrame) {
    Build();
    consoleOut->throwOn = "first";
    QuorLog::Error("first");
    QuorLog::Error("second");
    // The console comes first in the list and throws, so "first" never gets to the file or share
    // output, and "second" stays queued. The exception does not leave Step; it is logged behind
    // "second", which gives the order expected after the next frame.
    frames->Step(0.016f);
    EXPECT_TRUE(Messages("file").empty());
    frames->Step(0.016f);
    // The failure itself comes back through the engine's log as an unhandled error.
    EXPECT_EQ(Messages("file"), (std::vector<std::string>{"second", "std::runtime_error: output failed"}));
}

TEST_F(Logging, EntriesLoggedDuringTheDrainAreDeliveredInTheSameDrain) {
    Build();
    file->onLog = [](const LogEntry& entry) {
        // Without this condition "inner" would log another "inner" each time, and the drain would
        // not end.
        if (entry.Message == "outer") {
            QuorLog::Error("inner");
        }
    };
    QuorLog::Error("outer");
    frames->Step(0.016f);
    EXPECT_EQ(Messages("file"), (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(Logging, DisposedLoggerDropsQueuedAndLaterEntries) {
    Build();
    QuorLog::Error("queued");
    // Drops what is queued and stops listening, so the step that follows has nothing to deliver.
    logger->Dispose();
    QuorLog::Error("later");
    frames->Step(0.016f);
    EXPECT_TRUE(log.empty());
}

// The stack goes to the log file only; a message of several lines is one line on the console.
TEST_F(Logging, ConsoleOutputWritesEachMessageOnOneLineWithoutItsStackAndWithoutEchoingBack) {
    auto realConsole = std::make_shared<Output::EngineLogOutput>();
    logger = std::make_unique<QuorvelLogger>(
        LogSeverity::Error, LoggerConfig{{QuorLog::SharedInput(), {realConsole}}, {engineInput, {file}}},
        frames);
    QuorLog::Error("x");
    QuorLog::Error("first\r\nsecond\n");
    frames->Step(0.016f);
    // A line echoed back through the engine's input would be queued during the first frame, so it
    // takes a second one to show up in the file output.
    frames->Step(0.016f);
    // The line break inside the message becomes " | ", and the one at its end disappears.
    EXPECT_EQ(console.Text(), "[Error] x\n[Error] first | second\n");
    EXPECT_TRUE(Messages("file").empty());
}

// Taken cheaply with every entry, named only where it is shown: in the log file.
TEST(StackTrace, TheLogFileNamesTheFunctionsOfTheLoggingThread) {
    Output::HtmlLogOutput file("unused", "Quorvel", "1", [](const std::string&, std::string_view) {});
    // The trace is taken here, inside the test body. GoogleTest builds the class name from the
    // suite and test names, and that is the name looked for in the document.
    file.Log(LogEntry("x", CurrentStackTrace(), LogSeverity::Error));
    const std::string document = file.Render();
    // The function's name; its file and line follow it only where there is debug information.
    EXPECT_NE(document.find("StackTrace_TheLogFileNamesTheFunctionsOfTheLoggingThread_Test::TestBody()"),
              std::string::npos)
        << document;
    EXPECT_EQ(document.find("<br />\n0x"), std::string::npos) << "bare addresses: " << document;
    EXPECT_EQ(SymbolizedStackTrace("Saver::Write\nSaver::Run"), "Saver::Write\nSaver::Run") << "no address";
}

TEST_F(Logging, LoggerMayGoAwayWhileAWorkerKeepsLogging) {
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    std::thread worker([&] {
        while (!stop) {
            QuorLog::Error("busy");
            ++calls;
        }
    });
    // Under the sanitizers this catches a handler that outlives its logger: each logger goes
    // away while the worker is somewhere in a call. A call that began after the logger
    // subscribed is in its queue, so every frame delivers at least one entry.
    constexpr int loggers = 50;
    for (int i = 0; i < loggers; ++i) {
        Build();
        const int before = calls;
        // Waits for two calls because the first to finish may have begun before the logger
        // subscribed. With a count of 10, call 11 may be such a call, but call 12 began after it
        // and so is in the queue.
        while (calls < before + 2) {
            std::this_thread::yield();
        }
        const std::size_t delivered = log.size();
        frames->Step(0.016f);
        EXPECT_GT(log.size(), delivered) << "logger " << i;
        // Entries still queued are dropped here, while the worker goes on logging with no logger
        // present.
        logger.reset();
    }
    stop = true;
    worker.join();
    // Holds only if no entry reached some of its outputs and missed others.
    EXPECT_EQ(Messages("console").size() * 3, log.size());
}

TEST_F(Logging, EarlyBufferKeepsEntriesAtItsLevelUpToItsCapacityForTheLogger) {
    // With room for two, "a" and "b" are kept, while "c" and "d" are only counted, which gives the
    // 2 in the closing note. "below" fails the level and is not counted.
    EarlyLogBuffer early(LogSeverity::Error, 2);
    QuorLog::Warning("below");
    QuorLog::Error("a");
    std::thread([] { QuorLog::Fatal("b"); }).join();
    QuorLog::Error("c");
    QuorLog::Error("d");
    Build();
    for (const auto& entry : early.Take()) {
        // Naming the game input sends the entries along its route, which includes the console.
        // They are queued ahead of "after".
        logger->Receive(QuorLog::Input(), entry);
    }
    QuorLog::Error("after");
    frames->Step(0.016f);
    EXPECT_EQ(Messages("console"),
              (std::vector<std::string>{"a", "b", "Entries left out of the start-up log: 2", "after"}));
    // "after" was logged once Take had been called, so an empty result shows that the buffer had
    // stopped collecting.
    EXPECT_TRUE(early.Take().empty());
}

TEST_F(Logging, EarlyEntriesNobodyTookGoToTheConsole) {
    {
        // The inner scope ends the buffer's life with its entry still inside, and that is when the
        // entry is written out.
        EarlyLogBuffer early(LogSeverity::Error);
        QuorLog::Error("early");
    }
    EXPECT_EQ(console.Text(), "[Error] early\n");
}

TEST(EngineLogOutput, RejectsASeverityOutsideTheEnumeration) {
    Output::EngineLogOutput output;
    EXPECT_THROW(output.Log(LogEntry("m", "s", static_cast<LogSeverity>(9))), std::out_of_range);
}

TEST(LogEntry, EqualityIgnoresTimeAndEngineTypesMapToSeverities) {
    LogEntry a("m", "s", LogSeverity::Error);
    LogEntry b("m", "s", LogSeverity::Error);
    // Time is left out of both equality and hash, so the same error logged later is equal to the
    // first. The stack does count, as the entry with "t" shows.
    b.Time += std::chrono::seconds(5);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_NE(a, LogEntry("m", "t", LogSeverity::Error));
    const std::pair<EngineLogType, LogSeverity> mapping[] = {
        {EngineLogType::Error, LogSeverity::Error},     {EngineLogType::Assert, LogSeverity::Error},
        {EngineLogType::Warning, LogSeverity::Warning}, {EngineLogType::Log, LogSeverity::Debug},
        {EngineLogType::Exception, LogSeverity::Fatal}, {static_cast<EngineLogType>(42), LogSeverity::Debug}};
    // An unknown engine type, here 42, is treated like an ordinary log line and becomes Debug.
    for (auto [type, severity] : mapping) {
        EXPECT_EQ(LogEntry("m", "s", type).Severity, severity) << static_cast<int>(type);
    }
}

// Keeps the last request as path and title joined by a bar; an empty string means nothing was
// shared.
class FakeShareSheet final : public Output::IShareSheet {
public:
    void ShareFile(const std::string& filePath, const std::string& title) override {
        shared = filePath + "|" + title;
    }
    std::string shared;
};

TEST(ShareLogOutput, SharesTheFileTitledWithItsNameWithoutExtension) {
    auto sheet = std::make_shared<FakeShareSheet>();
    Output::ShareLogOutput output("/data/Quorvel - Linux - 2026-12-27_15_00.html", sheet);
    output.Log(LogEntry("m", "s", LogSeverity::Error));
    // Logging alone shares nothing; the sheet opens on Flush.
    EXPECT_TRUE(sheet->shared.empty());
    output.Flush();
    EXPECT_EQ(sheet->shared,
              "/data/Quorvel - Linux - 2026-12-27_15_00.html|Quorvel - Linux - 2026-12-27_15_00");
}

}  // namespace
