#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_catalogue.h"
#include "names/naming_handbook.h"
#include "refdata/reference_store.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace kelvara {

class TFrmmain;

// The naming-handbook window (取名宝典) for one surname. Modeless; it deletes
// itself when closed. Controls:
// - `ComboStrokes` (笔画方式): the stroke suggestions of NamingSuggestions,
//   filled when the window is shown and refilled by a click on
//   `RadioOneCharacter` (一个字名) or `RadioTwoCharacters` (两个字名, checked
//   at start), each time with its first suggestion selected. When the search
//   finds nothing usable, the suggestions of its second pass follow the line
//   kRelaxedSuggestionsLine; when that finds nothing either, the list holds
//   NoSuggestionLine. Those lines cannot be chosen and 取名 ignores them;
// - `ButtonPickName` (取名): the characters of the selected suggestion in
//   `MemoFirstCharacter` (名第一字) and, in two-character mode,
//   `MemoSecondCharacter` (名第两字): those people name with, or, with
//   `CheckShowAll` (显示全部) checked, every character of the count, those
//   people name with first (CharactersForNaming); the boxes follow the check
//   box at once. `ButtonClose` (关闭);
// - group `GroupTrial` (新名字测试): the surname in `EditSurname`
//   (read-only), a trial given name of at most four GBK bytes in
//   `EditGivenName`, and `ButtonReckon` (确认测算), which writes the trial
//   reading into `MemoResult` of group `GroupResult` (新名字测试结果).
// A reference file that cannot be read ends the action without a message;
// what it already showed stays.
class TFrmChangeName : public QWidget {
  Q_OBJECT

 public:
  TFrmChangeName(ReferenceStore store, std::string_view surname,
                 QWidget* parent = nullptr);

  // The suggestions of the last list filling.
  const SuggestionList& suggestions() const { return suggestions_; }
  // The suggestion of list item `index`; nullopt for a line between them
  // and for an index outside the list.
  std::optional<StrokeSuggestion> SuggestionAt(int index) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  GivenNameMode Mode() const;
  void FillSuggestionList(SuggestionWording wording);
  void PickName();
  void ShowCharacters();
  void Reckon();

  ReferenceStore store_;
  std::string surname_;
  SuggestionList suggestions_;
  // One entry per list item: its suggestion, or nullopt for a line.
  std::vector<std::optional<StrokeSuggestion>> items_;
  GivenNameMode suggestions_mode_ = GivenNameMode::kTwoCharacters;
  // The suggestion whose characters the boxes show, and its mode.
  std::optional<StrokeSuggestion> picked_;
  GivenNameMode picked_mode_ = GivenNameMode::kTwoCharacters;

  QComboBox* strokes_ = nullptr;
  QCheckBox* show_all_ = nullptr;
  QRadioButton* one_character_ = nullptr;
  QPlainTextEdit* first_characters_ = nullptr;
  QPlainTextEdit* second_characters_ = nullptr;
  QLineEdit* trial_surname_ = nullptr;
  QLineEdit* trial_given_name_ = nullptr;
  QPlainTextEdit* result_box_ = nullptr;
};

// Opens a new naming-handbook window, modeless, for the surname passed as the
// request's text.
void OpenNamingHandbook(TFrmmain& window, const CommandRequest& request);

// 起名宝典: checks the input strip's surname and given name (the record
// reader's first two messages), stores them as the last record's names and
// opens the naming handbook for the surname.
void RunNameHandbook(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
