/*
 * Reports the soak's result. WriteFailure creates the save folder and writes the launch's save
 * file into it, when the launch has one. It then writes the replay script, whose header lines say
 * where the violation was found, what it was, and how far it shrank. It collects the replay
 * commands in the order they must run, adding a second script when the violation is of the resume.
 * SummaryText and SummaryJson report the run's totals and, when a violation was found, its details
 * and those commands.
 */
#include "tools/soak/report.h"

#include <fstream>

namespace quibo::soak {
namespace {

// A path as one shell word.
std::string ShellWord(const std::filesystem::path& path) {
    std::string text = path.string();
    // A path made only of these characters is returned bare. Any other path is wrapped in single
    // quotes, with each quote inside written as '\'', so "it's" becomes 'it'\''s'.
    if (text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-"
                               "+") == std::string::npos)
        return text;
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // A write that fails shows when the file is flushed, and it is reported by throwing.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string ReplayCommand(const FailureFiles& files, const std::filesystem::path& script,
                          bool journal) {
    // --journal is added only when the actions hold a crash, since only recovery needs the
    // journal.
    return std::string("quibo-cli replay ") + (journal ? "--journal " : "") + "--save-dir " +
           ShellWord(files.saveFolder) + " " + ShellWord(script);
}

std::string Where(const SoakOptions& options, const Failure& failure) {
    return "quibo-cli soak --seed " + std::to_string(options.seed) + " --threads " +
           std::to_string(options.threads) + ": run " + std::to_string(failure.run) + ", step " +
           std::to_string(failure.step);
}

std::string Shrinking(const Failure& failure) {
    if (!failure.reproduced)
        return "a rerun of its " + std::to_string(failure.unshrunkActions) +
               " inputs did not show it again: not shrunk";
    return "shrunk from " + std::to_string(failure.unshrunkActions) + " to " +
           std::to_string(failure.actions.size()) + " inputs since the program's start";
}

}  // namespace

FailureFiles WriteFailure(const SoakOptions& options, const Failure& failure,
                          const std::filesystem::path& folder) {
    // The command list starts empty and is filled below, in the order the commands must run.
    FailureFiles files{folder / "soak-failure.replay", folder / "soak-failure-save", {}};
    std::filesystem::create_directories(files.saveFolder);
    if (failure.launch.saveFile) WriteText(files.saveFolder / "time.dll", *failure.launch.saveFile);
    WriteText(files.script,
              ReplayScript(failure.launch, failure.actions,
                           {Where(options, failure),
                            failure.violation.property + ": " + failure.violation.detail,
                            Shrinking(failure)}));
    files.commands.push_back(ReplayCommand(files, files.script, HoldsACrash(failure.actions)));
    // A resume violation shows only in a second program. That program starts on the save left by
    // the Esc at the end of the first script, so its command comes second.
    if (failure.violation.property == kResume) {
        std::filesystem::path resume = folder / "soak-failure-resume.replay";
        WriteText(resume,
                  "# The program started again on the save that the Esc of soak-failure.replay "
                  "left.\nanswer yes\nstart\ndump\n");
        files.commands.push_back(ReplayCommand(files, resume, false));
    }
    return files;
}

std::string SummaryText(const SoakOptions& options, const SoakResult& result, double seconds,
                        const FailureFiles* files) {
    const Totals& t = result.totals;
    // snprintf keeps the two lines within the buffer's 200 bytes.
    char line[200];
    std::snprintf(
        line, sizeof line,
        "%llu steps in %.1f s (%.0f steps/s), seed %llu, %d run(s)\n"
        "games %llu, restarts %llu, crashes %llu, dialog visits %llu, hands %llu\n",
        static_cast<unsigned long long>(t.steps), seconds, seconds > 0 ? t.steps / seconds : 0.0,
        static_cast<unsigned long long>(options.seed), options.threads,
        static_cast<unsigned long long>(t.games), static_cast<unsigned long long>(t.restarts),
        static_cast<unsigned long long>(t.crashes),
        static_cast<unsigned long long>(t.dialogVisits), static_cast<unsigned long long>(t.hands));
    std::string out = line;
    if (!result.failure) return out + "no violation\n";
    const Failure& failure = *result.failure;
    out += "VIOLATION of " + failure.violation.property + " (" + Where(options, failure) + ")\n  " +
           failure.violation.detail + "\n" + Shrinking(failure) + "\n";
    // Without written files, only the violation itself is reported.
    if (!files) return out;
    out +=
        "to see it, run in this order (a script that ends the program rewrites the save "
        "folder):\n";
    for (const std::string& command : files->commands)
        out += "  " + command + "\n";
    return out;
}

nlohmann::ordered_json SummaryJson(const SoakOptions& options, const SoakResult& result,
                                   double seconds, const FailureFiles* files) {
    const Totals& t = result.totals;
    // "violations" is either 0 or 1, because only the first violation is kept.
    nlohmann::ordered_json summary = {
        {"steps", t.steps},           {"seed", options.seed},
        {"threads", options.threads}, {"games", t.games},
        {"restarts", t.restarts},     {"crashes", t.crashes},
        {"dialogVisits", t.dialogVisits},
        {"hands", t.hands},           {"violations", result.failure ? 1 : 0},
        {"seconds", seconds},         {"stepsPerSecond", seconds > 0 ? t.steps / seconds : 0.0}};
    if (!result.failure) return summary;
    const Failure& failure = *result.failure;
    nlohmann::ordered_json violation = {{"property", failure.violation.property},
                                        {"detail", failure.violation.detail},
                                        {"run", failure.run},
                                        {"step", failure.step},
                                        {"reproduced", failure.reproduced},
                                        {"inputs", failure.unshrunkActions},
                                        {"shrunkInputs", failure.actions.size()}};
    // The file paths and commands appear only when files were written.
    if (files) {
        violation["script"] = files->script.string();
        violation["saveDir"] = files->saveFolder.string();
        violation["replay"] = files->commands;
    }
    summary["violation"] = violation;
    return summary;
}

}  // namespace quibo::soak
