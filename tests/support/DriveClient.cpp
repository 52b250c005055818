#include "tests/support/DriveClient.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/Spawn.h"

namespace daub::test {

DriveClient::DriveClient() : DriveClient(Options{}) {}

DriveClient::DriveClient(Options options) : DriveClient(std::move(options), {}) {}

DriveClient::DriveClient(Options options, std::vector<std::string> launcher)
    : options_(std::move(options)), launcher_(std::move(launcher)) {
  if (options_.dataDir.empty()) {
    ownDir_ = std::make_unique<TempDir>("daub-drive");
    dataDir_ = ownDir_->Path();
  } else {
    dataDir_ = options_.dataDir;
  }
  // The log lives outside the data folder, so tests can count what the game wrote there.
  logDir_ = std::make_unique<TempDir>("daub-drive-log");
  stderrFile_ = logDir_->Path() / "stderr.txt";

  std::vector<std::string> args{"drive", "--data-dir", dataDir_.string()};
  args.insert(args.end(), options_.args.begin(), options_.args.end());
  std::string program = DAUB_BINARY;
  if (!launcher_.empty()) {
    args.insert(args.begin(), program);
    args.insert(args.begin(), launcher_.begin() + 1, launcher_.end());
    program = launcher_.front();
  }
  Spawned s = Spawn(program, args, stderrFile_.string());
  pid_ = s.pid;
  toChild_ = s.in;
  fromChild_ = s.out;
}

DriveClient::~DriveClient() {
  if (Running()) CloseAndWait();
}

nlohmann::json DriveClient::Send(const nlohmann::json& request) { return SendLine(request.dump()); }

nlohmann::json DriveClient::Command(const std::string& cmd, nlohmann::json fields) {
  fields["cmd"] = cmd;
  return Send(fields);
}

nlohmann::json DriveClient::CommandOk(const std::string& cmd, nlohmann::json fields) {
  nlohmann::json reply = Command(cmd, std::move(fields));
  EXPECT_EQ(reply["ok"], true) << cmd << ": " << reply.dump();
  return reply;
}

nlohmann::json DriveClient::State(std::vector<nlohmann::json>& events) {
  nlohmann::json state = CommandOk("state");
  for (const auto& e : state["events"]) events.push_back(e);
  return state;
}

nlohmann::json DriveClient::Tap(const std::string& path, int framesAfter) {
  nlohmann::json reply = CommandOk("tap", {{"path", path}});
  EXPECT_EQ(reply["hit"], path.substr(path.rfind('/') + 1)) << "tap on " << path;
  if (framesAfter > 0) CommandOk("step", {{"frames", framesAfter}});
  return reply;
}

std::string DriveClient::TextOf(const std::string& path) {
  return CommandOk("object", {{"path", path}})["text"].get<std::string>();
}

nlohmann::json DriveClient::SendLine(const std::string& line) {
  if (!Running()) throw std::runtime_error("the driver is not running");
  const std::string data = line + "\n";
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t w = write(toChild_, data.data() + sent, data.size() - sent);
    if (w <= 0) throw std::runtime_error("the driver stopped reading; its log:\n" + Stderr());
    sent += static_cast<std::size_t>(w);
  }
  const std::string reply = ReadLine();
  nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
  if (parsed.is_discarded()) throw std::runtime_error("the driver's reply is not JSON: " + reply);
  return parsed;
}

std::string DriveClient::ReadLine() {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.timeoutSeconds);
  while (true) {
    if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      throw std::runtime_error("no reply from the driver in time; its log:\n" + Stderr());
    pollfd fd{fromChild_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[4096];
    const ssize_t r = read(fromChild_, chunk, sizeof(chunk));
    if (r <= 0) throw std::runtime_error("the driver closed its output; its log:\n" + Stderr());
    buffer_.append(chunk, static_cast<std::size_t>(r));
  }
}

int DriveClient::Quit() {
  Command("quit");
  return CloseAndWait();
}

int DriveClient::CloseAndWait() {
  if (!Running()) return -1;
  close(toChild_);
  toChild_ = -1;
  const int status = WaitFor(pid_, options_.timeoutSeconds);
  close(fromChild_);
  fromChild_ = -1;
  pid_ = -1;
  return status;
}

void DriveClient::Kill() {
  if (!Running()) return;
  ::kill(pid_, SIGKILL);
  WaitFor(pid_, options_.timeoutSeconds);
  close(toChild_);
  close(fromChild_);
  toChild_ = fromChild_ = -1;
  pid_ = -1;
}

std::string DriveClient::Stderr() const {
  std::ifstream in(stderrFile_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace daub::test
