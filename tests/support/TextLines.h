// A text file whole or as its lines, for tests that read what a command wrote, plant a file's
// content or write a log with one line changed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace daub::test {

// The file's bytes as they are; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
// Writes `text` to `file` byte for byte, replacing what it held.
void WriteText(const std::filesystem::path& file, const std::string& text);

// The file's lines without their line ends; none when it cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& file);
// Writes `lines` to `file`, each ended by a newline, replacing what it held.
void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// Writes to `to` a copy of the JSON-lines file `from` whose first line (a log's header) `edit`
// changed; returns `to`.
std::filesystem::path WithFirstLineEdited(const std::filesystem::path& from, std::filesystem::path to,
                                          const std::function<void(nlohmann::json&)>& edit);

}  // namespace daub::test
