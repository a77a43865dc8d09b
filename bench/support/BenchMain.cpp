// Runs the benchmarks as the library's own main does, then prints every benchmark beside
// its floor: `BM_Name_Floor` (same arguments) is the least code doing the same essential
// work on the same data, and the line gives ours, the floor and their ratio. The median of
// repetitions is used when there are repetitions.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>
#include "BenchBudget.h"

namespace {

// One figure set against its aim, held until Finalize prints it.
struct BudgetLine {
    std::string name;
    double value = 0.0;
    double aim = 0.0;
    std::string unit;
};

// The list is a local static, built on first use, so Budget can be called before main without
// depending on initialisation order between source files.
std::vector<BudgetLine>& BudgetLines() {
    static std::vector<BudgetLine> lines;
    return lines;
}

constexpr std::string_view FloorSuffix = "_Floor";

// The latest time kept for one key, in the unit its benchmark reports. The median flag stops a
// plain repetition from replacing a median, and listed keeps a key from entering order_ twice.
struct Figure {
    double time = 0.0;
    benchmark::TimeUnit unit = benchmark::kNanosecond;
    bool median = false;
    bool listed = false;
};

// A benchmark and its floor may report in different units, so both are brought to nanoseconds
// before dividing: 2.5 ms becomes 2,500,000.
double InNanoseconds(const Figure& f) {
    switch (f.unit) {
        case benchmark::kSecond:
            return f.time * 1e9;
        case benchmark::kMillisecond:
            return f.time * 1e6;
        case benchmark::kMicrosecond:
            return f.time * 1e3;
        default:
            return f.time;
    }
}

// Picks the largest unit that keeps the number at one or more: 1,500,000 gives "1.500 ms".
std::string Readable(double ns) {
    char text[32];
    if (ns >= 1e9) {
        std::snprintf(text, sizeof text, "%.3f s", ns / 1e9);
    } else if (ns >= 1e6) {
        std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
    } else if (ns >= 1e3) {
        std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    }
    return text;
}

class FloorReporter final : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only, as the library's own console output.
    FloorReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_Color : OO_None) {}

    // Prints the usual console rows first, then files each usable run under its key. Nothing is
    // compared here, because a floor may run after its benchmark.
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const auto& run : reports) {
            // Other aggregates, such as the mean or the standard deviation, are skipped along with
            // failed runs.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) {
                continue;
            }
            benchmark::BenchmarkName name = run.run_name;
            bool floor = false;
            if (name.function_name.size() > FloorSuffix.size() && name.function_name.ends_with(FloorSuffix)) {
                name.function_name.resize(name.function_name.size() - FloorSuffix.size());
                floor = true;
            }
            // The repetition count is dropped, but arguments and time type stay in the key.
            // BM_X_Floor/64/real_time becomes BM_X/64/real_time, so a benchmark and its floor must
            // be registered with the same options to meet.
            name.repetitions.clear();
            const std::string key = name.str();
            auto& figure = (floor ? floors_ : ours_)[key];
            if (figure.median && !median) {
                continue;  // a repetition after the median was taken (never in practice)
            }
            // Real time where the benchmark asks for it (other threads or files take part).
            figure.time = name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
            // The adjusted times are already expressed in the run's own unit, so the two are
            // stored together.
            figure.unit = run.time_unit;
            figure.median = median;
            // Only benchmarks enter the order, so a floor whose benchmark did not run is not
            // printed.
            if (!floor && !figure.listed) {
                figure.listed = true;
                order_.push_back(key);
            }
        }
    }

    // Runs once the benchmarks are done, when both maps are complete, and prints in the order the
    // benchmarks first reported.
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        out << "\nBeside the floor (ours / floor = ratio):\n";
        for (const auto& key : order_) {
            const double ours = InNanoseconds(ours_[key]);
            auto floor = floors_.find(key);
            if (floor == floors_.end()) {
                out << key << ": ours " << Readable(ours) << ", no floor\n";
                continue;
            }
            const double bare = InNanoseconds(floor->second);
            char ratio[32];
            // A floor time of zero prints as 0.00x instead of dividing by it.
            std::snprintf(ratio, sizeof ratio, "%.2fx", bare > 0.0 ? ours / bare : 0.0);
            out << key << ": ours " << Readable(ours) << ", floor " << Readable(bare) << ", ratio " << ratio
                << "\n";
        }
        if (!BudgetLines().empty()) {
            out << "\nFrame budget (figure, aim):\n";
            for (const auto& line : BudgetLines()) {
                char text[160];
                std::snprintf(text, sizeof text, "%s: %.3f %s, aim at most %.3f %s, %s\n", line.name.c_str(),
                              line.value, line.unit.c_str(), line.aim, line.unit.c_str(),
                              line.value <= line.aim ? "met" : "MISSED");
                out << text;
            }
        }
    }

private:
    std::map<std::string, Figure> ours_;
    std::map<std::string, Figure> floors_;
    std::vector<std::string> order_;
};

}  // namespace

// A name already present is overwritten in place, so it keeps its first position and prints once.
void Quorvel::Bench::Budget(const std::string& name, double value, double aim, const std::string& unit) {
    for (auto& line : BudgetLines()) {
        if (line.name == name) {
            line = {name, value, aim, unit};  // the last run of a repeated benchmark
            return;
        }
    }
    BudgetLines().push_back({name, value, aim, unit});
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever remains is reported as unknown and
    // ends the program with 1 before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
