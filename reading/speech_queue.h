// The order in which a voice says things. News that comes while it speaks
// waits, and is said in one breath when it has finished; words a player asks
// for cut in and drop what waited. A voice slower than the game keeps only
// the newest news, as older news has been overtaken by the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quibo {

inline constexpr std::size_t kNewsKept = 6;

struct SpeechQueue {
    std::vector<std::string> waiting;
    bool speaking = false;
};

// Each returns what to say now, if anything.
std::optional<std::string> QueueNews(SpeechQueue& queue, const std::vector<std::string>& news);
std::string CutIn(SpeechQueue& queue, const std::string& words);
std::optional<std::string> SpeechEnded(SpeechQueue& queue);

}  // namespace quibo
