// Any line as a hand for quibo-cli eval: parsed and classified, or refused.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/eval.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto cards = quibo::ParseHand(line, error);
    if (!cards) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    std::string result = quibo::EvaluateText(*cards);
    int handClass = std::atoi(result.c_str());
    if (handClass < 0 || handClass > 12 || result.size() != result.find(' ') + 6) std::abort();
    return 0;
}
