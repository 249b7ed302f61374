#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The whole of a regular file of at most `limit` bytes, or nothing: a pipe
// would block in open(), a device or a huge file be read without end. For
// every file a person can put in our way (tunes, waves, card decks).
std::optional<std::vector<char>> ReadSmallFile(const std::string& path, std::size_t limit);

// Something, even a dangling or looping link, is at `path`.
bool SomethingAt(const std::string& path);
