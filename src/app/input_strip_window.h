#pragma once

#include <QWidget>
#include <functional>

#include "app/birth_input.h"
#include "app/command_catalogue.h"

namespace kelvara {

// The input strip across the top of the main window: the person (NameA,
// NameB, Sex, Xuxing), the moment of birth (ComDate, SYear, SMonth, Sday,
// Shour, Fengzhong) and the reading buttons of the catalogue, which run
// through `run`.
class InputStrip : public QWidget {
  Q_OBJECT

 public:
  InputStrip(std::function<void(const CommandRequest&)> run, QWidget* parent);

  // The ten texts as the controls hold them.
  BirthPanel PanelTexts() const;
  // 新建测算: empties the two name fields and puts the focus in NameA.
  void ClearNames();
  void FocusSurname();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
};

}  // namespace kelvara
