#include "scenes/game/BoardTabBadge.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "game/boards/BingoBoardController.h"

namespace daub {
namespace {

constexpr Color kBingoColor{1.0f, 0.78f, 0.18f, 1};
constexpr Color kNumberColor{0.95f, 0.25f, 0.35f, 1};

}  // namespace

std::string BoardTabBadge::MessageFor(const MatchReadModel& model, const MatchReadModel::Board& board) {
  if (board.BingoReady()) return "BINGO";
  const int newest = model.balls.newest;
  if (newest == 0) return "";
  for (int i = 0; i < MatchReadModel::kCells; ++i) {
    if (board.numbers[static_cast<std::size_t>(i)] == newest && !board.Daubed(i))
      return std::to_string(newest);
  }
  return "";
}

const MatchReadModel::Board* BoardTabBadge::ModelBoard(const MatchReadModel& model) const {
  for (const MatchReadModel::Board& b : model.boards) {
    if (b.present && b.boardID == boardID) return &b;
  }
  return nullptr;
}

void BoardTabBadge::Update() {
  SceneObject* shown = badge.Get();
  const MatchReadModel* model = MatchReadModel::Current();
  if (shown == nullptr || !board || model == nullptr) return;
  const bool outOfView = model->match.gameMode == 2 && model->match.activeBoardID != boardID;
  const MatchReadModel::Board* b = outOfView ? ModelBoard(*model) : nullptr;
  if (b != nullptr) {
    const Inputs now{b->daubed, b->BingoReady(), model->balls.newest, b->numbers};
    if (!seenAny_ || !(now == seen_)) {
      seenAny_ = true;
      seen_ = now;
      message_ = MessageFor(*model, *b);
    }
  }
  // The board in view has nothing to say; neither has one out of view with an empty message.
  if (b == nullptr || message_.empty()) {
    if (shown->ActiveSelf()) shown->SetActive(false);
    return;
  }
  if (!shown->ActiveSelf()) shown->SetActive(true);
  if (Text* t = badgeText.Get(); t != nullptr && t->Content() != message_) t->SetContent(message_);
  if (Image* image = badgeImage.Get()) image->SetColor(message_ == "BINGO" ? kBingoColor : kNumberColor);
}

}  // namespace daub
