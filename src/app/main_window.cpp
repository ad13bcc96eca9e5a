#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QScreen>
#include <QStatusBar>
#include <vector>

#include "almanac/today_panel_window.h"
#include "app/command_registry_window.h"
#include "app/document_view_window.h"
#include "app/input_strip_window.h"
#include "app/main_window_pictures.h"
#include "app/prompt_dialog.h"
#include "app/qt_text.h"
#include "app/quick_entry_window.h"
#include "astrology/pairing_panel_window.h"
#include "base/clock.h"
#include "base/text.h"

namespace kelvara {
namespace {

constexpr int kWindowWidth = 812;
constexpr int kWindowHeight = 600;

}  // namespace

TFrmmain::TFrmmain(ReferenceStore store, QWidget* parent)
    : QMainWindow(parent),
      store_(std::move(store)),
      printer_(QPrinter::HighResolution) {
  setObjectName(QStringLiteral("TFrmmain"));
  setWindowTitle(QStringLiteral("Kelvara"));
  setWindowIcon(ApplicationIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWindowWidth, kWindowHeight);

  // The print layout: Letter paper, 12.7 mm margins all round.
  printer_.setPageLayout(
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                  QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));

  for (const CommandRow& row : CommandRegistry()) {
    Wire(row.kind, row.name,
         [this, handler = row.handler](const CommandRequest& request) {
           handler(*this, request);
         });
  }
  const auto run = [this](const CommandRequest& request) { Run(request); };

  BuildMenuBar();
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  input_strip_ = new InputStrip(run, central);
  column->addWidget(input_strip_);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(2, 2, 2, 0);
  body->setSpacing(3);
  body->addWidget(BuildLeftColumn());
  document_view_ = new DocumentView(document_, run, central);
  body->addWidget(document_view_, 1);
  column->addLayout(body, 1);
  setCentralWidget(central);

  auto* welcome = new QLabel(
      QStringLiteral("欢迎使用 Kelvara 命理大全：八字、姓名、星座、周易、黄历，"
                     "尽在一处。"),
      this);
  welcome->setObjectName(QStringLiteral("WelcomeText"));
  statusBar()->addWidget(welcome, 1);
  statusBar()->setSizeGripEnabled(false);

  // Centre on the screen.
  if (const QScreen* screen = QApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

TFrmmain::~TFrmmain() = default;

void TFrmmain::BuildMenuBar() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  const auto entries = MenuCatalogue();
  std::vector<QMenu*> open_menus;  // the menu of each depth being filled
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MenuEntry& entry = entries[i];
    open_menus.resize(static_cast<std::size_t>(entry.depth));
    if (entry.depth == 0) {
      QMenu* menu = bar->addMenu(Q(entry.caption));
      menu->menuAction()->setVisible(!entry.hidden);
      open_menus.push_back(menu);
      continue;
    }
    QMenu* parent_menu = open_menus.back();
    if (entry.separator_before) parent_menu->addSeparator();
    if (IsSubmenu(entries, i)) {
      QMenu* submenu = parent_menu->addMenu(Q(entry.caption));
      submenu->menuAction()->setVisible(!entry.hidden);
      open_menus.push_back(submenu);
      continue;
    }
    QAction* action = parent_menu->addAction(Q(entry.caption));
    action->setVisible(!entry.hidden);
    if (entry.action.kind == ActionKind::kNone) continue;  // does nothing
    const CommandRequest request{entry.action, entry.caption, {}};
    connect(action, &QAction::triggered, this,
            [this, request] { Run(request); });
  }
}

QWidget* TFrmmain::BuildLeftColumn() {
  const auto run = [this](const CommandRequest& request) { Run(request); };
  auto* left = new QWidget(this);
  left->setObjectName(QStringLiteral("LeftColumn"));
  left->setFixedWidth(kLeftColumnWidth);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  today_panel_ = new TodayPanel(run, left);
  column->addWidget(today_panel_);
  column->addWidget(new PairingPanel(run, left));
  column->addWidget(new QuickEntryPanel(run, left));
  column->addStretch(1);
  return left;
}

void TFrmmain::Wire(ActionKind kind, std::string_view name, Handler handler) {
  handlers_[{kind, std::string(name)}] = std::move(handler);
}

bool TFrmmain::HasHandler(const Action& action) const {
  return handlers_.contains({action.kind, std::string(action.name)});
}

void TFrmmain::Run(const CommandRequest& request) {
  if (request.action.kind == ActionKind::kNone) return;
  const auto it =
      handlers_.find({request.action.kind, std::string(request.action.name)});
  if (it != handlers_.end()) it->second(request);
}

BirthPanel TFrmmain::PanelTexts() const { return input_strip_->PanelTexts(); }

std::optional<BirthData> TFrmmain::ReadBirthDataOrPrompt(bool blood_required) {
  BirthReadResult result = ReadBirthData(PanelTexts(), blood_required);
  if (result.data) {
    last_birth_ = *result.data;
  } else {
    ShowPrompt(this, result.message);
  }
  return std::move(result.data);
}

ErrorSink TFrmmain::ErrorBox() {
  return [this](std::string_view error) { ShowErrorBox(this, error); };
}

void TFrmmain::NewReading() {
  document_.ClearDocument();
  input_strip_->ClearNames();
}

void TFrmmain::OpenDocument() {
  const QString path = AskOpenFileName(this);
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    document_.ReplaceLines({});
    return;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    document_.ReplaceLines({});
    return;
  }
  document_.ReplaceLines(LinesOfTextFile(std::string_view(
      bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

void TFrmmain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_once_) return;
  shown_once_ = true;
  input_strip_->FocusSurname();
  today_panel_->Fill(store_, Clock::Today(), ErrorBox());
}

}  // namespace kelvara
