#pragma once

#include <QWidget>
#include <functional>

#include "app/command_catalogue.h"
#include "app/report_document.h"

class QComboBox;
class QPlainTextEdit;
class QStackedWidget;

namespace kelvara {

// The centre of the main window: the result document `RzMemo1` bound to a
// ReportDocument (hidden behind a painted picture until its first line, then
// shown for good), the size list `CBFont` and the bottom buttons. The
// document view owns no lines: it shows the ReportDocument's.
class DocumentView : public QWidget {
  Q_OBJECT

 public:
  DocumentView(ReportDocument& document,
               std::function<void(const CommandRequest&)> run, QWidget* parent);

  // The point size of each item of the size list; 9 when none is selected.
  static int PointSizeOfFontItem(int index);

 private:
  void Bind();
  void SetFontSize();

  ReportDocument& document_;
  QStackedWidget* stack_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QComboBox* font_sizes_ = nullptr;
};

}  // namespace kelvara
