// The order a voice says things in: news waits its turn and goes in one
// breath, asked-for words cut in, and a slow voice keeps the newest news.
#include <gtest/gtest.h>

#include "reading/speech_queue.h"

namespace quibo {
namespace {

// One event of the voice's life, and what it should then say ("" nothing).
struct Event {
    // The kind picks which queue call the event makes: News passes every word, Ask only the first,
    // and Ended none.
    enum Kind { News, Ask, Ended } kind;
    std::vector<std::string> words;
    std::string said;
};

struct QueueCase {
    const char* name;
    std::vector<Event> events;
};

class SpeechOrder : public ::testing::TestWithParam<QueueCase> {};

TEST_P(SpeechOrder, SaysWhatWaitedWhenTheVoiceIsFree) {
    SpeechQueue queue;
    int step = 0;
    for (const Event& e : GetParam().events) {
        SCOPED_TRACE(step++);
        // A call that says nothing may return an empty optional; value_or maps that to "", the
        // same as an expected silence.
        std::optional<std::string> said;
        if (e.kind == Event::News) said = QueueNews(queue, e.words);
        // Only the first word is used, so each Ask event needs at least one.
        if (e.kind == Event::Ask) said = CutIn(queue, e.words.front());
        if (e.kind == Event::Ended) said = SpeechEnded(queue);
        EXPECT_EQ(said.value_or(""), e.said);
    }
}

// Inclusive on both ends: Cards(1, 5) gives "card 1" to "card 5", and from above to gives an empty
// list.
std::vector<std::string> Cards(int from, int to) {
    std::vector<std::string> cards;
    for (int c = from; c <= to; ++c)
        cards.push_back("card " + std::to_string(c));
    return cards;
}

// Waiting news is joined with ". " when the voice ends; in the slow case nine cards wait but only
// cards 4 to 9 are said, so the three oldest are dropped. Each case's name becomes its test name,
// which is why the names use underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, SpeechOrder,
    ::testing::Values(
        QueueCase{"news_at_once_when_free",
                  {{Event::News, {"credit 999", "stake 1"}, "credit 999. stake 1"},
                   {Event::Ended, {}, ""}}},
        QueueCase{"news_while_speaking_waits_for_one_breath",
                  {{Event::News, {"card 1"}, "card 1"},
                   {Event::News, {"card 2"}, ""},
                   {Event::News, {"card 3"}, ""},
                   {Event::Ended, {}, "card 2. card 3"},
                   {Event::Ended, {}, ""},
                   {Event::News, {"card 4"}, "card 4"}}},
        QueueCase{"asked_words_cut_in_and_drop_what_waited",
                  {{Event::News, {"card 1"}, "card 1"},
                   {Event::News, {"card 2"}, ""},
                   {Event::Ask, {"credit 5"}, "credit 5"},
                   {Event::News, {"card 3"}, ""},
                   {Event::Ended, {}, "card 3"}}},
        QueueCase{"a_slow_voice_keeps_the_newest_news",
                  {{Event::News, {"prompt"}, "prompt"},
                   {Event::News, Cards(1, 5), ""},
                   {Event::News, Cards(6, 9), ""},
                   {Event::Ended, {}, "card 4. card 5. card 6. card 7. card 8. card 9"}}},
        QueueCase{"no_news_says_nothing", {{Event::News, {}, ""}, {Event::Ended, {}, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quibo
