// One 5 by 5 bingo card: fills itself with five numbers per column when the scene opens, keeps
// its cells, the cells daubed so far and each column's drawn numbers not yet daubed, slides
// sideways when the player switches boards, and decides and scores its bingo calls.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/tournament/MatchRandom.h"

namespace daub {

class SceneObject;

class BingoBoardController : public Component {
 public:
  // A column's numbers. A free list IS its column's drawn list (shared, not copied), so taking
  // a number out of one takes it out of the other.
  using NumberList = std::shared_ptr<std::vector<int>>;

  static constexpr int kCellCount = 25;
  static constexpr int kCentreCell = 12;

  int boardID = 0;
  std::vector<Handle<SceneObject>> buttons;                  // the 25 cells in cell order
  std::vector<Handle<SceneObject>> buttonNumbers;            // their number texts
  std::vector<Handle<SceneObject>> buttonImages;             // their daub images
  std::vector<Handle<SceneObject>> correctlyPressedButtons;  // daub order

  std::vector<int> letter_B_Numbers;
  std::vector<int> letter_I_Numbers;
  std::vector<int> letter_N_Numbers;
  std::vector<int> letter_G_Numbers;
  std::vector<int> letter_O_Numbers;

  NumberList ingameLetterArray_B;
  NumberList ingameLetterArray_I;
  NumberList ingameLetterArray_N;
  NumberList ingameLetterArray_G;
  NumberList ingameLetterArray_O;

  NumberList column_B_FreeNumbers;
  NumberList column_I_FreeNumbers;
  NumberList column_N_FreeNumbers;
  NumberList column_G_FreeNumbers;
  NumberList column_O_FreeNumbers;

  int savedFoundBingoPatterns = 0;

  BingoBoardController();

  template <class T>
  static std::vector<T> GetRandomItemsFromList(const std::vector<T>& list, int number) {
    return MatchRandom::GetRandomItemsFromList(list, number);
  }

  void RemoveButtonNumberFromColumnList(int number);
  void AddButtonToCorrectButtonsArray(SceneObject& button);
  void MoveTo(float x, float y);
  void CheckBingoCondition(bool applyResultToBoard);

  // The free lists in column order B, I, N, G, O (empty lists before population).
  std::array<const std::vector<int>*, 5> FreeNumberLists() const;
  // Every free number, columns B to O appended in that order.
  std::vector<int> AllFreeNumbers() const;
  // The 25 numbers in cell order (0 before population).
  std::vector<int> CellNumbers() const;
  bool IsPopulated() const { return populated_; }
  // Every playable cell daubed, graded or not.
  bool IsFull() const;
  // The stored-settings key of this board's counted patterns.
  std::string SavedPatternsKey() const;
  // Grows with every change the game makes to this board: its cells, their numbers and buttons,
  // its daubs, its columns, its counted patterns. What copies the board copies it only when it moved.
  std::uint64_t Changes() const { return changes_; }
  // Every board's changes together: while it stands still, no board changed.
  static std::uint64_t AllChanges() { return allChanges_; }
  void NoteChange() {
    ++changes_;
    ++allChanges_;
  }

  void Awake() override;
  void Start() override;

 private:
  void InitAllArrays();
  void PopulateMainArrays();
  void GatherCells();
  void DrawColumns();
  void AssignNumbers();
  Routine PopulateCo();
  Routine MoveToCo(float fromX, float toX, float toY);

  void ApplyGoodCall(int count, int saved);
  void ApplyBlackout(int count, int saved);
  void ApplyWrongCall();
  void StorePatternCount(int count);

  bool populated_ = false;
  std::uint64_t changes_ = 0;
  static inline std::uint64_t allChanges_ = 0;
};

}  // namespace daub
