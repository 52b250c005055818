#include "tests/support/TextLines.h"

#include <fstream>
#include <sstream>

namespace daub::test {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
}

std::filesystem::path WithFirstLineEdited(const std::filesystem::path& from, std::filesystem::path to,
                                          const std::function<void(nlohmann::json&)>& edit) {
  std::vector<std::string> lines = ReadLines(from);
  nlohmann::json first = nlohmann::json::parse(lines.front());
  edit(first);
  lines.front() = first.dump();
  WriteLines(to, lines);
  return to;
}

}  // namespace daub::test
