// A word of the input quoted back in an error message.
#pragma once

#include <string>
#include <string_view>

namespace quibo {

// 'word', cut to its first 80 characters and an ellipsis when longer: a bad
// line may be megabytes long, and the message is for a person.
std::string Echo(std::string_view word);

}  // namespace quibo
