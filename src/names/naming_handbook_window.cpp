#include "names/naming_handbook_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "app/main_window.h"
#include "app/prompt_dialog.h"
#include "app/qt_text.h"
#include "app/reading_window_placement.h"
#include "app/report_document.h"
#include "base/text.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 480;
constexpr int kNameFieldWidth = 64;
constexpr int kCharacterBoxWidth = 120;
// The characters to choose from are shown larger than the window's text:
// many have twenty strokes and more.
constexpr int kCharacterPointSize = 12;

// A label written top to bottom, one character per line.
QLabel* VerticalLabel(const QString& text, QWidget* parent) {
  QStringList characters;
  for (const QChar c : text) characters << QString(c);
  auto* label = new QLabel(characters.join(QLatin1Char('\n')), parent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

QPlainTextEdit* ReadOnlyBox(const char* name, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return box;
}

// Appends a line and shows the box from its beginning.
void AddLineAtTop(QPlainTextEdit* box, std::string_view line) {
  box->appendPlainText(Q(line));
  box->moveCursor(QTextCursor::Start);
  box->ensureCursorVisible();
}

// Adds a line to the list that cannot be chosen.
void AddLine(QComboBox* list, std::string_view line) {
  list->addItem(Q(line));
  if (auto* model = qobject_cast<QStandardItemModel*>(list->model())) {
    QStandardItem* item = model->item(list->count() - 1);
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
  }
}

}  // namespace

TFrmChangeName::TFrmChangeName(ReferenceStore store, std::string_view surname,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), store_(std::move(store)), surname_(surname) {
  setObjectName(QStringLiteral("TFrmChangeName"));
  setWindowTitle(QStringLiteral("取名宝典"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(kWidth, kHeight);

  // The search: suggestions, mode, characters.
  auto* strokes_label = new QLabel(QStringLiteral("笔画方式"), this);
  strokes_ = new QComboBox(this);
  strokes_->setObjectName(QStringLiteral("ComboStrokes"));
  strokes_->setEditable(false);
  strokes_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  one_character_ = new QRadioButton(QStringLiteral("一个字名"), this);
  one_character_->setObjectName(QStringLiteral("RadioOneCharacter"));
  auto* two_characters = new QRadioButton(QStringLiteral("两个字名"), this);
  two_characters->setObjectName(QStringLiteral("RadioTwoCharacters"));
  two_characters->setChecked(true);

  auto* first_label = VerticalLabel(QStringLiteral("名第一字"), this);
  first_label->setObjectName(QStringLiteral("LabelFirstCharacter"));
  first_characters_ = ReadOnlyBox("MemoFirstCharacter", this);
  first_characters_->setMinimumWidth(kCharacterBoxWidth);
  auto* second_label = VerticalLabel(QStringLiteral("名第两字"), this);
  second_label->setObjectName(QStringLiteral("LabelSecondCharacter"));
  second_characters_ = ReadOnlyBox("MemoSecondCharacter", this);
  second_characters_->setMinimumWidth(kCharacterBoxWidth);
  for (QPlainTextEdit* box : {first_characters_, second_characters_}) {
    QFont larger = box->font();
    larger.setPointSize(kCharacterPointSize);
    box->setFont(larger);
  }

  show_all_ = new QCheckBox(QStringLiteral("显示全部"), this);
  show_all_->setObjectName(QStringLiteral("CheckShowAll"));
  show_all_->setToolTip(QStringLiteral("也列出偏旁部首和生僻字"));
  auto* pick = new QPushButton(QStringLiteral("取名"), this);
  pick->setObjectName(QStringLiteral("ButtonPickName"));
  auto* close_button = new QPushButton(QStringLiteral("关闭"), this);
  close_button->setObjectName(QStringLiteral("ButtonClose"));

  auto* strokes_row = new QHBoxLayout;
  strokes_row->addWidget(strokes_label);
  strokes_row->addWidget(strokes_, 1);
  auto* mode_row = new QHBoxLayout;
  mode_row->addWidget(one_character_);
  mode_row->addWidget(two_characters);
  mode_row->addStretch(1);
  auto* boxes_row = new QHBoxLayout;
  boxes_row->addWidget(first_label);
  boxes_row->addWidget(first_characters_, 1);
  boxes_row->addWidget(second_label);
  boxes_row->addWidget(second_characters_, 1);
  auto* buttons_row = new QHBoxLayout;
  buttons_row->addWidget(show_all_);
  buttons_row->addStretch(1);
  buttons_row->addWidget(pick);
  buttons_row->addWidget(close_button);
  auto* search_column = new QVBoxLayout;
  search_column->addLayout(strokes_row);
  search_column->addLayout(mode_row);
  search_column->addLayout(boxes_row, 1);
  search_column->addLayout(buttons_row);

  // The trial name and its reading.
  auto* trial = new QGroupBox(QStringLiteral("新名字测试  "), this);
  trial->setObjectName(QStringLiteral("GroupTrial"));
  trial_surname_ = new QLineEdit(trial);
  trial_surname_->setObjectName(QStringLiteral("EditSurname"));
  trial_surname_->setReadOnly(true);
  trial_surname_->setFixedWidth(kNameFieldWidth);
  trial_given_name_ = new QLineEdit(trial);
  trial_given_name_->setObjectName(QStringLiteral("EditGivenName"));
  trial_given_name_->setValidator(new GbkByteLimit(kNameFieldBytes, trial));
  trial_given_name_->setFixedWidth(kNameFieldWidth);
  auto* reckon = new QPushButton(QStringLiteral("确认测算"), trial);
  reckon->setObjectName(QStringLiteral("ButtonReckon"));
  auto* trial_row = new QHBoxLayout(trial);
  trial_row->addWidget(new QLabel(QStringLiteral("姓"), trial));
  trial_row->addWidget(trial_surname_);
  trial_row->addWidget(new QLabel(QStringLiteral("名"), trial));
  trial_row->addWidget(trial_given_name_);
  trial_row->addWidget(reckon);
  trial_row->addStretch(1);

  auto* result = new QGroupBox(QStringLiteral("新名字测试结果"), this);
  result->setObjectName(QStringLiteral("GroupResult"));
  result_box_ = ReadOnlyBox("MemoResult", result);
  auto* result_column = new QVBoxLayout(result);
  result_column->addWidget(result_box_);

  auto* trial_column = new QVBoxLayout;
  trial_column->addWidget(trial);
  trial_column->addWidget(result, 1);

  auto* columns = new QHBoxLayout(this);
  columns->addLayout(search_column, 1);
  columns->addLayout(trial_column, 1);

  connect(one_character_, &QRadioButton::clicked, this,
          [this] { FillSuggestionList(SuggestionWording::kAfterModeClick); });
  connect(two_characters, &QRadioButton::clicked, this,
          [this] { FillSuggestionList(SuggestionWording::kAfterModeClick); });
  connect(pick, &QPushButton::clicked, this, [this] { PickName(); });
  connect(show_all_, &QCheckBox::toggled, this, [this] { ShowCharacters(); });
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  connect(reckon, &QPushButton::clicked, this, [this] { Reckon(); });
}

void TFrmChangeName::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown by the program, not restored by the window system.
  if (!event->spontaneous()) FillSuggestionList(SuggestionWording::kOnShow);
}

GivenNameMode TFrmChangeName::Mode() const {
  return one_character_->isChecked() ? GivenNameMode::kOneCharacter
                                     : GivenNameMode::kTwoCharacters;
}

void TFrmChangeName::FillSuggestionList(SuggestionWording wording) {
  if (wording == SuggestionWording::kOnShow) {
    trial_surname_->setText(Q(surname_));
  }
  strokes_->clear();
  items_.clear();
  suggestions_ = {};
  suggestions_mode_ = Mode();
  RunAbandoningSilently([this] {
    suggestions_ = NamingSuggestions(store_, surname_, suggestions_mode_);
  });
  const auto add = [&](const StrokeSuggestion& suggestion) {
    strokes_->addItem(
        Q(SuggestionItemText(suggestion, suggestions_mode_, wording)));
    items_.emplace_back(suggestion);
  };
  for (const StrokeSuggestion& suggestion : suggestions_.found) add(suggestion);
  if (!suggestions_.relaxed.empty()) {
    AddLine(strokes_, kRelaxedSuggestionsLine);
    items_.emplace_back(std::nullopt);
    for (const StrokeSuggestion& suggestion : suggestions_.relaxed) {
      add(suggestion);
    }
  } else if (suggestions_.searched && suggestions_.found.empty()) {
    AddLine(strokes_, NoSuggestionLine(suggestions_mode_));
    items_.emplace_back(std::nullopt);
  }
  // The first suggestion, or none.
  const auto first =
      std::find_if(items_.begin(), items_.end(),
                   [](const auto& item) { return item.has_value(); });
  strokes_->setCurrentIndex(
      first == items_.end() ? -1 : static_cast<int>(first - items_.begin()));
}

std::optional<StrokeSuggestion> TFrmChangeName::SuggestionAt(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size()))
    return std::nullopt;
  return items_[static_cast<std::size_t>(index)];
}

void TFrmChangeName::PickName() {
  picked_ = SuggestionAt(strokes_->currentIndex());
  picked_mode_ = suggestions_mode_;
  ShowCharacters();
}

void TFrmChangeName::ShowCharacters() {
  first_characters_->clear();
  second_characters_->clear();
  if (!picked_) return;
  const StrokeSuggestion suggestion = *picked_;
  const bool all = show_all_->isChecked();
  const auto show = [&](QPlainTextEdit* box, int strokes) {
    const auto characters = CharactersForNaming(store_, strokes);
    if (!characters) return;
    AddLineAtTop(box, all ? characters->common + characters->others
                          : characters->common);
  };
  RunAbandoningSilently([&] {
    show(first_characters_, suggestion.first);
    if (picked_mode_ == GivenNameMode::kTwoCharacters) {
      show(second_characters_, suggestion.second);
    }
  });
}

void TFrmChangeName::Reckon() {
  const std::string surname = Trim(S(trial_surname_->text()));
  const std::string given_name = Trim(S(trial_given_name_->text()));
  if (surname.empty() || given_name.empty()) return;
  ReportDocument reading;
  RunAbandoningSilently(
      [&] { TrialNameReading(store_, surname, given_name, reading); });
  result_box_->setPlainText(Q(reading.Text()));
}

void OpenNamingHandbook(TFrmmain& window, const CommandRequest& request) {
  ShowOverMainWindow(
      *new TFrmChangeName(window.store(), request.arguments.text, &window),
      window);
}

void RunNameHandbook(TFrmmain& window, const CommandRequest& request) {
  // The surname and the given name are checked as the record reader does.
  const BirthPanel panel = window.PanelTexts();
  if (const auto missing =
          MissingNameMessage(panel.surname, panel.given_name)) {
    return ShowPrompt(&window, *missing);
  }
  // The names become those of the record (三才吉凶 then reads them); its
  // other fields stay as the last reading left them.
  BirthData& record = window.last_birth();
  record.Surname = Trim(panel.surname);
  record.GivenName = Trim(panel.given_name);
  window.Run({Window("TFrmChangeName"), request.caption, {record.Surname}});
}

}  // namespace kelvara
