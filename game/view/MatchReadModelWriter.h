// Writes the match's read model once a frame, at the end of the frame's services (after the
// routines, timers and tweens that change the game), and publishes it while the game scene is
// open. A frame where only the clock moved copies a few scalars: a board is copied again only
// when its change count moved (or a handle it reads was untracked and no longer resolves as it
// did), the balls when a ball was called, the boosters when their change count moved. Copies go
// into storage kept from the frame before, so a steady frame allocates nothing. The parts only a
// reader that asks needs (MatchReadModel::Refresh()) are filled only then.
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
class BoosterController;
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
  // Writes every part again, whatever the change counts say, and the parts only a reader that asks
  // needs: what MatchReadModel::Refresh() does with the open scene's writer.
  void FillAll();

  void Awake() override;
  void OnDestroy() override;

 private:
  static constexpr std::size_t kCells = MatchReadModel::kCells;
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};

  // What a handle resolved to, resolved again only when the handle is another or something was
  // untracked since: most frames nothing was, and a kept pointer is one load where a handle is four.
  template <class T>
  class Kept {
   public:
    T* Get(const Handle<T>& handle) {
      if (!(handle == handle_) || untracks_ != Tracked::UntrackCount()) [[unlikely]] {
        handle_ = handle;
        target_ = handle.Get();
        untracks_ = Tracked::UntrackCount();
      }
      return target_;
    }
    // What it last resolved to: still its answer while nothing was untracked and the handle is the same.
    T* Last() const { return target_; }

   private:
    Handle<T> handle_;
    T* target_ = nullptr;
    std::uint64_t untracks_ = kNever;
  };

  // One board slot of the scene and what its copy was made from.
  struct BoardSource {
    Handle<SceneObject> object;
    Kept<SceneObject> objectNow;
    Handle<BingoBoardController> controller;
    Kept<BingoBoardController> controllerNow;
    const BingoBoardController* copiedFrom = nullptr;
    std::uint64_t changesCopied = kNever;  // the controller's Changes() at the copy
    std::uint64_t untracksSeen = kNever;   // the untrack count the cells were last checked at
    std::uint32_t live = 0;                // the cells whose object, controller and button resolve
    std::array<Handle<BingoButtonController>, kCells> cellControllers{};
    std::array<Handle<Button>, kCells> cellButtons{};
    // The daub list as last copied: while it only grows, only its new entries are matched.
    std::vector<Handle<SceneObject>> daubsSeen;
    std::vector<int> daubCells;                    // each daub's cell by its name
    std::uint32_t countedFor = ~std::uint32_t{0};  // the daubed bits the patterns were counted on
  };
  void FillMatch();
  void FillPanels();
  bool CountdownShown(const GameManager& gm);
  void FillBalls();
  void CopyBalls();
  void FillBoards();
  void FillBoard(BoardSource& source, MatchReadModel::Board& board);
  static std::uint32_t LiveCells(const BoardSource& source, const MatchReadModel::Board& board);
  static void CopyBoard(BoardSource& source, const BingoBoardController& controller,
                        MatchReadModel::Board& board);
  static void CopyCells(BoardSource& source, MatchReadModel::Board& board);
  static void CopyDaubs(BoardSource& source, const BingoBoardController& controller,
                        MatchReadModel::Board& board);
  void FillBoosters();
  void CopyBoosterStack(const BoosterController* boosters);
  void FillLedger();
  void ForgetCopies();
  void FillAsked();
  void FillSpawned();
  void FillBoosterPanels();
  void FillScreen();
  template <class T>
  const T* PanelController(Handle<T>& cache, const Handle<SceneObject>& panel);

  MatchReadModel model_;
  std::vector<BoardSource> boardSources_;
  Handle<Text> goText_;  // the countdown's "Go" text, found once
  Kept<Text> clock_;
  Kept<SceneObject> intro_;
  Kept<SceneObject> gameOver_;
  Kept<SceneObject> countdown_;
  Kept<SceneObject> go_;
  Kept<Text> goTextNow_;
  Kept<SceneObject> settings_;
  Kept<TopBallController> newestBall_;
  bool ledgerTotalled_ = false;
  std::uint64_t boardChangesSeen_ = kNever;   // BingoBoardController::AllChanges() at the last look
  std::uint64_t boardUntracksSeen_ = kNever;  // the untrack count then
  const GameManager* popupsFrom_ = nullptr;
  std::uint64_t popupChangesCopied_ = kNever;
  // What the boosters' copy was made from.
  std::uint64_t boosterChangesCopied_ = kNever;
  std::uint64_t boosterUntracksSeen_ = kNever;
  const BoosterController* boostersCopied_ = nullptr;
  const SelectExtraBallController* extraBallCopied_ = nullptr;
  // The booster panels' controllers, found once on their panel objects.
  Handle<DaubNowPanelController> daubNowPanel_;
  Handle<SelectExtraBallController> selectExtraBallPanel_;
  Handle<DaubAnywhereController> daubAnywherePanel_;
  int serviceId_ = -1;
  static inline MatchReadModelWriter* open_ = nullptr;  // the game scene's writer, which Refresh() asks
};

}  // namespace daub
