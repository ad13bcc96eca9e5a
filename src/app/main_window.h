#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/birth_input.h"
#include "app/command_catalogue.h"
#include "app/report_document.h"
#include "refdata/failure_policy.h"
#include "refdata/reference_store.h"

namespace kelvara {

class DocumentView;
class InputStrip;
class TodayPanel;

// The main window: assembles the input strip, the left column (today's
// almanac, the pairing panel, the quick-entry rows), the document view and
// the menu bar of the command catalogue, and dispatches every command to its
// handler in the command registry.
class TFrmmain : public QMainWindow {
  Q_OBJECT

 public:
  using Handler = std::function<void(const CommandRequest&)>;

  // `store` is where the reference files are (the executable's directory).
  // Every row of the command registry is wired.
  explicit TFrmmain(ReferenceStore store, QWidget* parent = nullptr);
  ~TFrmmain() override;

  // Runs the handler of the request's action; an action without one does
  // nothing.
  void Run(const CommandRequest& request);
  void Run(const Action& action, CommandArguments arguments = {}) {
    Run({action, {}, std::move(arguments)});
  }
  // True when the action has a handler.
  bool HasHandler(const Action& action) const;
  // Makes `handler` the one of (kind, name); tests replace handlers with it.
  void Wire(ActionKind kind, std::string_view name, Handler handler);

  // The input strip's ten texts, as the controls hold them.
  BirthPanel PanelTexts() const;
  // Reads the panel; on a refusal shows the message and returns nullopt.
  // A record that passes is also kept as the last reading's record.
  std::optional<BirthData> ReadBirthDataOrPrompt(bool blood_required);
  // The record of the last reading that passed validation; empty names until
  // the first one. 起名宝典 sets its names only.
  const BirthData& last_birth() const { return last_birth_; }
  BirthData& last_birth() { return last_birth_; }

  ReportDocument& document() { return document_; }
  const ReferenceStore& store() const { return store_; }
  QPrinter& printer() { return printer_; }
  // The error box of unguarded failures, over this window.
  ErrorSink ErrorBox();

  // 新建测算: clears the document and the two name fields.
  void NewReading();
  // 打开记录...: a text file into the document (UTF-8 or GBK).
  void OpenDocument();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenuBar();
  QWidget* BuildLeftColumn();

  ReferenceStore store_;
  ReportDocument document_;
  BirthData last_birth_;
  std::map<std::pair<ActionKind, std::string>, Handler> handlers_;
  QPrinter printer_;
  bool shown_once_ = false;

  InputStrip* input_strip_ = nullptr;
  TodayPanel* today_panel_ = nullptr;
  DocumentView* document_view_ = nullptr;
};

}  // namespace kelvara
