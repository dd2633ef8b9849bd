/*
 * Keeps the voice's queue: news is appended and trimmed to the newest kNewsKept items, and all of
 * it is joined into one utterance only while the voice is idle. Callers must report SpeechEnded,
 * or waiting news is never said.
 */
#include "reading/speech_queue.h"

namespace quibo {
namespace {

std::optional<std::string> SayWaiting(SpeechQueue& queue) {
    if (queue.speaking || queue.waiting.empty()) return std::nullopt;
    std::string breath;
    for (const std::string& news : queue.waiting)
        breath += (breath.empty() ? "" : ". ") + news;
    queue.waiting.clear();
    queue.speaking = true;
    return breath;
}

}  // namespace

std::optional<std::string> QueueNews(SpeechQueue& queue, const std::vector<std::string>& news) {
    queue.waiting.insert(queue.waiting.end(), news.begin(), news.end());
    if (queue.waiting.size() > kNewsKept)
        queue.waiting.erase(queue.waiting.begin(),
                            queue.waiting.end() - static_cast<std::ptrdiff_t>(kNewsKept));
    return SayWaiting(queue);
}

std::string CutIn(SpeechQueue& queue, const std::string& words) {
    queue.waiting.clear();
    queue.speaking = true;
    return words;
}

std::optional<std::string> SpeechEnded(SpeechQueue& queue) {
    queue.speaking = false;
    return SayWaiting(queue);
}

}  // namespace quibo
