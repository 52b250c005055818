// Writes the match's read model once a frame, at the end of the frame's services (after the
// routines, timers and tweens that change the game), and publishes it while the game scene is
// open. What it resolves (the boards' controllers, the cells' buttons, the slots) is found once and
// looked up again only after a handle was untracked; values are copied every frame, into storage
// kept from the frame before, so a steady frame allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/view/MatchReadModel.h"

namespace daub {

class BingoBoardController;
class BingoButtonController;
class Button;
class DaubAnywhereController;
class DaubNowPanelController;
class GameManager;
class SelectExtraBallController;
class Text;
class TopBallController;

class MatchReadModelWriter : public Component {
 public:
  const MatchReadModel& Model() const { return model_; }
  // Writes the model from the game's state now (each frame does it; a test may ask between).
  void Fill();

  void Awake() override;
  void OnDestroy() override;

 private:
  // What a board's handles resolved to, kept while no handle was untracked since.
  struct BoardSource {
    Handle<SceneObject> object;
    Handle<BingoBoardController> controller;
    std::array<Handle<BingoButtonController>, MatchReadModel::kCells> cellControllers{};
    std::array<Handle<Button>, MatchReadModel::kCells> cellButtons{};
    std::uint64_t resolvedAt = ~std::uint64_t{0};
    const SceneObject* objectNow = nullptr;
    const BingoBoardController* controllerNow = nullptr;
    std::array<const BingoButtonController*, MatchReadModel::kCells> cellControllersNow{};
    std::array<const Button*, MatchReadModel::kCells> cellButtonsNow{};
    // The daub list as last read: while it only grows, only its new entries are matched.
    std::vector<Handle<SceneObject>> daubsSeen;
    std::vector<int> daubCells;  // each daub's cell while its object lives
    const BingoBoardController* daubsOf = nullptr;
    std::uint64_t daubsCheckedAt = ~std::uint64_t{0};  // the untrack count the daubs' cells were read at
    std::uint32_t countedFor = ~std::uint32_t{0};      // the daubed bits the patterns were counted on
    std::uint64_t buttonsReadAt = ~std::uint64_t{0};   // BingoButtonController::buttonChanges then
    std::uint64_t columnsReadAt = ~std::uint64_t{0};   // BingoBoardController::columnChanges then
  };
  void FillMatch();
  void FillPanels();
  bool CountdownShown(const GameManager& gm);
  void FillBalls();
  void FillBoards();
  void FillBoard(BoardSource& source, MatchReadModel::Board& board);
  void ResolveBoard(BoardSource& source);
  static void FindCells(BoardSource& source);
  void FillFreeNumbers(BoardSource& source, MatchReadModel::Board& board, bool reread);
  void FillDaubs(BoardSource& source, MatchReadModel::Board& board);
  void FillBoosters();
  void FillLedger();
  void FillAsked();
  void FillSpawned();
  void FillBoosterPanels();
  void FillScreen();
  template <class T>
  const T* PanelController(Handle<T>& cache, const Handle<SceneObject>& panel);

  MatchReadModel model_;
  std::vector<BoardSource> boardSources_;
  Handle<Text> goText_;  // the countdown's "Go" text, found once
  // The booster panels' controllers, found once on their panel objects.
  Handle<DaubNowPanelController> daubNowPanel_;
  Handle<SelectExtraBallController> selectExtraBallPanel_;
  Handle<DaubAnywhereController> daubAnywherePanel_;
  // The spawned balls as last read: the newest, and the first that may still live.
  Handle<TopBallController> lastSpawned_;
  std::size_t firstLiveSpawned_ = 0;
  int serviceId_ = -1;
  static inline MatchReadModelWriter* open_ = nullptr;  // the writer MatchReadModel::Refresh() asks
};

}  // namespace daub
